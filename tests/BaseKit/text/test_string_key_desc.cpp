#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>

#include "MetaMapScope.h"
#include "../data/PackedBytes.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "StringKeyFixture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace stringKeyDescTest {

std::map<std::string, std::string> descArguments(const qenStringKeyDesc* desc) {
  std::map<std::string, std::string> out;
  for (int i = 0; i < desc->getCount(); ++i) out[desc->get(i)->getName()] = desc->get(i)->getFormat();
  return out;
}

TEST(StringKeyDesc, ArgumentsOfTheSameNameAreReplacedAtTheEnd) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("k", true, false);
  desc->addStringLiteral("A", "1");
  desc->addStringKey("B", "2");
  desc->addStringFinal("a", "3");
  ASSERT_EQ(desc->getCount(), 2);
  EXPECT_STREQ(desc->get(0)->getName(), "B");
  EXPECT_STREQ(desc->get(1)->getFormat(), "3");
  EXPECT_TRUE(desc->get(1)->getIsFinal());
  EXPECT_EQ(desc->findByName("b"), desc->get(0));
  EXPECT_EQ(desc->findByName("C"), nullptr);
  desc->addFormattedString("N", "%d-%s", 7, "x");
  EXPECT_STREQ(desc->findByName("n")->getFormat(), "7-x");
  EXPECT_FALSE(desc->findByName("n")->getIsKey());
}

TEST(StringKeyDesc, RolesAreFoundOnTheDescriptorFirst) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("k", true, false);
  desc->addStringLiteral("X", "x")->setRole(qenStringKeyDesc::LR_SPEAKER);
  qenStringKeyDescArgument* listener = desc->addStringLiteral("Y", "y");
  listener->setRole(qenStringKeyDesc::LR_LISTENER);
  EXPECT_EQ(desc->findRole(qenStringKeyDesc::LR_LISTENER), listener);
  desc->setRole(qenStringKeyDesc::LR_SPEAKER);
  EXPECT_EQ(desc->findRole(qenStringKeyDesc::LR_SPEAKER), desc.get());
  desc->clearLocalizationRole();
  EXPECT_EQ(desc->findRole(qenStringKeyDesc::LR_SPEAKER), desc->get(0));
}

TEST(StringKeyDesc, RoundsAndTruncatesTimes) {
  struct Case {
    int64_t seconds;
    qenStringKeyDesc::TimePeriod period;
    int64_t rounded, truncated;
  };
  const Case cases[] = {
      {89, qenStringKeyDesc::TIME_MIN, 60, 60},        {90, qenStringKeyDesc::TIME_MIN, 120, 60},
      {119, qenStringKeyDesc::TIME_MIN, 120, 60},      {5399, qenStringKeyDesc::TIME_HOUR, 3600, 3600},
      {5400, qenStringKeyDesc::TIME_HOUR, 7200, 3600}, {7, qenStringKeyDesc::TIME_SEC, 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qenStringKeyDesc::roundTime(c.seconds, c.period), c.rounded) << c.seconds;
    EXPECT_EQ(qenStringKeyDesc::truncTime(c.seconds, c.period), c.truncated) << c.seconds;
  }
  EXPECT_EQ(qenStringKeyDesc::roundToMinutes(150), 180);
}

