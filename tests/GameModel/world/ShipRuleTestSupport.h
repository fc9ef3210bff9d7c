#pragma once
// A ship and a controlled object whose readings are plain members a test sets: velocity, sails,
// heading, integrity per damage area, kind, side, turn input and the grapple check. Rules that read
// the acting vessel or its target are tested against them.
#include <map>

#include "GameModel/ships/views/qenShipMotion.h"
#include "GameModel/ships/views/qenShipView.h"
#include "tests/GameModel/world/ControlledTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

namespace Zez::Qen {

class qenTestRuleVessel : public qenShipView {
  IG_DECLARE_CLASS(qenTestRuleVessel, qenShipView)

 public:
  igVec3f velocity;
  qenEnums::SAIL_TYPE sail = qenEnums::NO_SAIL;
  bool hasMotion = true;
  qenShipMotionData motion;  // heads along +z, as new motion does
  std::map<int, float> integrity;
  std::map<int, float> maxIntegrity;
  qenEnums::ACTOR_TYPE controlType = qenEnums::ACTOR_SHIP;
  uint32_t side = 0;
  float turn = 0.0f;
  qenEnums::AIM_ERROR grappleAnswer = qenEnums::AIM_SUCCESS;

  const qenShipMotionData* getMotionData() const override { return hasMotion ? &motion : nullptr; }
  qenShipMotionData* getMotionData() override { return hasMotion ? &motion : nullptr; }
  igVec3f getVelocity() const override { return velocity; }
  qenEnums::SAIL_TYPE getSailConstant() const override { return sail; }
  float getIntegrity(qenEnums::DamageArea area, int) const override { return valueOf(integrity, area); }
  float getMaxIntegrity(qenEnums::DamageArea area, int) const override { return valueOf(maxIntegrity, area); }
  qenEnums::ACTOR_TYPE getControlType() const override { return controlType; }
  uint32_t getSideId() const override { return side; }
  float getControlsTurn() const override { return turn; }
  qenEnums::AIM_ERROR canGrappleTarget(qenCombatantView*) override { return grappleAnswer; }

  static float valueOf(const std::map<int, float>& values, int key) {
    auto found = values.find(key);
    return found == values.end() ? 0.0f : found->second;
  }
};

// An avatar (by default), fort or any other actor that is not a ship view, with integrity per damage
// area and a turn input.
class qenTestRuleActor : public qenProbeControlled {
  IG_DECLARE_CLASS(qenTestRuleActor, qenProbeControlled)

 public:
  std::map<int, float> integrity;
  std::map<int, float> maxIntegrity;
  float turn = 0.0f;

  qenTestRuleActor() { controlType = qenEnums::ACTOR_AVATAR; }
  float getIntegrity(qenEnums::DamageArea area, int) const override {
    return qenTestRuleVessel::valueOf(integrity, area);
  }
  float getMaxIntegrity(qenEnums::DamageArea area, int) const override {
    return qenTestRuleVessel::valueOf(maxIntegrity, area);
  }
  float getControlsTurn() const override { return turn; }
};

}  // namespace Zez::Qen
