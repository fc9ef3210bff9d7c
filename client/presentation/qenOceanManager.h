#pragma once
// The sea surface, its settings record and the message that shows or hides it.
#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Wave, bump, ramp and blur settings (ini section "OceanManager"); its fields come with the
// ocean itself.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenOceanManagerConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenOceanManagerConfig, qenCommandLine)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMsgShowOcean : public qenMessage {
  IG_DECLARE_CLASS(qenMsgShowOcean, qenMessage)

 public:
  IG_FIELD(bool, show);
  // The settings to show the sea with, or null to keep the current ones.
  IG_FIELD(igSmartPointer<qenOceanManagerConfig>, config);
  IG_GETSET(show, Show)
  IG_GETSET(config, Config)

  // Builds the message and delivers it to every receiver before returning.
  static void send(bool show, qenOceanManagerConfig* config);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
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
