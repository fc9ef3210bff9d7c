#include "GameModel/missions/qenEOResults.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "NetBase/util/SharedTools.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace eoResult {

using ruleText::textOf;

template <class... Args>
igStringRef describe(const char* format, Args... args) {
  return igStringRef(static_cast<const char*>(qenString::format(format, args...)));
}

}  // namespace eoResult

IG_IMPLEMENT_CLASS(qenEOResultBase, GameModel, IG_ABSTRACT)
void qenEOResultBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(templateName).def("");
  IG_F(list).def(qenEO::Personal);
  IG_F(sideName).def("");
}

IG_IMPLEMENT_CLASS(qenResultAddEO, GameModel, IG_CONCRETE)
void qenResultAddEO::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(qenEO::Inactive);
}

igStringRef qenResultAddEO::getDescription() {
  return eoResult::describe("Add a %s objective to the given list.", eoResult::textOf(_templateName));
}

IG_IMPLEMENT_CLASS(qenResultRemoveEO, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResultRemoveEO)

igStringRef qenResultRemoveEO::getDescription() {
  return eoResult::describe("Remove a %s objective from the given list.", eoResult::textOf(_templateName));
}

IG_IMPLEMENT_CLASS(qenResultSetEOState, GameModel, IG_CONCRETE)
void qenResultSetEOState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(qenEO::Inactive);
}

igStringRef qenResultSetEOState::getDescription() {
  return eoResult::describe("Set the %s objective's state", eoResult::textOf(_templateName));
}

IG_IMPLEMENT_CLASS(qenResultSetEOTimer, GameModel, IG_CONCRETE)
void qenResultSetEOTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(numSeconds).def(0);
}

igStringRef qenResultSetEOTimer::getDescription() {
  return eoResult::describe("Set the %s objective's timer to %d", eoResult::textOf(_templateName), _numSeconds);
}

IG_IMPLEMENT_CLASS(qenResultSetEOHidden, GameModel, IG_CONCRETE)
void qenResultSetEOHidden::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hidden).def(true);
}

igStringRef qenResultSetEOHidden::getDescription() {
  return eoResult::describe("%s the %s objective", _hidden ? "Hide" : "Show", eoResult::textOf(_templateName));
}

IG_IMPLEMENT_CLASS(qenResultSetEOProgressByConstant, GameModel, IG_CONCRETE)
void qenResultSetEOProgressByConstant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(constant).def(0);
}

igStringRef qenResultSetEOProgressByConstant::getDescription() {
  return eoResult::describe("Alter the target objective's progress by %d.", _constant);
}

IG_IMPLEMENT_CLASS(qenResultIncrementEOProgressByConstant, GameModel, IG_CONCRETE)
void qenResultIncrementEOProgressByConstant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(constant).def(0);
}

igStringRef qenResultIncrementEOProgressByConstant::getDescription() {
  return eoResult::describe("Increment the objective's progress %d times, triggering increment results.", _constant);
}

IG_IMPLEMENT_CLASS(qenResultIncrementEOTargetByConstant, GameModel, IG_CONCRETE)
void qenResultIncrementEOTargetByConstant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(constant).def(0);
}

igStringRef qenResultIncrementEOTargetByConstant::getDescription() {
  return eoResult::describe("Increment the target objective's target by %d.", _constant);
}

IG_IMPLEMENT_CLASS(qenResultSetEOProgressByVariable, GameModel, IG_CONCRETE)
void qenResultSetEOProgressByVariable::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(variable).def("");
  IG_F(registryType).def(qenEnums::PR_PLAYER);
}

igStringRef qenResultSetEOProgressByVariable::getDescription() {
  return eoResult::describe("Alter the target objective's progress by %s.", eoResult::textOf(_variable));
}

IG_IMPLEMENT_CLASS(qenResultIncrementEOProgressByVariable, GameModel, IG_CONCRETE)
void qenResultIncrementEOProgressByVariable::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(variable).def("");
  IG_F(registryType).def(qenEnums::PR_PLAYER);
}

igStringRef qenResultIncrementEOProgressByVariable::getDescription() {
  return eoResult::describe("Increment the objective's progress %s times, triggering increment results.",
                            eoResult::textOf(_variable));
}

IG_IMPLEMENT_CLASS(qenResultIncrementEOTargetByVariable, GameModel, IG_CONCRETE)
void qenResultIncrementEOTargetByVariable::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(variable).def("");
  IG_F(registryType).def(qenEnums::PR_PLAYER);
}

igStringRef qenResultIncrementEOTargetByVariable::getDescription() {
  return eoResult::describe("Increment the target objective's target by %s.", eoResult::textOf(_variable));
}

}  // namespace Zez::Qen
