#pragma once
// Engine reports: numbered types of message, passed to one replaceable handler function.
//
// Types: 0 error, 1 severe error, 2 warning, 3 assert, 4 notice, 5 info, 6 debug, 7 direct
// (text meant for the default handler only; a replacement handler passes it straight on).

namespace Zez {
inline namespace Core {

enum igReportType : int {
  kReportError = 0,
  kReportSevereError = 1,
  kReportWarning = 2,
  kReportAssert = 3,
  kReportNotice = 4,
  kReportInfo = 5,
  kReportDebug = 6,
  kReportDirect = 7,
};

class igReportHandler {
 public:
  // Returns the handler's answer, which igReport hands back to the reporter.
  using Fn = int (*)(int type, const char* text);

  // nullptr restores the default handler. Returns the handler that was installed.
  static Fn setReportHandlerFunction(Fn fn);
  static Fn getReportHandlerFunction();
  // Writes "<type name>: text" and a line end to the engine's standard error; answers 0.
  static Fn getDefaultHandler();
};

// Formats the text and passes it to the current handler; returns its answer.
int igReport(int type, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace Core
}  // namespace Zez
