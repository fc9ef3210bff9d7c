#pragma once
// The client information manager: the client's configuration, its command line and login
// mode, and the client-wide state flags.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// The client's configuration, read from the section "ClientConfig" at start-up.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClientConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenClientConfig, qenCommandLine)

 public:
  static constexpr int32_t kDefaultMaxFrameRate = 50;
  IG_FIELD(int32_t, maxFrameRate);
  IG_GETSET(maxFrameRate, MaxFrameRate)
};

enum GameState : int32_t {
  GAME_STATE_INIT = 0,
  GAME_STATE_PREGAME = 1,
  GAME_STATE_GAME = 2,
  GAME_STATE_SHUTDOWN = 3,
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClientInfoManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenClientInfoManager, qenMsgInfoManager)

 public:
  IG_FIELD(igSmartPointer<qenClientConfig>, config);
  IG_FIELD(igSmartPointer<qenClientCommandLine>, commandLine);
  IG_FIELD(bool, pendingLogout);
  IG_FIELD(float, rpcResponseTime);
  IG_FIELD(int32_t, gameState);

  // The registered instance, or null: set while the manager is subscribed.
  static qenClientInfoManager* sm_manager;

  qenClientConfig* getConfig() const { return _config.get(); }
  qenClientCommandLine* getCommandLine() const { return _commandLine.get(); }
  void setCommandLine(qenClientCommandLine* commandLine) { _commandLine = commandLine; }
  // The login mode of the command line; -1 without one.
  int32_t getLoginMode() const;
  // "LOGIN_MODE_INTERNAL" 0, "LOGIN_MODE_AUTH_SERVER" 1, "LOGIN_MODE_MARQUEE" 2, in any case;
  // no text or any other text -1.
  static int32_t translateLoginMode(const char* text);
  // Writes the process's memory figures to the log (channel Memory, info).
  void displayMemoryStats(bool detailed);

  void registerToInsight() override;
  void unRegisterFromInsight() override;
  void startup(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) override;
};

// How often the system-memory test answered full and not full.
extern int32_t g_systemMem_full;
extern int32_t g_systemMem_notFull;

// Queued message boxes of the client.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMessageBoxHandler {
 public:
  // Hides every queued message box and empties the queue.
  static void hideAllPopups();
  static int32_t getQueuedCount();
  static void queuePopup(const char* cancelId);
};

}  // namespace Zez::Qen
