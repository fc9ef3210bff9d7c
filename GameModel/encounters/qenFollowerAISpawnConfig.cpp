#include "GameModel/encounters/qenFollowerAISpawnConfig.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFollowerAISpawnConfig, GameModel, IG_CONCRETE)
void qenFollowerAISpawnConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(owner).def(qenEnums::PARTICIPANT);
  IG_F(escortTarget).def(qenEnums::PARTICIPANT);
  IG_F(attackTarget).def(qenEnums::REF_UNKNOWN);
  IG_F(spawnTarget).def(qenEnums::PARTICIPANT);
}

Error qenFollowerAISpawnConfig::getOwner(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) {
  return getAgent(parameters, agent, _owner);
}
Error qenFollowerAISpawnConfig::getOwner(const qenRuleParameters* parameters,
                                         igSmartPointer<qenZoneAgent>& agent) const {
  return getAgent(parameters, agent, _owner);
}
Error qenFollowerAISpawnConfig::getEscortTarget(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) {
  return getAgent(parameters, agent, _escortTarget);
}
Error qenFollowerAISpawnConfig::getEscortTarget(const qenRuleParameters* parameters,
                                                igSmartPointer<qenZoneAgent>& agent) const {
  return getAgent(parameters, agent, _escortTarget);
}
Error qenFollowerAISpawnConfig::getAttackTarget(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) {
  return getAgent(parameters, agent, _attackTarget);
}
Error qenFollowerAISpawnConfig::getAttackTarget(const qenRuleParameters* parameters,
                                                igSmartPointer<qenZoneAgent>& agent) const {
  return getAgent(parameters, agent, _attackTarget);
}
Error qenFollowerAISpawnConfig::getSpawnTarget(qenRuleParameters* parameters, igSmartPointer<qenZoneAgent>& agent) {
  return getAgent(parameters, agent, _spawnTarget);
}
Error qenFollowerAISpawnConfig::getSpawnTarget(const qenRuleParameters* parameters,
                                               igSmartPointer<qenZoneAgent>& agent) const {
  return getAgent(parameters, agent, _spawnTarget);
}

}  // namespace Zez::Qen
