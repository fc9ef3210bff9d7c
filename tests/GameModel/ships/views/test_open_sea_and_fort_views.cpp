// Open-sea ships recount their group's strength when players come and go, when groups and levels
// change and on their own interval; forts are placed once per room entry, never move, and sit in
// the physics scene as a static hull.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameModel/physics/qenNxScene.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenWorldMap.h"
#include "ShipViewTestSupport.h"
#include "world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace openSeaViewTest {

class OpenSeaTest : public ShipViewTest {
 protected:
  void SetUp() override {
    ShipViewTest::SetUp();
    g_pCombatConfig->_groupStrengthRangeM = 100.0f;
    room = qenTestShipRoom::_instantiateRef();
    room->setName("open sea");
    igSmartPointer<qenTestRoom> meshRoom = makeRoom("mesh");
    room->setNavMesh(meshRoom->getNavMesh());
    room->map = WorldTest::makeMap(8, 8, 10000.0f);
    everywhereOnMesh();
  }
  void TearDown() override {
    for (auto& ship : ships)
      if (ship->getRoom() != nullptr) ship->exitRoom();
    ships.clear();
    room = nullptr;
    ShipViewTest::TearDown();
  }
  // An open-sea ship of a player (or an NPC) of group 7 whose captain's level is its contribution.
  qenOSShipView* ship(int level, bool player = true) {
    igSmartPointer<qenShipView> made = makeShipView(true);
    makePlayer(made, 7, level);
    if (!player) made->setInteractionType(qenEnums::INTERACTION_NONE);
    ships.emplace_back(qenOSShipView::dynamicCast(made.get()));
    return ships.back().get();
  }
  void enter(qenOSShipView* view, float x) { view->enterRoom(placeAt(room, x, 1000.0f)); }
  igSmartPointer<qenTestShipRoom> room;
  std::vector<igSmartPointer<qenOSShipView>> ships;
};

TEST_F(OpenSeaTest, PlayersRecountOnEntryAndExitAndALeavingShipIsLeftOut) {
  qenOSShipView* a = ship(10);
  qenOSShipView* b = ship(20);
  qenOSShipView* c = ship(30);
  enter(a, 1000.0f);
  EXPECT_EQ(a->getGroupStrength(), 10);
  enter(b, 2000.0f);
  EXPECT_EQ(a->getGroupStrength(), 30);
  EXPECT_EQ(b->getGroupStrength(), 30);
  enter(c, 3000.0f);
  EXPECT_EQ(a->getGroupStrength(), 60);
  EXPECT_EQ(c->getGroupStrength(), 60);
  EXPECT_TRUE(log.contains("Updating group strength for Mary Read from 30 to 60.  Groupmates = 3.")) << log.dump();

  c->exitRoom();
  EXPECT_EQ(a->getGroupStrength(), 30) << "counted without the leaving ship";
  EXPECT_EQ(b->getGroupStrength(), 30);

  // Out of range is out of the count.
  qenOSShipView* far = ship(40);
  enter(far, 50000.0f);
  EXPECT_EQ(far->getGroupStrength(), 40);
  EXPECT_EQ(a->getGroupStrength(), 30);
}

TEST_F(OpenSeaTest, AnNPCNeitherRecountsOnEntryOrExitNorRegistersButRecountsOnGroupAndLevelChanges) {
  qenOSShipView* player = ship(10);
  enter(player, 1000.0f);
  qenOSShipView* npc = ship(5, false);
  enter(npc, 1500.0f);
  EXPECT_EQ(player->getGroupStrength(), 10);
  EXPECT_EQ(npc->getGroupStrength(), 0);

  npc->postAddToGroup();
  EXPECT_EQ(npc->getGroupStrength(), 15);
  EXPECT_EQ(player->getGroupStrength(), 15);
  npc->getCaptainInfo()->_level = 8;
  npc->postLevelChanged();
  EXPECT_EQ(player->getGroupStrength(), 18);

  npc->preRemoveFromGroup();
  EXPECT_EQ(player->getGroupStrength(), 10);
  npc->exitRoom();
  EXPECT_EQ(player->getGroupStrength(), 10);

  // Its own interval recounts it, before the ship's own pulse.
  player->getCaptainInfo()->_level = 12;
  player->pulse(1.0f, qenShipTypeConstants::PulseGroupStrength);
  EXPECT_EQ(player->getGroupStrength(), 12);
}

class FortTest : public ShipViewTest {};

