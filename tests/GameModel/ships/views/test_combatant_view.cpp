// Combatant views: made by archetype with their batteries and start-up ammunition, entering and
// leaving rooms, the life-state machine and its sink messages, PvP states and their effect, who
// may attack whom, surrender blocks, crew pools and the health the view reads.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenCombatMessages.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

namespace Zez::Qen {
// Counts the sink messages it hears.
class qenTestSinkCounter : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenTestSinkCounter, qenMessageReceiver)

 public:
  int begins = 0, ends = 0, crew = 0;
  void messageHandler(qenMessage* message) override {
    if (qenMsgBeginSink::dynamicCast(message)) ++begins;
    if (qenMsgEndSink::dynamicCast(message)) ++ends;
    if (qenMsgUpdateCrewCombatEffect::dynamicCast(message)) ++crew;
  }
};
IG_IMPLEMENT_CLASS(qenTestSinkCounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestSinkCounter)

// The ship summary with integrity per (area, battery index) set by the test.
class qenTestViewSummary : public qenCombatantDamageSummary {
  IG_DECLARE_CLASS(qenTestViewSummary, qenCombatantDamageSummary)

 public:
  std::map<std::pair<int, int>, float> integrity, maximum;
  static std::pair<int, int> key(qenEnums::DamageArea area, int index) {
    return {area, area == qenEnums::DAMAGE_AREA_BATTERIES ? index : -1};
  }
  float getIntegrity(qenEnums::DamageArea area, int index) const override {
    const auto found = integrity.find(key(area, index));
    return found == integrity.end() ? 0.0f : found->second;
  }
  float getMaxIntegrity(qenEnums::DamageArea area, int index) const override {
    const auto found = maximum.find(key(area, index));
    return found == maximum.end() ? 0.0f : found->second;
  }
};
IG_IMPLEMENT_CLASS(qenTestViewSummary, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestViewSummary)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace combatantViewTest {

// Ship types "Brig" (a cannon battery to port, a swivel battery astern) and "Keep" (a fort with one
// cannon battery), shot types by id in the mod manager, effect templates for PvP and the blocks the
// view asks about, and a messenger that counts sink messages.
class ViewTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    savedCombat = g_pCombatConfig;
    savedShip = g_pShipConfig;
    savedRepair = g_pRepairConfig;
    savedMods = qenModManager::s_pInstance;
    previousMessenger = qenGetMessenger();
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    g_pShipConfig = qenShipConfiguration::_instantiateRef();
    g_pRepairConfig = qenRepairConfiguration::_instantiateRef();
    qenModManager::s_pInstance = qenModManager::_instantiateRef();
    qenModManager::getInstance()->setShotTypes(shots);
    qenGameEffectManager::init();
    igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(messenger);
    messenger->registerReceiver(counter, qenMessage::getClassMetaSafe());
    int dbId = 120;
    for (igMetaGetterFn meta :
         {&qenShipView::getClassMetaSafe, &qenOSShipView::getClassMetaSafe, &qenFortView::getClassMetaSafe,
          &qenBattery::getClassMetaSafe, &qenBatteryList::getClassMetaSafe, &qenSurrenderBlock::getClassMetaSafe,
          &qenSurrenderBlockList::getClassMetaSafe, &qenCombatPool::getClassMetaSafe,
          &qenCombatPoolList::getClassMetaSafe, &qenCombatPoolSummary::getClassMetaSafe})
      addClass(dbId++, meta());

    for (int8_t id = 0; id < 4; ++id) shots->append(shot(qenEnums::CANNON, id, "Filler"), true);
    round = shot(qenEnums::CANNON, 4, "Round");
    grape = shot(qenEnums::SWIVEL, 5, "Grape");
    shots->append(round, true);
    shots->append(grape, true);

    publishShipTypes({"Brig", "Keep"});
    mountBattery("Brig", qenEnums::PORT, qenCannonType::Standard, 6);
    mountBattery("Brig", qenEnums::AFT, qenCannonType::Swivel, 4);
    mountBattery("Keep", qenEnums::STARBOARD, qenCannonType::Long, 10);
    qenCombatant::getConstantsByName("Keep")->getStaticConstants()->_archetype = qenEnums::ARCH_FORT;
    qenCombatant::getConstantsByName("Brig")->getDynamicCombatConstants()->_maxCrew = 40;
    for (const char* type : {"Brig", "Keep"}) {
      const std::string name = std::string(type) + "_deed";
      igSmartPointer<qenCombatantDeed> deed = addStatic<qenCombatantDeed>(391, name.c_str());
      deed->setCombatantType(type);
      keptStatics.push_back(deed);
    }

    for (const char* name : {"PVPPiratePlus", "PVPPlus", "PVPInvalidPlus"}) {
      qenGameEffectTemplate* pvp = addTemplate<qenGameEffectTemplate>(name);
      pvp->getCategories()->append("PvP");
    }
    for (const char* block : {"TreatedAsPirate", "PvPAttack", "NotBoarding"})
      addTemplate<qenBlockingEffectTemplate>(block)->setBlockType(block);
    addTemplate<qenGameEffectTemplate>("Sinking");
  }
  void TearDown() override {
    qenRegisterMessenger(previousMessenger);
    qenGameEffectManager::cleanup();
    g_pCombatConfig = savedCombat;
    g_pShipConfig = savedShip;
    g_pRepairConfig = savedRepair;
    qenModManager::s_pInstance = savedMods;
    CharacterTest::TearDown();
  }

  template <class T>
  static T* addTemplate(const char* name) {
    igSmartPointer<T> made = T::_instantiateRef();
    made->setEffectType(name);
    made->setMasterEffect(false);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
    return made.get();
  }
  static igSmartPointer<qenCannonShotType> shot(qenEnums::GUNSTYLE style, int8_t id, const char* name) {
    igSmartPointer<qenCannonShotType> made = qenCannonShotType::_instantiateRef();
    made->_gunStyle = style;
    made->setShotTypeId(id);
    made->setName(name);
    return made;
  }
  static void mountBattery(const char* type, qenEnums::FIRING_ARC arc, qenCannonType::Category category, int guns) {
    qenStaticCombatantConstants* statics = qenCombatant::getConstantsByName(type)->getStaticConstants();
    igSmartPointer<qenCannonType> cannon = qenCannonType::_instantiateRef();
    cannon->_category = category;
    cannon->_maxRangeM = 100 + 10 * statics->getBatteryCount();
    cannon->_shotWeight = 2.0f;
    cannon->setMagicShot(shot(cannon->getGunStyle(), -1, "Free"));
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    position->setPosition(static_cast<uint8_t>(statics->getBatteryCount()));
    position->setArc(arc);
    position->setGunstyle(cannon->getGunStyle());
    position->setMaxCannonCount(static_cast<uint8_t>(guns));
    position->_cannonType = cannon;
    statics->getBatteries()->append(position.get());
  }
  igSmartPointer<qenCombatant> makeShip(const char* type) {
    igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
    ship->setDeed(qenCombatantDeed::findCombatantDeed((std::string(type) + "_deed").c_str()));
    ship->init(type);
    return ship;
  }
  igSmartPointer<qenCombatantView> makeView(const char* type = "Brig", bool openSea = false) {
    igSmartPointer<qenCombatantView> view = qenCombatantView::createNewCombatantView(makeShip(type), openSea);
    EXPECT_NE(view, nullptr);
    return view;
  }
  static void setPlayer(qenCombatantView* view, qenEnums::Nation nation) {
    view->setInteractionType(qenEnums::INTERACTION_PLAYER);
    igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
    captain->_nation = nation;
    captain->_fullName = "Anne Bonny";
    view->setCaptainInfo(captain);
  }
  static int pvpEffects(const qenCombatantView* view) {
    int count = 0;
    for (int i = 0; i < view->getGameEffectCount(); ++i) {
      const qenGameEffectTemplate* t = view->getGameEffect(i)->getEffectTemplate();
      if (t != nullptr && t->getCategories()->find("PvP") >= 0) ++count;
    }
    return count;
  }

  igSmartPointer<qenCombatConfig> savedCombat;
  igSmartPointer<qenShipConfiguration> savedShip;
  igSmartPointer<qenRepairConfiguration> savedRepair;
  igSmartPointer<qenModManager> savedMods;
  igSmartPointer<qenMessenger> previousMessenger;
  igSmartPointer<qenTestSinkCounter> counter = qenTestSinkCounter::_instantiateRef();
  igSmartPointer<qenCannonShotTypeList> shots = qenCannonShotTypeList::_instantiateRef();
  igSmartPointer<qenCannonShotType> round, grape;
};

