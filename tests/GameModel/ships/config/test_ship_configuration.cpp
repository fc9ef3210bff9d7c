// The ship and repair configuration records: their fields in order with their defaults, loading
// from a section and its arrays section, the range and repair look-ups, the damage area of an
// aimed shot, and the installation of received records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "platform/engine/core/igClassBuilder.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {
// Counts the change messages it receives.
class qenShipConfigCounter : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenShipConfigCounter, qenMessageReceiver)

 public:
  int count = 0;
  const qenShipConfiguration* seen = nullptr;
  void messageHandler(qenMessage*) override {
    ++count;
    seen = g_pShipConfig.get();
  }
};
IG_IMPLEMENT_CLASS(qenShipConfigCounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenShipConfigCounter)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace shipConfigurationTest {

class ShipConfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    libGameModel_arkRegister();
    savedShip = g_pShipConfig;
    savedRepair = g_pRepairConfig;
  }
  void TearDown() override {
    g_pShipConfig = savedShip;
    g_pRepairConfig = savedRepair;
  }
  igSmartPointer<igRegistry> load(const std::string& text) {
    igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
    EXPECT_TRUE(registry->load(dir.write("ships.ini", text).c_str()));
    return registry;
  }

  LogCapture log;
  TempDir dir;
  igSmartPointer<qenShipConfiguration> savedShip;
  igSmartPointer<qenRepairConfiguration> savedRepair;
};

