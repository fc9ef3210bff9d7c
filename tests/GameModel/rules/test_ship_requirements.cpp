// Requirements on the acting ship at sea: wind direction over a table of headings, the speeds of a
// ship and an avatar, integrity over kinds of actor and a zero maximum, crew ratios with no crew
// on either side, wind speed, depth, weight, sizes, turn input and the garage's first slots.
#include <cfloat>
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/rules/qenShipRequirements.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/combatant/qenCrew.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/ships/combat/CombatTestSupport.h"
#include "tests/GameModel/world/ShipRuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipRequirementsTest {

template <class T>
igSmartPointer<T> made() {
  return T::_instantiateRef();
}

std::string argumentsOf(const qenRequirement& requirement, const qenRuleParameters* parameters) {
  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::_instantiateRef();
  requirement.addLocalizedArgs(description.get(), parameters);
  std::string text;
  for (int i = 0; i < description->getCount(); ++i) {
    const qenStringKeyDescArgument* argument = description->get(i);
    text += ruleText(argument->getName()) + "=" + ruleText(argument->getFormat()) +
            (argument->getIsKey() ? "(key)" : "") + ";";
  }
  return text;
}

TEST(ShipRequirementsRegistration, EachClassHasItsBaseFieldsAndDefaults) {
  libGameModel_arkRegister();
  const char* numeric = "qenNumericRequirement";
  const std::vector<ClassShape> shapes = {
      {&qenReqIntegrityAmount::getClassMetaSafe,
       "qenReqIntegrityAmount",
       numeric,
       false,
       {"_controlType:igEnumMetaField", "_damageArea:igEnumMetaField", "_minIntegrity:igFloatMetaField"}},
      {&qenReqIntegrityPercent::getClassMetaSafe,
       "qenReqIntegrityPercent",
       numeric,
       false,
       {"_controlType:igEnumMetaField", "_damageArea:igEnumMetaField", "_percent:igFloatMetaField"}},
      {&qenReqSailState::getClassMetaSafe, "qenReqSailState", numeric, false, {"_sailState:igEnumMetaField"}},
      {&qenReqSpeed::getClassMetaSafe, "qenReqSpeed", numeric, false, {"_speed:igFloatMetaField"}},
      {&qenReqWindDirection::getClassMetaSafe, "qenReqWindDirection", numeric, false, {"_direction:igEnumMetaField"}},
      {&qenReqWindSpeed::getClassMetaSafe, "qenReqWindSpeed", numeric, false, {"_windSpeed:igFloatMetaField"}},
      {&qenReqOceanDepth::getClassMetaSafe, "qenReqOceanDepth", numeric, false, {"_depth:igFloatMetaField"}},
      {&qenReqHullWeight::getClassMetaSafe, "qenReqHullWeight", numeric, false, {"_hullWeight:igFloatMetaField"}},
      {&qenReqShipSize::getClassMetaSafe, "qenReqShipSize", numeric, false, {"_shipSize:igEnumMetaField"}},
      {&qenReqTargetShipSize::getClassMetaSafe, "qenReqTargetShipSize", numeric, false, {"_shipSize:igEnumMetaField"}},
      {&qenReqTargetShipSizeRelative::getClassMetaSafe, "qenReqTargetShipSizeRelative", numeric, false, {}},
      {&qenReqTargetCrewRatio::getClassMetaSafe, "qenReqTargetCrewRatio", numeric, false, {"_ratio:igFloatMetaField"}},
      {&qenReqControlsTurn::getClassMetaSafe, "qenReqControlsTurn", numeric, false, {"_controlsTurn:igFloatMetaField"}},
      {&qenReqCompareShipsToInitialSlots::getClassMetaSafe, "qenReqCompareShipsToInitialSlots", numeric, false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // The changed defaults; every class is the zone's.
  EXPECT_EQ(made<qenReqIntegrityAmount>()->getOperation(), OP_GREATER);
  EXPECT_EQ(made<qenReqIntegrityAmount>()->getControlType(), qenEnums::ACTOR_SHIP);
  EXPECT_EQ(made<qenReqIntegrityPercent>()->getDamageArea(), qenEnums::DAMAGE_AREA_UNKNOWN);
  EXPECT_EQ(made<qenReqSailState>()->getOperation(), OP_EQUALS);
  EXPECT_EQ(made<qenReqSailState>()->getSailState(), qenEnums::UNKNOWN_SAIL);
  EXPECT_EQ(made<qenReqSpeed>()->getOperation(), OP_GREATEREQUALS);
  EXPECT_EQ(made<qenReqWindDirection>()->getOperation(), OP_LESSEQUALS);
  EXPECT_EQ(made<qenReqWindSpeed>()->getOperation(), OP_GREATEREQUALS);
  EXPECT_EQ(made<qenReqOceanDepth>()->getOperation(), OP_UNKNOWN);
  EXPECT_EQ(made<qenReqHullWeight>()->getOperation(), OP_GREATEREQUALS);
  EXPECT_EQ(made<qenReqTargetCrewRatio>()->getRatio(), 0.5f);
  EXPECT_EQ(made<qenReqTargetCrewRatio>()->getDisplaySetting(), REQ_PURCHASE);
  EXPECT_EQ(made<qenReqControlsTurn>()->getOperation(), OP_NOTEQUALS);
  EXPECT_EQ(made<qenReqCompareShipsToInitialSlots>()->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  EXPECT_EQ(made<qenReqShipSize>()->getRequirementType(), REQ_ZONE);
}

class ShipRequirements : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    previousRooms = qenRoomMgrBase::getInstance();
    previousShipConfig = g_pShipConfig;
    ship = qenTestRuleVessel::_instantiateRef();
    other = qenTestRuleVessel::_instantiateRef();
    avatar = qenTestRuleActor::_instantiateRef();
    parameters = qenRuleParametersCache::createContext();
    parameters->setControlledObj(ship.get());
  }
  void TearDown() override {
    qenRoomMgrBase::setInstance(previousRooms.get());
    g_pShipConfig = previousShipConfig;
    parameters = nullptr;
    ship = nullptr;
    other = nullptr;
    avatar = nullptr;
    CharacterTest::TearDown();
  }
  // A zone whose wind blows along `direction` at `speed` cm/s.
  void zoneWind(igVec2f direction, float speed) {
    rooms = qenTestCharacterRoomMgr::_instantiateRef();
    igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
    info->setWind(direction * speed);
    rooms->setInfo(info.get());
    qenRoomMgrBase::setInstance(rooms.get());
  }
  // Gives the ship a sailing table whose entry for each point of sail is `entries[point]`.
  void sailingTable(std::initializer_list<float> entries) {
    igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
    igSmartPointer<qenDynamicMotionConstants> motion = qenDynamicMotionConstants::_instantiateRef();
    size_t i = 0;
    for (float entry : entries) motion->_shipDirections[i++] = entry;
    constants->setMotionConsts(motion.get());
    ship->setMyCombatantConstants(constants.get());
  }

  igSmartPointer<qenRoomMgrBase> previousRooms;
  igSmartPointer<qenShipConfiguration> previousShipConfig;
  igSmartPointer<qenTestCharacterRoomMgr> rooms;
  igSmartPointer<qenTestRuleVessel> ship;
  igSmartPointer<qenTestRuleVessel> other;
  igSmartPointer<qenTestRuleActor> avatar;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(ShipRequirements, WindDirectionIsTheCosineOfHeadingAndWindAgainstTheNegatedTableEntry) {
  igSmartPointer<qenReqWindDirection> wind = qenReqWindDirection::_instantiateRef();
  wind->setDirection(qenEnums::BEAM_REACH);
  EXPECT_EQ(wind->getNumericValue(parameters.get()), 0.0) << "no zone, no wind";
  zoneWind({1.0f, 0.0f}, 500.0f);
  sailingTable({0.9f, 0.7f, 0.5f, 0.1f, -0.5f, -0.9f});
  EXPECT_EQ(wind->getCompareConstant(parameters.get()), -0.1f) << "the negated beam-reach entry";
  EXPECT_EQ(wind->getCompareConstant(nullptr), 0.0) << "the hash asks without a context";

  const struct {
    igVec2f heading;
    double value;
    Error expected;
  } headings[] = {{{1.0f, 0.0f}, 1.0, ErrorCode::WindDirectionTooFar},
                  {{-1.0f, 0.0f}, -1.0, ErrorCode::None},
                  {{0.0f, 1.0f}, 0.0, ErrorCode::WindDirectionTooFar},
                  {{0.6f, 0.8f}, 0.6, ErrorCode::WindDirectionTooFar},
                  {{-0.6f, 0.8f}, -0.6, ErrorCode::None}};
  for (const auto& h : headings) {
    SCOPED_TRACE(testing::Message() << h.heading.x << "," << h.heading.y);
    ship->motion.direction = h.heading;
    EXPECT_FLOAT_EQ(static_cast<float>(wind->getNumericValue(parameters.get())), static_cast<float>(h.value));
    EXPECT_EQ(wind->validateAndTest(parameters.get()), h.expected);
  }
  ship->hasMotion = false;
  EXPECT_EQ(wind->getNumericValue(parameters.get()), 0.0) << "a ship without motion heads along +z";

  // The failure follows the operation as stored, not as negation turns it.
  ship->motion.direction = {-1.0f, 0.0f};
  ship->hasMotion = true;
  wind->setOperation(OP_GREATER);
  EXPECT_EQ(wind->validateAndTest(parameters.get()), ErrorCode::WindDirectionTooClose);
  wind->setNegated(true);
  EXPECT_EQ(wind->validateAndTest(parameters.get()), ErrorCode::None);

  // A point of sail past the table is bad data: the constant is 0 rather than a read past the end.
  wind->setDirection(qenEnums::LAST_POINT);
  EXPECT_EQ(wind->getCompareConstant(parameters.get()), 0.0);

  wind->setDirection(qenEnums::BEAM_REACH);
  EXPECT_EQ(argumentsOf(*wind, parameters.get()), "REQVALUE=requirements^BEAM_REACH(key);");
  EXPECT_STREQ(wind->getDescriptionInternal().c_str(), "Ship's relation to the wind is > BEAM_REACH");

  parameters->setControlledObj(avatar.get());
  EXPECT_EQ(wind->validateAndTest(parameters.get()), ErrorCode::InvalidArguments);
  EXPECT_EQ(wind->getNumericValue(parameters.get()), 0.0) << "not a ship";
}

TEST_F(ShipRequirements, SpeedIsTheShownKnotsOfAVesselAndAHundredfoldVelocityOfAnythingElse) {
  g_pShipConfig = qenShipConfiguration::_instantiateRef();
  g_pShipConfig->_speedMult = 2.0f;
  igSmartPointer<qenReqSpeed> speed = qenReqSpeed::_instantiateRef();
  ship->velocity = {600.0f, 50.0f, 800.0f};  // 1000 cm/s on the water, shown as 500
  EXPECT_FLOAT_EQ(static_cast<float>(speed->getNumericValue(parameters.get())), 500.0f * 0.01943846f);

  parameters->setControlledObj(avatar.get());
  avatar->velocity = {3.0f, 0.0f, 4.0f};
  EXPECT_FLOAT_EQ(static_cast<float>(speed->getNumericValue(parameters.get())), 500.0f);
  avatar->velocity = {4e-7f, 0.0f, 0.0f};
  EXPECT_EQ(speed->getNumericValue(parameters.get()), 0.0) << "a crawl this slow is standing";

  const struct {
    OPERATION operation;
    Error failure;
  } failures[] = {{OP_GREATER, ErrorCode::SpeedTooLow},
                  {OP_GREATEREQUALS, ErrorCode::SpeedTooLow},
                  {OP_LESS, ErrorCode::SpeedTooHigh},
                  {OP_EQUALS, ErrorCode::SpeedTooHigh}};
  avatar->velocity = {1.0f, 0.0f, 0.0f};
  for (const auto& f : failures) {
    speed->setOperation(f.operation);
    speed->setSpeed(f.operation == OP_LESS ? 10.0f : 1000.0f);
    EXPECT_EQ(speed->validateAndTest(parameters.get()), f.failure) << speed->getOperationString();
  }
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(speed->validateAndTest(parameters.get()), ErrorCode::InvalidArguments);
  EXPECT_EQ(speed->getNumericValue(parameters.get()), -1.0);
}

TEST_F(ShipRequirements, WindSpeedIsTheZonesWindInKnots) {
  igSmartPointer<qenReqWindSpeed> wind = qenReqWindSpeed::_instantiateRef();
  wind->setWindSpeed(10.0f);
  EXPECT_EQ(wind->validateAndTest(parameters.get()), ErrorCode::SpeedTooLow) << "no zone: no wind";
  zoneWind({1.0f, 0.0f}, 1000.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(wind->getNumericValue(parameters.get())), 19.43846f);
  EXPECT_EQ(wind->validateAndTest(parameters.get()), ErrorCode::None);
  wind->setOperation(OP_LESS);
  EXPECT_EQ(wind->validateAndTest(parameters.get()), ErrorCode::SpeedTooHigh);
  parameters->setControlledObj(avatar.get());
  EXPECT_EQ(wind->test(parameters.get()), ErrorCode::InvalidArguments) << "tested without its validation";
  EXPECT_STREQ(wind->getDescriptionInternal().c_str(), "Displayed wind speed is < 10.000000 knots");
}

TEST_F(ShipRequirements, IntegrityTellsAvatarsFromVesselsAndAZeroMaximumLeavesNothing) {
  igSmartPointer<qenReqIntegrityAmount> amount = qenReqIntegrityAmount::_instantiateRef();
  igSmartPointer<qenReqIntegrityPercent> percent = qenReqIntegrityPercent::_instantiateRef();
  igSmartPointer<qenTestRuleActor> fort = qenTestRuleActor::_instantiateRef();
  fort->controlType = qenEnums::ACTOR_FORT;
  const struct {
    qenControlledZoneObject* actor;
    qenEnums::ACTOR_TYPE wanted;
    Error expected;
  } kinds[] = {{ship.get(), qenEnums::ACTOR_SHIP, ErrorCode::None},
               {ship.get(), qenEnums::ACTOR_AVATAR, ErrorCode::WrongControlType},
               {avatar.get(), qenEnums::ACTOR_SHIP, ErrorCode::WrongControlType},
               {avatar.get(), qenEnums::ACTOR_FORT, ErrorCode::WrongControlType},
               {avatar.get(), qenEnums::ACTOR_AVATAR, ErrorCode::None},
               {fort.get(), qenEnums::ACTOR_SHIP, ErrorCode::None},
               {nullptr, qenEnums::ACTOR_SHIP, ErrorCode::NoControlledObject}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(testing::Message() << "wanted " << k.wanted << " of " << (k.actor ? k.actor->getControlType() : -9));
    parameters->setControlledObj(k.actor);
    amount->setControlType(k.wanted);
    percent->setControlType(k.wanted);
    EXPECT_EQ(amount->validate(parameters.get()), k.expected);
    EXPECT_EQ(percent->validate(parameters.get()), k.expected);
    EXPECT_EQ(amount->test(parameters.get()),
              k.expected == ErrorCode::None ? Error(ErrorCode::IntegrityTooLow) : k.expected)
        << "tested without its validation";
  }
  amount->setControlType(qenEnums::ACTOR_NONE);
  EXPECT_EQ(amount->validate(parameters.get()), ErrorCode::InvalidArguments);

  parameters->setControlledObj(ship.get());
  amount->setControlType(qenEnums::ACTOR_SHIP);
  percent->setControlType(qenEnums::ACTOR_SHIP);
  amount->setDamageArea(qenEnums::DAMAGE_AREA_STRUCTURE);
  percent->setDamageArea(qenEnums::DAMAGE_AREA_STRUCTURE);
  ship->integrity[qenEnums::DAMAGE_AREA_STRUCTURE] = 30.0f;
  ship->maxIntegrity[qenEnums::DAMAGE_AREA_STRUCTURE] = 120.0f;
  amount->setMinIntegrity(30.0f);
  EXPECT_EQ(amount->validateAndTest(parameters.get()), ErrorCode::IntegrityTooLow) << "more than, not as much as";
  amount->setMinIntegrity(29.5f);
  EXPECT_EQ(amount->validateAndTest(parameters.get()), ErrorCode::None);
  percent->setPercent(0.25f);
  EXPECT_EQ(percent->getNumericValue(parameters.get()), 0.25);
  EXPECT_EQ(percent->validateAndTest(parameters.get()), ErrorCode::IntegrityTooLow);

  // A maximum of 0 reads as nothing left, so only "!=" a positive share holds, and "== 0" too.
  ship->maxIntegrity[qenEnums::DAMAGE_AREA_STRUCTURE] = 0.0f;
  EXPECT_EQ(percent->getNumericValue(parameters.get()), 0.0);
  percent->setOperation(OP_LESS);
  EXPECT_EQ(percent->validateAndTest(parameters.get()), ErrorCode::None);
  percent->setOperation(OP_EQUALS);
  percent->setPercent(0.0f);
  EXPECT_EQ(percent->validateAndTest(parameters.get()), ErrorCode::None);

  percent->setPercent(0.5f);
  percent->setOperation(OP_GREATER);
  EXPECT_EQ(argumentsOf(*percent, parameters.get()), "REQVALUE=50;");
  EXPECT_STREQ(percent->getDescriptionInternal().c_str(), "Integrity of DAMAGE_AREA_STRUCTURE is > 0.50 percent");
  EXPECT_STREQ(amount->getDescriptionInternal().c_str(), "Integrity of DAMAGE_AREA_STRUCTURE is > 29.50");
}

TEST_F(ShipRequirements, CrewRatioWithNoCrewOnEitherSide) {
  parameters->setTargetObj(other.get());
  igSmartPointer<qenTestPoolHandler> handler = qenTestPoolHandler::_instantiateRef();
  std::vector<igSmartPointer<qenCombatPoolSummary>> summaries;
  auto crewOf = [&](qenCombatantView* view, float healthy) {
    igSmartPointer<qenCombatPoolSummary> summary = qenCombatPoolSummary::_instantiateRef();
    summary->initialize(handler.get(), 2, false);
    igSmartPointer<qenCrew> crew = qenCrew::_instantiateRef();
    crew->initialize(summary.get());
    crew->setHealthy(healthy);
    view->_crew = crew;
    summaries.push_back(summary);
  };
  igSmartPointer<qenReqTargetCrewRatio> ratio = qenReqTargetCrewRatio::_instantiateRef();
  const struct {
    float own, target;
    double value;
  } crews[] = {{0.0f, 0.0f, 0.0}, {0.0f, 20.0f, 0.0}, {10.0f, 0.0f, DBL_MAX}, {10.0f, 20.0f, 0.5}, {9.2f, 5.0f, 2.0}};
  for (const auto& c : crews) {
    SCOPED_TRACE(testing::Message() << c.own << " against " << c.target);
    crewOf(ship.get(), c.own);
    crewOf(other.get(), c.target);
    EXPECT_EQ(ratio->getNumericValue(parameters.get()), c.value);
  }
  crewOf(ship.get(), 10.0f);
  crewOf(other.get(), 0.0f);
  ratio->setOperation(OP_GREATER);
  ratio->setRatio(1000000.0f);
  EXPECT_EQ(ratio->validateAndTest(parameters.get()), ErrorCode::None) << "crew against none beats any ratio";

  crewOf(other.get(), 20.0f);
  const struct {
    OPERATION operation;
    Error failure;
  } failures[] = {{OP_EQUALS, ErrorCode::CrewRatioNotEqual},      {OP_LESS, ErrorCode::CrewRatioTooHigh},
                  {OP_LESSEQUALS, ErrorCode::CrewRatioTooHigh},   {OP_GREATER, ErrorCode::CrewRatioTooLow},
                  {OP_GREATEREQUALS, ErrorCode::CrewRatioTooLow}, {OP_NOTEQUALS, static_cast<Error>(-1)}};
  for (const auto& f : failures) {
    ratio->setOperation(f.operation);
    // The constant the operation fails against: the ratio itself, or one past it on the failing side.
    const bool equalFails = f.operation == OP_NOTEQUALS || f.operation == OP_LESS || f.operation == OP_GREATER;
    ratio->setRatio(equalFails ? 0.5f : (f.operation == OP_EQUALS || f.operation == OP_GREATEREQUALS ? 0.75f : 0.25f));
    EXPECT_EQ(ratio->validateAndTest(parameters.get()), f.failure) << ratio->getOperationString();
  }
  EXPECT_STREQ(Error_ValueToName(static_cast<Error>(-1)), "Error");
  EXPECT_STREQ(ratio->getDescriptionInternal().c_str(), "PlayerHealthyCrew/TargetHealthyCrew != 0");

  parameters->setTargetObj(avatar.get());
  EXPECT_EQ(ratio->validateAndTest(parameters.get()), ErrorCode::AimInvalidTarget);
  EXPECT_EQ(ratio->test(parameters.get()), ErrorCode::AimInvalidTarget) << "tested without its validation";
  parameters->setControlledObj(avatar.get());
  EXPECT_EQ(ratio->validateAndTest(parameters.get()), ErrorCode::NoCombatant);
}

TEST_F(ShipRequirements, SailsWeightDepthAndTurnInputOfTheActingVessel) {
  igSmartPointer<qenReqSailState> sails = qenReqSailState::_instantiateRef();
  sails->setSailState(qenEnums::BATTLE_SAIL);
  ship->sail = qenEnums::BATTLE_SAIL;
  EXPECT_EQ(sails->validateAndTest(parameters.get()), ErrorCode::None);
  ship->sail = qenEnums::FULL_SAIL;
  EXPECT_EQ(sails->validateAndTest(parameters.get()), ErrorCode::WrongSailState);
  EXPECT_EQ(argumentsOf(*sails, parameters.get()), "REQVALUE=requirements^BATTLE_SAIL(key);");
  EXPECT_STREQ(sails->getDescriptionInternal().c_str(), "Sail state == BATTLE_SAIL");

  igSmartPointer<qenReqHullWeight> weight = qenReqHullWeight::_instantiateRef();
  weight->setHullWeight(50.0f);
  EXPECT_EQ(weight->getNumericValue(parameters.get()), -1.0) << "no constants";
  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  igSmartPointer<qenStaticCombatantConstants> fixed = qenStaticCombatantConstants::_instantiateRef();
  fixed->_hullWeight = 40.0f;
  type->setStaticConstants(fixed.get());
  constants->setShipConstants(type.get());
  ship->setMyCombatantConstants(constants.get());
  EXPECT_EQ(weight->validateAndTest(parameters.get()), ErrorCode::HullWeightTooLow);
  weight->setOperation(OP_LESS);
  weight->setHullWeight(30.0f);
  EXPECT_EQ(weight->validateAndTest(parameters.get()), ErrorCode::HullWeightTooHigh);

  igSmartPointer<qenReqOceanDepth> depth = qenReqOceanDepth::_instantiateRef();
  depth->setOperation(OP_EQUALS);
  EXPECT_EQ(depth->validateAndTest(parameters.get()), ErrorCode::None) << "outside a room the depth reads 0";
  depth->setDepth(12.7f);
  EXPECT_EQ(depth->validateAndTest(parameters.get()), ErrorCode::OceanDepthWrong);
  EXPECT_STREQ(depth->getDescriptionInternal().c_str(), "Ocean depth under controlled ship == 12");
  ship->setState(qenCombatantView::SINKING);
  EXPECT_EQ(depth->validateAndTest(parameters.get()), ErrorCode::NoShip);

  igSmartPointer<qenReqControlsTurn> turn = qenReqControlsTurn::_instantiateRef();
  EXPECT_EQ(turn->validateAndTest(parameters.get()), ErrorCode::NoControlledObject) << "no turn: 0 != 0 fails";
  ship->turn = -1.0f;
  EXPECT_EQ(turn->validateAndTest(parameters.get()), ErrorCode::None);
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(turn->validateAndTest(parameters.get()), ErrorCode::NoControlledObject);
}

TEST_F(ShipRequirements, ShipSizesReadTheDeeds) {
  igSmartPointer<qenReqShipSize> own = qenReqShipSize::_instantiateRef();
  igSmartPointer<qenReqTargetShipSize> target = qenReqTargetShipSize::_instantiateRef();
  igSmartPointer<qenReqTargetShipSizeRelative> relative = qenReqTargetShipSizeRelative::_instantiateRef();
  EXPECT_EQ(target->validate(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(relative->validate(parameters.get()), ErrorCode::RequirementInvalid);
  parameters->setTargetObj(other.get());
  EXPECT_EQ(relative->validate(parameters.get()), ErrorCode::None);

  // A deed whose ship type is unknown is of no outfit size yet (MAX_OUTFIT); no deed reads 0.
  igSmartPointer<qenCombatantDeed> deed = qenCombatantDeed::_instantiateRef();
  ship->setDeed(deed.get());
  EXPECT_EQ(own->getNumericValue(parameters.get()), qenEnums::MAX_OUTFIT);
  EXPECT_EQ(relative->getCompareConstant(parameters.get()), qenEnums::MAX_OUTFIT);
  EXPECT_EQ(relative->getCompareConstant(nullptr), 0.0);
  EXPECT_EQ(target->getNumericValue(parameters.get()), 0.0);
  igSmartPointer<qenCombatant> deedless = qenCombatant::_instantiateRef();
  parameters->setCombatant(deedless.get());
  EXPECT_EQ(own->getNumericValue(parameters.get()), 0.0) << "the context's ship first, without falling back";

  parameters->setControlledObj(nullptr);
  parameters->setCombatant(nullptr);
  EXPECT_EQ(own->validate(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(own->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_STREQ(own->getDescriptionInternal().c_str(), "Player's ship size Unknown SMALL");
  EXPECT_STREQ(relative->getDescriptionInternal().c_str(), "Target's ship size Unknown Player's ship size");
}

TEST_F(ShipRequirements, GarageAgainstTheFirstSlotsIsForPlayersOnly) {
  igSmartPointer<qenReqCompareShipsToInitialSlots> slots = qenReqCompareShipsToInitialSlots::_instantiateRef();
  slots->setOperation(OP_LESS);
  parameters->setIsAI(true);
  EXPECT_EQ(slots->validate(parameters.get()), ErrorCode::NotAPlayer) << "before the character is looked at";
  parameters->setIsAI(false);
  EXPECT_EQ(slots->validate(parameters.get()), ErrorCode::NoCharacter);
  EXPECT_EQ(slots->test(parameters.get()), ErrorCode::NoCharacter) << "tested without its validation";

  igSmartPointer<qenCharacter> captain = makeCharacter();
  parameters->setCharacter(captain.get());
  g_pShipConfig = nullptr;
  EXPECT_EQ(slots->getCompareConstant(parameters.get()), 0.0);
  EXPECT_EQ(slots->validateAndTest(parameters.get()), ErrorCode::Generic) << "no garage slots: 0 < 0 fails";
  g_pShipConfig = qenShipConfiguration::_instantiateRef();
  g_pShipConfig->_initialGarageSlots = 3;
  EXPECT_EQ(slots->validateAndTest(parameters.get()), ErrorCode::None);
  EXPECT_EQ(argumentsOf(*slots, parameters.get()), "LIMIT=3;");
  EXPECT_STREQ(slots->getDescriptionInternal().c_str(), "Ships in garage < initial garage slots");
}

}  // namespace shipRequirementsTest

namespace shipRequirementsTest {

TEST_F(ShipRequirements, ListsCarryEveryFieldToThePeer) {
  igSmartPointer<qenReqIntegrityPercent> percent = qenReqIntegrityPercent::_instantiateRef();
  percent->setControlType(qenEnums::ACTOR_FORT);
  percent->setDamageArea(qenEnums::DAMAGE_AREA_CREW);
  percent->setPercent(0.75f);
  percent->setOperation(OP_LESS);
  igSmartPointer<qenReqWindDirection> wind = qenReqWindDirection::_instantiateRef();
  wind->setDirection(qenEnums::RUNNING);
  wind->setNegated(true);
  igSmartPointer<qenRequirementList> sent = qenRequirementList::_instantiateRef();
  sent->append(percent.get());
  sent->append(wind.get());
  CPackedData packet;
  sent->pack(&packet);
  CPackedData reader(packet.data(), packet.size());
  igSmartPointer<qenRequirementList> received = qenRequirementList::_instantiateRef();
  received->unpack(&reader);
  EXPECT_FALSE(reader.getReadErrorFlag());
  ASSERT_EQ(received->getCount(), 2);
  const qenReqIntegrityPercent* readPercent = qenReqIntegrityPercent::dynamicCast(received->get(0));
  const qenReqWindDirection* readWind = qenReqWindDirection::dynamicCast(received->get(1));
  ASSERT_NE(readPercent, nullptr);
  ASSERT_NE(readWind, nullptr);
  EXPECT_EQ(readPercent->getControlType(), qenEnums::ACTOR_FORT);
  EXPECT_EQ(readPercent->getDamageArea(), qenEnums::DAMAGE_AREA_CREW);
  EXPECT_EQ(readPercent->getPercent(), 0.75f);
  EXPECT_EQ(readPercent->getOperation(), OP_LESS);
  EXPECT_EQ(readWind->getDirection(), qenEnums::RUNNING);
  EXPECT_EQ(readWind->getOperation(), OP_LESSEQUALS);
  EXPECT_TRUE(readWind->getNegated());
  EXPECT_EQ(received->getHash(), sent->getHash());
}

}  // namespace shipRequirementsTest
