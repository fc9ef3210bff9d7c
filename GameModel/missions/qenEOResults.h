#pragma once
// Results that name one objective by its template's name and change it: add or remove it, set
// its state, timer, hidden flag or progress, increment its progress or raise its target. Their
// effect is the zone server's: here they validate and answer Generic without changing anything.
#include "GameModel/missions/qenEORules.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

class qenEOResultBase : public qenTEONamed<qenResult> {
  IG_DECLARE_CLASS(qenEOResultBase, qenTEONamed<qenResult>)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
};

using qenEOServerResult = qenTServerResult<qenEOResultBase, ErrorCode::None, ErrorCode::Generic>;
using qenEOVariableResult = qenTEOVariable<qenEOServerResult>;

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
class qenResultSetEOProgressByVariable : public qenEOVariableResult {
  IG_DECLARE_CLASS(qenResultSetEOProgressByVariable, qenEOVariableResult)

 public:
  igStringRef getDescription() override;
};

class qenResultIncrementEOProgressByVariable : public qenEOVariableResult {
  IG_DECLARE_CLASS(qenResultIncrementEOProgressByVariable, qenEOVariableResult)

 public:
  igStringRef getDescription() override;
};

class qenResultIncrementEOTargetByVariable : public qenEOVariableResult {
  IG_DECLARE_CLASS(qenResultIncrementEOTargetByVariable, qenEOVariableResult)

 public:
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
