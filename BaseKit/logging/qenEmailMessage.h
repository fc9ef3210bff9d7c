#pragma once
// Notification mail, handed to an outside mail program that is started once per message with
// the addresses, subject and body as arguments and waited for.
#include <string>
#include <vector>

#include "BaseKit/config/qenCommandLine.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// Read from the ini section "Email". The mail program is named by an absolute path so that no
// search path decides which program receives the message.
class qenEmailConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenEmailConfig, qenCommandLine)

 public:
  IG_FIELD(bool, enabled);
  IG_FIELD(int32_t, timeout);
  IG_FIELD(igStringRef, program);

  IG_GETSET(enabled, Enabled)
  IG_GETSET(timeout, Timeout)
  IG_GETSET(program, Program)
};

class qenEmailManager : public igObject {
  IG_DECLARE_CLASS(qenEmailManager, igObject)

 public:
  // A new configuration from the section "Email" (defaults when the section is missing).
  static void startup(igRegistry* registry);
  static void shutdown();
  static igSmartPointer<qenEmailConfig> getConfig();

 private:
  static igSmartPointer<qenEmailConfig>& current();
};

class qenEmailMessage : public igObject {
  IG_DECLARE_CLASS(qenEmailMessage, igObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, toList);
  IG_FIELD(igSmartPointer<igStringRefList>, ccList);
  IG_FIELD(igSmartPointer<igStringRefList>, bccList);
  IG_FIELD(igStringRef, from);
  IG_FIELD(igStringRef, fromName);
  IG_FIELD(igStringRef, subject);
  IG_FIELD(igStringRef, body);

  static igSmartPointer<qenEmailMessage> createEmail(const char* to, const char* from, const char* fromName,
                                                     const char* subject, const char* body);
  static igSmartPointer<qenEmailMessage> createEmail(const char* to, const char* from, const char* subject,
                                                     const char* body);

  // Null or empty addresses are ignored.
  void addToAddress(const char* address);
  void addCCAddress(const char* address);
  void addBCCAddress(const char* address);

  // True only when the mail program ran and ended with exit code 0. Blocks for up to the
  // configured time-out.
  bool send();

  // The arguments after the program, in the order the mail program expects them.
  std::vector<std::string> buildArguments() const;

 protected:
  // The command as one readable text (for the log); values are quoted with inner quotes
  // escaped.
  igStringRef buildCommandLine() const;
  // The body as passed: its first 1024 bytes, line feeds written as backslash and n.
  std::string bodyArgument() const;
};

}  // namespace Zez::Qen