TEST_F(ViewTest, ViewsAreMadeByArchetypeWithABatteryPerPositionInOrder) {
  const struct {
    const char* type;
    bool openSea;
    igMetaGetterFn meta;
    int batteries;
  } cases[] = {{"Brig", false, &qenShipView::getClassMetaSafe, 2},
               {"Brig", true, &qenOSShipView::getClassMetaSafe, 2},
               {"Keep", false, &qenFortView::getClassMetaSafe, 1},
               {"Keep", true, &qenFortView::getClassMetaSafe, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << (c.openSea ? " at sea" : " in a room"));
    igSmartPointer<qenCombatant> ship = makeShip(c.type);
    igSmartPointer<qenCombatantView> view = qenCombatantView::createNewCombatantView(ship, c.openSea);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getMeta(), c.meta());
    EXPECT_NE(view->getLocalId(), -1) << "added to the database";
    EXPECT_EQ(view->getCombatantData(), ship.get());
    EXPECT_EQ(view->getMyCombatantConstants(), ship->getConstants());
    EXPECT_EQ(view->getCombatPoolSummary()->getPoolCount(), 2);
    qenCombatantDamageSummary* damage = view->getCombatantDamageSummary();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(view->getDamageSummary(), damage);
    EXPECT_EQ(damage->getCombatantConstants(), ship->getConstants());
    EXPECT_EQ(damage->getIntegrityCount(), 9 + c.batteries) << "nine ship locations and one per battery";
    ASSERT_EQ(view->getBatteryCount(), c.batteries);
    for (int i = 0; i < c.batteries; ++i) {
      EXPECT_EQ(view->getBattery(i)->getPosition(), ship->getConstants()->getBattery(i));
      EXPECT_EQ(view->getBattery(i)->getDamageSummary(), damage);
      EXPECT_EQ(view->getBattery(i)->getAmmoSupply(), ship->getInventory());
      EXPECT_NE(view->getBattery(i)->getLocalId(), -1);
    }
    EXPECT_EQ(view->getBattery(c.batteries), nullptr);
    EXPECT_EQ(view->getBattery(-1), nullptr);
    EXPECT_EQ(view->getState(), qenCombatantView::FLOATING);
  }
  EXPECT_EQ(qenCombatantView::createNewCombatantView("NoSuchDeed", 0, false, nullptr, false), nullptr);
}

