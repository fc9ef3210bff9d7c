#include "libOrv/shell/qenSplashScreen.h"

#include <string>

#include "BaseKit/frame/qenMessages.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSplashScreen, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSplashScreen)

void qenSplashScreen::init() { m_shown = true; }

void qenSplashScreen::cleanup() {
  igSmartPointer<qenMsgSplashOver> message = qenMsgSplashOver::_instantiateRef();
  qenSendMessage(message);
  m_shown = false;
}

namespace {
std::string g_orvLastDumpPath;
uint64_t g_orvLastCrashTime = 0;
int32_t g_orvCrashDumpCount = 0;
}  // namespace

void qenWSendCrashDump::initialize(igRegistry* /*registry*/, const char* dumpPath,
                                   uint64_t crashTime) {
  g_orvLastDumpPath = dumpPath ? dumpPath : "";
  g_orvLastCrashTime = crashTime;
  ++g_orvCrashDumpCount;
}

const char* qenWSendCrashDump::getLastDumpPath() { return g_orvLastDumpPath.c_str(); }
uint64_t qenWSendCrashDump::getLastCrashTime() { return g_orvLastCrashTime; }
int32_t qenWSendCrashDump::getInitializeCount() { return g_orvCrashDumpCount; }

void qenWSendCrashDump::resetForTests() {
  g_orvLastDumpPath.clear();
  g_orvLastCrashTime = 0;
  g_orvCrashDumpCount = 0;
}

}  // namespace Zez::Qen
