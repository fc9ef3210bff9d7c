#pragma once
// Vessels at sea for the gunnery and AI tests: a combatant view placed, headed and moving where a
// test puts it, with its side and group answers set by the test, on a ship type built from a
// small table of batteries; a room whose scenes are the recording physics library's, answering
// rays as the test scripts them. The combat, ship and AI configurations, the encounter and the
// effect templates are the fixture's own and put back afterwards.
#include <set>
#include <vector>

#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "physics/FakePhysics.h"

namespace Zez::Qen {

class qenTestSeaView : public qenCombatantView {
  IG_DECLARE_CLASS(qenTestSeaView, qenCombatantView)

 public:
  igVec3f position;
  igVec3f heading{0.0f, 0.0f, 1.0f};
  igVec3f velocity;
  qenEnums::ACTOR_TYPE controlType = qenEnums::ACTOR_SHIP;
  // Answers the ship forms of the movement and grappling checks, as a ship view does.
  bool ship = true;
  bool attackable = true;
  bool npc = false;
  std::set<const qenControlledZoneObject*> group;

  igVec3f getPosition() const override { return position; }
  igVec3f getDirection() const override { return heading; }
  igVec3f getVelocity() const override { return velocity; }
  qenEnums::ACTOR_TYPE getControlType() const override { return controlType; }
  qenEnums::INTERACTION_TYPE getInteractionType() const override {
    return npc ? qenEnums::INTERACTION_AI : qenEnums::INTERACTION_PLAYER;
  }
  bool isMobile() const override { return ship; }
  bool isOnAttackableSide(const qenControlledZoneObject*) const override { return attackable; }
  bool isSameGroup(const qenControlledZoneObject* other) const override { return group.count(other) > 0; }
  int getSourceMovementAttackMod() const override { return ship ? getShipSourceMovementAttackMod() : 0; }
  qenEnums::AIM_ERROR canGrappleTarget(qenCombatantView* target) override {
    return ship ? canGrappleTargetAsShip(target) : qenCombatantView::canGrappleTarget(target);
  }
};

// A battle whose joining answer the test sets.
class qenTestAdHocInfo : public qenAdHocInfo {
  IG_DECLARE_CLASS(qenTestAdHocInfo, qenAdHocInfo)

 public:
  bool joinable = true;
  bool playerCanJoin(const qenZoneObject*, int) const override { return joinable; }
};

}  // namespace Zez::Qen

namespace seaTest {

// One battery of a test ship type (ranges in metres, yaws in degrees).
struct Gun {
  Zez::Qen::qenEnums::FIRING_ARC arc = Zez::Qen::qenEnums::PORT;
  int minRangeM = 10;
  int maxRangeM = 100;
  float maxYaw = 30.0f;
  float maxFiringYaw = 45.0f;
  int guns = 4;
  float shotWeight = 6.0f;
  bool swivel = false;
  bool freeShot = true;  // the cannon type has free ammunition
};

struct Hull {
  float length = 3000.0f;
  float beam = 800.0f;
  float weight = 100.0f;
  float bowArcCos = 0.9f;
  float sternArcCos = 0.9f;
};

}  // namespace seaTest

class SeaTest : public PhysicsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Constants of a ship type with these batteries, in position order.
  static Zez::igSmartPointer<Zez::Qen::qenMyCombatantConstants> makeConstants(const std::vector<seaTest::Gun>& guns,
                                                                              const seaTest::Hull& hull = {});
  // A floating player ship with a captain, its batteries made and ready, at `position` heading
  // along `heading`.
  Zez::igSmartPointer<Zez::Qen::qenTestSeaView> makeView(Zez::Qen::qenMyCombatantConstants* constants,
                                                         const Zez::igVec3f& position = {},
                                                         const Zez::igVec3f& heading = {0.0f, 0.0f, 1.0f});
  // A room with both scenes; `view`s join it with join().
  Zez::Qen::qenRoom* room();
  void join(Zez::Qen::qenZoneObject* object) { object->setRoom(room()); }
  // A dynamic actor of the camera scene that stands for `object` when a ray meets it.
  NxShape* pickShapeOf(Zez::Qen::qenZoneObject* object);
  // A static shape of the ship scene (land).
  NxShape* landShape();
  // Adds a blocking effect of that block type to the object.
  static void block(Zez::Qen::qenControlledZoneObject* object, const char* blockType);
  // The ranks of the aim errors: each error's own value (a lower value is more important).
  void rankByValue();

  Zez::igSmartPointer<Zez::Qen::qenCombatConfig> combat;
  Zez::igSmartPointer<Zez::Qen::qenShipConfiguration> shipConfig;
  Zez::igSmartPointer<Zez::Qen::qenAIConfig> aiConfig;

 private:
  Zez::igSmartPointer<Zez::Qen::qenCombatConfig> _savedCombat;
  Zez::igSmartPointer<Zez::Qen::qenShipConfiguration> _savedShip;
  Zez::igSmartPointer<Zez::Qen::qenAIConfig> _savedAI;
  Zez::igSmartPointer<Zez::Qen::qenEncounter> _savedEncounter;
  Zez::igSmartPointer<Zez::Qen::qenRoom> _room;
  std::vector<Zez::igSmartPointer<Zez::Qen::qenNxZoneActor>> _actors;
};
