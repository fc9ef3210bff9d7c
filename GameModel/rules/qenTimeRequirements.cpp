#include "GameModel/rules/qenTimeRequirements.h"

#include <ctime>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

namespace timeRequirements {

constexpr size_t kDateLength = 12;

// The leading decimal digits of `length` characters from `from`; 0 without any.
int leadingNumber(const std::string& text, size_t from, size_t length) {
  int value = 0;
  for (size_t i = from; i < from + length && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

// 1, -1 or 0 as `mine` is above, below or equal to `now`.
int order(int mine, int now) { return mine > now ? 1 : (mine < now ? -1 : 0); }

const char* timeName(qenEnums::TIMEOFDAY time) {
  igMetaEnum* meta = qenEnums::getTIMEOFDAYMetaEnum();
  return ruleText::textOf(meta ? meta->getEnumName(time) : nullptr);
}

}  // namespace timeRequirements

// --- date range ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqDateRange, GameModel, IG_CONCRETE)
void qenReqDateRange::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(startDate).def("");
  IG_F(endDate).def("");
}

int qenReqDateRange::compareDate(const char* date, int64_t now) {
  using timeRequirements::leadingNumber;
  using timeRequirements::order;
  const std::time_t seconds = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&seconds, &local);

  std::string text(ruleText::textOf(date));
  text.resize(timeRequirements::kDateLength, '0');
  const int month = leadingNumber(text, 0, 2);
  const int day = leadingNumber(text, 2, 2);
  const int hour = leadingNumber(text, 4, 2);
  const int minute = leadingNumber(text, 6, 2);
  const int year = leadingNumber(text, 8, 4);

  // A year, month or day of 0 is a wildcard; hour and minute always count.
  if (year > 0 && year != local.tm_year + 1900) return order(year, local.tm_year + 1900);
  if (month > 0 && month != local.tm_mon + 1) return order(month, local.tm_mon + 1);
  if (day > 0 && day != local.tm_mday) return order(day, local.tm_mday);
  if (hour != local.tm_hour) return order(hour, local.tm_hour);
  return order(minute, local.tm_min);
}

Error qenReqDateRange::validate(const qenRuleParameters*) {
  return ruleText::isSet(_startDate) && ruleText::isSet(_endDate) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqDateRange::testInternal(const qenRuleParameters*) {
  const int64_t now = GetSecondsSinceEpoch();
  const bool notOpen = compareDate(_startDate.c_str(), now) == 1;
  const bool closed = compareDate(_endDate.c_str(), now) != 1;
  return notOpen || closed ? ErrorCode::DateOutOfRange : ErrorCode::None;
}

igStringRef qenReqDateRange::getDescriptionInternal() {
  return ruleText::text(
      qenString::format("Between dates: %s and %s", ruleText::textOf(_startDate), ruleText::textOf(_endDate)));
}

// --- time of day ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqTimeOfDay, GameModel, IG_CONCRETE)
void qenReqTimeOfDay::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(time).def(qenEnums::TIME_UNKNOWN);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqTimeOfDay::testInternal(const qenRuleParameters*) {
  // Outside a zone with encounter information no time of day matches.
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  if (info != nullptr && info->getTimeOfDay() == _time) return ErrorCode::None;
  return _time == qenEnums::TIME_NIGHT ? ErrorCode::NotNight : ErrorCode::WrongTime;
}

void qenReqTimeOfDay::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  description->addStringKey("REQVALUE", (std::string("requirements^") + timeRequirements::timeName(_time)).c_str());
}

igStringRef qenReqTimeOfDay::getDescriptionInternal() {
  return ruleText::text(qenString::format("Time of day %s", timeRequirements::timeName(_time)));
}

// --- who asks ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqIsOriginator, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqIsOriginator)

Error qenReqIsOriginator::validate(const qenRuleParameters* parameters) {
  return parameters && parameters->getCharacter() ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

IG_IMPLEMENT_CLASS(qenReqDebugMission, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqDebugMission)

Error qenReqDebugMission::testInternal(const qenRuleParameters* parameters) {
  // Asking for a privilege changes nothing; the context's question is simply not marked const.
  qenRuleParameters* asked = const_cast<qenRuleParameters*>(parameters);
  return asked != nullptr && asked->hasPrivilege("MissionTest") ? ErrorCode::None : ErrorCode::DoesNotHavePrivilege;
}

}  // namespace Zez::Qen
