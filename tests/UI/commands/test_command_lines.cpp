#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "UI/UILibrary.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUITextureManager.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// What the command-line tests' commands were asked to do.
std::vector<std::string> g_uiTestLineCalls;

// Records its runs; "report N" stores result N in the context it runs with.
class qenUITestLineCommand : public qenCommandLineBinding {
  IG_DECLARE_CLASS(qenUITestLineCommand, qenCommandLineBinding)

 public:
  void runCommand(const char* args) override { g_uiTestLineCalls.push_back(getName() + std::string(" ") + args); }
  void runCommand(const char* args, qenCommandContext* context) override {
    runCommand(args);
    if (context && std::string(getName()) == "report") {
      context->setCommandName("report");
      context->setCommandParam(args);
      context->setResult(static_cast<CommandResult>(std::stoi(args)));
    }
  }
};
IG_IMPLEMENT_CLASS(qenUITestLineCommand, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestLineCommand)

// Receives the client events that commands and help send.
class qenUITestClientEventReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUITestClientEventReceiver, qenMessageReceiver)

 public:
  std::vector<std::string> events;
  // "<event> <argument>=<text>[ key][ <nested argument>=<text>]".
  void messageHandler(qenMessage* message) override {
    auto* event = qenMsgShowClientEvent::dynamicCast(message);
    if (!event) return;
    std::string line = event->getEvent();
    auto desc = event->getDesc();
    for (int i = 0; desc && i < desc->getCount(); ++i) {
      qenStringKeyDescArgument* argument = desc->get(i);
      line += std::string(" ") + argument->getName() + "=" + argument->getFormat();
      if (argument->getIsKey()) line += " key";
      for (int j = 0; j < argument->getCount(); ++j)
        line += std::string(" ") + argument->get(j)->getName() + "=" + argument->get(j)->getFormat();
    }
    events.push_back(line);
  }
};
IG_IMPLEMENT_CLASS(qenUITestClientEventReceiver, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestClientEventReceiver)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace commandLinesTest {

// A UI manager and a messenger installed for the test, the previous ones restored afterwards.
class CommandLines : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousManager = qenUIObjectManager::s_pInstance;
    manager = qenUIObjectManager::_instantiateRef();
    qenUIObjectManager::s_pInstance = manager.get();
    _previousMessenger = qenGetMessenger();
    _messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(_messenger.get());
    receiver = qenUITestClientEventReceiver::_instantiateRef();
    _messenger->registerReceiver(receiver.get(), qenMsgShowClientEvent::getClassMetaSafe());
    g_uiTestLineCalls.clear();
  }
  void TearDown() override {
    _messenger->unregisterReceiver(receiver.get());
    qenRegisterMessenger(_previousMessenger.get());
    qenUIObjectManager::s_pInstance = _previousManager;
    g_uiTestLineCalls.clear();
  }

  // A command of that word; minArgs words needed, with a usage key "<word>_usage" when set.
  qenCommandLineBinding* bind(const char* word, const char* category = nullptr, uint32_t minArgs = 0) {
    igSmartPointer<qenUITestLineCommand> command = qenUITestLineCommand::_instantiateRef();
    command->setName(word);
    if (category) command->_category = category;
    command->_minArgs = minArgs;
    if (minArgs) command->_usageKey = (std::string(word) + "_usage").c_str();
    manager->getConfig()->setSdc(true);
    qenUIObjectManager::appendCommandBinding(command.get());
    return command.get();
  }
  // "word|args" of the line's command, or "null".
  std::string resolve(const char* line) {
    igSmartPointer<qenCommandReference> reference = manager->makeCommandReference(line, nullptr);
    if (!reference) return "null";
    return std::string(reference->getCommand()->getName()) + "|" + reference->getParam();
  }

  LogCapture capture;
  igSmartPointer<qenUIObjectManager> manager;
  igSmartPointer<qenUITestClientEventReceiver> receiver;

 private:
  qenUIObjectManager* _previousManager = nullptr;
  igSmartPointer<qenMessenger> _previousMessenger;
  igSmartPointer<qenMessenger> _messenger;
};

