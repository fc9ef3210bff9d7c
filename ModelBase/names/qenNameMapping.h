#pragma once
// Name mappings reserve one character or society name for one target. A mapping's id comes
// from its name folded for case and accents, so alike names claim the same id and the second
// one is refused when it is added (IdInUse): whether a name is taken is one id look-up.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenNameMapping : public qenSharedObject {
  IG_DECLARE_CLASS(qenNameMapping, qenSharedObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(int32_t, targetLocalId);

  // A hash of the name folded per UTF-16 unit through the Unicode folding table.
  static int getLocalIdFromName(const char* name);
  // Whether two names are one name after folding (and ignoring ASCII case): what tells a real
  // match from a hash collision once two names gave the same id.
  static bool isSameFoldedName(const char* a, const char* b);

  int getSuggestedLocalId() const override;
  bool isCacheable() const override { return true; }
  const char* getName() const override { return _name.c_str(); }
  // Marks nothing dirty.
  void setName(const char* name) { _name = name; }
  int getTargetLocalId() const { return _targetLocalId; }
  void setTargetLocalId(int id) { _targetLocalId = id; }
  // Whether `name` is this mapping's name after folding (and ignoring ASCII case).
  bool isSameMappedName(const char* name) const;
};

class qenCharacterNameMapping : public qenNameMapping {
  IG_DECLARE_CLASS(qenCharacterNameMapping, qenNameMapping)

 public:
  IG_FIELD(igStringRef, markedUpFullName);

  // A new mapping, not yet added anywhere; null (and a log line) for an unset name or full
  // name or a negative target.
  static igSmartPointer<qenCharacterNameMapping> createMapping(const char* name, const char* markedUpFullName,
                                                               int targetLocalId);
  const char* getMarkedUpFullName() const { return _markedUpFullName.c_str(); }
  void setMarkedUpFullName(const char* text) { _markedUpFullName = text; }
};

class qenSocietyNameMapping : public qenNameMapping {
  IG_DECLARE_CLASS(qenSocietyNameMapping, qenNameMapping)

 public:
  static igSmartPointer<qenSocietyNameMapping> createMapping(const char* name, int targetLocalId);
};

}  // namespace Zez::Qen