TEST_F(ShipConfiguration, EveryClassHasItsBaseAndFieldsInOrder) {
  const std::string f = ":igFloatMetaField", i = ":igIntMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenShipConfiguration::getClassMetaSafe,
       "qenShipConfiguration",
       "qenConfiguration",
       false,
       {"_motionInterval" + f,
        "_updateInterval" + f,
        "_updateCrewEffectsInterval" + f,
        "_updateGroupStrengthInterval" + f,
        "_maxFrame" + f,
        "_directionalEffectsInterval" + f,
        "_damageInterval" + f,
        "_disregardRangeMult" + f,
        "_shipInteractionRange" + f,
        "_avatarInteractionRange" + f,
        "_smapInteractionRange" + f,
        "_clientShipInteractionRange" + f,
        "_clientAvatarInteractionRange" + f,
        "_clientSmapInteractionRange" + f,
        "_shipPickUpRange" + f,
        "_avatarPickUpRange" + f,
        "_smapPickUpRange" + f,
        "_shipLocalChatRange" + f,
        "_avatarLocalChatRange" + f,
        "_smapLocalChatRange" + f,
        "_speedMult" + f,
        "_turnMult" + f,
        "_cargoUnitWeight" + f,
        "_defaultEngagmentInterval" + f,
        "_draftPercentageSlowStart" + f,
        "_draftPercentageSlowEnd" + f,
        "_draftEndSpeedMult" + f,
        "_initialGarageSlots" + i,
        "_maxDrydockSlots:igUnsignedIntMetaField",
        "_damageAreaRepairType:igEnumArrayMetaField",
        "_damageAreaRepairPriority:igIntArrayMetaField",
        "_shipWindSpeeds:igFloatArrayMetaField",
        "_turningRateSpeedIndicies:igFloatArrayMetaField",
        "_defaultThrottleValues:igFloatArrayMetaField",
        "_staticFriction" + f,
        "_dynamicFriction" + f,
        "_restitution" + f,
        "_physicsFrameRate" + f,
        "_maxSpottingRangeM" + f,
        "_ucFlagPriceGold" + i,
        "_ucSailPriceGold" + i,
        "_shipSpawnSearchRadiusM" + f,
        "_openSeaSpawnSearchRadiusM" + f,
        "_levelCap" + i}},
      {&qenRepairConfiguration::getClassMetaSafe,
       "qenRepairConfiguration",
       "qenConfiguration",
       false,
       {"_outOfCombatRepairCrewPercent" + f, "_restRepairCrewPercent" + f, "_repairZeroCrewMult" + f,
        "_injuryRecoveryRate" + f, "_boardingInjuryRecoveryRate" + f}},
      {&qenShipConfigChanged::getClassMetaSafe, "qenShipConfigChanged", "qenMessage", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(ShipConfiguration, AFreshRecordHoldsTheDefaults) {
  igSmartPointer<qenShipConfiguration> ship = qenShipConfiguration::_instantiateRef();
  const struct {
    const char* name;
    float value, expected;
  } floats[] = {
      {"motion", ship->getMotionInterval(), 0.1f},
      {"update", ship->getUpdateInterval(), 0.66f},
      {"crew", ship->getUpdateCrewEffectsInterval(), 5.0f},
      {"strength", ship->getUpdateGroupStrengthInterval(), 10.0f},
      {"frame", ship->getMaxFrame(), 3.0f},
      {"directional", ship->getDirectionalEffectsInterval(), 1.0f},
      {"damage", ship->getDamageInterval(), 1.0f},
      {"disregard", ship->getDisregardRangeMult(), 1.1f},
      {"ship interaction", ship->getShipInteractionRange(), 10000.0f},
      {"avatar interaction", ship->getAvatarInteractionRange(), 200.0f},
      {"map interaction", ship->getSmapInteractionRange(), 400.0f},
      {"client map interaction", ship->getClientSmapInteractionRange(), 400.0f},
      {"ship pick-up", ship->getShipPickUpRange(), 200.0f},
      {"map pick-up", ship->getSmapPickUpRange(), 400.0f},
      {"ship chat", ship->getShipLocalChatRange(), 1000.0f},
      {"avatar chat", ship->getAvatarLocalChatRange(), 30.0f},
      {"map chat", ship->getSmapLocalChatRange(), 100.0f},
      {"speed", ship->getSpeedMult(), 6.0f},
      {"turn", ship->getTurnMult(), 1.0f},
      {"engagement", ship->getDefaultEngagmentInterval(), 0.5f},
      {"spotting", ship->getMaxSpottingRangeM(), 2000.0f},
      {"spawn", ship->getShipSpawnSearchRadiusM(), 300.0f},
      {"open-sea spawn", ship->getOpenSeaSpawnSearchRadiusM(), 300.0f},
  };
  for (const auto& c : floats) EXPECT_FLOAT_EQ(c.value, c.expected) << c.name;
  EXPECT_EQ(ship->getInitialGarageSlots(), 3);
  EXPECT_EQ(ship->getMaxDrydockSlots(), 100u);
  EXPECT_EQ(ship->getUcFlagPriceGold(), 10);
  EXPECT_EQ(ship->getUcSailPriceGold(), 10);
  EXPECT_EQ(ship->getLevelCap(), 0);

  igSmartPointer<qenRepairConfiguration> repair = qenRepairConfiguration::_instantiateRef();
  EXPECT_FLOAT_EQ(repair->getOutOfCombatRepairCrewPercent(), 0.5f);
  EXPECT_FLOAT_EQ(repair->getRestRepairCrewPercent(), 0.5f);
  EXPECT_FLOAT_EQ(repair->getRepairZeroCrewMult(), 0.3f);
  EXPECT_FLOAT_EQ(repair->getInjuryRecoveryRate(), 0.5f);
  EXPECT_FLOAT_EQ(repair->getBoardingInjuryRecoveryRate(), 0.0f);
}

TEST_F(ShipConfiguration, ASectionWithItsArraysLoadsConvertedSpeedsAndDefaultsForMissingEntries) {
  igSmartPointer<igRegistry> registry = load(
      "[Ships]\n"
      "speedMult = 4\n"
      "maxDrydockSlots = 12\n"
      "levelCap = 50\n"
      "[ShipsArrays]\n"
      "damageAreaRepairType_DAMAGE_AREA_HULL_PORT = REPAIR_AREA_HULL\n"
      "damageAreaRepairType_DAMAGE_AREA_MAST_FOREMAST = REPAIR_AREA_SAILS\n"
      "damageAreaRepairType_DAMAGE_AREA_ALL_BATTERIES = REPAIR_AREA_BATTERIES\n"
      "damageAreaRepairPriority_DAMAGE_AREA_CREW = 7\n"
      "shipWindSpeeds_LOWBEST = 10\n"
      "shipWindSpeeds_HURRICANE = 40\n"
      "turningRateSpeedIndicies_SLOW = 2\n"
      "defaultThrottleValues_BATTLE_SAIL = 50\n"
      "defaultThrottleValues_FULL_SAIL = 100\n");
  igSmartPointer<qenShipConfiguration> ship = qenShipConfiguration::_instantiateRef();
  ASSERT_TRUE(ship->initFromRegistry(registry, "Ships")) << log.dump();
  EXPECT_STREQ(ship->getName(), "Ships");
  EXPECT_FLOAT_EQ(ship->getSpeedMult(), 4.0f);
  EXPECT_EQ(ship->getMaxDrydockSlots(), 12u);
  EXPECT_EQ(ship->getLevelCap(), 50);
  EXPECT_FLOAT_EQ(ship->getTurnMult(), 1.0f);  // absent keys keep the default

  using namespace qenEnums;
  EXPECT_EQ(ship->getRepairType(DAMAGE_AREA_HULL_PORT), REPAIR_AREA_HULL);
  EXPECT_EQ(ship->getRepairType(DAMAGE_AREA_MAST_FOREMAST), REPAIR_AREA_SAILS);
  EXPECT_EQ(ship->getRepairType(DAMAGE_AREA_ALL_BATTERIES), REPAIR_AREA_BATTERIES);
  EXPECT_EQ(ship->getRepairType(DAMAGE_AREA_CREW), REPAIR_AREA_NONE);
  EXPECT_EQ(ship->getRepairPriority(DAMAGE_AREA_CREW), 7);
  EXPECT_EQ(ship->getRepairPriority(DAMAGE_AREA_HULL_PORT), 0);
  EXPECT_FLOAT_EQ(ship->getShipWindSpeeds()[LOWBEST], 514.444f);
  EXPECT_FLOAT_EQ(ship->getShipWindSpeeds()[HURRICANE], 40 * 51.4444f);
  EXPECT_FLOAT_EQ(ship->getShipWindSpeeds()[ZERO], 0.0f);
  EXPECT_FLOAT_EQ(ship->getTurningRateSpeedIndicies()[SLOW], 2 * 51.4444f);
  EXPECT_FLOAT_EQ(ship->getDefaultThrottleValues()[BATTLE_SAIL], 50.0f);
  EXPECT_FLOAT_EQ(ship->getDefaultThrottleValues()[NO_SAIL], 0.0f);
  EXPECT_EQ(log.count(LogSevError), 0) << log.dump();
}

TEST_F(ShipConfiguration, AMissingSectionOrArraysSectionFailsWithItsLine) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"[Other]\nspeedMult = 2\n", "qenShipConfiguration failed to find its section"},
      {"[Ships]\nspeedMult = 2\n[ShipArrays]\n", "qenShipConfiguration failed to find the dynamic arrays section"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LogCapture::lines().clear();
    igSmartPointer<qenShipConfiguration> ship = qenShipConfiguration::_instantiateRef();
    EXPECT_FALSE(ship->initFromRegistry(load(c.text), "Ships"));
    EXPECT_TRUE(log.contains(c.line)) << log.dump();
    EXPECT_EQ(log.count(LogSevError), 1);
    EXPECT_STREQ(ship->getName(), "Ships");
  }
  // The main section was read before the arrays were looked for.
  igSmartPointer<qenShipConfiguration> ship = qenShipConfiguration::_instantiateRef();
  ship->initFromRegistry(load("[Ships]\nspeedMult = 2\n"), "Ships");
  EXPECT_FLOAT_EQ(ship->getSpeedMult(), 2.0f);
}

