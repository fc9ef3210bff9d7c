#include "GameModel/missions/qenEORequirements.h"

#include "BaseKit/text/qenString.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace eoRequirement {

using ruleText::textOf;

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

IG_IMPLEMENT_CLASS(qenEONumericReqBase, GameModel, IG_ABSTRACT)
void qenEONumericReqBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(templateName).def("");
  IG_F(list).def(qenEO::Personal);
  IG_F(sideName).def("");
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

igStringRef qenReqCheckEORemainingByVariable::getDescriptionInternal() {
  return eoRequirement::describe("Check that objective %s has %s remaining.", _templateName,
                                 eoRequirement::textOf(_variable));
}

}  // namespace Zez::Qen
