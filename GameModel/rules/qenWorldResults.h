#pragma once
// Results on the zone's world objects: placers, an AI's goal placer, exits, an AI's default
// station type and a player's fallback locus. The zone servers carry them out; here they decide
// their validity against the context and describe themselves.
#include "GameModel/rules/qenServerRule.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenResActivatePlacer : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResActivatePlacer, qenResult)

 public:
  IG_FIELD(igStringRef, placer);
  IG_GETSET(placer, Placer)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResActivateAndMovePlacer : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResActivateAndMovePlacer, qenResult)

 public:
  IG_FIELD(igStringRef, placer);
  IG_FIELD(igVec3f, offset);
  IG_FIELD(float, rotation);
  IG_GETSET(placer, Placer)
  IG_GETSET(offset, Offset)
  IG_GETSET(rotation, Rotation)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResSetGoalPlacer : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResSetGoalPlacer, qenResult)

 public:
  IG_FIELD(igStringRef, goalPlacer);  // a placer or patrol route
  IG_GETSET(goalPlacer, GoalPlacer)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

// Never meant to be validated or applied through a list: both log on every call.
class qenResUseExit : public qenResult {
  IG_DECLARE_CLASS(qenResUseExit, qenResult)

 public:
  IG_FIELD(igStringRef, exitName);  // none (not empty) by default
  const char* getExitName() const { return _exitName.c_str(); }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Valid only for an AI's context.
class qenResSetDefaultStationType : public qenResult {
  IG_DECLARE_CLASS(qenResSetDefaultStationType, qenResult)

 public:
  IG_FIELD(igStringRef, stationType);
  IG_GETSET(stationType, StationType)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
};

// Valid for a complete locus (zone, room and placer) in a persistent or template zone.
class qenResSetPlayerFallback : public qenResult {
  IG_DECLARE_CLASS(qenResSetPlayerFallback, qenResult)

 public:
  IG_FIELD(igStringRef, locus);
  IG_GETSET(locus, Locus)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