TEST_F(ShipConfiguration, RangesFollowTheActorTypeAndAnUnknownOneAnswersZero) {
  igSmartPointer<qenShipConfiguration> ship = qenShipConfiguration::_instantiateRef();
  ship->_shipInteractionRange = 1;
  ship->_avatarInteractionRange = 2;
  ship->_smapInteractionRange = 3;
  ship->_clientShipInteractionRange = 11;
  ship->_clientAvatarInteractionRange = 12;
  ship->_clientSmapInteractionRange = 13;
  ship->_shipPickUpRange = 21;
  ship->_avatarPickUpRange = 22;
  ship->_smapPickUpRange = 23;
  ship->_shipLocalChatRange = 31;
  ship->_avatarLocalChatRange = 32;
  ship->_smapLocalChatRange = 33;
  using namespace qenEnums;
  const struct {
    ACTOR_TYPE type;
    float server, client, pickUp, chat;
  } cases[] = {
      {ACTOR_SHIP, 1, 11, 21, 31},       {ACTOR_FORT, 1, 11, 21, 31}, {ACTOR_AVATAR, 2, 12, 22, 32},
      {ACTOR_SAILINGMAP, 3, 13, 23, 33}, {ACTOR_NONE, 0, 0, 0, 0},    {ACTOR_TYPE_MAX, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ship->getInteractionRange(c.type), c.server);
    EXPECT_EQ(ship->getClientInteractionRange(c.type), c.client);
    EXPECT_EQ(ship->getPickUpRange(c.type), c.pickUp);
    EXPECT_EQ(ship->getLocalChatRange(c.type), c.chat);
  }
  for (const char* line :
       {"Invalid actor type in getInteractionRange: -1", "Invalid actor type in getPickUpRange: 4",
        "Invalid actor type in getClientInteractionRange: 4", "Invalid actor type in getLocalChatRange: -1"})
    EXPECT_TRUE(log.contains(line)) << line;
  EXPECT_EQ(log.count(LogSevAssert), 8);
}

