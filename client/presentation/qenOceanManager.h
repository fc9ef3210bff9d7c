#pragma once
// The sea surface.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

class qenOceanManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenOceanManager, qenMsgInfoManager)

 public:
  IG_FIELD(bool, visible);
  IG_FIELD(bool, useWaves);
  IG_GETSET(useWaves, UseWaves)
  // The registered instance, or null: set while the manager is subscribed.
  static qenOceanManager* sm_manager;
  void registerToInsight() override;
  void unRegisterFromInsight() override;
};

}  // namespace Zez::Qen
