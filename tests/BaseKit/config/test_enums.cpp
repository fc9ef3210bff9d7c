#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsMeta.h"
#include "platform/engine/core/igMetaEnum.h"

using namespace Zez;
using namespace Zez::Qen;
namespace E = Zez::Qen::qenEnums;

namespace enumsTest {

// Every entry of a meta enumeration as "name=value" joined by blanks.
std::string enumEntries(igMetaEnum* e) {
  std::string all;
  for (int32_t i = 0; i < e->getEnumCount(); ++i) {
    if (i) all += ' ';
    all += std::string(e->getIndexedEnumName(i)) + "=" + std::to_string(e->getIndexedEnumValue(i));
  }
  return all;
}

TEST(SharedEnums, TablesHoldEveryNameAndValueInOrder) {
  struct Row {
    igMetaEnum* (*getter)();
    const char* name;
    int32_t count;
    const char* firstEntries;  // a prefix of the table
  };
  const Row rows[] = {
      {&E::getProcessTypeMetaEnum, "ProcessType", 27, "Unknown_Server=-1 ServerDir=0 BigBrother=1"},
      {&E::getNationMetaEnum, "Nation", 17,
       "UNKNOWN_NATION=-1 ENGLAND=0 PLAYER_NATION_FIRST=0 SPAIN=1 FRANCE=2 PIRATE=3 "
       "PLAYER_NATION_LAST=3 DUTCH=4"},
      {&E::getEQUIP_LOCATIONMetaEnum, "EQUIP_LOCATION", 40, "LOC_UNKNOWN=-1 LOC_GUNS=0"},
      {&E::getFACTION_REPMetaEnum, "FACTION_REP", 15,
       "FR_UNKNOWN=-1 FR_HATED=0 FR_LOATHED=1 FR_MIN_REP_FOR_SOCIETIES=1"},
      {&E::getZONE_TYPEMetaEnum, "ZONE_TYPE", 9, "ZONE_UNKNOWN=-1"},
      {&E::getCAREERMetaEnum, "CAREER", 9, "CAREER_UNKNOWN=-2 CAREER_NAVY=0"},
      {&E::getDamageAreaMetaEnum, "DamageArea", 30, "DAMAGE_AREA_UNKNOWN=-1"},
      {&E::getDamageAreaLimitsMetaEnum, "DamageAreaLimits", 11,
       "DAMAGE_AREA_HULL_BEGIN=0 DAMAGE_AREA_HULL_MAX=4 DAMAGE_AREA_MAST_BEGIN=5 "
       "DAMAGE_AREA_MAST_END=8 DAMAGE_AREA_COMBATANT_BEGIN=0 DAMAGE_AREA_COMBATANT_END=8 "
       "BASE_INTEGRITIES_MAX=9 DAMAGE_AREA_BATTERY_0=9 DAMAGE_AREA_BATTERY_MAX=21 "
       "DAMAGE_AREA_AVATAR_BEGIN=22 DAMAGE_AREA_AVATAR_END=22"},
      {&E::getSurrenderOfferMetaEnum, "SurrenderOffer", 4,
       "SURRENDER_OFFER_UNKNOWN=-1 SURRENDER_OFFER_25_PERCENT=25 SURRENDER_OFFER_50_PERCENT=50 "
       "SURRENDER_OFFER_ALL=100"},
      {&E::getHONORMetaEnum, "HONOR", 6, "HONOR_UNKNOWN=-3 HONOR_EXTRA_LOW=-2"},
      {&E::getPoolCountsMetaEnum, "PoolCounts", 2, "AVATAR_ONLY_POOL_COUNT=4 COMBATANT_ONLY_POOL_COUNT=1"},
      {&E::getAI_STATUSMetaEnum, "AI_STATUS", 3, "AI_STATUS_NONE=-1 AI_STATUS_PASSIVE=0 AI_STATUS_HOSTILE=1"},
  };
  for (const Row& r : rows) {
    igMetaEnum* e = r.getter();
    ASSERT_NE(e, nullptr) << r.name;
    EXPECT_EQ(e, r.getter()) << "made once: " << r.name;
    EXPECT_STREQ(e->getName(), r.name);
    EXPECT_EQ(e->getEnumCount(), r.count) << r.name;
    EXPECT_EQ(enumEntries(e).rfind(r.firstEntries, 0), 0u) << r.name << ": " << enumEntries(e);
  }
  EXPECT_EQ(E::ZONE_FIND_FIRST_ALIAS, 2147483647);
  EXPECT_EQ(E::HUGE, 4);
  EXPECT_EQ(E::getAIStateTypeMetaEnum()->getIndexedEnumValue(10), E::AI_STATE_MAX);
}

TEST(SharedEnums, AliasesReadAndAValueWritesAsItsFirstName) {
  struct Row {
    igMetaEnum* e;
    const char* alias;
    int32_t value;
    const char* firstName;
  };
  const Row rows[] = {
      {E::getNationMetaEnum(), "PLAYER_NATION_LAST", 3, "PIRATE"},
      {E::getEQUIP_LOCATIONMetaEnum(), "LOC_LAST_SHIP", 21, "LOC_GUNS_XL"},
      {E::getFACTION_REPMetaEnum(), "FR_MIN_REP_FOR_GROUPS", 2, "FR_DISLIKED"},
      {E::getINTERACTION_TYPEMetaEnum(), "MIN_REAL_INTERACTION", 4, "INTERACTION_EXIT"},
      {E::getSharedCombatPoolTypeMetaEnum(), "SHARED_POOL_ENERGY", 0, "FIRST_SHARED_POOL_INDEX"},
  };
  for (const Row& r : rows) {
    int32_t v = -99;
    EXPECT_EQ(r.e->getEnumValue(r.alias, &v), 0) << r.alias;
    EXPECT_EQ(v, r.value) << r.alias;
    EXPECT_STREQ(r.e->getEnumName(r.value), r.firstName);
  }
  int32_t v = 0;
  EXPECT_NE(E::getNationMetaEnum()->getEnumValue("pirate", &v), 0) << "names are exact";
}

TEST(SharedEnums, GetEnumNameMatchesTheEnumerationNameIgnoringCase) {
  EXPECT_STREQ(E::getEnumName("nation", 3), "PIRATE");
  EXPECT_STREQ(E::getEnumName("GENDER", 1), "FEMALE");
  EXPECT_STREQ(E::getEnumName("ship_color", 4), "UNDERHULL");
  EXPECT_EQ(E::getEnumName("NoSuchEnumeration", 0), nullptr);
  EXPECT_EQ(E::getEnumName("Nation", 99), nullptr);
}

TEST(SharedEnums, ZoneTypeComesFromTheFirstLetter) {
  const struct {
    const char* name;
    E::ZONE_TYPE type;
  } rows[] = {
      {"adhoc1", E::ZONE_ADHOC},      {"Battle", E::ZONE_LANDMARKBATTLE}, {"m", E::ZONE_MISSION},
      {"Mission7", E::ZONE_MISSION},  {"port", E::ZONE_PERSISTENT},       {"Room", E::ZONE_SINGLEROOM},
      {"skirmish", E::ZONE_SKIRMISH}, {"Tmpl", E::ZONE_TEMPLATE},         {"9zone", E::ZONE_UNKNOWN},
      {"", E::ZONE_UNKNOWN},          {nullptr, E::ZONE_UNKNOWN},         {"x", E::ZONE_UNKNOWN},
  };
  for (const auto& r : rows) EXPECT_EQ(E::determineZoneType(r.name), r.type) << (r.name ? r.name : "null");
}

TEST(SharedEnums, EquipLocationsMapToOutfitsAndShipSlots) {
  const struct {
    E::EQUIP_LOCATION location;
    E::OutfitSize size;
    E::OutfitType type;
    bool ship;
  } rows[] = {
      {E::LOC_UNKNOWN, E::OUTFIT_GENERAL, E::OT_GENERAL, true},
      {E::LOC_GUNS, E::OUTFIT_GENERAL, E::OT_GUNS, true},
      {E::LOC_SAILS, E::OUTFIT_GENERAL, E::OT_SAILS, true},
      {E::LOC_HULL, E::OUTFIT_GENERAL, E::OT_HULL, true},
      {E::LOC_RUDDER, E::OUTFIT_GENERAL, E::OT_GENERAL, true},
      {E::LOC_HULL_SM, E::SMALL, E::OT_HULL, true},
      {E::LOC_HULL_XL, E::HUGE, E::OT_HULL, true},
      {E::LOC_SAILS_VLG, E::VERY_LARGE, E::OT_SAILS, true},
      {E::LOC_GUNS_MD, E::MEDIUM, E::OT_GUNS, true},
      {E::LOC_AVATAR_MAINHAND, E::OUTFIT_GENERAL, E::OT_GENERAL, false},
      {E::LOC_AVATAR_FOLLOW, E::OUTFIT_GENERAL, E::OT_GENERAL, false},
      {E::LOC_ACCOLADE, E::OUTFIT_GENERAL, E::OT_GENERAL, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(E::mapEquipLocationToOutfitSize(r.location), r.size) << r.location;
    EXPECT_EQ(E::mapEquipLocationToOutfitType(r.location), r.type) << r.location;
    EXPECT_EQ(E::isShipSlot(r.location), r.ship) << r.location;
  }
  EXPECT_FALSE(E::isShipSlot(static_cast<E::EQUIP_LOCATION>(500)));
}

TEST(SharedEnums, OnlyTheTwoAiInteractionsAreAi) {
  for (int32_t t = E::INTERACTION_NONE; t <= E::INTERACTION_MAX; ++t)
    EXPECT_EQ(E::isAiInteraction(static_cast<E::INTERACTION_TYPE>(t)),
              t == E::INTERACTION_AI || t == E::INTERACTION_AI_PASSIVE)
        << t;
}

}  // namespace enumsTest

namespace test_enums {
// The entries of one QEN_ENUM line are the names and values of its meta enumeration: implicit
// values count on from the entry before, literals may be negative or hexadecimal, and a
// trailing comma adds nothing.
QEN_ENUM(ParsedSample, P_NONE = -2, P_FIRST, P_SECOND, P_ALIAS = 0, P_HEX = 0x10, P_NEXT, )
}  // namespace test_enums

namespace enumsTest {

TEST(SharedEnums, OneEntryListGivesTheEnumerationAndItsMetaEnumeration) {
  using namespace test_enums;
  constexpr auto entries = E::parseEnumEntries<E::countEnumEntries(kParsedSampleEntries)>(kParsedSampleEntries);
  const int32_t expected[] = {P_NONE, P_FIRST, P_SECOND, P_ALIAS, P_HEX, P_NEXT};
  const char* const names[] = {"P_NONE", "P_FIRST", "P_SECOND", "P_ALIAS", "P_HEX", "P_NEXT"};
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, names[i]);
    EXPECT_EQ(entries[i].value, expected[i]) << names[i];
  }
  igMetaEnum* e = E::createMetaEnumFromEntries("ParsedSampleForTest", entries.data(), entries.size());
  EXPECT_EQ(enumEntries(e), "P_NONE=-2 P_FIRST=-1 P_SECOND=0 P_ALIAS=0 P_HEX=16 P_NEXT=17");
  // Every shared enumeration's table is its declaration's entry list, so none can lose a name.
  EXPECT_EQ(E::getProcessTypeMetaEnum()->getEnumCount(),
            static_cast<int32_t>(E::countEnumEntries(E::kProcessTypeEntries)));
}

}  // namespace enumsTest
