#include "GameModel/missions/qenEORequirements.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace eoRequirement {

// Both names take a set prefix; an empty one becomes the prefix alone.
void prefixBoth(const char* prefix, igStringRef& templateName, igStringRef& sideName) {
  if (!isSet(prefix)) return;
  templateName = (std::string(prefix) + (templateName.c_str() ? templateName.c_str() : "")).c_str();
  sideName = (std::string(prefix) + (sideName.c_str() ? sideName.c_str() : "")).c_str();
}

const char* textOf(const igStringRef& text) { return text.c_str() ? text.c_str() : ""; }

// The registry entry of that type and name, through single precision as the servers compare it.
double registryValue(const qenRuleParameters* parameters, qenEnums::PROPREG_TYPE type, const igStringRef& name) {
  qenPropertyRegistry* registry = parameters ? parameters->getRegistry(type) : nullptr;
  if (registry == nullptr) return 0.0;
  return static_cast<double>(static_cast<float>(registry->getEntryValue(name.c_str())));
}

igStringRef describe(const char* format, const igStringRef& templateName, const char* value) {
  return igStringRef(static_cast<const char*>(qenString::format(format, textOf(templateName), value)));
}

igStringRef describe(const char* format, const igStringRef& templateName, int32_t value) {
  return igStringRef(static_cast<const char*>(qenString::format(format, textOf(templateName), value)));
}

}  // namespace eoRequirement

IG_IMPLEMENT_CLASS(qenEOReqBase, GameModel, IG_ABSTRACT)
void qenEOReqBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(templateName).def("");
  IG_F(list).def(qenEO::Personal);
  IG_F(sideName).def("");
}

void qenEOReqBase::prefixNames(const char* prefix) { eoRequirement::prefixBoth(prefix, _templateName, _sideName); }

igSmartPointer<qenEOTemplate> qenEOReqBase::getTemplate() const {
  return qenEOTemplate::getTemplate(_templateName.c_str());
}

IG_IMPLEMENT_CLASS(qenEONumericReqBase, GameModel, IG_ABSTRACT)
void qenEONumericReqBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(templateName).def("");
  IG_F(list).def(qenEO::Personal);
  IG_F(sideName).def("");
}

void qenEONumericReqBase::prefixNames(const char* prefix) {
  eoRequirement::prefixBoth(prefix, _templateName, _sideName);
}

igSmartPointer<qenEOTemplate> qenEONumericReqBase::getTemplate() const {
  return qenEOTemplate::getTemplate(_templateName.c_str());
}

IG_IMPLEMENT_CLASS(qenReqCheckEOState, GameModel, IG_CONCRETE)
void qenReqCheckEOState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(qenEO::Inactive);
}

igStringRef qenReqCheckEOState::getDescriptionInternal() {
  return eoRequirement::describe("Check that objective %s has state %d.", _templateName, static_cast<int32_t>(_state));
}

IG_IMPLEMENT_CLASS(qenReqCheckEOOwnership, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqCheckEOOwnership)

igStringRef qenReqCheckEOOwnership::getDescriptionInternal() {
  return eoRequirement::describe("Check that objective %s is owned by %d.", _templateName, static_cast<int32_t>(_list));
}

IG_IMPLEMENT_CLASS(qenReqCheckEOProgressByConstant, GameModel, IG_CONCRETE)
void qenReqCheckEOProgressByConstant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(constant).def(0);
}

igStringRef qenReqCheckEOProgressByConstant::getDescriptionInternal() {
  return eoRequirement::describe("Check that objective %s has progress %d.", _templateName, _constant);
}

IG_IMPLEMENT_CLASS(qenReqCheckEORemainingByConstant, GameModel, IG_CONCRETE)
void qenReqCheckEORemainingByConstant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(constant).def(0);
}

igStringRef qenReqCheckEORemainingByConstant::getDescriptionInternal() {
  return eoRequirement::describe("Check that objective %s has %d remaining.", _templateName, _constant);
}

IG_IMPLEMENT_CLASS(qenReqCheckEOProgressByVariable, GameModel, IG_CONCRETE)
void qenReqCheckEOProgressByVariable::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(variable).def("");
  IG_F(registryType).def(qenEnums::PR_PLAYER);
}

double qenReqCheckEOProgressByVariable::getCompareConstant(const qenRuleParameters* parameters) const {
  return eoRequirement::registryValue(parameters, _registryType, _variable);
}

igStringRef qenReqCheckEOProgressByVariable::getDescriptionInternal() {
  return eoRequirement::describe("Check that objective %s has progress %s.", _templateName,
                                 eoRequirement::textOf(_variable));
}

IG_IMPLEMENT_CLASS(qenReqCheckEORemainingByVariable, GameModel, IG_CONCRETE)
void qenReqCheckEORemainingByVariable::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(variable).def("");
  IG_F(registryType).def(qenEnums::PR_PLAYER);
}

double qenReqCheckEORemainingByVariable::getCompareConstant(const qenRuleParameters* parameters) const {
  return eoRequirement::registryValue(parameters, _registryType, _variable);
}

igStringRef qenReqCheckEORemainingByVariable::getDescriptionInternal() {
  return eoRequirement::describe("Check that objective %s has %s remaining.", _templateName,
                                 eoRequirement::textOf(_variable));
}

}  // namespace Zez::Qen
