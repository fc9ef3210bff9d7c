#pragma once
// Who a follower AI spawned by a rule belongs to, escorts, attacks and spawns at, each named as
// an actor of the evaluation context. Resolving them to agents is the zone server's.
#include "BaseKit/config/qenEnums.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenZoneAgent;

class qenFollowerAISpawnConfig : public igObject {
  IG_DECLARE_CLASS(qenFollowerAISpawnConfig, igObject)

 public:
  IG_FIELD(qenEnums::CONTEXT_REFERENCE, owner);
  IG_FIELD(qenEnums::CONTEXT_REFERENCE, escortTarget);
  IG_FIELD(qenEnums::CONTEXT_REFERENCE, attackTarget);
  IG_FIELD(qenEnums::CONTEXT_REFERENCE, spawnTarget);
  IG_SET(owner, Owner)
  IG_SET(escortTarget, EscortTarget)
  IG_SET(attackTarget, AttackTarget)
  IG_SET(spawnTarget, SpawnTarget)

  // Each answers what getAgent answers for its own field.
  Error getOwner(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent);
  Error getOwner(const qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) const;
  Error getEscortTarget(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent);
  Error getEscortTarget(const qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) const;
  Error getAttackTarget(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent);
  Error getAttackTarget(const qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) const;
  Error getSpawnTarget(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent);
  Error getSpawnTarget(const qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) const;

 protected:
  // No agents here: Generic, and the agent is left as it was.
  virtual Error getAgent(qenRuleParameters*, igSmartPointer<qenZoneAgent>&, qenEnums::CONTEXT_REFERENCE) {
    return ErrorCode::Generic;
  }
  virtual Error getAgent(const qenRuleParameters*, igSmartPointer<qenZoneAgent>&, qenEnums::CONTEXT_REFERENCE) const {
    return ErrorCode::Generic;
  }
};

}  // namespace Zez::Qen
