// Ships from deeds: the deed's start-up (use requirements, modifiers, capture deed), using it,
// making a ship (every refusal, player and AI holds and outfitting, looks, ammunition), the
// combatant's set-up from its ship type, and the three use requirements on their own.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/rules/qenActorRequirements.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/rules/qenReqShipUse.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenCombatantNugget.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "platform/engine/system/igReport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"

namespace Zez::Qen {

// Counts the deeds used.
class qenTestDeedUses : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenTestDeedUses, qenMessageReceiver)

 public:
  int uses = 0;
  const qenInventoryUnit* last = nullptr;
  void messageHandler(qenMessage* message) override {
    if (auto* used = qenMsgUseDeed::dynamicCast(message)) {
      ++uses;
      last = used->getUnit();
    }
  }
};
IG_IMPLEMENT_CLASS(qenTestDeedUses, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestDeedUses)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace combatantDeedTest {

class CombatantDeeds : public CharacterTest {
 protected:
  void TearDown() override {
    setShipColorList(nullptr);
    deeds.clear();
    CharacterTest::TearDown();
  }
  qenCombatantDeed* addDeed(const char* name, const char* shipType, int maxLives = 1) {
    igSmartPointer<qenCombatantDeed> deed = addStatic<qenCombatantDeed>(391, name);
    deed->setCombatantType(shipType);
    deed->setMaxLives(maxLives);
    deeds.push_back(deed);
    return deed.get();
  }
  static qenStaticCombatantConstants* staticsOf(const char* type) {
    return qenCombatant::getConstantsByName(type)->getStaticConstants();
  }
  static igSmartPointer<qenInventoryUnit> unitOf(const char* typeName, int count) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(typeName);
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(count, 1);
    return unit;
  }
  static std::string holdNames(const qenContainer* hold) {
    std::string names;
    for (int i = 0; i < hold->getItemCount(); ++i)
      names += std::string(hold->getItem(i)->getCargoType()->getName()) + "x" +
               std::to_string(hold->getItem(i)->getCount()) + " ";
    return names;
  }
  std::vector<igSmartPointer<qenCombatantDeed>> deeds;
};

