#pragma once
// The UI manager: its renderer, its configuration and the two roots layouts load under.
#include <string>
#include <vector>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenMsgInfoManager.h"
#include "RenderKit/render/qenRenderer.h"

namespace Zez::Qen {

class qenUIRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenUIRenderer, qenRenderer)
};

class qenUIConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenUIConfig, qenCommandLine)

 public:
  IG_FIELD(bool, sdc);                     // debug and game-master commands and metrics
  IG_FIELD(int32_t, quitShutdownTimeout);  // seconds of the client's quit timer
  IG_FIELD(int32_t, logoutTimerTopMargin);
  IG_GETSET(sdc, Sdc)
};

class qenUIObjectManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenUIObjectManager, qenMsgInfoManager)

 public:
  IG_FIELD(igSmartPointer<qenUIRenderer>, renderer);
  IG_FIELD(igSmartPointer<qenUIConfig>, config);
  IG_FIELD(igSmartPointer<igObject>, gameRoot);
  IG_FIELD(igSmartPointer<igObject>, pregameRoot);

  // The registered instance, or null: set while the manager is subscribed.
  static qenUIObjectManager* s_pInstance;

  qenUIRenderer* getRenderer() const { return _renderer.get(); }
  qenUIConfig* getConfig() const { return _config.get(); }
  igObject* getGameRoot() const { return _gameRoot.get(); }
  igObject* getPregameRoot() const { return _pregameRoot.get(); }
  // Loads every layout file of the folder under the root. Layouts are not read yet: the
  // folder is only recorded.
  void loadAllFromDirectory(const char* folder, igObject* root);
  const std::vector<std::string>& getLoadedFolders() const { return m_loadedFolders; }

  void registerToInsight() override;
  void unRegisterFromInsight() override;

 private:
  std::vector<std::string> m_loadedFolders;
};

}  // namespace Zez::Qen
