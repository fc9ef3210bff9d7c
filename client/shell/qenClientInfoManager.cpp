#include "client/shell/qenClientInfoManager.h"

#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

int32_t g_systemMem_full = 0;
int32_t g_systemMem_notFull = 0;

IG_IMPLEMENT_CLASS(qenClientConfig, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenClientConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxFrameRate).def(kDefaultMaxFrameRate);
}

IG_IMPLEMENT_CLASS(qenClientInfoManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenClientInfoManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct();
  IG_F(commandLine);
  IG_F(pendingLogout).def(false);
  IG_F(rpcResponseTime).def(0.0f);
  IG_F(gameState).def(GAME_STATE_INIT);
}

qenClientInfoManager* qenClientInfoManager::sm_manager = nullptr;

int32_t qenClientInfoManager::getLoginMode() const {
  return _commandLine ? translateLoginMode(_commandLine->getLoginMode()) : -1;
}

int32_t qenClientInfoManager::translateLoginMode(const char* text) {
  if (!text) return -1;
  static const char* const kModes[] = {"LOGIN_MODE_INTERNAL", "LOGIN_MODE_AUTH_SERVER", "LOGIN_MODE_MARQUEE"};
  for (int32_t i = 0; i < 3; ++i)
    if (strcasecmp(text, kModes[i]) == 0) return i;
  return -1;
}

void qenClientInfoManager::displayMemoryStats(bool /*detailed*/) {
  long pages = 0;
  long resident = 0;
  if (FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) pages = resident = 0;
    std::fclose(file);
  }
  NETBASE_LOG(LogSevInfo, Log::Memory, "Memory: virtual %ld pages, resident %ld pages", pages, resident);
}

void qenClientInfoManager::registerToInsight() {
  Base::registerToInsight();
  sm_manager = this;
}

void qenClientInfoManager::unRegisterFromInsight() {
  if (sm_manager == this) sm_manager = nullptr;
  Base::unRegisterFromInsight();
}

void qenClientInfoManager::startup(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) {
  Base::startup(registry, commandLine, gameMode);
  if (commandLine) _commandLine = commandLine;
  if (registry && _config) _config->readFromRegistry(registry, "ClientConfig", false, true);
}

namespace clientInfoManager {
std::vector<std::string> g_clientQueuedPopups;
}  // namespace clientInfoManager

void qenMessageBoxHandler::hideAllPopups() { clientInfoManager::g_clientQueuedPopups.clear(); }
int32_t qenMessageBoxHandler::getQueuedCount() {
  return static_cast<int32_t>(clientInfoManager::g_clientQueuedPopups.size());
}
void qenMessageBoxHandler::queuePopup(const char* cancelId) {
  clientInfoManager::g_clientQueuedPopups.emplace_back(cancelId ? cancelId : "");
}

}  // namespace Zez::Qen
