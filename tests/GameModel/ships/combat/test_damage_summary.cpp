// Damage summaries: locations by area and battery, incoming damage through the multipliers, group
// areas spread by integrity and repaired by damage, the mast draw, structure histories and time to
// death, damage-control work, and the packet block.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "DamageTestSupport.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace damageSummaryTest {

using qenEnums::DamageArea;

const std::vector<float> kMaxima = {30, 10, 20, 20, 100, 10, 40, 50, 30};

class DamageSummary : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    view = makeDamageTestView({4, 6, 2}, kMaxima);
    summary = view->summary;
  }
  void TearDown() override {
    g_pCombatConfig = nullptr;
    g_pShipConfig = nullptr;
    g_pRepairConfig = nullptr;
    view = nullptr;
    GameModelTest::TearDown();
  }
  float at(int index) const { return summary->getIntegrityAt(index); }

  igSmartPointer<qenDamageTestView> view;
  qenCombatantDamageSummary* summary = nullptr;
};

TEST_F(DamageSummary, LocationsMapBothWaysAndInitialiseAtTheirMaxima) {
  EXPECT_EQ(summary->getIntegrityCount(), 12);
  EXPECT_TRUE(log.contains("Initializing combatant damage summary with 12 integrity locations."));
  EXPECT_EQ(summary->getDamageAreaIndex(qenEnums::DAMAGE_AREA_BATTERIES, 2), 11);
  EXPECT_EQ(summary->getDamageAreaIndex(qenEnums::DAMAGE_AREA_BATTERIES, -3), 9) << "a negative battery counts as 0";
  EXPECT_EQ(summary->getDamageAreaIndex(qenEnums::DAMAGE_AREA_BATTERY_1, 0), 10);
  DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
  int battery = 0;
  summary->getDamageAreaInfo(11, &area, &battery);
  EXPECT_EQ(area, qenEnums::DAMAGE_AREA_BATTERIES);
  EXPECT_EQ(battery, 2);
  summary->getDamageAreaInfo(4, &area, &battery);
  EXPECT_EQ(area, qenEnums::DAMAGE_AREA_STRUCTURE);
  EXPECT_EQ(battery, -5);
  summary->getDamageAreaInfo(12, &area, &battery);
  EXPECT_EQ(area, qenEnums::DAMAGE_AREA_UNKNOWN);
  EXPECT_TRUE(log.contains("Trying to get damage area for integrity index 12, which is out of bounds."));
  EXPECT_EQ(summary->getDamageAreaIndex(qenEnums::DAMAGE_AREA_CREW, 0), -1);
  EXPECT_TRUE(log.contains("Trying to get integrity index 21 (DAMAGE_AREA_CREW, battery 0) which is out of bounds."));

  EXPECT_FLOAT_EQ(summary->getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0), 100.0f);
  EXPECT_FLOAT_EQ(summary->getIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, 1), 6.0f);
  EXPECT_FLOAT_EQ(summary->getIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, 0), 130.0f);
  EXPECT_FLOAT_EQ(summary->getIntegrity(qenEnums::DAMAGE_AREA_ALL_ARMOR, 0), 80.0f);
  EXPECT_FLOAT_EQ(summary->getIntegrity(qenEnums::DAMAGE_AREA_ALL_HULL, 0), 180.0f);
  EXPECT_FLOAT_EQ(summary->getMaxIntegrity(qenEnums::DAMAGE_AREA_ALL_BATTERIES, 0), 12.0f);
  EXPECT_FLOAT_EQ(summary->getIntegrity(qenEnums::DAMAGE_AREA_UNKNOWN, 0), 0.0f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, 0, 2.2f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, 1, 0.1f);
  EXPECT_EQ(summary->getCannonCount(), 3 + 1 + 2) << "each battery rounded up to whole guns";
  summary->setIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 500.0f);
  EXPECT_FLOAT_EQ(at(4), 100.0f) << "set values stop at the maximum";
}

