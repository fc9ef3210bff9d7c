#pragma once
// A character's named flags. Each group belongs to one soft enumeration (the flag names are the
// enumeration's names, a flag's number its value) and keeps one bit per name; groups are
// replicated, so the server changes a flag and the client sees it. The group adds its bit words
// to every packet: a signed 16-bit word count, then the words as one data block (little-endian).
// The rule kinds test and set one flag of the context's flag set.
#include <cstdint>

#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez {
inline namespace Core {
class igBitMask;
}
}  // namespace Zez

namespace Zez::Qen {

class qenSoftEnum;

class qenFlagGroup : public qenSharedObject {
  IG_DECLARE_CLASS(qenFlagGroup, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<igBitMask>, bitMask);  // created with the group; bit n of word n / 32
  IG_FIELD(igStringRef, enumName);               // the group's persistent identity
  IG_FIELD(igSmartPointer<qenSoftEnum>, enum);   // resolved from the name

  igBitMask* getBitMask() const { return _bitMask.get(); }
  const char* getEnumName() const { return _enumName.c_str() ? _enumName.c_str() : ""; }
  qenSoftEnum* getEnum() const { return _enum.get(); }

  // Attaches the enumeration (none allowed), takes its name and sizes the mask to its count.
  void init(qenSoftEnum* softEnum);
  // Unknown names are logged and read as false / change nothing; a change marks the group dirty.
  bool getFlagValue(const char* flagName) const;
  void setFlagValue(const char* flagName, bool value);
  // Whether any of the enumeration's flags is set (bits past its count are not looked at).
  bool doesGroupHaveFlagsSet() const;
  void clearAllFlags();
  // Every set bit of the words, those past the enumeration's count included.
  int getAbsoluteSetFlagCount() const;
  // Finds the enumeration again by name and resizes the mask to it, keeping the bits.
  void patchEnumPointer();

  void postCreate() override;
  void postReadFromDatabase() override;
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
};

class qenFlagGroupList : public qenSharedObjectList<qenFlagGroup> {
  IG_DECLARE_CLASS(qenFlagGroupList, qenSharedObjectList<qenFlagGroup>)
};

class qenFlagSet : public qenSharedObject {
  IG_DECLARE_CLASS(qenFlagSet, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenFlagGroupList>, groups);  // created with the set; one per enumeration

  qenFlagGroupList* getGroups() const { return _groups.get(); }
  int getGroupCount() const;
  // None outside 0 .. count-1.
  qenFlagGroup* getGroup(int index) const;
  // The first group holding that very enumeration object.
  qenFlagGroup* findGroup(const qenSoftEnum* softEnum) const;

  // A group is made only when a flag is set true; unknown enumerations are logged.
  bool getFlagValue(const char* enumName, const char* flagName) const;
  void setFlagValue(const char* enumName, const char* flagName, bool value);
  bool doesGroupHaveFlagsSet(const char* enumName) const;
  void clearAllGroupFlags(const char* enumName);
};

// Holds when the named flag of the context's flag set is set.
class qenReqFlagSet : public qenRequirement {
  IG_DECLARE_CLASS(qenReqFlagSet, qenRequirement)

 public:
  IG_FIELD(igStringRef, flagGroup);
  IG_FIELD(igStringRef, flag);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  IG_GETSET(flagGroup, FlagGroup)
  IG_GETSET(flag, Flag)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::FlagSet; }
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": the nested key "<group>_<flag>".
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Sets or clears the named flag of the context's flag set.
class qenResFlagSet : public qenResult {
  IG_DECLARE_CLASS(qenResFlagSet, qenResult)

 public:
  IG_FIELD(igStringRef, flagGroup);
  IG_FIELD(igStringRef, flag);
  IG_FIELD(bool, flagValue);

  IG_GETSET(flagGroup, FlagGroup)
  IG_GETSET(flag, Flag)
  IG_GETSET(flagValue, FlagValue)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // None whatever happens: a misspelt name is only logged.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
