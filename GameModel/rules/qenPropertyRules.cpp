#include "GameModel/rules/qenPropertyRules.h"

#include "BaseKit/text/qenString.h"
#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/util/SharedTools.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

namespace propertyRules {

using ruleText::text;
using ruleText::textOf;

// Kinds above PR_LANDMARK are held on the zone side.
bool isZoneSide(qenEnums::PROPREG_TYPE kind) { return kind > qenEnums::PR_LANDMARK; }
bool isMissionSide(qenEnums::PROPREG_TYPE kind) {
  return kind >= qenEnums::PR_MISSION && kind <= qenEnums::PR_LANDMARK;
}

const char* kindName(qenEnums::PROPREG_TYPE kind) {
  const char* name = qenEnums::getPROPREG_TYPEMetaEnum()->getEnumName(kind);
  return name ? name : "";
}

qenPropertyRegistry* registryOf(const qenRuleParameters* parameters, qenEnums::PROPREG_TYPE kind) {
  return parameters ? parameters->getRegistry(kind) : nullptr;
}

Error validRegistry(const qenRuleParameters* parameters, qenEnums::PROPREG_TYPE kind) {
  return registryOf(parameters, kind) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

int32_t valueOf(const qenRuleParameters* parameters, qenEnums::PROPREG_TYPE kind, const igStringRef& name) {
  const qenPropertyRegistry* registry = registryOf(parameters, kind);
  return registry ? registry->getEntryValue(textOf(name)) : 0;
}

}  // namespace propertyRules

namespace propRules = propertyRules;

// --- requirements ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqProperty, GameModel, IG_CONCRETE)
void qenReqProperty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
  IG_F(compareValue).def(0);
}

REQUIREMENT_TYPE qenReqProperty::getRequirementType() const {
  return propRules::isZoneSide(_registry) ? REQ_ZONE : REQ_MISSION;
}
Error qenReqProperty::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
double qenReqProperty::getNumericValue(const qenRuleParameters* parameters) const {
  return propRules::valueOf(parameters, _registry, _keyName);
}
igStringRef qenReqProperty::getDescriptionInternal() {
  return propRules::text(qenString::format("Registry %s Property %s %s %d", propRules::kindName(_registry),
                                           propRules::textOf(_keyName), getOperationString(), _compareValue));
}

IG_IMPLEMENT_CLASS(qenReqPropertyVar, GameModel, IG_CONCRETE)
void qenReqPropertyVar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
  IG_F(compareValueKeyName);
}

REQUIREMENT_TYPE qenReqPropertyVar::getRequirementType() const {
  return propRules::isZoneSide(_registry) ? REQ_ZONE : REQ_MISSION;
}
Error qenReqPropertyVar::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
double qenReqPropertyVar::getNumericValue(const qenRuleParameters* parameters) const {
  return propRules::valueOf(parameters, _registry, _keyName);
}
double qenReqPropertyVar::getCompareConstant(const qenRuleParameters* parameters) const {
  return static_cast<float>(propRules::valueOf(parameters, _registry, _compareValueKeyName));
}
igStringRef qenReqPropertyVar::getDescriptionInternal() {
  return propRules::text(qenString::format("Registry %s Property %s %s %s", propRules::kindName(_registry),
                                           propRules::textOf(_keyName), getOperationString(),
                                           propRules::textOf(_compareValueKeyName)));
}

IG_IMPLEMENT_CLASS(qenReqPropertyAge, GameModel, IG_CONCRETE)
void qenReqPropertyAge::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
  IG_F(compareValue).def(0);
  IG_F(nonPropertyAge).def(0);
}

