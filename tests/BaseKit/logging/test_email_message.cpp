#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BaseKit/logging/qenEmailMessage.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

// Lets the tests read the command text a message logs.
class qenTestEmailMessage : public qenEmailMessage {
  IG_DECLARE_CLASS(qenTestEmailMessage, qenEmailMessage)
 public:
  using qenEmailMessage::buildCommandLine;
};
IG_IMPLEMENT_CLASS(qenTestEmailMessage, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEmailMessage)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace emailMessageTest {

igSmartPointer<qenTestEmailMessage> newMailMessage(const char* to, const char* subject, const char* body) {
  igSmartPointer<qenTestEmailMessage> m = qenTestEmailMessage::_instantiateRef();
  m->addToAddress(to);
  m->_subject = subject;
  m->_body = body;
  return m;
}

// A stand-in mail program: writes each argument on its own line and exits with `code`.
std::string writeMailProgram(const TempDir& dir, int code, const char* extra = "") {
  static int serial = 0;
  const std::string path = dir.write("mailer" + std::to_string(++serial) + ".sh",
                                     "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + dir.file("args.txt") + "\"\n" + extra +
                                         "exit " + std::to_string(code) + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

std::vector<std::string> mailArgumentLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Installs a configuration for one test and removes it afterwards.
struct EmailConfigScope {
  explicit EmailConfigScope(const std::string& program, int32_t timeout = 5000, bool enabled = true) {
    qenEmailManager::startup(nullptr);
    config = qenEmailManager::getConfig();
    config->setEnabled(enabled);
    config->setTimeout(timeout);
    config->setProgram(program.c_str());
  }
  ~EmailConfigScope() { qenEmailManager::shutdown(); }
  igSmartPointer<qenEmailConfig> config;
};

TEST(EmailMessage, CommandLineQuotesEveryArgumentInTheMailProgramsOrder) {
  struct Case {
    const char* name;
    igSmartPointer<qenTestEmailMessage> message;
    const char* expected;
  };
  auto twoTo = newMailMessage("a@x", "Hi", nullptr);
  twoTo->addToAddress("b@x");
  twoTo->addCCAddress("c@x");
  twoTo->addBCCAddress("");
  igSmartPointer<qenTestEmailMessage> full = qenTestEmailMessage::_instantiateRef();
  full->addToAddress("a@x");
  full->addBCCAddress("d@x");
  full->_from = "me@x";
  full->_fromName = "Port \"Royal\"";
  full->_subject = "Say \"hi\"";
  full->_body = "one\ntwo";
  const Case cases[] = {
      {"two To, one CC, no From, name or body", twoTo,
       "sendmail.exe -To \"a@x\" -To \"b@x\" -CC \"c@x\" -Subject \"Hi\" "},
      {"every option, quotes escaped, body last with its line feed written as \\n", full,
       "sendmail.exe -To \"a@x\" -BCC \"d@x\" -From \"me@x\" -FromName \"Port \\\"Royal\\\"\" "
       "-Subject \"Say \\\"hi\\\"\" -Body \"one\\ntwo\""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.message->buildCommandLine().c_str(), c.expected) << c.name;
  }
}

TEST(EmailMessage, ArgumentsAreSeparateValuesWithTheBodyCutTo1024Bytes) {
  auto m = newMailMessage("a@x", "S", nullptr);
  m->_body = (std::string(1020, 'b') + "\nxyz\nmore").c_str();
  const std::vector<std::string> args = m->buildArguments();
  ASSERT_EQ(args.size(), 6u);
  EXPECT_EQ(args[0], "-To");
  EXPECT_EQ(args[4], "-Body");
  // 1024 bytes of body, the line feed counted as one byte before it becomes backslash and n.
  EXPECT_EQ(args[5], std::string(1020, 'b') + "\\nxyz");
}

TEST(EmailMessage, CreateEmailStoresTheTextsAndSkipsAnEmptyRecipient) {
  auto m = qenEmailMessage::createEmail("to@x", "from@x", "Name", "Subj", "Body");
  ASSERT_EQ(m->_toList->getCount(), 1);
  EXPECT_STREQ(m->_toList->get(0), "to@x");
  EXPECT_STREQ(m->_fromName.c_str(), "Name");
  auto noName = qenEmailMessage::createEmail("", "from@x", "Subj", nullptr);
  EXPECT_EQ(noName->_toList->getCount(), 0);
  EXPECT_TRUE(noName->_fromName.isNull());
  EXPECT_TRUE(noName->_body.isNull());
}

TEST(EmailMessage, SendRefusesSilentlyWithoutConfigurationRecipientOrSubject) {
  LogCapture capture;
  TempDir dir;
  const std::string program = writeMailProgram(dir, 0);
  auto good = newMailMessage("a@x", "S", "B");
  EXPECT_FALSE(good->send()) << "no configuration";
  {
    EmailConfigScope scope(program, 5000, /*enabled=*/false);
    EXPECT_FALSE(good->send()) << "disabled";
  }
  EmailConfigScope scope(program);
  EXPECT_FALSE(newMailMessage("", "S", "B")->send()) << "only recipient empty";
  EXPECT_FALSE(newMailMessage("a@x", "", "B")->send()) << "no subject";
  EXPECT_EQ(capture.count(LogSevError), 0);
  EXPECT_FALSE(std::ifstream(dir.file("args.txt")).good()) << "the program never ran";
}

TEST(EmailMessage, SendPassesTheArgumentsUnchangedToTheConfiguredProgram) {
  LogCapture capture;
  TempDir dir;
  EmailConfigScope scope(writeMailProgram(dir, 0));
  // Shell syntax in a value stays text: nothing re-parses the arguments.
  auto m = newMailMessage("a@x", "Bill \"$(touch pwned)\"; rm -rf x", "line1\nline2");
  EXPECT_TRUE(m->send()) << LogCapture::dump();
  EXPECT_EQ(mailArgumentLines(dir.file("args.txt")),
            (std::vector<std::string>{"-To", "a@x", "-Subject", "Bill \"$(touch pwned)\"; rm -rf x", "-Body",
                                      "line1\\nline2"}));
  EXPECT_FALSE(std::ifstream(dir.file("pwned")).good());
  EXPECT_EQ(capture.count(LogSevError), 0);
}

TEST(EmailMessage, FailuresAreLoggedWithTheirReasonAndTheMessage) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string program;
    int32_t timeout;
    const char* reason;
  } cases[] = {
      {"non-zero exit", writeMailProgram(dir, 3), 5000, "Sendmail Code 3"},
      {"missing program", dir.file("no-such-mailer"), 5000, "Process Creation"},
      {"relative path", "mailer.sh", 5000, "Process Creation"},
      {"time-out 0 with a slow program", writeMailProgram(dir, 0, "exec sleep 5\n"), 0, "Process Timeout"},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    EmailConfigScope scope(c.program, c.timeout);
    auto m = newMailMessage("a@x", "Subj", nullptr);
    EXPECT_FALSE(m->send()) << c.name;
    const std::string expected = std::string("Could not send qenEmailMessage using sendmail.exe! Error: ") + c.reason +
                                 "\n Message information: To \"a@x\" From \"\" FromName \"N/A\" "
                                 "Subject \"Subj\" Body \"N/A\"";
    EXPECT_TRUE(LogCapture::contains(expected)) << c.name << "\n" << LogCapture::dump();
  }
}

TEST(EmailManager, StartupReadsTheEmailSection) {
  TempDir dir;
  dir.write("mail.ini", "[Email]\nenabled=1\ntimeout=250\nprogram=/usr/sbin/mailer\n");
  auto registry = createInsensitiveRegistry();
  ASSERT_TRUE(registry->load(dir.file("mail.ini").c_str(), "."));
  qenEmailManager::startup(registry);
  auto config = qenEmailManager::getConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->getEnabled());
  EXPECT_EQ(config->getTimeout(), 250);
  EXPECT_STREQ(config->getProgram(), "/usr/sbin/mailer");
  qenEmailManager::shutdown();
  EXPECT_EQ(qenEmailManager::getConfig(), nullptr);
}

}  // namespace emailMessageTest