TEST_F(ShipConfiguration, RepairLookUpsOutsideTheTableAnswerTheNeutralValue) {
  igSmartPointer<qenShipConfiguration> ship = qenShipConfiguration::_instantiateRef();
  ship->_damageAreaRepairType[26] = qenEnums::REPAIR_AREA_SAILS;
  ship->_damageAreaRepairPriority[26] = 4;
  EXPECT_EQ(ship->getRepairType(qenEnums::DAMAGE_AREA_ALL_BATTERIES), qenEnums::REPAIR_AREA_SAILS);
  EXPECT_EQ(ship->getRepairPriority(qenEnums::DAMAGE_AREA_ALL_BATTERIES), 4);
  for (qenEnums::DamageArea area :
       {qenEnums::DAMAGE_AREA_UNKNOWN, qenEnums::DAMAGE_AREA_MAX, qenEnums::DAMAGE_AREA_UNKNOWN_MAST}) {
    EXPECT_EQ(ship->getRepairType(area), qenEnums::REPAIR_AREA_NONE) << area;
    EXPECT_EQ(ship->getRepairPriority(area), 0) << area;
  }
  EXPECT_EQ(log.count(LogSevAssert), 6);
  EXPECT_TRUE(log.contains("Invalid damage area in getRepairType: 27"));
}

TEST_F(ShipConfiguration, AnAimedShotStrikesTheAreaOfItsAimAndSide) {
  using namespace qenEnums;
  const struct {
    AIM_TARGET aim;
    FIRING_ARC side;
    DamageArea area;
  } cases[] = {
      {AIM_HULL, PORT, DAMAGE_AREA_HULL_PORT},
      {AIM_HULL, STARBOARD, DAMAGE_AREA_HULL_STARBOARD},
      {AIM_HULL, FORE, DAMAGE_AREA_HULL_BOW},
      {AIM_HULL, AFT, DAMAGE_AREA_HULL_STERN},
      {AIM_CREW, FORE, DAMAGE_AREA_CREW},
      {AIM_SAILS, PORT, DAMAGE_AREA_UNKNOWN_MAST},
      {AIM_SAILS, NO_ARC, DAMAGE_AREA_UNKNOWN_MAST},
      {AIMLESS, PORT, DAMAGE_AREA_UNKNOWN},
      {AIM_MAX, AFT, DAMAGE_AREA_UNKNOWN},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qenShipConfiguration::getDamageArea(c.aim, c.side), c.area) << c.aim << " " << c.side;
}

TEST_F(ShipConfiguration, TheRecordTravelsAsItsFieldsInOrder) {
  igSmartPointer<qenShipConfiguration> sent = qenShipConfiguration::_instantiateRef();
  sent->_levelCap = 42;
  sent->_shipWindSpeeds[5] = 99.5f;
  sent->_damageAreaRepairType[3] = qenEnums::REPAIR_AREA_BATTERIES;
  sent->setMaxDrydockSlots(7);
  CPackedData packet(4096);
  sent->pack(&packet);
  igSmartPointer<qenShipConfiguration> received = qenShipConfiguration::_instantiateRef();
  std::vector<char> bytes(packet.data(), packet.data() + packet.size());
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  received->unpack(&in);
  EXPECT_EQ(received->getLevelCap(), 42);
  EXPECT_EQ(received->getShipWindSpeeds()[5], 99.5f);
  EXPECT_EQ(received->getRepairType(qenEnums::DAMAGE_AREA_HULL_STERN), qenEnums::REPAIR_AREA_BATTERIES);
  EXPECT_EQ(received->getMaxDrydockSlots(), 7u);
}

TEST_F(ShipConfiguration, InstallingReceivedRecordsReplacesBothThenTellsSubscribersOnce) {
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  qenRegisterMessenger(messenger);
  igSmartPointer<qenShipConfigCounter> counter = qenShipConfigCounter::_instantiateRef();
  messenger->registerReceiver(counter, qenShipConfigChanged::getClassMetaSafe());

  igSmartPointer<qenShipConfiguration> old = qenShipConfiguration::_instantiateRef();
  g_pShipConfig = old;
  igSmartPointer<qenShipConfiguration> ship = qenShipConfiguration::_instantiateRef();
  igSmartPointer<qenRepairConfiguration> repair = qenRepairConfiguration::_instantiateRef();
  installShipConfiguration(ship, repair);
  EXPECT_EQ(g_pShipConfig.get(), ship.get());
  EXPECT_EQ(g_pRepairConfig.get(), repair.get());
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(counter->seen, ship.get());  // subscribers already see the new record
  EXPECT_EQ(old->getRefCount(), 1);      // a holder of the old record keeps it

  messenger->unregisterReceiver(counter);
  qenRegisterMessenger(previous);
}

}  // namespace shipConfigurationTest