TEST_F(DamageSummary, IncomingDamageGoesThroughTheTypeThenTheAreaMultiplier) {
  qenDynamicCombatConstants* combat = summary->getCombatantConstants()->getCombatConsts();
  const struct {
    const char* what;
    float typeMult, areaMult, reduction, floor, cap;
    qenEnums::DAMAGE_TYPE type;
    float expected;
  } cases[] = {
      {"neutral", 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, qenEnums::DAMAGE_COMBAT, 10.0f},
      {"type and area", 1.5f, 0.8f, 0.0f, 0.0f, 0.0f, qenEnums::DAMAGE_FIRE, 12.0f},
      {"reduction lowers the absorbed share", 1.5f, 0.8f, 0.1f, 0.05f, 0.5f, qenEnums::DAMAGE_FIRE, 13.5f},
      {"never below the floor", 1.0f, 0.8f, 0.5f, 0.15f, 0.5f, qenEnums::DAMAGE_FIRE, 8.5f},
      {"capped share", 1.0f, 0.2f, 0.1f, 0.0f, 0.5f, qenEnums::DAMAGE_FIRE, 5.0f},
      {"floor above the share: no change", 1.0f, 0.8f, 0.1f, 0.3f, 0.5f, qenEnums::DAMAGE_FIRE, 8.0f},
      {"god skips the area", 1.5f, 0.5f, 0.0f, 0.0f, 0.0f, qenEnums::DAMAGE_GOD, 15.0f},
  };
  for (const auto& c : cases) {
    combat->_typeReceiveDamageMult[c.type] = c.typeMult;
    combat->_areaReceiveDamageMult[qenEnums::DAMAGE_AREA_STRUCTURE] = c.areaMult;
    EXPECT_NEAR(
        summary->modifyIncomingDamage(qenEnums::DAMAGE_AREA_STRUCTURE, c.type, 10.0f, c.reduction, c.floor, c.cap),
        c.expected, 1e-4)
        << c.what;
    combat->_typeReceiveDamageMult[c.type] = 1.0f;
  }
  combat->_areaReceiveDamageMult[qenEnums::DAMAGE_AREA_STRUCTURE] = 1.0f;

  summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_BOW, 0, 4.0f);
  EXPECT_FLOAT_EQ(summary->addDamage(qenEnums::DAMAGE_AREA_HULL_BOW, 0, 10.0f, qenEnums::DAMAGE_COMBAT, 0, 0, 0, 1),
                  4.0f);
  EXPECT_FLOAT_EQ(at(2), 0.0f);
  EXPECT_FLOAT_EQ(summary->addDamage(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 10.0f, qenEnums::DAMAGE_COMBAT, 0, 0, 0, 0.5f),
                  5.0f);
  EXPECT_FLOAT_EQ(summary->addDamage(qenEnums::DAMAGE_AREA_CREW, 0, 10.0f, qenEnums::DAMAGE_COMBAT, 0, 0, 0, 1), 0.0f);
  EXPECT_FLOAT_EQ(summary->removeDamage(qenEnums::DAMAGE_AREA_HULL_PORT, 0, -3.0f), 0.0f) << "negative repair refused";
  EXPECT_FLOAT_EQ(summary->removeDamage(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 8.0f), 5.0f);
}

