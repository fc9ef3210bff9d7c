#include "client/presentation/qenSoundManager.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSoundManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenSoundManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(enableUpdates).def(true);
}

qenSoundManager* qenSoundManager::sm_instance = nullptr;

}  // namespace Zez::Qen