REQUIREMENT_TYPE qenReqPropertyAge::getRequirementType() const {
  return propRules::isZoneSide(_registry) ? REQ_ZONE : REQ_MISSION;
}
Error qenReqPropertyAge::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
double qenReqPropertyAge::getNumericValue(const qenRuleParameters* parameters) const {
  const qenPropertyRegistry* registry = propRules::registryOf(parameters, _registry);
  const int64_t date = registry ? registry->getEntryDate(propRules::textOf(_keyName)) : 0;
  if (date == 0) return _nonPropertyAge;
  return static_cast<double>(GetSecondsSinceEpoch() - date);
}
igStringRef qenReqPropertyAge::getDescriptionInternal() {
  return propRules::text(qenString::format("Registry %s Property %s Age %s %d (Non-set value %d)",
                                           propRules::kindName(_registry), propRules::textOf(_keyName),
                                           getOperationString(), _compareValue, _nonPropertyAge));
}

IG_IMPLEMENT_CLASS(qenReqZoneProperty, GameModel, IG_CONCRETE)
void qenReqZoneProperty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(property);
}

Error qenReqZoneProperty::validate(const qenRuleParameters*) {
  return propRules::textOf(_property)[0] != '\0' ? ErrorCode::None : ErrorCode::RequirementInvalid;
}
igStringRef qenReqZoneProperty::getDescriptionInternal() {
  return propRules::text(qenString::format("Zone has property %s", propRules::textOf(_property)));
}

// --- results -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSetProperty, GameModel, IG_CONCRETE)
void qenResSetProperty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
  IG_F(newValue).def(0);
}

RESULT_TYPE qenResSetProperty::getResultType() const {
  return propRules::isZoneSide(_registry) ? RES_ZONE : RES_MISSION;
}
Error qenResSetProperty::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
Error qenResSetProperty::apply(qenRuleParameters* parameters) {
  qenPropertyRegistry* registry = propRules::registryOf(parameters, _registry);
  if (registry == nullptr) return ErrorCode::RequirementInvalid;
  if (!registry->setEntry(propRules::textOf(_keyName), _newValue)) return ErrorCode::Generic;
  registry->makeClean(true);
  return ErrorCode::None;
}
igStringRef qenResSetProperty::getDescription() {
  return describeWithTail(qenString::format("Set Registry %s Property %s to %d", propRules::kindName(_registry),
                                            propRules::textOf(_keyName), _newValue));
}

IG_IMPLEMENT_CLASS(qenResSetPropertyVar, GameModel, IG_CONCRETE)
void qenResSetPropertyVar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
  IG_F(newValueKeyName);
}

RESULT_TYPE qenResSetPropertyVar::getResultType() const {
  return propRules::isZoneSide(_registry) ? RES_ZONE : RES_MISSION;
}
Error qenResSetPropertyVar::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
int32_t qenResSetPropertyVar::getNewValue(const qenRuleParameters* parameters) {
  return propRules::valueOf(parameters, _registry, _newValueKeyName);
}
Error qenResSetPropertyVar::apply(qenRuleParameters* parameters) {
  qenPropertyRegistry* registry = propRules::registryOf(parameters, _registry);
  if (registry == nullptr) return ErrorCode::RequirementInvalid;
  if (!registry->setEntry(propRules::textOf(_keyName), getNewValue(parameters))) return ErrorCode::Generic;
  registry->makeClean(true);
  return ErrorCode::None;
}
igStringRef qenResSetPropertyVar::getDescription() {
  return describeWithTail(qenString::format("Set Registry %s Property %s to Property %s",
                                            propRules::kindName(_registry), propRules::textOf(_keyName),
                                            propRules::textOf(_newValueKeyName)));
}

IG_IMPLEMENT_CLASS(qenResAddToProperty, GameModel, IG_CONCRETE)
void qenResAddToProperty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
  IG_F(addValue).def(0);
}