TEST_F(ViewTest, StartUpAmmunitionIsLoadedWhereItFitsThenForgotten) {
  igSmartPointer<qenCombatant> ship = makeShip("Brig");
  igSmartPointer<qenInventoryUnit> rounds = qenInventoryUnit::_instantiateRef();
  rounds->setCargoType(round);
  ship->getInventory()->addItem(CContainerFlogHelper("test"), rounds.get(), 30);
  ship->setStartupAmmoType(round);
  igSmartPointer<qenCombatantView> view = qenCombatantView::createNewCombatantView(ship, false);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getBattery(0)->getAmmoType(), round.get());
  EXPECT_FLOAT_EQ(view->getBattery(0)->getCombatPoolValue(0), 20.0f) << "loaded with a restart after one gun";
  EXPECT_EQ(view->getBattery(1)->getLoadedAmmoType(), nullptr) << "a swivel takes no round shot";
  EXPECT_TRUE(log.contains("Derelict, battery 1, unable to load ammo type Round.")) << log.dump();
  EXPECT_EQ(ship->getStartupAmmoType(), nullptr);
  EXPECT_EQ(ship->getLoadedShotTypeIDs()->get(0), 4);

  // A battery index from outside that the ship does not have changes nothing.
  view->setAmmoType(2, round, true);
  view->setAmmoType(-1, round, true);
  // No shot is the battery's free shot, which needs no check.
  view->setAmmoType(0, nullptr, true);
  EXPECT_EQ(view->getBattery(0)->getLoadedAmmoType(), nullptr);
  EXPECT_STREQ(view->getBattery(0)->getAmmoType()->getName(), "Free");
  EXPECT_EQ(ship->getLoadedShotTypeIDs()->get(0), 255);

  // Loaded shots come back from the ship record, and a hold without the shot gives it up.
  view->setAmmoType(0, round, false);
  view->fixBatteryList();
  EXPECT_EQ(view->getBattery(0)->getLoadedAmmoType(), nullptr) << "new batteries start on free shot";
  view->restoreLoadedAmmo();
  EXPECT_EQ(view->getBattery(0)->getAmmoType(), round.get());
  ship->getInventory()->removeItem(CContainerFlogHelper("test"), rounds.get());
  view->onAmmoExhausted();
  EXPECT_EQ(view->getBattery(0)->getLoadedAmmoType(), nullptr);
}

