#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "NetBase/logger/Errors.h"
#include "NetBase/logger/LogCategories.h"

namespace logCategoriesTest {

// The first category of every ten, and the last: a shifted or missing name shows up here.
TEST(LogCategories, NamesSitAtTheirValues) {
  const struct {
    int value;
    const char* name;
  } cases[] = {
      {0, "Generic"},
      {10, "ClientEvent"},
      {20, "Pig"},
      {22, "PerfCounter"},
      {30, "FortCreation"},
      {40, "Map"},
      {50, "MergeEncountersTool"},
      {60, "Particle_Performance"},
      {70, "DailyMissions"},
      {80, "APF_Target"},
      {90, "NavMesh"},
      {100, "Society"},
      {110, "Room"},
      {120, "Persona"},
      {130, "Faction"},
      {140, "Batteries"},
      {150, "Nuggets"},
      {160, "StringKey"},
      {168, "Connections"},
      {170, "ServerStartup"},
      {180, "PointOfInterest"},
      {190, "ServiceRequest"},
      {194, "MigrationCode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_STREQ(Log_ValueToName(static_cast<Log>(c.value)), c.name);
  }
  EXPECT_EQ(Log::Network, 1);
  EXPECT_EQ(Log::MigrationCode, 194);
  EXPECT_EQ(kLogCategoryCount, 195);
}

TEST(LogCategories, EveryNameIsAShortUniqueIdentifierThatReadsBack) {
  std::set<std::string> seen;
  for (int i = 0; i < kLogCategoryCount; ++i) {
    const std::string name = gLog_Names[i];
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), 23u);
    EXPECT_FALSE(name.empty());
    for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    EXPECT_TRUE(seen.insert(name).second);
    EXPECT_EQ(Log_NameToValue(name.c_str()), i);
    EXPECT_STRNE(gLog_Description[i], "");
  }
}

TEST(LogCategories, LookupsIgnoreCaseAndAnswerErrorOutsideTheTable) {
  EXPECT_EQ(Log_NameToValue("REGISTRY"), 23);
  EXPECT_EQ(Log_NameToValue("rEgIsTrY"), 23);
  EXPECT_EQ(Log_NameToValue(""), -1);
  EXPECT_EQ(Log_NameToValue("Registr"), -1);
  EXPECT_EQ(Log_NameToValue(nullptr), -1);

  for (int outside : {195, -1, 1000}) {
    EXPECT_STREQ(Log_ValueToName(static_cast<Log>(outside)), "Error");
    EXPECT_STREQ(Log_ValueToDescription(static_cast<Log>(outside)), "Error");
  }
  EXPECT_STREQ(Log_ValueToDescription(Log::Generic), "Includes everything that doesn't get it's own category");
  EXPECT_STREQ(Log_ValueToDescription(Log::ServerFrameRate),
               "Reports about slow server frames.  This is very specific so we can turn it on "
               "and off at runtime.");
  EXPECT_STREQ(Log_ValueToDescription(Log::Connections), "CConnections");
  EXPECT_STREQ(Log_ValueToDescription(Log::Memory), "detailed memory info");
}

TEST(LogSeverities, NamesReadAndWrite) {
  const struct {
    const char* text;
    int level;
  } reads[] = {
      {"none", 0}, {"fatal", 1},  {"Assert", 2}, {"ERROR", 3}, {"Warning", 4},
      {"info", 5}, {"DETAIL", 6}, {"Warn", -1},  {"", -1},     {"warning ", -1},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(LogSevNameToLevel(r.text), r.level);
  }

  EXPECT_EQ(LogSevLevelToName(LogSevNone), "Error");
  EXPECT_EQ(LogSevLevelToName(static_cast<LogItemSeverityLevel>(7)), "Error");
  EXPECT_EQ(LogSevLevelToName(static_cast<LogItemSeverityLevel>(-1)), "Error");
  EXPECT_EQ(LogSevLevelToName(LogSevWarning), "Warning");
  for (int level = 1; level <= 6; ++level)
    EXPECT_EQ(LogSevNameToLevel(LogSevLevelToName(static_cast<LogItemSeverityLevel>(level))), level);
  EXPECT_EQ(LogSevNameToLevel(LogSevLevelToName(LogSevNone)), 3);
}

