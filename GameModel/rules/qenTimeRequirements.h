#pragma once
// Conditions on time and on who asks: a calendar window in the evaluating process's local time,
// the zone's time of day, whether the actor originated the encounter's mission and whether the
// player may use debug missions. The last two are the servers' to grant: here they never pass.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// Holds from the start minute up to, not including, the end minute. Dates are twelve digits
// MMDDhhmmYYYY; a year, month or day of 0 matches every one.
class qenReqDateRange : public qenRequirement {
  IG_DECLARE_CLASS(qenReqDateRange, qenRequirement)

 public:
  IG_FIELD(igStringRef, startDate);
  IG_FIELD(igStringRef, endDate);
  IG_GETSET(startDate, StartDate)
  IG_GETSET(endDate, EndDate)

  // Decided wherever it is evaluated, so tied to neither side.
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_UNKNOWN; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::DateOutOfRange; }
  igStringRef getDescriptionInternal() override;

  // 1 when `date` lies after `now` (seconds since 1970, read in local time), -1 before, 0 when
  // both fall in the same minute.
  static int compareDate(const char* date, int64_t now);
};

class qenReqTimeOfDay : public qenRequirement {
  IG_DECLARE_CLASS(qenReqTimeOfDay, qenRequirement)

 public:
  IG_FIELD(qenEnums::TIMEOFDAY, time);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(time, Time)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::WrongTime; }
  // "REQVALUE": "requirements^" and the time's name, as a string key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
};

class qenReqIsOriginator : public qenRequirement {
  IG_DECLARE_CLASS(qenReqIsOriginator, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override {
    return igStringRef("Actor is is the mission originator of the encounter");
  }
};

// Holds when the context grants the privilege "MissionTest".
class qenReqDebugMission : public qenRequirement {
  IG_DECLARE_CLASS(qenReqDebugMission, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  bool omitFromShortList() const override { return true; }
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override { return igStringRef("Can use debug missions."); }
};

}  // namespace Zez::Qen