TEST(StringKeyDesc, TimePeriodsSpellOutEachUnit) {
  struct Case {
    int64_t seconds;
    bool withSeconds;
    const char* key;
    std::map<std::string, std::string> arguments;
  };
  const Case cases[] = {
      {90, false, "dhm_format_MIN_exact1", {{"_SEC", "30"}, {"_MIN", "1"}}},
      {0, false, "dhm_format_SEC_exact", {{"_SEC", "0"}}},
      {3600, false, "dhm_format_HOUR_exact1", {{"_SEC", "0"}, {"_MIN", "0"}, {"_HOUR", "1"}}},
      {3661, true, "dhms_format_HOUR", {{"_SEC", "1"}, {"_MIN", "1"}, {"_HOUR", "1"}}},
      {7 * 86400,
       false,
       "dhm_format_WEEK_exact1",
       {{"_SEC", "0"}, {"_MIN", "0"}, {"_HOUR", "0"}, {"_TOTALDAYS", "7"}, {"_DAY", "0"}, {"_WEEK", "1"}}},
      {8 * 86400,
       false,
       "dhm_format_WEEK",
       {{"_SEC", "0"}, {"_MIN", "0"}, {"_HOUR", "0"}, {"_TOTALDAYS", "8"}, {"_DAY", "1"}, {"_WEEK", "1"}}},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("k", true, false);
    desc->addTimePeriod("SPAN", c.seconds, c.withSeconds);
    const qenStringKeyDesc* span = desc->findByName("SPAN");
    ASSERT_NE(span, nullptr);
    EXPECT_STREQ(span->getFormat(), c.key) << c.seconds;
    EXPECT_TRUE(span->getIsKey());
    EXPECT_EQ(descArguments(span), c.arguments) << c.seconds;
  }
}

TEST(StringKeyDesc, TimeIntervalsGiveOneRoundedAmount) {
  struct Case {
    int64_t seconds;
    bool shortForm;
    const char* key;
    const char* count;
    const char* units;
  };
  const Case cases[] = {
      {119, false, "time_format", "119", "time_SEC"}, {120, false, "time_format", "2", "time_MIN"},
      {1, false, "time_format", "1", "time_SEC_1"},   {1, true, "time_format_short", "1", "time_SEC_short_1"},
      {7199, false, "time_format", "2", "time_HOUR"}, {30 * 86400, false, "time_format", "30", "time_DAY"},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("k", true, false);
    desc->addTimeInterval("WAIT", c.seconds, c.shortForm);
    const qenStringKeyDesc* wait = desc->findByName("WAIT");
    EXPECT_STREQ(wait->getFormat(), c.key) << c.seconds;
    EXPECT_STREQ(wait->findByName("_COUNT")->getFormat(), c.count) << c.seconds;
    EXPECT_STREQ(wait->findByName("_UNITS")->getFormat(), c.units) << c.seconds;
    EXPECT_TRUE(wait->findByName("_UNITS")->getIsKey());
  }
}

// The user's date order and clock are process-wide settings; each test restores them.
class StringKeyDates : public ::testing::Test {
 protected:
  void TearDown() override {
    qenStringKeyDesc::setUserDateOrder(-1);
    qenStringKeyDesc::setUserClock(-1);
  }
};

TEST_F(StringKeyDates, DatesFollowTheUsersOrderAndClock) {
  const int64_t when = 1700000000 + 13 * 3600;
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&t, &local);
  struct Case {
    int order, clock;
    bool withTime;
    const char* key;
  };
  const Case cases[] = {{0, 0, false, "date_mmddyyyy"},
                        {1, 0, false, "date_ddmmyyyy"},
                        {2, 0, false, "date_yyyymmdd"},
                        {0, 1, true, "date_mmddyyyy_time12"},
                        {1, 0, true, "date_ddmmyyyy_time24"}};
  for (const Case& c : cases) {
    qenStringKeyDesc::setUserDateOrder(c.order);
    qenStringKeyDesc::setUserClock(c.clock);
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("k", true, false);
    if (c.withTime)
      desc->addDateTime("WHEN", when, nullptr);
    else
      desc->addDate("WHEN", when, "");
    const qenStringKeyDesc* date = desc->findByName("WHEN");
    EXPECT_STREQ(date->getFormat(), c.key);
    EXPECT_EQ(std::stoi(date->findByName("_MONTH")->getFormat()), local.tm_mon + 1);
    EXPECT_EQ(std::stoi(date->findByName("_DAY")->getFormat()), local.tm_mday);
    EXPECT_EQ(std::stoi(date->findByName("_YEAR")->getFormat()), local.tm_year + 1900);
    if (!c.withTime) {
      EXPECT_EQ(date->findByName("_HOUR"), nullptr);
      continue;
    }
    char hour[8];
    if (c.clock) {
      std::snprintf(hour, sizeof hour, "%2d", local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12);
      EXPECT_STREQ(date->findByName("_AMPM")->getFormat(), local.tm_hour >= 12 ? "time_PM" : "time_AM");
    } else {
      std::snprintf(hour, sizeof hour, "%02d", local.tm_hour);
      EXPECT_EQ(date->findByName("_AMPM"), nullptr);
    }
    EXPECT_STREQ(date->findByName("_HOUR")->getFormat(), hour);
    EXPECT_EQ(std::string(date->findByName("_MIN")->getFormat()).size(), 2u);
  }
  igSmartPointer<qenStringKeyDesc> own = qenStringKeyDesc::create("k", true, false);
  own->addDate("WHEN", when, "[!_YEAR!]");
  EXPECT_STREQ(own->findByName("WHEN")->getFormat(), "[!_YEAR!]");
  EXPECT_FALSE(own->findByName("WHEN")->getIsKey());
}

