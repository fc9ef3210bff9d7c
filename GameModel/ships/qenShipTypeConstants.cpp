#include "GameModel/ships/qenShipTypeConstants.h"

#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStaticCombatantConstants, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenStaticCombatantConstants)

IG_IMPLEMENT_CLASS(qenShipTypeConstants, GameModel, IG_CONCRETE)

void qenShipTypeConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
}

IG_IMPLEMENT_CLASS(qenShipTypeConstantsList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShipTypeConstants))
IG_NO_FIELDS(qenShipTypeConstantsList)

int32_t qenStaticCombatantConstants::getPathingShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType) {
  const float configured = g_pAIConfig ? g_pAIConfig->getPathfindShapeRadius(actorType) : 0.0f;
  const int32_t radius = static_cast<int32_t>(configured * scale);
  if (radius > kMaxShapeRadius) {
    NETBASE_LOG(LogSevWarning, Log::NavMesh, "radius limited to %d (instead of desired value %d).",
                kMaxShapeRadius, radius);
    return kMaxShapeRadius;
  }
  return radius;
}

int32_t qenStaticCombatantConstants::getCollisionShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType) {
  return getPathingShapeRadius(scale, actorType);
}

iShape* qenStaticCombatantConstants::getPathingShape(float scale, qenEnums::ACTOR_TYPE actorType) {
  if (iShape* shape = qenPathEngine::getPathingShape(actorType)) return shape;
  return qenPathEngine::createPathingShape(actorType, getPathingShapeRadius(scale, actorType));
}

iShape* qenStaticCombatantConstants::getCollisionShape(float scale, qenEnums::ACTOR_TYPE actorType) {
  if (iShape* shape = qenPathEngine::getCollisionShape(actorType)) return shape;
  return qenPathEngine::createCollisionShape(actorType, getCollisionShapeRadius(scale, actorType));
}

}  // namespace Zez::Qen
