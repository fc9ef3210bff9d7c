#pragma once
// Time of day and the sky.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenDayNightManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenDayNightManager, qenMsgInfoManager)

 public:
  IG_FIELD(bool, skyVisible);
  // The registered instance, or null: set while the manager is subscribed.
  static qenDayNightManager* sm_manager;
  void registerToInsight() override;
  void unRegisterFromInsight() override;
};

}  // namespace Zez::Qen
