#pragma once
// A fort in a room: a combatant that never moves, placed once per room entry with a fixed
// position and heading, and held in the physics scene as a static collision hull.
#include "GameModel/ships/views/qenCombatantView.h"

namespace Zez::Qen {

class qenFortView : public qenCombatantView {
  IG_DECLARE_CLASS(qenFortView, qenCombatantView)

 public:
  IG_FIELD(igVec3f, position);
  IG_FIELD(igVec3f, direction);  // x and z from the heading; y keeps its value
  IG_FIELD(igSmartPointer<qenNxZoneActor>, physicsActor);

  qenNxZoneActor* getFortPhysicsActor() const { return _physicsActor.get(); }

  // True for the name of a ship type whose archetype is the fort.
  static bool isFortView(const char* combatantName);

  igVec3f getPosition() const override { return _position; }
  igVec3f getDirection() const override { return _direction; }
  igVec3f getVelocity() const override { return {}; }
  bool teleport(const cNavPosition&) override { return false; }
  qenEnums::ACTOR_TYPE getControlType() const override { return qenEnums::ACTOR_FORT; }
  const char* getMapIconName() const override { return "mapicon_fort"; }
  bool isMobile() const override { return false; }
  void setDirectionRadians(float radians) override;
  void enterRoom(const NavPosition& position) override;
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  void initPhysics(const qenRoom* room, bool check) override;
};

}  // namespace Zez::Qen
