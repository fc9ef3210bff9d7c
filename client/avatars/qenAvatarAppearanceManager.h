#pragma once
// Avatar appearances.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAvatarAppearanceManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenAvatarAppearanceManager, qenMsgInfoManager)

 public:
  // The registered instance, or null: set while the manager is subscribed.
  static qenAvatarAppearanceManager* sm_manager;
  void registerToInsight() override;
  void unRegisterFromInsight() override;
};

}  // namespace Zez::Qen