TEST_F(ViewTest, TheLifeStateChangesOnlyAlongItsMachineAndTheShipRecordFollows) {
  using S = CombatantLifeState;
  enum Op { Doom, Sink, End, Board };
  const struct {
    S from;
    Op op;
    S to;
  } cases[] = {
      {FLOATING, Doom, DOOMED}, {DOOMED, Doom, DOOMED},     {BOARDED, Doom, BOARDED}, {SINKING, Doom, SINKING},
      {SUNK, Doom, SUNK},       {FLOATING, Sink, SINKING},  {DOOMED, Sink, SINKING},  {BOARDED, Sink, SINKING},
      {SINKING, Sink, SINKING}, {SUNK, Sink, SUNK},         {DOOMED, End, DOOMED},    {FLOATING, End, FLOATING},
      {SINKING, End, SUNK},     {FLOATING, Board, BOARDED}, {SUNK, Board, BOARDED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " op " << c.op);
    igSmartPointer<qenCombatantView> view = makeView();
    view->setState(c.from);
    switch (c.op) {
      case Doom:
        view->beginDoom(5.0f);
        break;
      case Sink:
        view->beginSink();
        break;
      case End:
        view->endSink();
        break;
      case Board:
        view->setBoardedState();
        break;
    }
    EXPECT_EQ(view->getState(), c.to);
    EXPECT_EQ(view->getCombatantData()->getState(), c.to);
    EXPECT_EQ(view->isAlive(), c.to < SINKING);
  }
}

TEST_F(ViewTest, ADoomedShipSinksOnceItsCountdownRunsOutAndSaysSoOnce) {
  igSmartPointer<qenCombatantView> view = makeView();
  view->beginDoom(1.5f);
  EXPECT_FLOAT_EQ(view->getSinkTime(), 2.5f);
  view->updateDamage(1.0f);
  view->updateDamage(1.0f);
  EXPECT_TRUE(view->isDoomed());
  EXPECT_EQ(counter->begins, 0);
  view->updateDamage(1.0f);
  EXPECT_TRUE(view->isSinking());
  EXPECT_TRUE(view->hasEffect("Sinking"));
  EXPECT_EQ(counter->begins, 1);

  // The countdown ended below 0: the sinking waits for a sink time from outside.
  for (int i = 0; i < 5; ++i) view->updateDamage(1.0f);
  EXPECT_TRUE(view->isSinking());
  EXPECT_EQ(counter->begins, 1);
  view->setSinkTime(1.5f);
  view->updateDamage(1.0f);
  EXPECT_TRUE(view->isSinking());
  view->updateDamage(1.0f);
  EXPECT_TRUE(view->isSunk());
  EXPECT_EQ(counter->ends, 1);
  view->updateDamage(1.0f);
  EXPECT_EQ(counter->begins, 1);
  EXPECT_EQ(counter->ends, 1);
}

