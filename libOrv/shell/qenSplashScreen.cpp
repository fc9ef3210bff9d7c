#include "libOrv/shell/qenSplashScreen.h"

#include <string>

#include "BaseKit/frame/qenMessages.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSplashScreen, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSplashScreen)

void qenSplashScreen::init() { _shown = true; }

void qenSplashScreen::cleanup() {
  igSmartPointer<qenMsgSplashOver> message = qenMsgSplashOver::_instantiateRef();
  qenSendMessage(message);
  _shown = false;
}

namespace splashScreen {
std::string g_orvLastDumpPath;
uint64_t g_orvLastCrashTime = 0;
int32_t g_orvCrashDumpCount = 0;
}  // namespace splashScreen

void qenWSendCrashDump::initialize(igRegistry* /*registry*/, const char* dumpPath, uint64_t crashTime) {
  splashScreen::g_orvLastDumpPath = dumpPath ? dumpPath : "";
  splashScreen::g_orvLastCrashTime = crashTime;
  ++splashScreen::g_orvCrashDumpCount;
}

const char* qenWSendCrashDump::getLastDumpPath() { return splashScreen::g_orvLastDumpPath.c_str(); }
uint64_t qenWSendCrashDump::getLastCrashTime() { return splashScreen::g_orvLastCrashTime; }
int32_t qenWSendCrashDump::getInitializeCount() { return splashScreen::g_orvCrashDumpCount; }

void qenWSendCrashDump::resetForTests() {
  splashScreen::g_orvLastDumpPath.clear();
  splashScreen::g_orvLastCrashTime = 0;
  splashScreen::g_orvCrashDumpCount = 0;
}

}  // namespace Zez::Qen
