#include "CombatTestSupport.h"

#include "GameModel/ships/weapons/qenBoardingInfo.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {
IG_IMPLEMENT_CLASS(qenTestPoolHandler, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPoolHandler)
IG_IMPLEMENT_CLASS(qenGroupTestView, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenGroupTestView)
IG_IMPLEMENT_CLASS(qenTestUpdateListener, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestUpdateListener)

void qenTestUpdateListener::update(qenSharedObject* object) {
  if (const auto* info = qenBoardingInfo::dynamicCast(object))
    seen.push_back({info->getWaves(), info->getTotalWaves(), info->getBoarderCount()});
}
}  // namespace Zez::Qen
