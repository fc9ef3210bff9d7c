#pragma once
// Ship types: the record of one type, its static constants (here: the path-finding shapes a
// type's ships and forts use), and the catalogue of every type in load order.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/pathfinding/iPathEngine.h"

namespace Zez::Qen {

class qenStaticCombatantConstants : public igObject {
  IG_DECLARE_CLASS(qenStaticCombatantConstants, igObject)

 public:
  static constexpr int32_t kMaxShapeRadius = 8191;

  // The AI configuration's path-finding radius of the actor type times the scale, truncated and
  // limited to 8191; 0 without an AI configuration.
  static int32_t getPathingShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType);
  static int32_t getCollisionShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType);
  // The path engine's shape of the actor type, made with the radius above on first use; the
  // first scale asked decides it for the run.
  static iShape* getPathingShape(float scale, qenEnums::ACTOR_TYPE actorType);
  static iShape* getCollisionShape(float scale, qenEnums::ACTOR_TYPE actorType);
};

class qenShipTypeConstants : public igObject {
  IG_DECLARE_CLASS(qenShipTypeConstants, igObject)

 public:
  IG_FIELD(igStringRef, name);

  IG_GETSET(name, Name)

  // The pulse intervals of the ship pulses: invalid until their owner first creates them.
  static inline uint8_t PulseShipMotion = qenPulseObject::InvalidInterval;
  static inline uint8_t PulseShipUpdates = qenPulseObject::InvalidInterval;
  static inline uint8_t PulseShipCrewEffectUpdates = qenPulseObject::InvalidInterval;
  static inline uint8_t PulseShipDamage = qenPulseObject::InvalidInterval;
  static inline uint8_t PulseDirectionalEffects = qenPulseObject::InvalidInterval;
  static inline uint8_t PulseGroupStrength = qenPulseObject::InvalidInterval;
};

class qenShipTypeConstantsList : public igTObjectList<qenShipTypeConstants> {
  IG_DECLARE_CLASS(qenShipTypeConstantsList, igTObjectList<qenShipTypeConstants>)
};

}  // namespace Zez::Qen