TEST_F(FortTest, AFortIsPlacedOnEntryAndHeldInThePhysicsSceneAsAStaticHull) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenCombatantView> made = makeView("Bastion");
  auto* fort = qenFortView::dynamicCast(made.get());
  ASSERT_NE(fort, nullptr);
  bastion->getStaticConstants()->_graphicsFileName = "ship\\forts\\bastion.igb";
  fort->getFortPhysicsActor()->getZoneObject();

  fort->enterRoom(placeAt(room, 400.0f, 900.0f, 1.5707964f));
  EXPECT_EQ(fort->getPosition(), (igVec3f{400.0f, 0.0f, 900.0f}));
  EXPECT_NEAR(fort->getDirection().x, 1.0f, 1e-6f);
  EXPECT_NEAR(fort->getDirection().z, 0.0f, 1e-6f);
  EXPECT_FALSE(fort->isMobile());
  EXPECT_EQ(fort->getVelocity(), (igVec3f{}));
  EXPECT_FALSE(fort->teleport(cNavPosition{1, 2, 5}));
  EXPECT_STREQ(fort->getMapIconName(), "mapicon_fort");
  EXPECT_EQ(fort->getFortPhysicsActor()->getZoneObject(), fort);
  // Without a cooked hull file the hull cannot be added: reported with the file it looked for.
  EXPECT_TRUE(log.contains(
      "couldn't add the collision hull for fort object of type Bastion, check file ship\\forts\\bastion.pys"))
      << log.dump();

  // The heading sets x and z only.
  fort->_direction.y = 0.25f;
  fort->setDirectionRadians(3.1415927f);
  EXPECT_NEAR(fort->getDirection().x, 0.0f, 1e-6f);
  EXPECT_NEAR(fort->getDirection().z, -1.0f, 1e-6f);
  EXPECT_EQ(fort->getDirection().y, 0.25f);
  fort->exitRoom();
}

TEST_F(FortTest, OnlyANamedFortTypeIsAFort) {
  EXPECT_TRUE(qenFortView::isFortView("Bastion"));
  EXPECT_TRUE(qenFortView::isFortView("bastion")) << "static data is found ignoring case";
  EXPECT_FALSE(qenFortView::isFortView("Sloop"));
  EXPECT_FALSE(qenFortView::isFortView("NoSuchType"));
  EXPECT_FALSE(qenFortView::isFortView(""));
  EXPECT_FALSE(qenFortView::isFortView(nullptr));
}

TEST_F(FortTest, AFortCarryingUpdatesIsNotPulsed) {
  igSmartPointer<qenCombatantView> fort = makeView("Bastion");
  fort->beginDoom(0.5f);
  block(fort, "Updates");
  fort->pulse(1.0f, qenShipTypeConstants::PulseShipDamage);
  EXPECT_EQ(fort->getSinkTime(), 1.5f);
  fort->removeEffectsByName("Updates");
  fort->pulse(1.0f, qenShipTypeConstants::PulseShipDamage);
  EXPECT_EQ(fort->getSinkTime(), 0.5f);
}

}  // namespace openSeaViewTest

namespace openSeaViewTest {

// The engage decision from the sailing map, between real open-sea ships in the room: an NPC of
// another group may be engaged, a player of another group only with PvP, a groupmate never, and
// a ship on side 0 nobody.
TEST_F(OpenSeaTest, EngagingFromTheSailingMapBetweenOpenSeaShips) {
  qenOSShipView* player = ship(10);
  qenOSShipView* groupmate = ship(12);
  qenOSShipView* stranger = ship(14);
  qenOSShipView* npc = ship(5, false);
  stranger->getCaptainInfo()->_orgIDs[qenEnums::ORG_GROUP] = 8;
  npc->getCaptainInfo()->_orgIDs[qenEnums::ORG_GROUP] = 9;
  npc->setInteractionType(qenEnums::INTERACTION_AI);
  // Side 0 attacks nobody; a side the room has no record of may attack anyone.
  player->getCaptainInfo()->setSideId(1);
  enter(player, 1000.0f);
  enter(groupmate, 1500.0f);
  enter(stranger, 2000.0f);
  enter(npc, 2500.0f);
  ASSERT_EQ(player->getControlType(), qenEnums::ACTOR_SAILINGMAP);

  EXPECT_EQ(player->canNavAttack(npc), qenEnums::AIM_SUCCESS);
  EXPECT_EQ(player->canNavAttack(stranger), qenEnums::AIM_NO_PVP);
  EXPECT_EQ(player->canNavAttack(groupmate), qenEnums::AIM_INVALID_IS_GROUP);
  EXPECT_EQ(player->canNavAttack(player), qenEnums::AIM_SELF_TARGET);
  EXPECT_EQ(stranger->canNavAttack(npc), qenEnums::AIM_INVALID_SIDE);
}

}  // namespace openSeaViewTest