TEST_F(CombatantDeeds, EveryFailureToMakeAShipIsOneLineAndNoShip) {
  publishShipTypes({"Sloop"});
  staticsOf("Sloop")->_containerDescriptionString = "NoSuchHold";
  addDeed("Ghost_deed", "Ghost");
  addDeed("Sloop_deed", "Sloop");
  struct Case {
    const char* deed;
    const char* line;
  } cases[] = {
      {"Missing_deed", "Unable to find deed type Missing_deed in createFromDeed"},
      {"Ghost_deed", "Unable to find ship constants Ghost in createNewCombatant"},
      {"Sloop_deed", "Unable to find container description NoSuchHold for ship deed type Sloop_deed for player 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deed);
    log.clear();
    EXPECT_EQ(qenCombatantDeed::createCombatantFromDeedType(c.deed, 12, 5, false, nullptr), nullptr);
    EXPECT_TRUE(log.contains(c.line)) << log.dump();
  }
}

TEST_F(CombatantDeeds, PlayersAndAIShipsGetTheirOwnOutfittingAndHold) {
  publishShipTypes({"Brig"});
  qenStaticCombatantConstants* statics = staticsOf("Brig");
  statics->getOutfitting()->append(unitOf("Planks", 4).get());
  igSmartPointer<qenCannonShotType> roundShot = qenCannonShotType::_instantiateRef();
  roundShot->setName("RoundShot");
  statics->getOutfitting()->append(roundShot->createUnit(20, 1).get());
  statics->getAIOutfitting()->append(unitOf("ChainShot", 9).get());
  statics->_startingAmmo = "roundshot";
  qenCombatantDeed* deed = addDeed("Brig_deed", "Brig", 3);

  struct Case {
    bool isAI;
    const char* hold;
    bool onPlayer;
    qenCannonShotType* ammo;
  } cases[] = {{false, "Planksx4 RoundShotx20 ", true, roundShot.get()}, {true, "ChainShotx9 ", false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isAI);
    igSmartPointer<qenCombatant> ship = deed->createNewCombatant("Swift", 12, 7, c.isAI, nullptr);
    ASSERT_NE(ship, nullptr) << log.dump();
    EXPECT_STREQ(ship->getCombatantName(), "Swift");
    EXPECT_STREQ(ship->getDeedName(), "Brig_deed");
    EXPECT_EQ(ship->getDeed(), deed);
    EXPECT_STREQ(ship->getConstantsName(), "Brig");
    EXPECT_NE(ship->getShipConstants(), nullptr);
    EXPECT_EQ(ship->getLives(), 3);
    EXPECT_EQ(ship->getContainerID(), 7);
    qenContainer* hold = ship->getInventory();
    EXPECT_STREQ(hold->getDisplayNameKey(), "TestShipHold");
    EXPECT_EQ(hold->getParentId(), deed->getId());
    EXPECT_EQ(hold->getContainerPermissions()->getCharacterLocalID(), 12);
    EXPECT_EQ(hold->getContainerPermissions()->getOnPlayer(), c.onPlayer);
    EXPECT_EQ(holdNames(hold), c.hold);
    // The starting ammunition is the hold's unit of that name (any letter case), which the AI list lacks.
    EXPECT_EQ(ship->getStartupAmmoType(), c.ammo);
    EXPECT_NE(ship->getLocalId(), -1) << "added to the database";
  }
}

TEST_F(CombatantDeeds, ANewShipTakesTheGivenLooksOrTheDefaults) {
  publishShipTypes({"Brig"});
  qenCombatantDeed* deed = addDeed("Brig_deed", "Brig");
  igSmartPointer<qenShipColorCategoryList> colours = qenShipColorCategoryList::_instantiateRef();
  igSmartPointer<qenShipColorCategory> primary = qenShipColorCategory::_instantiateRef();
  primary->_defaultColor = {1.0F, 0.0F, 0.0F};
  colours->append(primary.get());
  setShipColorList(colours.get());

  igSmartPointer<qenShipCustomizationNP> red = qenShipCustomizationNP::_instantiateRef();
  red->setShipColor(qenEnums::PRIMARY, igVec3f{1.0F, 0.0F, 0.0F});

  igSmartPointer<qenCombatant> plain = deed->createNewCombatant("", 1, 1, false, nullptr);
  EXPECT_EQ(plain->getShipCustomization()->getShipColor(qenEnums::PRIMARY), red->getShipColor(qenEnums::PRIMARY));
  EXPECT_EQ(plain->getShipCustomization()->getShipColor(qenEnums::TRIM), kUnsetShipColor);

  igSmartPointer<qenShipCustomizationNP> chosen = qenShipCustomizationNP::_instantiateRef();
  chosen->setFlagPattern("skull");
  igSmartPointer<qenCombatant> flagged = deed->createNewCombatant("", 1, 2, false, chosen.get());
  EXPECT_STREQ(flagged->getShipCustomization()->getFlagPattern(), "skull");
  EXPECT_EQ(flagged->getShipCustomization()->getShipColor(qenEnums::PRIMARY), kUnsetShipColor);
}

TEST_F(CombatantDeeds, TheCombatLevelFallsBackToTheDeedsLevel) {
  publishShipTypes({"Brig", "Frigate"});
  staticsOf("Frigate")->_combatLevel = 9;
  struct Case {
    const char* type;
    int expected;
  } cases[] = {{"Brig", 4}, {"Frigate", 9}, {"Ghost", 4}};
  for (const Case& c : cases) {
    qenCombatantDeed* deed = addDeed((std::string(c.type) + "_deed").c_str(), c.type);
    deed->_level = 4;
    EXPECT_EQ(deed->getCombatLevel(), c.expected) << c.type;
  }
}

TEST_F(CombatantDeeds, StartUpAddsTheUseRequirementsAndFindsTheCaptureDeed) {
  qenCombatantDeed* brig = addDeed("Brig_deed", "Brig");
  qenCombatantDeed* capture = addDeed("Brig_deed_capture", "Brig");
  EXPECT_TRUE(brig->postObjectsInit());
  EXPECT_TRUE(capture->postObjectsInit());
  EXPECT_TRUE(brig->getCaptureDeedExists());
  EXPECT_FALSE(capture->getCaptureDeedExists());
  EXPECT_TRUE(log.contains("Unable to find stacking category \"deeds\" for deed Brig_deed")) << log.dump();

  const qenRequirementList* requirements = brig->getActivationRequirements();
  ASSERT_EQ(requirements->getCount(), 4);
  EXPECT_NE(qenReqAlive::dynamicCast(requirements->get(3)), nullptr) << "every item type's last requirement";
  EXPECT_NE(qenReqOpenGarageSlot::dynamicCast(requirements->get(0)), nullptr);
  const auto* onFoot = qenReqControlType::dynamicCast(requirements->get(1));
  ASSERT_NE(onFoot, nullptr);
  EXPECT_EQ(onFoot->getControlType(), qenEnums::ACTOR_AVATAR);
  const auto* inPort = qenReqEncounterType::dynamicCast(requirements->get(2));
  ASSERT_NE(inPort, nullptr);
  EXPECT_EQ(inPort->getType(), qenEnums::ZONE_PERSISTENT);
  EXPECT_STREQ(inPort->getDisplayKey(), "requirements^qenReqEncounterType_port");
  EXPECT_STREQ(brig->_keyTable, "shipNames");
  EXPECT_STREQ(brig->getUseNameKey(), "use_activate_deed");
  EXPECT_EQ(brig->getUseType(), qenInventoryType::InventoryUse);
}

TEST_F(CombatantDeeds, UsingADeedPostsItsUnitOnlyWhenTheUseIsAllowed) {
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  qenRegisterMessenger(messenger);
  igSmartPointer<qenTestDeedUses> uses = qenTestDeedUses::_instantiateRef();
  messenger->registerReceiver(uses, qenMsgUseDeed::getClassMetaSafe());

  qenCombatantDeed* deed = addDeed("Brig_deed", "Brig");
  igSmartPointer<qenInventoryUnit> unit = deed->createUnit(1, 1);
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  // Not in any container: not the user's.
  EXPECT_EQ(deed->use(unit.get(), parameters.get()), static_cast<int>(ErrorCode::ContainerNotOwned));
  EXPECT_EQ(uses->uses, 0);
  igSmartPointer<qenContainer> pack = itemTest::usableContainer(parameters.get());
  pack->addItem(CContainerFlogHelper("test"), unit.get(), 1);
  EXPECT_EQ(deed->use(unit.get(), parameters.get()), 0);
  EXPECT_EQ(uses->uses, 1);
  EXPECT_EQ(uses->last, unit.get());

  messenger->unregisterReceiver(uses);
  qenRegisterMessenger(previous);
}

TEST_F(CombatantDeeds, ACombatantLoadsEachBatterysFreeShotFromItsType) {
  publishShipTypes({"Brig"});
  qenStaticCombatantConstants* statics = staticsOf("Brig");
  for (int8_t id : {3, 5}) {
    igSmartPointer<qenCannonShotType> shot = qenCannonShotType::_instantiateRef();
    shot->setShotTypeId(id);
    igSmartPointer<qenCannonType> cannon = qenCannonType::_instantiateRef();
    cannon->setMagicShot(shot.get());
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    position->_cannonType = cannon;
    statics->getBatteries()->append(position.get());
  }
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  ship->setDeed(addDeed("Brig_deed", "Brig"));
  ship->init("brig");
  ASSERT_NE(ship->getShipConstants(), nullptr);
  const qenSharedUCharList* loaded = ship->getLoadedShotTypeIDs();
  ASSERT_EQ(loaded->getCount(), 2);
  EXPECT_EQ(loaded->getSimpleList()->get(0), 3);
  EXPECT_EQ(loaded->getSimpleList()->get(1), 5);

  igSmartPointer<qenCannonShotType> grape = qenCannonShotType::_instantiateRef();
  grape->setShotTypeId(8);
  ship->setLoadedShotType(1, grape.get());
  ship->setLoadedShotType(2, grape.get());  // no third battery: nothing
  EXPECT_EQ(loaded->getCount(), 2);
  EXPECT_EQ(loaded->getSimpleList()->get(1), 8);

  igSmartPointer<qenCombatant> lost = qenCombatant::_instantiateRef();
  lost->init("Galleon");
  EXPECT_EQ(lost->getShipConstants(), nullptr);
  EXPECT_STREQ(lost->getShipTypeName(), "");
  EXPECT_TRUE(log.contains("Ship constants set to NULL for Galleon")) << log.dump();
}

TEST_F(CombatantDeeds, OutfittingTheHoldCannotTakeComesBackNull) {
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  ship->getInventory()->setContainerDescription(itemTest::openDescription().get());
  igSmartPointer<qenInventoryUnit> planks = unitOf("Planks", 2);
  EXPECT_EQ(ship->addOutfitting(planks.get(), false), planks.get());
  // The hold already holds that unit, so it refuses it a second time.
  EXPECT_EQ(ship->addOutfitting(planks.get(), false), nullptr);
  EXPECT_EQ(ship->getInventory()->getItemCount(), 1);
}

TEST_F(CombatantDeeds, MovingAShipToAnotherPortIsLoggedOnceWithItsNames) {
  igSmartPointer<qenCharacter> owner = makeCharacter();
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  ship->setDeedName("Brig_deed");
  ship->setGarageLocation("Tortuga", owner.get());
  ship->setGarageLocation("TORTUGA", owner.get());
  ship->setGarageLocation("", owner.get());
  int lines = 0;
  for (const CapturedLine& line : LogCapture::lines())
    if (line.text.find("Changing garage location") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 2) << log.dump();
  const std::string name = static_cast<const char*>(owner->getDisplayName());
  EXPECT_TRUE(log.contains(name + " - Changing garage location for Unnamed (Brig_deed) from undocked to Tortuga"))
      << log.dump();
  EXPECT_TRUE(log.contains(name + " - Changing garage location for Unnamed (Brig_deed) from Tortuga to undocked"))
      << log.dump();
}

// --- the use requirements -------------------------------------------------------------------------

TEST_F(CombatantDeeds, AFullGarageFailsTheSlotRequirementExceptInShopsAndHelp) {
  igSmartPointer<qenCharacter> owner = makeCharacter();
  owner->getGarage()->setSlotCount(1);
  igSmartPointer<qenReqOpenGarageSlot> slot = qenReqOpenGarageSlot::_instantiateRef();
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(slot->validate(parameters.get()), ErrorCode::RequirementInvalid);
  parameters->setCharacter(owner.get());
  EXPECT_EQ(slot->validateAndTest(parameters.get()), ErrorCode::None);
  igSmartPointer<qenCombatant> parked = qenCombatant::_instantiateRef();
  owner->getGarage()->parkCombatant(parked.get(), owner.get(), "Tortuga", false);
  struct Case {
    REQ_CONTEXT context;
    Error expected;
  } cases[] = {{NORMAL_CONTEXT, ErrorCode::GarageFull},
               {SHOP_CONTEXT, ErrorCode::None},
               {HELPDOC_CONTEXT, ErrorCode::None},
               {AUTO_EQUIP_CONTEXT, ErrorCode::GarageFull}};
  for (const Case& c : cases) {
    parameters->setReqContext(c.context);
    EXPECT_EQ(slot->validateAndTest(parameters.get()), c.expected) << c.context;
  }
  EXPECT_STREQ(slot->getDescription(), "Space is available in the player's garage.");
}

TEST_F(CombatantDeeds, TheControlTypeRequirementTakesEitherTypeAndPassesInShops) {
  igSmartPointer<qenAvatar> avatar = qenAvatar::_instantiateRef();
  igSmartPointer<qenTestRuleShip> ship = qenTestRuleShip::_instantiateRef();
  struct Case {
    qenEnums::ACTOR_TYPE first, second;
    qenControlledZoneObject* actor;
    REQ_CONTEXT context;
    bool negated;
    Error expected;
  } cases[] = {
      {qenEnums::ACTOR_AVATAR, qenEnums::ACTOR_NONE, avatar.get(), NORMAL_CONTEXT, false, ErrorCode::None},
      {qenEnums::ACTOR_AVATAR, qenEnums::ACTOR_NONE, ship.get(), NORMAL_CONTEXT, false, ErrorCode::WrongControlType},
      {qenEnums::ACTOR_FORT, qenEnums::ACTOR_AVATAR, avatar.get(), NORMAL_CONTEXT, false, ErrorCode::None},
      // An unset second type matches nothing, not even an object of no type.
      {qenEnums::ACTOR_FORT, qenEnums::ACTOR_NONE, ship.get(), NORMAL_CONTEXT, false, ErrorCode::WrongControlType},
      {qenEnums::ACTOR_AVATAR, qenEnums::ACTOR_NONE, ship.get(), SHOP_CONTEXT, false, ErrorCode::None},
      {qenEnums::ACTOR_AVATAR, qenEnums::ACTOR_NONE, ship.get(), HELPDOC_CONTEXT, true, ErrorCode::WrongControlType},
      {qenEnums::ACTOR_AVATAR, qenEnums::ACTOR_NONE, nullptr, NORMAL_CONTEXT, false, ErrorCode::RequirementInvalid},
  };
  for (size_t row = 0; row < std::size(cases); ++row) {
    const Case& c = cases[row];
    igSmartPointer<qenReqControlType> requirement = qenReqControlType::_instantiateRef();
    requirement->setControlType(c.first);
    requirement->setControlType2(c.second);
    requirement->setNegated(c.negated);
    igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
    parameters->setControlledObj(c.actor);
    parameters->setReqContext(c.context);
    EXPECT_EQ(requirement->validateAndTest(parameters.get()), c.expected) << "row " << row;
  }
  igSmartPointer<qenReqControlType> onFoot = qenReqControlType::_instantiateRef();
  onFoot->setControlType(qenEnums::ACTOR_AVATAR);
  EXPECT_STREQ(onFoot->getDescription(), "Control type is ACTOR_AVATAR");
  EXPECT_EQ(onFoot->getDisplaySetting(), REQ_FAILURE_DISPLAY);
}

TEST_F(CombatantDeeds, TheEncounterTypeRequirementReadsTheZoneName) {
  igSmartPointer<qenRoomMgrBase> saved = qenRoomMgrBase::getInstance();
  igSmartPointer<qenTestCharacterRoomMgr> rooms = qenTestCharacterRoomMgr::_instantiateRef();
  qenRoomMgrBase::setInstance(rooms.get());
  igSmartPointer<qenReqEncounterType> requirement = qenReqEncounterType::_instantiateRef();
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(requirement->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid);  // no type yet
  requirement->setType(qenEnums::ZONE_PERSISTENT);
  EXPECT_STREQ(requirement->getDescription(), "Encounter type is ZONE_PERSISTENT");
  struct Case {
    const char* zone;
    Error expected;
  } cases[] = {{"PCaribbean", ErrorCode::None},
               {"pCaribbean", ErrorCode::None},
               {"", ErrorCode::EncounterInvalidType},
               {"AdHoc_7", ErrorCode::EncounterInvalidType},
               {"Mission_3", ErrorCode::EncounterInvalidType}};
  for (const Case& c : cases) {
    rooms->setZoneName(c.zone);
    EXPECT_EQ(requirement->validateAndTest(parameters.get()), c.expected) << c.zone;
  }
  qenRoomMgrBase::setInstance(saved.get());
}

std::vector<std::string>& engineReports() {
  static std::vector<std::string> reports;
  return reports;
}
int keepReport(int, const char* text) {
  engineReports().emplace_back(text ? text : "");
  return 0;
}

TEST_F(CombatantDeeds, TheShipNuggetNeedsHitLocationsFirstAndPublishesBothLists) {
  const igReportHandler::Fn previous = igReportHandler::setReportHandlerFunction(&keepReport);
  engineReports().clear();
  igSmartPointer<qenCombatantNugget> nugget = qenCombatantNugget::_instantiateRef();
  EXPECT_EQ(qenShipHitLocation::getCount(), 0);
  EXPECT_FALSE(nugget->initializeShipData());
  EXPECT_EQ(engineReports(), (std::vector<std::string>{"Must init qenShipHitNugget before qenCombatantNugget"}));
  igReportHandler::setReportHandlerFunction(previous);

  igSmartPointer<qenShipColorCategory> primary = qenShipColorCategory::_instantiateRef();
  nugget->getShipColorList()->append(primary.get());
  igSmartPointer<qenShipTypeConstants> brig = qenShipTypeConstants::_instantiateRef();
  brig->setName("Brig");
  nugget->getShipConstantList()->append(brig.get());
  EXPECT_TRUE(nugget->postBuildInitFromNugget(nullptr));
  EXPECT_EQ(getShipColorList(), nugget->getShipColorList());
  EXPECT_EQ(qenCombatant::getConstantsByName("brig"), brig.get());
  nugget->cleanup();
  EXPECT_EQ(getShipColorList(), nullptr);
  EXPECT_EQ(qenCombatant::getConstantsCount(), 0);
}

}  // namespace combatantDeedTest