TEST_F(ViewTest, ThePvPStateIsTheHighestWithAReasonAndCarriesOneEffect) {
  const struct {
    int counts[4];
    qenEnums::PVPState state;
  } cases[] = {{{0, 0, 0, 0}, qenEnums::PVP_MINUS},
               {{1, 0, 0, 1}, qenEnums::PVP_MISSION_PLUS},
               {{2, 0, 0, 0}, qenEnums::PVP_PIRATE_PLUS},
               {{0, 1, 3, 0}, qenEnums::PVP_INVALID_PLUS},
               {{5, 1, 0, 0}, qenEnums::PVP_PLUS}};
  for (const auto& c : cases) {
    igSmartPointer<qenCombatantView> view = makeView();
    for (int s = 0; s < 4; ++s)
      for (int n = 0; n < c.counts[s]; ++n) view->incrementPVPState(static_cast<qenEnums::PVPState>(s));
    EXPECT_EQ(view->getPVPState(), c.state);
  }

  igSmartPointer<qenCombatantView> view = makeView();
  setPlayer(view, qenEnums::ENGLAND);
  view->incrementPVPState(qenEnums::PVP_PLUS);
  EXPECT_TRUE(view->hasEffect("PVPPlus"));
  view->incrementPVPState(qenEnums::PVP_INVALID_PLUS);
  view->incrementPVPState(qenEnums::PVP_INVALID_PLUS);
  EXPECT_TRUE(view->hasEffect("PVPInvalidPlus"));
  EXPECT_EQ(pvpEffects(view), 1);
  view->decrementPVPState(qenEnums::PVP_INVALID_PLUS);
  EXPECT_TRUE(view->hasEffect("PVPInvalidPlus")) << "one reason is left";
  view->decrementPVPState(qenEnums::PVP_INVALID_PLUS);
  EXPECT_TRUE(view->hasEffect("PVPPlus"));
  EXPECT_EQ(pvpEffects(view), 1);
  view->incrementPVPState(qenEnums::PVP_MISSION_PLUS);
  EXPECT_EQ(pvpEffects(view), 0) << "the mission state shows no effect";
  EXPECT_TRUE(log.contains("Anne Bonny incrementing pvp state PVP_MISSION_PLUS.  New count = 1.")) << log.dump();
  view->incrementPVPState(qenEnums::PVP_MAX);
  EXPECT_EQ(view->getPVPState(), qenEnums::PVP_MISSION_PLUS);

  // A computer ship changes its counts but never wears a PvP effect.
  igSmartPointer<qenCombatantView> npc = makeView();
  npc->setInteractionType(qenEnums::INTERACTION_AI);
  npc->incrementPVPState(qenEnums::PVP_PLUS);
  EXPECT_EQ(pvpEffects(npc), 0);
}

TEST_F(ViewTest, WhoMayAttackWhichPlayerFollowsTheirStatesNationsAndBlocks) {
  const struct {
    qenEnums::PVPState mine, theirs;
    qenEnums::Nation myNation, theirNation;
    const char* myEffect;
    bool expected;
  } cases[] = {
      {qenEnums::PVP_PLUS, qenEnums::PVP_PLUS, qenEnums::ENGLAND, qenEnums::SPAIN, nullptr, true},
      {qenEnums::PVP_MINUS, qenEnums::PVP_PLUS, qenEnums::ENGLAND, qenEnums::SPAIN, nullptr, false},
      {qenEnums::PVP_MINUS, qenEnums::PVP_INVALID_PLUS, qenEnums::ENGLAND, qenEnums::SPAIN, nullptr, true},
      {qenEnums::PVP_PIRATE_PLUS, qenEnums::PVP_PIRATE_PLUS, qenEnums::ENGLAND, qenEnums::SPAIN, nullptr, false},
      {qenEnums::PVP_PIRATE_PLUS, qenEnums::PVP_PIRATE_PLUS, qenEnums::ENGLAND, qenEnums::PIRATE, nullptr, true},
      {qenEnums::PVP_PIRATE_PLUS, qenEnums::PVP_PIRATE_PLUS, qenEnums::ENGLAND, qenEnums::SPAIN, "TreatedAsPirate",
       true},
      {qenEnums::PVP_PIRATE_PLUS, qenEnums::PVP_PLUS, qenEnums::PIRATE, qenEnums::SPAIN, nullptr, true},
      {qenEnums::PVP_PLUS, qenEnums::PVP_MISSION_PLUS, qenEnums::ENGLAND, qenEnums::SPAIN, "PvPAttack", false},
      {qenEnums::PVP_MINUS, qenEnums::PVP_MINUS, qenEnums::PIRATE, qenEnums::PIRATE, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mine << " vs " << c.theirs << " " << (c.myEffect ? c.myEffect : ""));
    igSmartPointer<qenCombatantView> me = makeView(), them = makeView();
    setPlayer(me, c.myNation);
    setPlayer(them, c.theirNation);
    if (c.mine != qenEnums::PVP_MINUS) me->incrementPVPState(c.mine);
    if (c.theirs != qenEnums::PVP_MINUS) them->incrementPVPState(c.theirs);
    if (c.myEffect) ASSERT_NE(me->addEffect(c.myEffect), nullptr);
    EXPECT_EQ(me->canAttackPlayer(*them), c.expected);
  }

  igSmartPointer<qenCombatantView> npc = makeView(), player = makeView();
  npc->setInteractionType(qenEnums::INTERACTION_AI);
  setPlayer(player, qenEnums::ENGLAND);
  ASSERT_NE(player->addEffect("PvPAttack"), nullptr);
  EXPECT_TRUE(player->canAttackPlayer(*npc)) << "computer ships are always fair game";
  EXPECT_TRUE(npc->canAttackPlayers());
}