TEST_F(DamageSummary, GroupAreasSpreadDamageByIntegrityAndRepairByDamage) {
  summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 30.0f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_STARBOARD, 0, 10.0f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_BOW, 0, 0.0f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_STERN, 0, 0.0f);
  EXPECT_FLOAT_EQ(summary->addDamage(qenEnums::DAMAGE_AREA_ALL_ARMOR, 0, 10.0f, qenEnums::DAMAGE_COMBAT, 0, 0, 0, 1),
                  10.0f);
  EXPECT_FLOAT_EQ(at(0), 22.5f);
  EXPECT_FLOAT_EQ(at(1), 7.5f);
  EXPECT_FLOAT_EQ(at(4), 100.0f) << "armour leaves the structure alone";
  // Damage now: 7.5, 2.5, 20, 20 of 50: repair 10 goes 1.5, 0.5, 4, 4.
  EXPECT_FLOAT_EQ(summary->removeDamage(qenEnums::DAMAGE_AREA_ALL_ARMOR, 0, 10.0f), 10.0f);
  EXPECT_FLOAT_EQ(at(0), 24.0f);
  EXPECT_FLOAT_EQ(at(1), 8.0f);
  EXPECT_FLOAT_EQ(at(2), 4.0f);
  EXPECT_FLOAT_EQ(at(3), 4.0f);

  summary->setIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, 0, 0.0f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, 2, 0.0f);
  summary->addDamage(qenEnums::DAMAGE_AREA_ALL_BATTERIES, 0, 3.0f, qenEnums::DAMAGE_COMBAT, 0, 0, 0, 1);
  EXPECT_FLOAT_EQ(at(10), 3.0f) << "only the standing battery takes it";
  for (int i = 9; i < 12; ++i) summary->setIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, i - 9, 0.0f);
  EXPECT_FLOAT_EQ(summary->addDamage(qenEnums::DAMAGE_AREA_ALL_BATTERIES, 0, 3.0f, qenEnums::DAMAGE_COMBAT, 0, 0, 0, 1),
                  3.0f)
      << "nothing left to share: the request is answered, nothing applied";
  summary->repairAll();
  EXPECT_FLOAT_EQ(summary->removeDamage(qenEnums::DAMAGE_AREA_ALL_MASTS, 0, 5.0f), 5.0f);
  EXPECT_FLOAT_EQ(summary->getIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, 0), 130.0f);
}

TEST_F(DamageSummary, TheMastDrawFollowsTheChancesAmongStandingMasts) {
  seedRand(1234);
  const auto tally = [&](qenEnums::FIRING_ARC arc) {
    std::vector<int> counts(qenEnums::DAMAGE_AREA_MAX, 0);
    for (int i = 0; i < 4000; ++i) ++counts[summary->determineMastDamageArea(arc)];
    return counts;
  };
  for (qenEnums::FIRING_ARC arc : {qenEnums::PORT, qenEnums::FORE, qenEnums::AFT}) {
    const std::vector<int> counts = tally(arc);
    for (int mast = qenEnums::DAMAGE_AREA_MAST_BOWSPRIT; mast <= qenEnums::DAMAGE_AREA_MAST_MIZZENMAST; ++mast) {
      EXPECT_NEAR(counts[mast], 1000, 120) << "arc " << arc << " mast " << mast;
    }
  }
  EXPECT_EQ(summary->determineMastDamageArea(qenEnums::NO_ARC), qenEnums::DAMAGE_AREA_UNKNOWN);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_MAST_MAINMAST, 0, 0.0f);
  EXPECT_EQ(tally(qenEnums::STARBOARD)[qenEnums::DAMAGE_AREA_MAST_MAINMAST], 0);
  for (int mast = qenEnums::DAMAGE_AREA_MAST_BOWSPRIT; mast <= qenEnums::DAMAGE_AREA_MAST_MIZZENMAST; ++mast)
    summary->setIntegrity(static_cast<DamageArea>(mast), 0, 0.0f);
  EXPECT_EQ(summary->determineMastDamageArea(qenEnums::FORE), qenEnums::DAMAGE_AREA_MAST_MAINMAST);

  // Configured chances: the bow arc favours the foremast.
  summary->repairAll();
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  g_pCombatConfig->_bow_ChancetoHit_MainMast = 0.0f;
  g_pCombatConfig->_bow_ChancetoHit_ForeMast = 1.0f;
  g_pCombatConfig->_bow_ChancetoHit_MizzenMast = 0.0f;
  EXPECT_EQ(tally(qenEnums::FORE)[qenEnums::DAMAGE_AREA_MAST_FOREMAST], 4000);
}