TEST_F(CommandLines, AliasesAreExpandedOneSlashAndOneWordAtATime) {
  bind("who");
  bind("y");
  ASSERT_TRUE(manager->addCommandAlias("x", "y a"));
  EXPECT_FALSE(manager->addCommandAlias("X", "who"));  // the word is taken, in any case
  ASSERT_TRUE(manager->addCommandAlias("slashed", "/who"));
  ASSERT_TRUE(manager->addCommandAlias("self", "self"));
  // c1 .. c9 lead to a command after nine substitutions; d1 .. d10 need ten and are a loop.
  for (int i = 1; i <= 9; ++i)
    manager->addCommandAlias(("c" + std::to_string(i)).c_str(), i == 9 ? "who" : ("c" + std::to_string(i + 1)).c_str());
  for (int i = 1; i <= 10; ++i)
    manager->addCommandAlias(("d" + std::to_string(i)).c_str(),
                             i == 10 ? "who" : ("d" + std::to_string(i + 1)).c_str());

  struct Case {
    const char* line;
    const char* resolved;
  };
  const Case cases[] = {{"/who", "who|"},         {"who", "who|"},   {"WHO  many  words ", "who|many  words"},
                        {"//who", "null"},        {"/", "null"},     {"", "null"},
                        {"nosuch", "null"},       {"/x b", "y|a b"}, {"x", "y|a"},
                        {"slashed me", "who|me"}, {"c1 q", "who|q"}, {"d1 q", "null"},
                        {"self", "null"}};
  for (const Case& c : cases) EXPECT_EQ(resolve(c.line), c.resolved) << c.line;
  EXPECT_EQ(LogCapture::count("Alias substitution past the limit of 10.  Probably a loop in alias references."), 2)
      << LogCapture::dump();
  EXPECT_EQ(manager->makeCommandReference(nullptr, nullptr), nullptr);
}

// A command key binding's line runs as a typed line does: aliases expanded, the command run.
TEST_F(CommandLines, KeyBindingLinesRunAsCommandsWhenNoRunnerTakesThem) {
  bind("fire");
  ASSERT_TRUE(manager->addCommandAlias("broadside", "fire port"));
  qenUIObjectManager::KeyCommandRunner previous = qenUIObjectManager::getKeyCommandRunner();
  qenUIObjectManager::setKeyCommandRunner(nullptr);
  qenUIObjectManager::runKeyCommand("broadside", CmdFromHotkey);
  qenUIObjectManager::runKeyCommand("", CmdFromHotkey);
  qenUIObjectManager::setKeyCommandRunner(previous);
  EXPECT_EQ(g_uiTestLineCalls, std::vector<std::string>{"fire port"});
}

TEST_F(CommandLines, WordsSortAsTheyCompareIgnoringCase) {
  // Compared lower-cased, '[' and '_' come before letters, even capital ones.
  for (const char* word : {"Zed", "_under", "abc", "[br"}) {
    bind(word);
    manager->addCommandAlias(word, "abc");
  }
  const std::vector<std::string> order{"[br", "_under", "abc", "Zed"};
  std::vector<std::string> commands;
  std::vector<std::string> aliases;
  for (int32_t i = 0; i < manager->getCommandBindingCount(); ++i)
    commands.push_back(manager->getCommandBinding(i)->getName());
  for (int32_t i = 0; i < manager->getSystemAliasList()->getCount(); ++i)
    aliases.push_back(manager->getSystemAliasList()->get(i)->getName());
  EXPECT_EQ(commands, order);
  EXPECT_EQ(aliases, order);
  EXPECT_NE(manager->findCommandBinding("_UNDER"), nullptr);
  // Removal takes only the very pooled string the entry holds.
  auto list = manager->getSystemAliasList();
  const std::string copy = "_under";
  EXPECT_EQ(list->removeByName(copy.c_str()), 1);
  EXPECT_EQ(list->removeByName(list->get(1)->getName()), 0);
  EXPECT_EQ(list->getCount(), 3);
}

TEST_F(CommandLines, AliasFilesAddToTheList) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  const std::string path =
      folder.write("aliases.xml",
                   "<qenCommandAliasList>"
                   "<qenCommandAlias><name>g</name><substitute>say /guild</substitute></qenCommandAlias>"
                   "<qenCommandAlias><name>afk</name><substitute>away</substitute></qenCommandAlias>"
                   "<qenCommandAlias><substitute>nameless</substitute></qenCommandAlias>"
                   "</qenCommandAliasList>");
  manager->addCommandAlias("g", "group");
  manager->readCommandAliases(path.c_str());
  auto list = manager->getSystemAliasList();
  ASSERT_EQ(list->getCount(), 3) << LogCapture::dump();
  EXPECT_STREQ(list->get(0)->getName(), "afk");
  // A word already known is added beside the one there, not instead of it.
  EXPECT_STREQ(list->get(1)->getName(), "g");
  EXPECT_STREQ(list->get(2)->getName(), "g");

  // Missing files and files of another kind add nothing; the missing one is reported.
  manager->readCommandAliases(folder.file("missing.xml").c_str());
  manager->readCommandAliases(folder.write("other.xml", "<qenCommandContext/>").c_str());
  EXPECT_EQ(list->getCount(), 3);
  EXPECT_TRUE(LogCapture::has("missing.xml")) << LogCapture::dump();
}

