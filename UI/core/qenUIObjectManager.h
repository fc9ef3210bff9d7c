#pragma once
// The UI manager: its renderer, its configuration and the two roots layouts load under.
#include <string>
#include <vector>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenMsgInfoManager.h"
#include "RenderKit/render/qenRenderer.h"
#include "UI/commands/qenCommandLineBinding.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenUIRenderer, qenRenderer)

 public:
  // Nothing is drawn by this renderer yet.
  void initializeDrawing() override {}
  void terminateDrawing() override {}
  void traverse() override {}
  void draw() override {}
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenUIConfig, qenCommandLine)

 public:
  IG_FIELD(bool, sdc);                     // debug and game-master commands and metrics
  IG_FIELD(int32_t, quitShutdownTimeout);  // seconds of the client's quit timer
  IG_FIELD(int32_t, logoutTimerTopMargin);
  IG_GETSET(sdc, Sdc)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIObjectManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenUIObjectManager, qenMsgInfoManager)

 public:
  IG_FIELD(igSmartPointer<qenUIRenderer>, renderer);
  IG_FIELD(igSmartPointer<qenUIConfig>, config);
  IG_FIELD(igSmartPointer<igObject>, gameRoot);
  IG_FIELD(igSmartPointer<igObject>, pregameRoot);
  IG_FIELD(igSmartPointer<qenCommandLineBindingList>, commandList);  // sorted by word
  IG_FIELD(igSmartPointer<igStringRefList>, commandCategoryList);    // sorted, distinct
  IG_FIELD(bool, sdg);                                               // game-master commands are found while set
  IG_GETSET(sdg, Sdg)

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

  // Console commands, bound on the registered manager. createCommandBinding makes one
  // instance of the class and binds it; a class that is no command, or a command without a
  // word, is not bound. appendCommandBinding refuses debug and game-master commands while the
  // configuration's _sdc is off. Both answer whether the command was bound.
  static bool createCommandBinding(igMetaObject* meta);
  static bool appendCommandBinding(qenCommandLineBinding* binding);
  // The command of that word (any case); a game-master command only while _sdg is set.
  qenCommandLineBinding* findCommandBinding(const char* word) const;
  int32_t getCommandBindingCount() const { return _commandList->getCount(); }
  qenCommandLineBinding* getCommandBinding(int32_t index) const { return _commandList->get(index); }
  igStringRefList* getCommandCategoryList() const { return _commandCategoryList.get(); }

  void registerToInsight() override;
  void unRegisterFromInsight() override;

 private:
  std::vector<std::string> m_loadedFolders;
};

}  // namespace Zez::Qen
