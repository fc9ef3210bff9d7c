// Time and debug requirements: calendar windows in the process's local time (with the time zone
// and the clock fixed by the test and put back afterwards), the zone's time of day, and the two
// kinds whose verdict belongs to the servers.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenTimeRequirements.h"
#include "NetBase/util/SharedTools.h"
#include "PortRuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A context that grants every privilege, as a server's may.
class qenTestPrivilegedParameters : public qenRuleParameters {
  IG_DECLARE_CLASS(qenTestPrivilegedParameters, qenRuleParameters)

 public:
  std::string asked;
  bool hasPrivilege(const char* name) override {
    asked = name ? name : "";
    return true;
  }
};
IG_IMPLEMENT_CLASS(qenTestPrivilegedParameters, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPrivilegedParameters)

}  // namespace Zez::Qen

namespace timeRequirementsTest {

// Runs the test in a fixed time zone with the clock at a chosen local minute; the process's
// zone and clock are put back afterwards.
class TimeRequirements : public PortRuleTest {
 protected:
  void SetUp() override {
    PortRuleTest::SetUp();
    if (const char* zone = std::getenv("TZ")) previousZone = zone;
    useZone("EST5EDT,M3.2.0,M11.1.0");
  }
  void TearDown() override {
    if (previousZone)
      setenv("TZ", previousZone->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)));
    PortRuleTest::TearDown();
  }
  static void useZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  // The clock at that local time, thirty seconds into the minute (so the minute cannot turn
  // while the test runs).
  static int64_t setNow(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 30;
    local.tm_isdst = -1;
    const int64_t at = static_cast<int64_t>(std::mktime(&local));
    SetSecondsSinceEpoch(at);
    return at;
  }
  igSmartPointer<qenReqDateRange> window(const char* start, const char* end) {
    igSmartPointer<qenReqDateRange> made = qenReqDateRange::_instantiateRef();
    made->setStartDate(start);
    made->setEndDate(end);
    return made;
  }
  std::optional<std::string> previousZone;
};

TEST_F(TimeRequirements, AWindowOpensAtItsStartMinuteAndClosesAtItsEndMinute) {
  struct Case {
    const char* start;
    const char* end;
    int year, month, day, hour, minute;  // now, local
    Error expected;
  } cases[] = {
      // Both ends written in full: start <= now < end, to the minute.
      {"010100002010", "010100002011", 2010, 1, 1, 0, 0, ErrorCode::None},
      {"010100002010", "010100002011", 2009, 12, 31, 23, 59, ErrorCode::DateOutOfRange},
      {"010100002010", "010100002011", 2010, 12, 31, 23, 59, ErrorCode::None},
      {"010100002010", "010100002011", 2011, 1, 1, 0, 0, ErrorCode::DateOutOfRange},
      // Equal ends never pass.
      {"061512302015", "061512302015", 2015, 6, 15, 12, 30, ErrorCode::DateOutOfRange},
      // Short texts are padded with '0': "1225" is 25 December, 00:00, of every year.
      {"1225", "1226", 2031, 12, 25, 0, 0, ErrorCode::None},
      {"1225", "1226", 2031, 12, 24, 23, 59, ErrorCode::DateOutOfRange},
      {"1225", "1226", 1999, 12, 25, 18, 0, ErrorCode::None},
      // Longer texts are cut after twelve characters.
      {"0301000020209999", "0401000020209999", 2020, 3, 15, 8, 0, ErrorCode::None},
      // Day and month wildcards; the hour and minute always count.
      {"000009000000", "000017000000", 2024, 7, 4, 9, 0, ErrorCode::None},
      {"000009000000", "000017000000", 2024, 7, 4, 17, 0, ErrorCode::DateOutOfRange},
      {"000009000000", "000017000000", 2024, 7, 4, 8, 59, ErrorCode::DateOutOfRange},
      // A part of letters reads as 0: a wildcard, or midnight.
      {"xx01", "xx02", 2024, 5, 1, 0, 0, ErrorCode::None},
      {"xx01", "xx02", 2024, 5, 2, 0, 0, ErrorCode::DateOutOfRange},
      // Over the new year with wildcard years, the window never opens.
      {"12150000", "01150000", 2024, 12, 20, 10, 0, ErrorCode::DateOutOfRange},
      {"12150000", "01150000", 2025, 1, 10, 10, 0, ErrorCode::DateOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " - " + c.end + " at " + std::to_string(c.year) + "-" +
                 std::to_string(c.month) + "-" + std::to_string(c.day) + " " + std::to_string(c.hour) + ":" +
                 std::to_string(c.minute));
    setNow(c.year, c.month, c.day, c.hour, c.minute);
    igSmartPointer<qenReqDateRange> requirement = window(c.start, c.end);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
    requirement->setNegated(true);
    EXPECT_EQ(requirement->validateAndTest(context.get()),
              c.expected == ErrorCode::None ? ErrorCode::DateOutOfRange : ErrorCode::None);
  }
}