TEST_F(CommandLines, HandledLinesReportOnlyWhenTheyMadeTheContext) {
  bind("twoWords", nullptr, 2);
  bind("report");
  bind("kick", "cmdcat_gm");
  struct Case {
    const char* line;
    bool withContext;
    CommandResult result;  // of the passed context
    const char* log;       // without a context: the error line, or ""
    const char* event;     // without a context: the client event, or ""
    const char* ran;
  };
  const Case cases[] = {
      {"twoWords a b", true, COMMAND_SUCCESS, "", "", "twoWords a b"},
      {"twoWords a b", false, COMMAND_SUCCESS, "", "", "twoWords a b"},
      {"nosuch x", true, COMMAND_NOTFOUND, "", "", ""},
      {"nosuch x", false, COMMAND_SUCCESS, "", "", ""},
      {"kick bob", false, COMMAND_SUCCESS, "", "", ""},
      {"twoWords a", true, COMMAND_ERROR, "", "", ""},
      {"twoWords a", false, COMMAND_SUCCESS, "", "CommandError ERROR=twoWords_usage", ""},
      {"report 1", false, COMMAND_SUCCESS, "doCommand: Command not found: report 1", "", "report 1"},
      {"report 2", false, COMMAND_SUCCESS, "doCommand: Usage error: report 2", "", "report 2"},
      {"report 2", true, COMMAND_USAGE, "", "", "report 2"},
      {"report 7", false, COMMAND_SUCCESS, "doCommand: Unknown context result: 7", "", "report 7"},
  };
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    receiver->events.clear();
    g_uiTestLineCalls.clear();
    igSmartPointer<qenCommandContext> context = qenCommandContext::create(CmdFromUnknown, false);
    qenUIObjectManager::handleCommandMB(c.line, CmdFromButton, c.withContext ? context.get() : nullptr);
    if (c.withContext) {
      EXPECT_EQ(context->getResult(), c.result) << c.line;
      EXPECT_EQ(context->getCommandSource(), CmdFromButton) << c.line;
    }
    EXPECT_EQ(LogCapture::count(LogSevError), *c.log ? 1 : 0) << c.line << "\n" << LogCapture::dump();
    if (*c.log) EXPECT_TRUE(LogCapture::contains(c.log)) << c.line << "\n" << LogCapture::dump();
    EXPECT_EQ(receiver->events, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.line;
    EXPECT_EQ(g_uiTestLineCalls, *c.ran ? std::vector<std::string>{c.ran} : std::vector<std::string>{}) << c.line;
  }
  // The failed check left the command and its arguments in the context.
  igSmartPointer<qenCommandContext> context = qenCommandContext::create(CmdFromUnknown, false);
  qenUIObjectManager::handleCommandMB("/twoWords a", CmdFromUserConsole, context.get());
  EXPECT_STREQ(context->getCommandName(), "twoWords");
  EXPECT_STREQ(context->getCommandParam(), "a");
  EXPECT_STREQ(context->getErrorMB(), "twoWords_usage");
  EXPECT_EQ(qenCommandContext::create(CmdFromUnknown, false)->getErrorW()[0], 0);
  EXPECT_STREQ(qenCommandContext::create(CmdFromUnknown, false)->getErrorMB(), "");

  // Wide lines run the same way; an unset line does nothing at all.
  g_uiTestLineCalls.clear();
  const uint16_t wide[] = {'/', 't', 'w', 'o', 'W', 'o', 'r', 'd', 's', ' ', 'x', ' ', 0xE9, 0};
  qenUIObjectManager::handleCommand(wide, CmdFromUserConsole, nullptr);
  EXPECT_EQ(g_uiTestLineCalls, std::vector<std::string>{"twoWords x \xC3\xA9"});
  qenUIObjectManager::handleCommandMB(nullptr, CmdFromUserConsole, context.get());
  qenUIObjectManager::handleCommand(nullptr, CmdFromUserConsole, context.get());
  EXPECT_EQ(context->getResult(), COMMAND_ERROR);
}

TEST_F(CommandLines, CheckingALineDoesNotRunIt) {
  bind("twoWords", nullptr, 2);
  igSmartPointer<qenCheckResults> results = qenCheckResults::_instantiateRef();
  manager->checkMBCommand("twoWords", "a", results.get(), nullptr);
  EXPECT_EQ(results->getResult(), CommandStatus::Invalid);
  manager->checkMBCommand("/twoWords", "a b", results.get(), nullptr);
  EXPECT_EQ(results->getResult(), CommandStatus::Ready);
  // No such command: the results stay as they were.
  results->setResult(CommandStatus::Recharging);
  results->setCount(7);
  manager->checkMBCommand("nosuch", "a b", results.get(), nullptr);
  EXPECT_EQ(results->getResult(), CommandStatus::Recharging);
  EXPECT_EQ(results->getCount(), 7);
  EXPECT_TRUE(g_uiTestLineCalls.empty());

  // A reference without a command checks Invalid and runs nothing.
  igSmartPointer<qenCommandReference> empty = qenCommandReference::_instantiateRef();
  empty->doCheck(results.get(), nullptr);
  EXPECT_EQ(results->getResult(), CommandStatus::Invalid);
  empty->doCommand(nullptr);
  EXPECT_EQ(empty->getDefaultDescriptionDesc(), nullptr);
  EXPECT_TRUE(g_uiTestLineCalls.empty());
}

