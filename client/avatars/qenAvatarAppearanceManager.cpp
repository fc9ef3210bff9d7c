#include "client/avatars/qenAvatarAppearanceManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarAppearanceManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenAvatarAppearanceManager)

qenAvatarAppearanceManager* qenAvatarAppearanceManager::sm_manager = nullptr;

void qenAvatarAppearanceManager::registerToInsight() {
  Base::registerToInsight();
  sm_manager = this;
}

void qenAvatarAppearanceManager::unRegisterFromInsight() {
  if (sm_manager == this) sm_manager = nullptr;
  Base::unRegisterFromInsight();
}

}  // namespace Zez::Qen
