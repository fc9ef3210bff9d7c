#pragma once
// Results that name one objective by its template's name and change it: add or remove it, set
// its state, timer, hidden flag or progress, increment its progress or raise its target. Their
// effect is the zone server's: here they validate and answer Generic without changing anything.
#include "GameModel/missions/qenEO.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

class qenEOResultBase : public qenResult {
  IG_DECLARE_CLASS(qenEOResultBase, qenResult)

 public:
  IG_FIELD(igStringRef, templateName);
  IG_FIELD(qenEO::EOOwnership, list);
  IG_FIELD(igStringRef, sideName);

  IG_GETSET(templateName, TemplateName)
  IG_GETSET(list, List)
  IG_GETSET(sideName, SideName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // For a set prefix both names take it; an empty name becomes the prefix alone.
  void prefixNames(const char* prefix) override;
  virtual igSmartPointer<qenEOTemplate> getTemplate() const;
};

using qenEOServerResult = qenTServerResult<qenEOResultBase, ErrorCode::None, ErrorCode::Generic>;

class qenResultAddEO : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultAddEO, qenEOResultBase)

 public:
  IG_FIELD(qenEO::EOState, state);
  IG_GETSET(state, State)
  igStringRef getDescription() override;
};

class qenResultRemoveEO : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultRemoveEO, qenEOResultBase)

 public:
  igStringRef getDescription() override;
};

class qenResultSetEOState : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultSetEOState, qenEOResultBase)

 public:
  IG_FIELD(qenEO::EOState, state);
  IG_GETSET(state, State)
  igStringRef getDescription() override;
};

class qenResultSetEOTimer : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultSetEOTimer, qenEOResultBase)

 public:
  IG_FIELD(int32_t, numSeconds);
  IG_GETSET(numSeconds, NumSeconds)
  igStringRef getDescription() override;
};

class qenResultSetEOHidden : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultSetEOHidden, qenEOResultBase)

 public:
  IG_FIELD(bool, hidden);
  IG_GETSET(hidden, Hidden)
  igStringRef getDescription() override;
};

// The kinds that take their number from a constant.
class qenResultSetEOProgressByConstant : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultSetEOProgressByConstant, qenEOResultBase)

 public:
  IG_FIELD(int32_t, constant);
  IG_GETSET(constant, Constant)
  igStringRef getDescription() override;
};

class qenResultIncrementEOProgressByConstant : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultIncrementEOProgressByConstant, qenEOResultBase)

 public:
  IG_FIELD(int32_t, constant);
  IG_GETSET(constant, Constant)
  igStringRef getDescription() override;
};

class qenResultIncrementEOTargetByConstant : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultIncrementEOTargetByConstant, qenEOResultBase)

 public:
  IG_FIELD(int32_t, constant);
  IG_GETSET(constant, Constant)
  igStringRef getDescription() override;
};

// The kinds that take their number from an entry of a property registry of the context.
class qenResultSetEOProgressByVariable : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultSetEOProgressByVariable, qenEOResultBase)

 public:
  IG_FIELD(igStringRef, variable);
  IG_FIELD(qenEnums::PROPREG_TYPE, registryType);
  IG_GETSET(variable, Variable)
  IG_GETSET(registryType, RegistryType)
  igStringRef getDescription() override;
};

class qenResultIncrementEOProgressByVariable : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultIncrementEOProgressByVariable, qenEOResultBase)

 public:
  IG_FIELD(igStringRef, variable);
  IG_FIELD(qenEnums::PROPREG_TYPE, registryType);
  IG_GETSET(variable, Variable)
  IG_GETSET(registryType, RegistryType)
  igStringRef getDescription() override;
};

class qenResultIncrementEOTargetByVariable : public qenEOServerResult {
  IG_DECLARE_CLASS(qenResultIncrementEOTargetByVariable, qenEOResultBase)

 public:
  IG_FIELD(igStringRef, variable);
  IG_FIELD(qenEnums::PROPREG_TYPE, registryType);
  IG_GETSET(variable, Variable)
  IG_GETSET(registryType, RegistryType)
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