TEST_F(CommandLines, HelpListsByWordAndByCategory) {
  manager->getConfig()->setSdc(true);
  qenUIObjectManager::createCommandBinding(qenCmdHelp::getClassTypeSafe());
  bind("whois", "cmdcat_social", 1);
  bind("who", "cmdcat_social");
  bind("debugWho", "cmdcat_debug");
  bind("kickWho", "cmdcat_gm");
  bind("hiddenWho", "noHelp");
  struct Case {
    const char* line;
    bool sdg;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"help WHO",
       false,
       {"ConsoleOutput MESSAGE=/debugWho (debug)", "ConsoleOutput MESSAGE=/who",
        "ConsoleOutput MESSAGE=whois_usage key"}},
      {"help who",
       true,
       {"ConsoleOutput MESSAGE=/debugWho (debug)", "ConsoleOutput MESSAGE=/kickWho (GM)", "ConsoleOutput MESSAGE=/who",
        "ConsoleOutput MESSAGE=whois_usage key"}},
      {"help kick", false, {"ConsoleOutput MESSAGE=help_nomatch key ARG=kick"}},
      {"help -C  CMDCAT_social", false, {"ConsoleOutput MESSAGE=/who", "ConsoleOutput MESSAGE=whois_usage key"}},
      {"help -cnone", false, {"ConsoleOutput MESSAGE=help_nomatchCategory key ARG=none"}},
      {"help -c",
       false,
       {"ConsoleOutput MESSAGE=help_categorylist_header key", "ConsoleOutput MESSAGE=cmdcat_builtin_generic key",
        "ConsoleOutput MESSAGE=cmdcat_debug key", "ConsoleOutput MESSAGE=cmdcat_gm key",
        "ConsoleOutput MESSAGE=cmdcat_social key"}},
      {"help", false, {}},  // too few words: the check fails and help does not run
  };
  for (const Case& c : cases) {
    receiver->events.clear();
    manager->setSdg(c.sdg);
    igSmartPointer<qenCommandContext> context = qenCommandContext::create(CmdFromUnknown, false);
    qenUIObjectManager::handleCommandMB(c.line, CmdFromUserConsole, context.get());
    EXPECT_EQ(receiver->events, c.lines) << c.line;
  }
}

// Start-up reads the system aliases, and the game-master ones only with _sdc; the game's
// start binds help; both are gone with the manager's clean-up.
TEST(CommandLinesLifeCycle, StartUpReadsTheAliasFilesAndTheGameBindsHelp) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  LogCapture capture;
  const bool hadTextures = qenUITextureManager::getInstance() != nullptr;
  for (bool sdc : {false, true}) {
    TempDir folder;
    std::filesystem::create_directories(folder.file("data/client"));
    std::filesystem::create_directories(folder.file("data/gmclient"));
    folder.write("data/client/system_command_alias.xml",
                 "<qenCommandAliasList><qenCommandAlias><name>?</name><substitute>help</substitute>"
                 "</qenCommandAlias></qenCommandAliasList>");
    folder.write("data/gmclient/gm_command_alias.xml",
                 "<qenCommandAliasList><qenCommandAlias><name>gm</name><substitute>help</substitute>"
                 "</qenCommandAlias></qenCommandAliasList>");
    GamePathScope game{folder.path()};
    igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
    qenUIObjectManager* previous = qenUIObjectManager::s_pInstance;
    qenUIObjectManager::s_pInstance = manager.get();
    manager->registerToInsight();
    manager->getConfig()->setSdc(sdc);
    manager->startup(nullptr, nullptr, true);
    manager->initGame(nullptr, nullptr, true);
    EXPECT_EQ(manager->getSystemAliasList()->getCount(), sdc ? 2 : 1);
    EXPECT_NE(manager->getSystemAliasList()->findByName("?"), nullptr);
    igSmartPointer<qenCommandReference> reference = manager->makeCommandReference("/? who", nullptr);
    ASSERT_NE(reference, nullptr);
    EXPECT_STREQ(reference->getCommand()->getName(), "help");
    EXPECT_STREQ(reference->getParam(), "who");
    manager->cleanup();
    manager->unRegisterFromInsight();
    if (!hadTextures) qenUITextureManager::cleanup();
    qenUIObjectManager::s_pInstance = previous;
  }
  EXPECT_FALSE(LogCapture::has("alias.xml")) << LogCapture::dump();
}

}  // namespace commandLinesTest