TEST_F(DamageSummary, HistoriesSumAWindowAndKeepOneEntryPerSource) {
  igSmartPointer<qenDamageEntryList> history = qenDamageEntryList::_instantiateRef();
  history->addEntry(7, 100.0, 5.0f);
  history->addEntry(-1, 104.0, 2.0f);
  history->addEntry(7, 108.0, 3.0f);  // joins the first, whose time stays
  history->addEntry(-1, 110.0, 1.0f);
  history->addEntry(-1, 110.0, 1.0f);
  ASSERT_EQ(history->getCount(), 4);
  EXPECT_FLOAT_EQ(history->get(0)->getAmount(), 8.0f);
  EXPECT_DOUBLE_EQ(history->get(0)->getTime(), 100.0);
  float span = 0.0f;
  // Four entries from 100 to 110 at now 112: 10 + min(10 / 4, 2) = 12.
  EXPECT_FLOAT_EQ(history->getAmount(112.0, 1.0f, 60.0f, &span), 12.0f);
  EXPECT_FLOAT_EQ(span, 12.0f);
  // The window from 103 drops the oldest entry; the three left span 6 + min(6 / 3, 2).
  EXPECT_FLOAT_EQ(history->getAmount(112.0, 1.0f, 9.0f, &span), 4.0f);
  EXPECT_EQ(history->getCount(), 3);
  EXPECT_FLOAT_EQ(span, 8.0f);
  EXPECT_FLOAT_EQ(history->getAmount(200.0, 3.0f, 9.0f, &span), 0.0f);
  EXPECT_EQ(history->getCount(), 0);
  EXPECT_FLOAT_EQ(span, 3.0f) << "at least the minimum span";
}

TEST_F(DamageSummary, TimeToDeathIsTheStructureOverNetDamagePerSecond) {
  EXPECT_EQ(summary->getTimeToDeath(10.0f, 60.0f), FLT_MAX);
  summary->addStructureDamageEntry(5, 30.0f);
  summary->addStructureDamageEntry(6, 10.0f);
  summary->addStructureDamageEntry(-1, -20.0f);
  summary->addStructureDamageEntry(5, 0.0f);
  EXPECT_EQ(summary->getStructureDamageHistory()->getCount(), 2);
  ASSERT_EQ(summary->getStructureRepairHistory()->getCount(), 1);
  EXPECT_FLOAT_EQ(summary->getStructureRepairHistory()->get(0)->getAmount(), 20.0f);
  // 40 over 10 s less 20 over 10 s: 2 per second against 100 structure.
  EXPECT_NEAR(summary->getTimeToDeath(10.0f, 60.0f), 50.0f, 0.01f);
  summary->addStructureDamageEntry(-1, -40.0f);
  EXPECT_EQ(summary->getTimeToDeath(10.0f, 60.0f), FLT_MAX) << "repaired faster than damaged";
}

