#pragma once
// Rules over a property registry, named by its kind: kinds above PR_LANDMARK are zone-side, the
// others mission-side. Only the character's four registries are reachable here, so every other
// kind fails validation. Requirements compare a property's value (or its age) with a constant or
// another property; results set, add to or remove a property. A set is flushed to the
// registry's listeners at once; an add or a removal goes out with the next regular update.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenResult.h"

namespace Zez::Qen {

class qenPropertyRegistry;

class qenReqProperty : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqProperty, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(int32_t, compareValue);

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)
  IG_GETSET(compareValue, CompareValue)

  REQUIREMENT_TYPE getRequirementType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  // The property's value; 0 when it or the registry is missing.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _compareValue; }
  igStringRef getDescriptionInternal() override;
};

class qenReqPropertyVar : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqPropertyVar, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(igStringRef, compareValueKeyName);

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)
  IG_GETSET(compareValueKeyName, CompareValueKeyName)

  REQUIREMENT_TYPE getRequirementType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  // The other property's value through single precision; 0 without a context.
  double getCompareConstant(const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
};

class qenReqPropertyAge : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqPropertyAge, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(int32_t, compareValue);    // seconds
  IG_FIELD(int32_t, nonPropertyAge);  // the age of a property never set

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)
  IG_GETSET(compareValue, CompareValue)
  IG_GETSET(nonPropertyAge, NonPropertyAge)

  REQUIREMENT_TYPE getRequirementType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  // Seconds since the property was last set (GetSecondsSinceEpoch), or `_nonPropertyAge`.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _compareValue; }
  igStringRef getDescriptionInternal() override;
};

// Whether the zone has a property: a zone server's test, which never holds here.
class qenReqZoneProperty : public qenRequirement {
  IG_DECLARE_CLASS(qenReqZoneProperty, qenRequirement)

 public:
  IG_FIELD(igStringRef, property);

  IG_GETSET(property, Property)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override;
};

class qenResSetProperty : public qenResult {
  IG_DECLARE_CLASS(qenResSetProperty, qenResult)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(int32_t, newValue);

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)
  IG_GETSET(newValue, NewValue)

  RESULT_TYPE getResultType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResSetPropertyVar : public qenResult {
  IG_DECLARE_CLASS(qenResSetPropertyVar, qenResult)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(igStringRef, newValueKeyName);

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)
  IG_GETSET(newValueKeyName, NewValueKeyName)

  RESULT_TYPE getResultType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
  // The value of the property `_newValueKeyName` of the same registry; 0 when it is missing.
  virtual int32_t getNewValue(const qenRuleParameters* parameters);
};

class qenResAddToProperty : public qenResult {
  IG_DECLARE_CLASS(qenResAddToProperty, qenResult)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(int32_t, addValue);

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)
  IG_GETSET(addValue, AddValue)

  RESULT_TYPE getResultType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  // Wraps as a 32-bit counter; a missing property starts at the amount.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResAddToPropertyVar : public qenResult {
  IG_DECLARE_CLASS(qenResAddToPropertyVar, qenResult)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(igStringRef, addValueKeyName);

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)
  IG_GETSET(addValueKeyName, AddValueKeyName)

  RESULT_TYPE getResultType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
  // The value of the property `_addValueKeyName` of the same registry; 0 when it is missing.
  virtual int32_t getAddValue(const qenRuleParameters* parameters);
};

class qenResRemoveProperty : public qenResult {
  IG_DECLARE_CLASS(qenResRemoveProperty, qenResult)

 public:
  IG_FIELD(qenEnums::PROPREG_TYPE, registry);
  IG_FIELD(igStringRef, keyName);

  IG_GETSET(registry, Registry)
  IG_GETSET(keyName, KeyName)

  RESULT_TYPE getResultType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  // Generic when there was no such property.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// A zone-side result that changes a mission-side registry: carried out by the servers.
class qenResSetRemoteProperty : public qenResSetProperty {
  IG_DECLARE_CLASS(qenResSetRemoteProperty, qenResSetProperty)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Only the mission-side kinds.
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescription() override;
};

class qenResAddToRemoteProperty : public qenResAddToProperty {
  IG_DECLARE_CLASS(qenResAddToRemoteProperty, qenResAddToProperty)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