RESULT_TYPE qenResAddToProperty::getResultType() const {
  return propRules::isZoneSide(_registry) ? RES_ZONE : RES_MISSION;
}
Error qenResAddToProperty::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
Error qenResAddToProperty::apply(qenRuleParameters* parameters) {
  qenPropertyRegistry* registry = propRules::registryOf(parameters, _registry);
  if (registry == nullptr) return ErrorCode::RequirementInvalid;
  return registry->addToEntry(propRules::textOf(_keyName), _addValue) ? ErrorCode::None : ErrorCode::Generic;
}
igStringRef qenResAddToProperty::getDescription() {
  return describeWithTail(qenString::format("Adds %d to Registry %s Property %s", _addValue,
                                            propRules::kindName(_registry), propRules::textOf(_keyName)));
}

IG_IMPLEMENT_CLASS(qenResAddToPropertyVar, GameModel, IG_CONCRETE)
void qenResAddToPropertyVar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
  IG_F(addValueKeyName);
}

RESULT_TYPE qenResAddToPropertyVar::getResultType() const {
  return propRules::isZoneSide(_registry) ? RES_ZONE : RES_MISSION;
}
Error qenResAddToPropertyVar::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
int32_t qenResAddToPropertyVar::getAddValue(const qenRuleParameters* parameters) {
  return propRules::valueOf(parameters, _registry, _addValueKeyName);
}
Error qenResAddToPropertyVar::apply(qenRuleParameters* parameters) {
  qenPropertyRegistry* registry = propRules::registryOf(parameters, _registry);
  if (registry == nullptr) return ErrorCode::RequirementInvalid;
  return registry->addToEntry(propRules::textOf(_keyName), getAddValue(parameters)) ? ErrorCode::None
                                                                                    : ErrorCode::Generic;
}
igStringRef qenResAddToPropertyVar::getDescription() {
  return describeWithTail(qenString::format("Adds Property %s to Registry %s Property %s",
                                            propRules::textOf(_addValueKeyName), propRules::kindName(_registry),
                                            propRules::textOf(_keyName)));
}

IG_IMPLEMENT_CLASS(qenResRemoveProperty, GameModel, IG_CONCRETE)
void qenResRemoveProperty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry).def(qenEnums::PR_MISSION);
  IG_F(keyName);
}

RESULT_TYPE qenResRemoveProperty::getResultType() const {
  return propRules::isZoneSide(_registry) ? RES_ZONE : RES_MISSION;
}
Error qenResRemoveProperty::validate(const qenRuleParameters* parameters) {
  return propRules::validRegistry(parameters, _registry);
}
Error qenResRemoveProperty::apply(qenRuleParameters* parameters) {
  qenPropertyRegistry* registry = propRules::registryOf(parameters, _registry);
  if (registry == nullptr) return ErrorCode::RequirementInvalid;
  return registry->removeEntry(propRules::textOf(_keyName)) ? ErrorCode::None : ErrorCode::Generic;
}
igStringRef qenResRemoveProperty::getDescription() {
  return describeWithTail(qenString::format("Remove Property %s from registry %s", propRules::textOf(_keyName),
                                            propRules::kindName(_registry)));
}

IG_IMPLEMENT_CLASS(qenResSetRemoteProperty, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResSetRemoteProperty)

Error qenResSetRemoteProperty::validate(const qenRuleParameters*) {
  return propRules::isMissionSide(_registry) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}
igStringRef qenResSetRemoteProperty::getDescription() {
  return describeWithTail(qenString::format("Set remote mission registry %s Property %s to %d",
                                            propRules::kindName(_registry), propRules::textOf(_keyName), _newValue));
}

IG_IMPLEMENT_CLASS(qenResAddToRemoteProperty, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResAddToRemoteProperty)

Error qenResAddToRemoteProperty::validate(const qenRuleParameters*) {
  return propRules::isMissionSide(_registry) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}
igStringRef qenResAddToRemoteProperty::getDescription() {
  return describeWithTail(qenString::format("Adds %d to remote mission registry %s Property %s", _addValue,
                                            propRules::kindName(_registry), propRules::textOf(_keyName)));
}

}  // namespace Zez::Qen
