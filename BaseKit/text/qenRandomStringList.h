#pragma once
// Strings loaded from a text file (8-bit or UTF-16), one drawn at random.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenRandomStringList : public igStringRefList {
  IG_DECLARE_CLASS(qenRandomStringList, igStringRefList)

 public:
  // Appends the non-empty trimmed lines of an 8-bit text file; false when it cannot be opened.
  bool load(const char* path);
  // Appends the lines of a UTF-16 file as UTF-8, dropping lines longer than maxChars units.
  bool loadUnicode(const char* path, unsigned int maxChars);
  // One of the strings, chosen uniformly; "ERROR" when the list is empty.
  const char* random() const;
};

}  // namespace Zez::Qen
