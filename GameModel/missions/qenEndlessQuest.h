#pragma once
// A character's endless quest, known by its name. Its local id comes from the name alone, so the
// same quest has the same id in every process without any exchange.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEndlessQuest : public qenSharedObject {
  IG_DECLARE_CLASS(qenEndlessQuest, qenSharedObject)

 public:
  IG_FIELD(igStringRef, name);

  // The named-static id of the name: never negative, 0 for an empty name, so never a request
  // for a counter id.
  int getSuggestedLocalId() const override;
  void fillFieldList(qenSharedMeta* classData) override;
  const char* getName() const override { return _name.c_str(); }
  void setName(const char* name) { _name = name; }
};

}  // namespace Zez::Qen
