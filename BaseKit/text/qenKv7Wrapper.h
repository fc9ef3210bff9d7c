#pragma once
// Owner of the one text-markup library object; creates it on first use and resolves the
// library's tokens from the arguments of the descriptor being evaluated.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/phrasekit/Kv7.h"

namespace Zez::Qen {

class qenStringKeyDesc;

class CQenKv7 : public kv7_slot::Kv7 {
 public:
  CQenKv7(Kv7Defs::Locale locale, int cacheSize, int maxStringBytes);
  ~CQenKv7() override;

  char callback(HvxString* token) override;

  // Held with a reference for the span of one evaluation.
  void setCurrentDesc(const qenStringKeyDesc* desc);
  const qenStringKeyDesc* getCurrentDesc() const { return _current; }

 private:
  const qenStringKeyDesc* _current = nullptr;
};

class qenKv7Wrapper : public igObject {
  IG_DECLARE_CLASS(qenKv7Wrapper, igObject)

 public:
  IG_FIELD_RAW(CQenKv7*, kv7Obj);

  // Created on first use; null when it cannot be created.
  CQenKv7* get();
  bool check() { return get() != nullptr; }
  void cleanup();
  void userInstantiate(bool) override;
  void userRelease() override;
};

}  // namespace Zez::Qen
