#include "platform/engine/system/igReport.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/engine/system/igOutput.h"
#include "platform/os/Crt.h"

namespace Zez {
inline namespace Core {

namespace report {

const char* typeName(int type) {
  switch (type) {
    case kReportError:
      return "Error";
    case kReportSevereError:
      return "Severe error";
    case kReportWarning:
      return "Warning";
    case kReportAssert:
      return "Assert";
    case kReportNotice:
      return "Notice";
    case kReportInfo:
      return "Info";
    case kReportDebug:
      return "Debug";
    default:
      return "Report";
  }
}

int defaultHandler(int type, const char* text) {
  std::string line;
  if (type != kReportDirect) {
    line = typeName(type);
    line += ": ";
  }
  line += text ? text : "";
  if (line.empty() || line.back() != '\n') line += '\n';
  igOutput::writeStandardError(line.c_str());
  return 0;
}

std::atomic<igReportHandler::Fn> g_handler{&defaultHandler};

}  // namespace report

igReportHandler::Fn igReportHandler::setReportHandlerFunction(Fn fn) {
  return report::g_handler.exchange(fn ? fn : &report::defaultHandler);
}

igReportHandler::Fn igReportHandler::getReportHandlerFunction() { return report::g_handler.load(); }

igReportHandler::Fn igReportHandler::getDefaultHandler() { return &report::defaultHandler; }

int igReport(int type, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = qplat::vformatString(format, args);
  va_end(args);
  return report::g_handler.load()(type, text.c_str());
}

}  // namespace Core
}  // namespace Zez