// Repair areas for hull, sails and batteries, the foremast first; half the crew repairs out of
// combat, at half the rate without healthy crew, in 10 s at full rate.
void configureRepair(qenCombatantDamageSummary* summary) {
  g_pShipConfig = qenShipConfiguration::_instantiateRef();
  for (int a = 0; a < qenShipConfiguration::kDamageAreas; ++a)
    g_pShipConfig->_damageAreaRepairType[a] = qenEnums::REPAIR_AREA_NONE;
  for (int a = 0; a <= 3; ++a) g_pShipConfig->_damageAreaRepairType[a] = qenEnums::REPAIR_AREA_HULL;
  for (int a = 5; a <= 8; ++a) g_pShipConfig->_damageAreaRepairType[a] = qenEnums::REPAIR_AREA_SAILS;
  g_pShipConfig->_damageAreaRepairType[qenEnums::DAMAGE_AREA_BATTERIES] = qenEnums::REPAIR_AREA_BATTERIES;
  g_pShipConfig->_damageAreaRepairPriority[qenEnums::DAMAGE_AREA_MAST_FOREMAST] = 1;
  g_pShipConfig->_damageAreaRepairPriority[qenEnums::DAMAGE_AREA_MAST_MAINMAST] = 2;
  g_pRepairConfig = qenRepairConfiguration::_instantiateRef();
  g_pRepairConfig->_repairZeroCrewMult = 0.5f;
  g_pRepairConfig->_outOfCombatRepairCrewPercent = 0.5f;
  qenDynamicCombatConstants* combat = summary->getCombatantConstants()->getCombatConsts();
  combat->_maxCrew = 40;
  combat->_repairEfficiency = 1.0f;
  combat->_repairTime[qenEnums::REPAIR_OUT_OF_COMBAT] = 10.0f;
}

TEST_F(DamageSummary, DamageControlRepairsAtTheZeroCrewRateAndPrefersThePriorityMast) {
  configureRepair(summary);

  view->combatant = nullptr;
  summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 0.0f);
  summary->applyDamageControlWork(view.get(), 1.0f);
  EXPECT_FLOAT_EQ(at(0), 0.0f) << "a view without its ship repairs nothing";

  view->combatant = qenCombatant::_instantiateRef();
  view->getCrew()->setHealthy(0.0f);
  EXPECT_EQ(summary->computeRepairCrew(view.get()), 20);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_MAST_FOREMAST, 0, 39.0f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_MAST_MAINMAST, 0, 0.0f);
  summary->applyDamageControlWork(view.get(), 1.0f);
  // No healthy crew: half the rate, shared by two active areas: 0.5 * 1 / (2 * 10) = 0.025 of
  // each repair area's maximum (the hull's counts the structure: 180). The hull's 4.5 go to its
  // one damaged location; the sails' 3.25 finish the foremast (priority 1), the rest goes to the
  // mainmast.
  EXPECT_FLOAT_EQ(at(0), 4.5f);
  EXPECT_FLOAT_EQ(at(6), 40.0f);
  EXPECT_FLOAT_EQ(at(7), 2.25f);

  // A full repair crew works at the whole rate: twice as much.
  view->getCrew()->setHealthy(20.0f);
  summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 0.0f);
  summary->applyDamageControlWork(view.get(), 1.0f);
  EXPECT_FLOAT_EQ(at(0), 0.05f * 180.0f / 1.0f);

  summary->repairAll();
  EXPECT_FLOAT_EQ(summary->repairHighestPriority(view.get(), qenEnums::REPAIR_AREA_SAILS, 7.0f), 0.0f);
  EXPECT_TRUE(log.contains("Found no location to repair. Wasting 7.0 integrity"));
}

TEST_F(DamageSummary, TheViewsDamagePulseRepairsOnlyALivingCaptainedShipFreeToRepair) {
  const struct {
    const char* what;
    bool captained, alive, blocked;
    float hullAfter;
  } cases[] = {{"repairs", true, true, false, 18.0f},
               {"no captain", false, true, false, 0.0f},
               {"sunk", true, false, false, 0.0f},
               {"repair blocked", true, true, true, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    igSmartPointer<qenDamageTestView> ship = makeDamageTestView({4, 6, 2}, kMaxima);
    configureRepair(ship->summary);
    ship->combatant = qenCombatant::_instantiateRef();
    ship->getCrew()->setHealthy(20.0f);
    EXPECT_EQ(ship->computeRepairCrew(), 0) << "nothing to repair";
    ship->summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 0.0f);
    EXPECT_EQ(ship->computeRepairCrew(), 20);
    if (c.captained) ship->setCaptainInfo(igSmartPointer<qenCaptainInfo>(qenCaptainInfo::_instantiateRef()).get());
    ship->alive = c.alive;
    if (c.blocked) addDamageTestBlock(ship.get(), "Repair");
    ship->updateDamage(1.0f);
    // A full repair crew restores 1/10 of the hull's 180 a second when no other area needs it.
    EXPECT_FLOAT_EQ(ship->summary->getIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT, -1), c.hullAfter);
  }
}