TEST(StringKeyDesc, MadlibTokensSplitIntoNameArgumentAndRest) {
  struct Case {
    const char* token;
    bool ok;
    const char* name;
    const char* argument;
    const char* rest;
  };
  const Case cases[] = {{"npc(guard).title", true, "npc", "guard", "title"},
                        {"npc.title", true, "npc", "", "title"},
                        {"npc(guard", false, "npc", "guard", ""},
                        {"npc", true, "npc", "", ""}};
  for (const Case& c : cases) {
    qenString token, name, argument, rest;
    token.set(c.token);
    EXPECT_EQ(qenMadlibParameterList::parseMadlib(token, &name, &argument, &rest), c.ok) << c.token;
    EXPECT_STREQ(name.get(), c.name);
    if (c.ok) {
      EXPECT_STREQ(argument.get(), c.argument);
    }
    EXPECT_STREQ(rest.get(), c.rest);
  }
}

TEST(StringKeyDesc, MadlibSetsAreFoundByNameIgnoringCase) {
  LogCapture log;
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("k", true, false);
  igSmartPointer<qenMadlibParameters> npc = qenMadlibParameters::_instantiateRef();
  npc->getStringDesc()->addStringLiteral("title", "Captain");
  desc->addMadlib("NPC", npc);
  igSmartPointer<qenMadlibParameters> again = qenMadlibParameters::_instantiateRef();
  desc->addMadlib("npc", again);
  qenMadlibParameterList* list = desc->getMadlibList();
  ASSERT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->findMadlib("Npc"), again.get());
  desc->addMadlib("boss", npc);
  EXPECT_STREQ(list->findMatch("boss(x).TITLE")->getFormat(), "Captain");
  EXPECT_EQ(list->findMatch("ghost.title"), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unknown madlib ghost. Skipping..."));
  EXPECT_EQ(list->findMatch("boss(x"), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to parse madlib boss(x"));

  igSmartPointer<qenSortedMadlibParamList> sorted = qenSortedMadlibParamList::_instantiateRef();
  for (const char* n : {"Zed", "alpha", "Mid"}) {
    igSmartPointer<qenMadlibParameters> p = qenMadlibParameters::_instantiateRef();
    p->setIndex(n);
    sorted->insertByKey(qenMadlibParameters::getk_index(), p);
  }
  ASSERT_NE(sorted->getByName("MID"), nullptr);
  EXPECT_STREQ(sorted->getByName("MID")->getIndex(), "Mid");
  EXPECT_EQ(sorted->getByName("none"), nullptr);
}

TEST(StringKeyDesc, ADescriptorWithoutListsEndsWithTwoFalseBools) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("ab", true, false);
  CPackedData out;
  desc->pack(&out);
  const PackedBytes expected = {0x00, 0x02, 0x00, 'a',  'b',  // format
                                0x01, 0x00,                   // isKey, isFinal
                                0x00, 0x00, 0x00, 0x00,       // role
                                0xFF, 0xFF, 0xFF, 0xFF,       // slotCount
                                0x00, 0x00, 0x00, 0x00,       // age
                                0xFF, 0xFF, 0xFF, 0xFF,       // gender
                                0x00, 0x00, 0x00, 0x00,       // charType
                                0xFD, 0xFF, 0xFF, 0xFF,       // honor
                                0x00, 0x00};                  // no arguments, no madlib sets
  EXPECT_EQ(hexOf(bytesOf(out)), hexOf(expected));
}

TEST(StringKeyDesc, NewDescriptorsAreClear) {
  igSmartPointer<qenStringKeyDescArgument> argument = qenStringKeyDescArgument::_instantiateRef();
  EXPECT_STREQ(argument->getFormat(), "");
  EXPECT_TRUE(argument->getIsKey());
  EXPECT_EQ(argument->getSlotCount(), -1);
  EXPECT_EQ(argument->getGender(), qenEnums::GENDER_UNKNOWN);
  EXPECT_EQ(argument->getHonor(), qenEnums::HONOR_UNKNOWN);
  EXPECT_EQ(argument->getCache(), nullptr);
  argument->init("N", "t", false, true);
  argument->setCache("c");
  argument->clear();
  EXPECT_STREQ(argument->getName(), "");
  EXPECT_EQ(argument->getCache(), nullptr);
}

using StringKeyDescEval = StringKeyFixture;

TEST_F(StringKeyDescEval, ADescriptorWithArgumentsPacksUnpacksAndEvaluates) {
  MetaMapScope map;
  igSmartPointer<qenStringKeyDesc> crew = qenStringKeyDesc::create("crew", true, false);
  igSmartPointer<qenStringKeyDesc> ship = qenStringKeyDesc::create("[!KEY.ui^ok!] [!NAME!]", false, false);
  ship->addStringLiteral("NAME", "Gull");
  crew->addDesc("SHIP", ship);
  crew->addFormattedString("CREW", "%d", 4)
      ->setLocalization(4, qenEnums::GENDER_UNKNOWN, qenEnums::CT_UNKNOWN, qenEnums::HONOR_UNKNOWN, 0);
  igSmartPointer<qenMadlibParameters> npc = qenMadlibParameters::_instantiateRef();
  npc->getStringDesc()->addStringLiteral("title", "Bosun");
  crew->addMadlib("npc", npc);
  for (const bool debug : {false, true}) {
    CPackedData out;
    out.setDebug(debug);
    crew->pack(&out);
    igSmartPointer<qenStringKeyDesc> back = qenStringKeyDesc::_instantiateRef();
    CPackedData in = readerOf(bytesOf(out));
    back->unpack(&in);
    EXPECT_EQ(in.GetGetIndex(), in.size());
    EXPECT_FALSE(in.getReadErrorFlag());
    ASSERT_EQ(back->getCount(), 2);
    ASSERT_NE(back->getMadlibList(), nullptr);
    EXPECT_STREQ(back->getMadlibList()->findMatch("npc.title")->getFormat(), "Bosun");
    // The nested argument is evaluated first and its text cached.
    EXPECT_STREQ(back->eval(), "Aye Gull has 4 sailors.");
    EXPECT_STREQ(back->findByName("SHIP")->getCache(), "Aye Gull");
  }
}

TEST_F(StringKeyDescEval, PlayerAndNarratorArgumentsCarryTheConfiguredValues) {
  ASSERT_TRUE(qenStringKeyManager::setPlayerNameAndGender("Anne", qenEnums::FEMALE));
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("k", true, false);
  desc->addPlayerArgument("ME");
  const qenStringKeyDescArgument* me = desc->findByName("ME");
  EXPECT_STREQ(me->getFormat(), "Anne");
  EXPECT_FALSE(me->getIsKey());
  EXPECT_EQ(me->getSlotCount(), 1);
  EXPECT_EQ(me->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(me->getAge(), 33);
  igSmartPointer<qenStringKeyDescArgument> narrator = qenStringKeyDesc::createNarratorArg("N");
  EXPECT_TRUE(narrator->getIsFinal());
  EXPECT_STREQ(narrator->getFormat(), "");
  EXPECT_EQ(narrator->getGender(), qenEnums::MALE);
  EXPECT_EQ(narrator->getCharType(), qenEnums::CT_HUMAN);

  desc->addNames("John", "Smith", false);
  EXPECT_STREQ(desc->findByName("FULLNAME")->eval(), "John Smith");
}

}  // namespace stringKeyDescTest
