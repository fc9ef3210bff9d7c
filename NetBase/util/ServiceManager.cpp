#include "NetBase/util/ServiceManager.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/os/Crt.h"
#include "platform/os/MessageBox.h"

namespace Zez::Qen {

namespace serviceManager {

constexpr uint32_t kIconInformation = 0x40;
constexpr uint32_t kIconError = qplat::kMB_ICONERROR;

enum ServiceState : int { kStopped = 1, kStartPending = 2, kRunning = 4 };

bool s_usingService = false;
std::string s_serviceName;
volatile std::sig_atomic_t s_state = kStopped;
int s_exitCode = 0;

struct sigaction s_previousTerm {};
struct sigaction s_previousInt {};
bool s_handlersInstalled = false;

// A stop or shutdown request (SIGTERM, SIGINT) only marks the service stopped; the program's
// main loop notices through isServiceRunning and ends by itself.
void onStopRequest(int) { s_state = kStopped; }

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = onStopRequest;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &s_previousTerm);
  sigaction(SIGINT, &action, &s_previousInt);
  s_handlersInstalled = true;
}

void restoreHandlers() {
  if (!s_handlersInstalled) return;
  sigaction(SIGTERM, &s_previousTerm, nullptr);
  sigaction(SIGINT, &s_previousInt, nullptr);
  s_handlersInstalled = false;
}

const char kNotSupported[] = "Service entries are not supported on this platform.";

}  // namespace serviceManager

int ServiceManager::serviceMaintenance(int argc, char** argv, const char* serviceName, const char* displayName) {
  if (argc < 2 || !argv) return 0;
  bool install = false, remove = false;
  std::string userName, password;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!arg) continue;
    if (qplat::_stricmp(arg, "-?") == 0) {
      printUsage();
      return 2;
    }
    if (qplat::_stricmp(arg, "-install") == 0) {
      install = true;
    } else if (qplat::_stricmp(arg, "-remove") == 0) {
      remove = true;
    } else if (qplat::_stricmp(arg, "-username") == 0) {
      if (i + 1 < argc && argv[i + 1])
        userName = argv[++i];
      else
        qplat::showMessageBox("No username was specified", "Error", serviceManager::kIconInformation);
    } else if (qplat::_stricmp(arg, "-password") == 0) {
      if (i + 1 < argc && argv[i + 1])
        password = argv[++i];
      else
        qplat::showMessageBox("No password was specified", "Error", serviceManager::kIconInformation);
    }
  }
  if (!install && !remove) return 0;
  if (install && remove) {
    qplat::showMessageBox("-install and -remove were both specified.  Please specify only one.", "Error",
                          serviceManager::kIconInformation);
    return 2;
  }
  const int result = remove ? uninstallService(serviceName)
                            : installService(serviceName, displayName, userName.c_str(), password.c_str());
  return result != 0 ? result : 1;
}

void ServiceManager::printUsage() {
  std::printf("\nService Manager Options:\n\n");
  std::printf(" -remove    Remove this program's service entry\n\n");
  std::printf(" -install   Install this program as a service\n");
  std::printf("    -username <name>      The account that this service will run as\n");
  std::printf("       If no username is specified, the service will run as LocalSystem\n");
  std::printf("    -password <password>  The password for the given account\n\n");
  std::printf("If no options are specified, the program will run normally\n");
}

int ServiceManager::installService(const char*, const char*, const char*, const char*) {
  qplat::showMessageBox(serviceManager::kNotSupported, "Error", serviceManager::kIconError);
  return kErrorNotSupported;
}

int ServiceManager::uninstallService(const char*) {
  qplat::showMessageBox(serviceManager::kNotSupported, "Error", serviceManager::kIconError);
  return kErrorNotSupported;
}

int ServiceManager::configureService(ServiceEntryPoint entryPoint, const char* serviceName) {
  if (!entryPoint) return 0;
  serviceManager::s_serviceName = serviceName ? std::string(serviceName).substr(0, 255) : std::string();
  serviceManager::s_usingService = true;
  char* args[] = {serviceManager::s_serviceName.data(), nullptr};
  entryPoint(1, args);
  return 0;
}

bool ServiceManager::initService() {
  if (!serviceManager::s_usingService) return true;
  serviceManager::s_state = serviceManager::kStartPending;
  serviceManager::installStopHandlers();
  serviceManager::s_state = serviceManager::kRunning;
  return true;
}

bool ServiceManager::isServiceRunning() { return serviceManager::s_state == serviceManager::kRunning; }

bool ServiceManager::isUsingService() { return serviceManager::s_usingService; }

void ServiceManager::endService(int exitCode) {
  if (!serviceManager::s_usingService) return;
  serviceManager::s_exitCode = exitCode;
  serviceManager::s_state = serviceManager::kStopped;
  serviceManager::restoreHandlers();
}

}  // namespace Zez::Qen