TEST(ResultCodes, NamesSitAtTheirValuesAroundEveryGap) {
  const struct {
    int value;
    const char* name;
  } cases[] = {
      {0, "None"},
      {1, "Generic"},
      {12, "RpcTable"},
      {29, "ConnectWriteTimeout"},
      {59, "CannotAuction"},
      {65, "NoDestroyinPvP"},
      {70, "IncompatibleTypes"},
      {100, "LoginTransferingCharacter"},
      {129, "ShopLeaveNoStre"},
      {199, "PrivilegeCantAbdicateNotGod"},
      {231, "InvalidArguments"},
      {265, "OrgDemoteNoLeader"},
      {267, "OrgDuplicateSocietyName"},
      {300, "AimBegin"},
      {301, "AimUnloaded"},
      {326, "AimHasTarget"},
      {327, "AimEnd"},
      {348, "ChatNotAllowed"},
      {350, "ChatIgnored"},
      {400, "SpeedTooLow"},
      {478, "AuctionNoRemote"},
      {480, "BuyOrderNoSource"},
      {487, "NoSuchObject"},
      {500, "TimerRequired"},
      {518, "CharacterThiefStealingATransferringCharacter"},
      {579, "RMT_HalvexError"},
      {590, "InvalidParameter"},
      {591, "UnknownFeature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_STREQ(Error_ValueToName(static_cast<Error>(c.value)), c.name);
    EXPECT_EQ(Error_NameToValue(c.name), c.value);
  }
  EXPECT_EQ(Error::NoDestroyinPvP, 65);
  EXPECT_EQ(Error::IncompatibleTypes, 70);
  EXPECT_EQ(Error::OrgDuplicateSocietyName, 267);
  EXPECT_EQ(Error::ChatIgnored, 350);
  EXPECT_EQ(Error::BuyOrderNoSource, 480);
  EXPECT_EQ(kErrorCount, 592);
}

bool isIdentifier(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Real names are unique identifiers and read back to their value; the unassigned values carry
// names no identifier can equal, so a lookup of a real name never lands on them.
TEST(ResultCodes, UnassignedValuesCanNeverMatchARealName) {
  const std::set<int> gaps = {66, 67, 68, 69, 266, 349, 479};
  std::set<std::string> seen;
  for (int v = 0; v < kErrorCount; ++v) {
    const std::string name = gError_Names[v];
    SCOPED_TRACE(v);
    EXPECT_TRUE(seen.insert(name).second);
    EXPECT_NE(name, "Error");
    EXPECT_EQ(isIdentifier(name), gaps.count(v) == 0) << name;
    if (!gaps.count(v)) {
      EXPECT_EQ(Error_NameToValue(name.c_str()), v);
    }
    EXPECT_STRNE(gError_Description[v], "");
  }
}

TEST(ResultCodes, LookupsIgnoreCaseAndAnswerErrorOutsideTheTable) {
  EXPECT_EQ(Error_NameToValue("RPCTABLE"), 12);
  EXPECT_EQ(Error_NameToValue("rpctable"), 12);
  EXPECT_EQ(Error_NameToValue("NoSuchError"), -1);
  EXPECT_EQ(Error_NameToValue(""), -1);
  EXPECT_EQ(Error_NameToValue("Error"), -1);
  for (int outside : {592, -1}) {
    EXPECT_STREQ(Error_ValueToName(static_cast<Error>(outside)), "Error");
    EXPECT_STREQ(Error_ValueToDescription(static_cast<Error>(outside)), "Error");
  }
  EXPECT_STREQ(Error_ValueToDescription(Error::None), "No error at all!");
  EXPECT_STREQ(Error_ValueToDescription(Error::BadClientRPCArgs),
               "The client sent RPC arguments that were clearly bogus, like an enum out of range.");
}

TEST(EventKinds, TableEndsAndLookups) {
  EXPECT_STREQ(Event_ValueToName(Event::ConnectionComplete), "ConnectionComplete");
  EXPECT_STREQ(Event_ValueToName(static_cast<Event>(21)), "AvatarDeath_NoEmote");
  EXPECT_STREQ(Event_ValueToName(static_cast<Event>(46)), "EquipChange");
  EXPECT_STREQ(Event_ValueToName(static_cast<Event>(47)), "Error");
  EXPECT_STREQ(Event_ValueToName(static_cast<Event>(-1)), "Error");
  EXPECT_STREQ(Event_ValueToDescription(Event::ConnectionFailed),
               "Lets the conneciton classes notify scripts when the conneciton failed");
  EXPECT_STREQ(Event_ValueToDescription(static_cast<Event>(47)), "Error");
  EXPECT_EQ(Event_NameToValue("iffcoloroverridechanged"), 45);
  EXPECT_EQ(Event_NameToValue(""), -1);
}

TEST(DBTypes, ColumnTypesAndLookups) {
  const struct {
    int value;
    const char* name;
    const char* column;
  } cases[] = {
      {0, "String", "char(32)"},           {1, "Text", "Text"},
      {6, "UInt8", "TINYINT(3) UNSIGNED"}, {9, "UInt64", "BIGINT(20) UNSIGNED"},
      {12, "Bool", "TINYINT(1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_STREQ(DBType_ValueToName(static_cast<DBType>(c.value)), c.name);
    EXPECT_STREQ(DBType_ValueToDescription(static_cast<DBType>(c.value)), c.column);
    EXPECT_EQ(DBType_NameToValue(c.name), c.value);
  }
  EXPECT_STREQ(DBType_ValueToName(static_cast<DBType>(13)), "Error");
  EXPECT_STREQ(DBType_ValueToDescription(static_cast<DBType>(-5)), "Error");
  EXPECT_EQ(DBType_NameToValue("int64"), 3);
  EXPECT_EQ(DBType_NameToValue("Int"), -1);
}

}  // namespace logCategoriesTest