TEST_F(DamageSummary, ThePacketBlockCarriesEveryIntegrityAndIsAlwaysConsumed) {
  summary->setIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 42.5f);
  for (const bool tagged : {false, true}) {
    CPackedData packet;
    packet.setDebug(tagged);
    summary->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);
    CPackedData expected;
    expected.setDebug(tagged);
    expected.PutUint32(summary->getLastUpdateTime());
    expected.PutUint8(12);
    float values[12];
    for (int i = 0; i < 12; ++i) values[i] = at(i);
    expected.PutData(values, sizeof(values));
    EXPECT_EQ(bytesOf(packet), bytesOf(expected));

    igSmartPointer<qenCombatantDamageSummary> replica = qenCombatantDamageSummary::_instantiateRef();
    CPackedData reader(packet.data(), static_cast<int>(packet.size()));
    reader.setDebug(tagged);
    EXPECT_TRUE(replica->preParsePacket(&reader, qenEnums::PACKET_CREATE));
    EXPECT_EQ(reader.GetGetIndex(), packet.size());
    ASSERT_EQ(replica->getIntegrityCount(), 12);
    EXPECT_FLOAT_EQ(replica->getIntegrityAt(4), 42.5f);
    EXPECT_FLOAT_EQ(replica->getIntegrityAt(11), 2.0f);

    // An update with an old stamp is refused, but its block is still read past.
    CPackedData stale(packet.data(), static_cast<int>(packet.size()));
    stale.setDebug(tagged);
    EXPECT_FALSE(replica->preParsePacket(&stale, qenEnums::PACKET_UPDATE));
    EXPECT_EQ(stale.GetGetIndex(), packet.size());
  }
  // A block cut short sizes the array but leaves its values alone.
  CPackedData packet;
  summary->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);
  CPackedData cut(packet.data(), static_cast<int>(packet.size()) - 2);
  igSmartPointer<qenCombatantDamageSummary> replica = qenCombatantDamageSummary::_instantiateRef();
  replica->preParsePacket(&cut, qenEnums::PACKET_CREATE);
  ASSERT_EQ(replica->getIntegrityCount(), 12);
  EXPECT_FLOAT_EQ(replica->getIntegrityAt(4), 0.0f);
}

TEST_F(DamageSummary, AnAvatarHasOneLifeLocation) {
  igSmartPointer<qenDynamicAvatarCombatConstants> constants = qenDynamicAvatarCombatConstants::_instantiateRef();
  constants->_maxAvatarLife = 80.0f;
  constants->_receiveDamageMult = 0.5f;
  igSmartPointer<qenAvatarDamageSummary> avatar = qenAvatarDamageSummary::_instantiateRef();
  avatar->initialize(constants.get());
  EXPECT_EQ(avatar->getIntegrityCount(), 1);
  EXPECT_FLOAT_EQ(avatar->getIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0), 80.0f);
  EXPECT_FLOAT_EQ(
      avatar->addDamage(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0, 20.0f, qenEnums::DAMAGE_COMBAT, 0.5f, 0.0f, 1.0f, 1.0f),
      10.0f)
      << "the type multiplier applies; the area one is always 1";
  EXPECT_FLOAT_EQ(avatar->getMaxIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT, 0), 0.0f);
  EXPECT_TRUE(log.contains("Trying to get avatar max integrity for illegal area DAMAGE_AREA_HULL_PORT."));
  EXPECT_FLOAT_EQ(avatar->getPercentHealth(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0), 70.0f / 80.0f);
}

}  // namespace damageSummaryTest
