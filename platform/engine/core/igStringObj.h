#pragma once
// A text held by an engine object (for code that passes texts as counted objects).
#include <string>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez {
inline namespace Core {

class igStringObj : public igObject {
  IG_DECLARE_CLASS(igStringObj, igObject)

 public:
  const char* getString() const { return _text.c_str(); }
  void setString(const char* text) { _text = text ? text : ""; }
  int32_t getLength() const { return static_cast<int32_t>(_text.size()); }
  // The pieces between separators, interned, untrimmed; empty pieces included. An empty text
  // gives one empty piece.
  igSmartPointer<igStringRefList> tokenize(char separator) const;

  void userCopyFrom(const igObject* source, igCopyMap* map) override;
  bool userIsAlike(const igObject* other, igAlikeMap& map) const override;

 private:
  std::string _text;
};

}  // namespace Core
}  // namespace Zez