TEST_F(TimeRequirements, DatesAreReadInTheLocalTimeOfTheEvaluatingProcess) {
  igSmartPointer<qenReqDateRange> requirement = window("070409002024", "070410002024");
  const int64_t nineInNewYork = setNow(2024, 7, 4, 9, 15);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::None);
  useZone("GMT0BST,M3.5.0/1,M10.5.0");  // the same instant is 14:15 there
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::DateOutOfRange);
  EXPECT_EQ(qenReqDateRange::compareDate("070414152024", nineInNewYork), 0);
  EXPECT_EQ(qenReqDateRange::compareDate("070414162024", nineInNewYork), 1);
  EXPECT_EQ(qenReqDateRange::compareDate("070414142024", nineInNewYork), -1);
}

TEST_F(TimeRequirements, AWindowNeedsBothEndsAndDescribesThemAsStored) {
  EXPECT_EQ(window("", "0101")->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(window("0101", "")->validate(context.get()), ErrorCode::RequirementInvalid);
  igSmartPointer<qenReqDateRange> requirement = window("1225", "zz");
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::None) << "malformed texts still validate";
  EXPECT_STREQ(requirement->getDescription(), "Between dates: 1225 and zz");
  EXPECT_EQ(requirement->getRequirementType(), REQ_UNKNOWN);
  EXPECT_EQ(requirement->getNegatedError(), ErrorCode::DateOutOfRange);
}

TEST_F(TimeRequirements, TheTimeOfDayIsTheZones) {
  struct Case {
    qenEnums::TIMEOFDAY wanted;
    qenEnums::TIMEOFDAY zone;
    bool negated;
    Error expected;
  } cases[] = {
      {qenEnums::TIME_NIGHT, qenEnums::TIME_NIGHT, false, ErrorCode::None},
      {qenEnums::TIME_NIGHT, qenEnums::TIME_DAY, false, ErrorCode::NotNight},
      {qenEnums::TIME_DAWN, qenEnums::TIME_NIGHT, false, ErrorCode::WrongTime},
      {qenEnums::TIME_DUSK, qenEnums::TIME_DUSK, true, ErrorCode::WrongTime},
      {qenEnums::TIME_NIGHT, qenEnums::TIME_NIGHT, true, ErrorCode::WrongTime},
      {qenEnums::TIME_DAY, qenEnums::TIME_DUSK, true, ErrorCode::None},
  };
  igSmartPointer<qenReqTimeOfDay> requirement = qenReqTimeOfDay::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wanted) + " in " + std::to_string(c.zone) + (c.negated ? " negated" : ""));
    enterZone("Nassau", LM_NORMAL, c.zone);
    requirement->setTime(c.wanted);
    requirement->setNegated(c.negated);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
  }
  qenRoomMgrBase::setInstance(nullptr);
  requirement->setNegated(false);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::WrongTime) << "no zone";

  requirement->setTime(qenEnums::TIME_NIGHT);
  igSmartPointer<qenStringKeyDesc> text = requirement->getLocalizedDescription(context.get(), ErrorCode::None, "");
  EXPECT_STREQ(text->getFormat(), "requirements^qenReqTimeOfDay");
  ASSERT_NE(text->findByName("REQVALUE"), nullptr);
  EXPECT_STREQ(text->findByName("REQVALUE")->getFormat(), "requirements^TIME_NIGHT");
  EXPECT_STREQ(requirement->getDescription(), "Time of day TIME_NIGHT");
  EXPECT_EQ(fresh<qenReqTimeOfDay>()->getTime(), qenEnums::TIME_UNKNOWN);
  EXPECT_EQ(requirement->getDisplaySetting(), REQ_FAILURE_DISPLAY);
}

TEST_F(TimeRequirements, OriginAndDebugMissionsAreTheServersToGrant) {
  igSmartPointer<qenReqIsOriginator> originator = qenReqIsOriginator::_instantiateRef();
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(originator->validate(nobody.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(originator->validateAndTest(context.get()), ErrorCode::Generic);
  originator->setNegated(true);
  EXPECT_EQ(originator->validateAndTest(context.get()), ErrorCode::None);
  EXPECT_STREQ(originator->getDescription(), "NOT Actor is is the mission originator of the encounter");

  igSmartPointer<qenReqDebugMission> debug = qenReqDebugMission::_instantiateRef();
  EXPECT_EQ(debug->validateAndTest(context.get()), ErrorCode::DoesNotHavePrivilege);
  igSmartPointer<qenTestPrivilegedParameters> privileged = qenTestPrivilegedParameters::_instantiateRef();
  EXPECT_EQ(debug->validateAndTest(privileged.get()), ErrorCode::None);
  EXPECT_EQ(privileged->asked, "MissionTest");
  EXPECT_STREQ(debug->getDescription(), "Can use debug missions.");

  // Left out of its list's short description whatever its verdict.
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  list->append(originator.get());
  list->append(debug.get());
  EXPECT_EQ(std::string(list->getDescription(true).c_str()).find("debug"), std::string::npos);
  EXPECT_NE(std::string(list->getDescription(false).c_str()).find("Can use debug missions."), std::string::npos);
}

}  // namespace timeRequirementsTest
