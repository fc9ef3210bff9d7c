#include "client/presentation/qenOceanManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenOceanManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenOceanManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(visible).def(true);
  IG_F(useWaves).def(true);
}

qenOceanManager* qenOceanManager::sm_manager = nullptr;

void qenOceanManager::registerToInsight() {
  Base::registerToInsight();
  sm_manager = this;
}

void qenOceanManager::unRegisterFromInsight() {
  if (sm_manager == this) sm_manager = nullptr;
  Base::unRegisterFromInsight();
}

}  // namespace Zez::Qen
