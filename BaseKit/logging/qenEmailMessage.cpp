#include "BaseKit/logging/qenEmailMessage.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Process.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEmailConfig, BaseKit, IG_CONCRETE)
void qenEmailConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(enabled).def(false);
  IG_F(timeout).def(5000);
  IG_F(program).def("");
}

IG_IMPLEMENT_CLASS(qenEmailManager, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenEmailManager)

IG_IMPLEMENT_CLASS(qenEmailMessage, BaseKit, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenEmailMessage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(toList).construct();
  IG_F(ccList).construct();
  IG_F(bccList).construct();
  IG_F(from);
  IG_F(fromName);
  IG_F(subject);
  IG_F(body);
}

// ---------------------------------------------------------------------------------------------

igSmartPointer<qenEmailConfig>& qenEmailManager::current() {
  static igSmartPointer<qenEmailConfig> config;
  return config;
}

void qenEmailManager::startup(igRegistry* registry) {
  igSmartPointer<qenEmailConfig> config = qenEmailConfig::_instantiateRef();
  config->readFromRegistry(registry, "Email", false, true);
  current() = config;
}

void qenEmailManager::shutdown() { current() = nullptr; }

igSmartPointer<qenEmailConfig> qenEmailManager::getConfig() { return current(); }

// ---------------------------------------------------------------------------------------------

igSmartPointer<qenEmailMessage> qenEmailMessage::createEmail(const char* to, const char* from, const char* fromName,
                                                             const char* subject, const char* body) {
  igSmartPointer<qenEmailMessage> message = qenEmailMessage::_instantiateRef();
  message->addToAddress(to);
  message->_from = from;
  message->_fromName = fromName;
  message->_subject = subject;
  message->_body = body;
  return message;
}

igSmartPointer<qenEmailMessage> qenEmailMessage::createEmail(const char* to, const char* from, const char* subject,
                                                             const char* body) {
  return createEmail(to, from, nullptr, subject, body);
}

namespace emailMessage {

void addAddress(igStringRefList* list, const char* address) {
  if (list != nullptr && address != nullptr && address[0] != '\0') list->append(address);
}

// A value inside double quotes whose own quotes cannot end it.
void appendQuoted(std::string& out, const char* option, std::string_view value) {
  out += option;
  out += " \"";
  for (char c : value) {
    if (c == '"') out += '\\';
    out += c;
  }
  out += '"';
}

template <class Fn>
void forEachOption(const qenEmailMessage& m, const std::string& body, Fn&& emit) {
  const auto each = [&](const igStringRefList* list, const char* option) {
    for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i) {
      const char* address = list->get(i);
      if (address != nullptr && address[0] != '\0') emit(option, std::string_view(address));
    }
  };
  each(m._toList, "-To");
  each(m._ccList, "-CC");
  each(m._bccList, "-BCC");
  if (!m._from.isEmpty()) emit("-From", m._from.view());
  if (!m._fromName.isEmpty()) emit("-FromName", m._fromName.view());
  emit("-Subject", m._subject.view());
  if (!body.empty()) emit("-Body", std::string_view(body));
}

}  // namespace emailMessage

void qenEmailMessage::addToAddress(const char* address) { emailMessage::addAddress(_toList, address); }
void qenEmailMessage::addCCAddress(const char* address) { emailMessage::addAddress(_ccList, address); }
void qenEmailMessage::addBCCAddress(const char* address) { emailMessage::addAddress(_bccList, address); }

std::string qenEmailMessage::bodyArgument() const {
  const qenString cut(_body.c_str());  // holds at most 1024 bytes, cut at a whole character
  std::string body;
  for (const char* p = cut.get(); *p != '\0'; ++p) {
    if (*p == '\n') {
      body += "\\n";
    } else {
      body += *p;
    }
  }
  return body;
}

std::vector<std::string> qenEmailMessage::buildArguments() const {
  std::vector<std::string> args;
  emailMessage::forEachOption(*this, bodyArgument(), [&](const char* option, std::string_view value) {
    args.emplace_back(option);
    args.emplace_back(value);
  });
  return args;
}

igStringRef qenEmailMessage::buildCommandLine() const {
  std::string text = "sendmail.exe ";
  // Every argument but the body ends with a space; the body, when present, comes last.
  emailMessage::forEachOption(*this, bodyArgument(), [&](const char* option, std::string_view value) {
    emailMessage::appendQuoted(text, option, value);
    if (std::string_view(option) != "-Body") text += ' ';
  });
  return igStringRef(text.c_str());
}

bool qenEmailMessage::send() {
  igSmartPointer<qenEmailConfig> config = qenEmailManager::getConfig();
  if (config == nullptr || !config->getEnabled()) return false;
  if (_toList == nullptr || _toList->getCount() == 0 || _subject.isEmpty()) return false;

  const igStringRef commandLine = buildCommandLine();
  NETBASE_LOG(LogSevDetail, Log::Email, "Sending email using SendMail.exe. Command line is:\n%s", commandLine.c_str());

  std::string error = "Unknown Error";
  bool sent = false;
  const std::string program = config->_program.isEmpty() ? "" : config->getProgram();
  if (program.empty() || program[0] != '/') {
    // Only an absolute path is started: a bare name would be looked up on the search path.
    error = "Process Creation";
  } else {
    std::vector<std::string> argv{program};
    for (std::string& arg : buildArguments()) argv.push_back(std::move(arg));
    // A time-out of 0 still gives the program a moment to end; a negative one waits for it.
    const int32_t timeout = config->getTimeout();
    const uint32_t waitMs = timeout < 0 ? 0u : (timeout == 0 ? 1u : static_cast<uint32_t>(timeout));
    const int code = qplat::spawnWithOutput(
        argv, std::string(), [](std::string_view) {}, waitMs);
    if (code == -1) {
      error = "Process Creation";
    } else if (code == qplat::kSpawnTimedOut) {
      error = "Process Timeout";
    } else {
      char text[32];
      std::snprintf(text, sizeof(text), "Sendmail Code %d", code);
      error = text;
      sent = code == 0;
    }
  }

  if (!sent) {
    const char* to = _toList->getCount() > 0 ? _toList->get(0) : "";
    NETBASE_LOG(LogSevError, Log::Email,
                "Could not send qenEmailMessage using sendmail.exe! Error: %s\n Message information: "
                "To \"%s\" From \"%s\" FromName \"%s\" Subject \"%s\" Body \"%s\"",
                error.c_str(), to ? to : "", _from.isNull() ? "" : _from.c_str(),
                _fromName.isEmpty() ? "N/A" : _fromName.c_str(), _subject.c_str(),
                _body.isEmpty() ? "N/A" : _body.c_str());
  }
  return sent;
}

}  // namespace Zez::Qen
