#include "GameModel/ai/qenAIConfig.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igSmartPointer<qenAIConfig> g_pAIConfig;

IG_IMPLEMENT_CLASS(qenAIConfig, GameModel, IG_CONCRETE)

void qenAIConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxCachedFuturePositionAge).def(0.0f);
  IG_F(pathfindShapeRadius);
  IG_F(attackSlotCount).def(uint32_t{12});
  IG_F(maxAttackSlotRadiusM).def(2.3f);
  IG_F(maxAttackSlotOccupants).def(uint32_t{12});
}

float qenAIConfig::getPathfindShapeRadius(qenEnums::ACTOR_TYPE type) const {
  if (type < 0 || type >= qenEnums::ACTOR_TYPE_MAX) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "actor type %d out of range in getPathfindShapeRadius",
                static_cast<int>(type));
    return 0.0f;
  }
  return _pathfindShapeRadius[type];
}

}  // namespace Zez::Qen
