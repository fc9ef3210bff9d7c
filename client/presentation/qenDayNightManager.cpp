#include "client/presentation/qenDayNightManager.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDayNightManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenDayNightManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(skyVisible).def(true);
}

qenDayNightManager* qenDayNightManager::sm_manager = nullptr;

void qenDayNightManager::registerToInsight() {
  Base::registerToInsight();
  sm_manager = this;
}

void qenDayNightManager::unRegisterFromInsight() {
  if (sm_manager == this) sm_manager = nullptr;
  Base::unRegisterFromInsight();
}

}  // namespace Zez::Qen
