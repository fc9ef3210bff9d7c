#pragma once
// Running a server program as a system service. This platform has no service control manager:
// the options are parsed as usual, but installing and removing report that they are not
// supported, and a "service" runs in the foreground, stopped by SIGTERM or SIGINT.
#include <cstdint>

namespace Zez::Qen {

using ServiceEntryPoint = void (*)(uint32_t argc, char** argv);

class ServiceManager {
 public:
  // 0 run normally; 1 installed or removed (exit); 2 usage printed or conflicting options;
  // anything else the system error of a failed installation or removal.
  static int serviceMaintenance(int argc, char** argv, const char* serviceName, const char* displayName);
  static void printUsage();

  // Runs `entryPoint` as the service and returns 0 once it has returned.
  static int configureService(ServiceEntryPoint entryPoint, const char* serviceName);
  // Called first inside the entry point; true when the program may go on.
  static bool initService();
  static bool isServiceRunning();
  static bool isUsingService();
  static void endService(int exitCode);

  // The code installation and removal answer with here (Windows' "not supported").
  static constexpr int kErrorNotSupported = 50;

 protected:
  static int installService(const char* serviceName, const char* displayName, const char* userName,
                            const char* password);
  static int uninstallService(const char* serviceName);
};

}  // namespace Zez::Qen