TEST_F(ViewTest, AttackingPlayersAtAllDependsOnTheOwnState) {
  const struct {
    qenEnums::PVPState state;
    qenEnums::Nation nation;
    bool expected;
  } cases[] = {
      {qenEnums::PVP_MINUS, qenEnums::PIRATE, false},        {qenEnums::PVP_PLUS, qenEnums::ENGLAND, true},
      {qenEnums::PVP_MISSION_PLUS, qenEnums::ENGLAND, true}, {qenEnums::PVP_INVALID_PLUS, qenEnums::PIRATE, false},
      {qenEnums::PVP_PIRATE_PLUS, qenEnums::ENGLAND, false}, {qenEnums::PVP_PIRATE_PLUS, qenEnums::PIRATE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    igSmartPointer<qenCombatantView> view = makeView();
    setPlayer(view, c.nation);
    if (c.state != qenEnums::PVP_MINUS) view->incrementPVPState(c.state);
    EXPECT_EQ(view->canAttackPlayers(), c.expected);
  }
}

TEST_F(ViewTest, SurrenderBlocksRenewDropOnlyExpiredOnesAndClearOnRoomEntry) {
  setClock(1000000);
  igSmartPointer<qenCombatantView> refuser = makeView(), a = makeView(), b = makeView();
  qenSurrenderBlockList* blocks = refuser->getSurrenderBlockList();
  refuser->blockSurrender(a, 600.0f, qenEnums::SURRENDER_OFFER_25_PERCENT);
  refuser->blockSurrender(b, 10.0f, qenEnums::SURRENDER_OFFER_ALL);
  ASSERT_EQ(blocks->getCount(), 2);
  EXPECT_FALSE(refuser->canSurrender(a));

  // Renewal: the same element with a new time, duration and offer.
  setClock(1005000);
  qenSurrenderBlock* first = blocks->get(0);
  refuser->blockSurrender(a, 30.0f, qenEnums::SURRENDER_OFFER_50_PERCENT);
  ASSERT_EQ(blocks->getCount(), 2);
  EXPECT_EQ(blocks->get(0), first);
  EXPECT_FLOAT_EQ(first->getBlockTime(), 1005.0f);
  EXPECT_FLOAT_EQ(first->getDuration(), 30.0f);
  EXPECT_EQ(first->getOffer(), qenEnums::SURRENDER_OFFER_50_PERCENT);

  // B expired behind a running A: only B goes.
  setClock(1020000);
  EXPECT_TRUE(refuser->canSurrender(b));
  ASSERT_EQ(blocks->getCount(), 1);
  EXPECT_EQ(blocks->get(0), first);
  EXPECT_FALSE(refuser->canSurrender(a));

  // Unblocking a vessel without a block leaves the list alone.
  blocks->makeClean(false);
  refuser->unblockSurrender(b);
  EXPECT_FALSE(blocks->getFlag(SO_UpdateDirty));
  refuser->unblockSurrender(a);
  EXPECT_EQ(blocks->getCount(), 0);
  EXPECT_TRUE(refuser->canSurrender(a));
  EXPECT_TRUE(refuser->canSurrender(nullptr));

  // A block without duration never blocks.
  refuser->blockSurrender(a, 0.0f, qenEnums::SURRENDER_OFFER_ALL);
  EXPECT_TRUE(refuser->canSurrender(a));
}

TEST_F(ViewTest, EnteringARoomRefloatsTheShipAndLeavingHidesTheSurrenderFlag) {
  igSmartPointer<qenCombatantView> view = makeView(), other = makeView();
  view->getShipCustomization()->setFlagPattern("flag_england");
  view->getCombatantData()->getShipCustomization()->setFlagPattern("flag_england");
  view->setState(SUNK);
  view->blockSurrender(other, 600.0f, qenEnums::SURRENDER_OFFER_ALL);
  view->setOpenBoardingSlots(0);
  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  NavPosition where;
  where.position = {100.0f, 0.0f, -50.0f};
  where.room = room;
  view->enterRoom(where);
  EXPECT_EQ(view->getState(), FLOATING);
  EXPECT_EQ(view->getCombatantData()->getState(), FLOATING);
  EXPECT_EQ(view->getInitialRoomPos(), where.position);
  EXPECT_EQ(view->getSurrenderBlockList()->getCount(), 0);
  EXPECT_EQ(view->getRoom(), room.get());
  // A room without a picking scene cannot take the hull: the view goes on without it.
  EXPECT_EQ(view->getVisibilityActor(), nullptr);
  EXPECT_TRUE(log.contains("couldn't add the click hull for object of type Brig")) << log.dump();

  view->showSurrenderFlag();
  EXPECT_STREQ(view->getShipCustomization()->getFlagPattern(), "surrender_flag");
  EXPECT_STREQ(view->getCombatantData()->getShipCustomization()->getFlagPattern(), "surrender_flag");
  view->exitRoom();
  EXPECT_EQ(view->getRoom(), nullptr);
  EXPECT_EQ(view->getOpenBoardingSlots(), 1);
  EXPECT_STREQ(view->getShipCustomization()->getFlagPattern(), "flag_england");
  EXPECT_STREQ(view->getCombatantData()->getShipCustomization()->getFlagPattern(), "flag_england");
  EXPECT_EQ(view->getOldFlagName(), nullptr);
}

TEST_F(ViewTest, TheCrewPoolRecoversOnlyForACaptainedShipAfloat) {
  igSmartPointer<qenCombatantView> view = makeView();
  EXPECT_FLOAT_EQ(view->getCombatPoolStartValue(qenEnums::COMBATANT_POOL_CREW), 40.0f);
  EXPECT_FLOAT_EQ(view->getCombatPoolMaxValue(qenEnums::COMBATANT_POOL_CREW, true), 40.0f);
  EXPECT_FLOAT_EQ(view->getIntegrity(qenEnums::DAMAGE_AREA_CREW, -1), 40.0f);
  EXPECT_FLOAT_EQ(view->getAimPointMaxIntegrity(qenEnums::AIM_CREW), 40.0f);
  EXPECT_FLOAT_EQ(view->getCombatPoolRecoveryRate(qenEnums::COMBATANT_POOL_CREW), 0.0f) << "no captain";

  g_pRepairConfig->_injuryRecoveryRate = 0.5f;
  g_pRepairConfig->_boardingInjuryRecoveryRate = 0.1f;
  qenCombatant::getConstantsByName("Brig");
  view->getMyCombatantConstants()->getCombatConsts()->_crewRecoveryMult = 2.0f;
  setPlayer(view, qenEnums::ENGLAND);
  EXPECT_FLOAT_EQ(view->getCombatPoolRecoveryRate(qenEnums::COMBATANT_POOL_CREW), 1.0f);
  ASSERT_NE(view->addEffect("NotBoarding"), nullptr);
  EXPECT_FLOAT_EQ(view->getCombatPoolRecoveryRate(qenEnums::COMBATANT_POOL_CREW), 0.2f);
  view->setState(SINKING);
  EXPECT_FLOAT_EQ(view->getCombatPoolRecoveryRate(qenEnums::COMBATANT_POOL_CREW), 0.0f);

  // Injuries tell the crew-effect code, once per change, for a captained ship.
  EXPECT_EQ(view->injureCrew(10.0f), 10);
  EXPECT_EQ(view->injureCrew(0.0f), 0);
  EXPECT_EQ(counter->crew, 1);
  EXPECT_FLOAT_EQ(view->getAimPointIntegrity(qenEnums::AIM_CREW), 30.0f);

  // Unknown pools are logged with the view's own texts and answer 0.
  EXPECT_FLOAT_EQ(view->getCombatPoolStartValue(2), 0.0f);
  EXPECT_FLOAT_EQ(view->getCombatPoolMaxValue(3, true), 0.0f);
  EXPECT_FLOAT_EQ(view->getCombatPoolRecoveryRate(2), 0.0f);
  EXPECT_TRUE(log.contains("Trying to get start value for unknown pool type 2."));
  EXPECT_TRUE(log.contains("Trying to get max value for unknown pool type 3."));
  EXPECT_TRUE(log.contains("Trying to get recovery rate for unknown pool type 2."));
}

TEST_F(ViewTest, GunsRangeAndHealthAreReadThroughTheDamageSummary) {
  igSmartPointer<qenTestViewSummary> summary = qenTestViewSummary::_instantiateRef();
  igSmartPointer<qenCombatantView> view = makeView();
  view->setCombatantDamageSummary(summary);
  view->fixBatteryList();
  summary->integrity[{qenEnums::DAMAGE_AREA_BATTERIES, 0}] = 4.0f;
  summary->integrity[{qenEnums::DAMAGE_AREA_BATTERIES, 1}] = 3.0f;

  int guns = -1, mounted = -1;
  view->countGuns(qenEnums::NO_ARC, &guns, &mounted);
  EXPECT_EQ(guns, 7);
  EXPECT_EQ(mounted, 10);
  view->countGuns(qenEnums::AFT, &guns, &mounted);
  EXPECT_EQ(guns, 3);
  EXPECT_EQ(mounted, 4);
  view->countGuns(qenEnums::FORE, &guns, &mounted);
  EXPECT_EQ(guns, 0);
  EXPECT_FLOAT_EQ(view->getPower(), 14.0f);
  EXPECT_FLOAT_EQ(view->getMaxBatteryRange(), 10000.0f) << "the swivel's longer reach does not count";
  summary->integrity[{qenEnums::DAMAGE_AREA_BATTERIES, 0}] = 0.0f;
  EXPECT_FLOAT_EQ(view->getMaxBatteryRange(), 0.0f) << "only swivels have guns left";

  EXPECT_FLOAT_EQ(view->getSailDRIntegrity(), 0.0f) << "no masts";
  summary->integrity[{qenEnums::DAMAGE_AREA_MAST_FOREMAST, -1}] = 30.0f;
  summary->maximum[{qenEnums::DAMAGE_AREA_MAST_FOREMAST, -1}] = 40.0f;
  summary->maximum[{qenEnums::DAMAGE_AREA_MAST_MAINMAST, -1}] = 40.0f;
  summary->integrity[{qenEnums::DAMAGE_AREA_MAST_MAINMAST, -1}] = 10.0f;
  EXPECT_FLOAT_EQ(view->getSailDRIntegrity(), 0.5f);
  summary->integrity[{qenEnums::DAMAGE_AREA_STRUCTURE, -1}] = 70.0f;
  EXPECT_FLOAT_EQ(view->getStructureHealth(), 70.0f);
  EXPECT_FLOAT_EQ(view->getAimPointIntegrity(qenEnums::AIM_HULL), 70.0f);

  EXPECT_TRUE(view->isRepairing()) << "masts below their maximum";
  summary->integrity[{qenEnums::DAMAGE_AREA_MAST_FOREMAST, -1}] = 40.0f;
  summary->integrity[{qenEnums::DAMAGE_AREA_MAST_MAINMAST, -1}] = 40.0f;
  EXPECT_FALSE(view->isRepairing());
  summary->maximum[{qenEnums::DAMAGE_AREA_BATTERIES, 1}] = 4.0f;
  EXPECT_TRUE(view->isRepairing()) << "a battery below its guns";
}

TEST_F(ViewTest, RangesOfSpawnsFollowTheShipAndTheSailingMap) {
  igSmartPointer<qenCombatantView> ship = makeView("Brig", false), sailing = makeView("Brig", true);
  EXPECT_FLOAT_EQ(ship->getSpawnSearchRange(), 100.0f * g_pShipConfig->getShipSpawnSearchRadiusM());
  EXPECT_FLOAT_EQ(sailing->getSpawnSearchRange(), 30000.0f);
  g_pShipConfig = nullptr;
  EXPECT_FLOAT_EQ(sailing->getSpawnSearchRange(), 0.0f);
}

}  // namespace combatantViewTest

namespace combatantViewTest {

TEST_F(ViewTest, BatteryPositionsAreGivenAgainOnlyToAListOfTheRightLength) {
  igSmartPointer<qenCombatantView> view = makeView();
  EXPECT_FALSE(view->getHasCannons());
  view->setBatteryPositions();
  EXPECT_TRUE(view->getHasCannons()) << "the port battery is a cannon";

  view->getBattery(0)->setPosition(nullptr);
  view->getBatteries()->removeLast(true);
  view->setBatteryPositions();
  EXPECT_EQ(view->getBattery(0)->getPosition(), nullptr);
  const std::string line =
      "Invalid number of batteries for ship " + std::to_string(view->getLocalId()) + ":  found 1, expected 2";
  EXPECT_TRUE(log.contains(line)) << log.dump();
}

}  // namespace combatantViewTest
