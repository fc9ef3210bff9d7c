#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/commands/qenCommandLineBinding.h"
#include "UI/core/qenUIObjectManager.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

void _libUITests_Init() {}

// Commands that record what the framework calls on them.
std::vector<std::string> g_uiTestCommandCalls;

class qenUITestCommand : public qenAutomaticCommandBinding {
  IG_DECLARE_CLASS(qenUITestCommand, qenAutomaticCommandBinding)

 public:
  IG_FIELD_REDECLARE(igStringRef, name);
  IG_FIELD_REDECLARE(igStringRef, usageKey);
  IG_FIELD_REDECLARE(uint32_t, minArgs);
  void runCommand(const char* args) override {
    g_uiTestCommandCalls.push_back(std::string("run ") + (args ? args : ""));
  }
  using qenAutomaticCommandBinding::runCommand;
  void displayConfirm(const char* args) override {
    g_uiTestCommandCalls.push_back(std::string("confirm ") + (args ? args : ""));
  }
  using qenAutomaticCommandBinding::displayConfirm;
};
IG_IMPLEMENT_CLASS(qenUITestCommand, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUITestCommand::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("twoWords");
  f.redeclare("_usageKey", k_usageKey).def("twoWords_usage");
  f.redeclare("_minArgs", k_minArgs).def(2u);
}

// Below the command above, so automatic binding meets it first.
class qenUITestConfirmCommand : public qenUITestCommand {
  IG_DECLARE_CLASS(qenUITestConfirmCommand, qenUITestCommand)

 public:
  IG_FIELD_REDECLARE(igStringRef, name);
  IG_FIELD_REDECLARE(uint32_t, minArgs);
  IG_FIELD_REDECLARE(bool, confirm);
};
IG_IMPLEMENT_CLASS(qenUITestConfirmCommand, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUITestConfirmCommand::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("askFirst");
  f.redeclare("_minArgs", k_minArgs).def(0u);
  f.redeclare("_confirm", k_confirm).def(true);
}

class qenUITestAbstractCommand : public qenAutomaticCommandBinding {
  IG_DECLARE_CLASS(qenUITestAbstractCommand, qenAutomaticCommandBinding)
 public:
  virtual void mustOverride() = 0;
};
IG_IMPLEMENT_CLASS(qenUITestAbstractCommand, UITests, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestAbstractCommand)

class qenUITestNamelessCommand : public qenUITestAbstractCommand {
  IG_DECLARE_CLASS(qenUITestNamelessCommand, qenUITestAbstractCommand)
 public:
  void mustOverride() override {}
};
IG_IMPLEMENT_CLASS(qenUITestNamelessCommand, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestNamelessCommand)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igMetaObject;
using Zez::igSmartPointer;

namespace commandBindingTest {

igSmartPointer<qenCommandLineBinding> uiTestBinding(const char* word, const char* category) {
  igSmartPointer<qenCommandLineBinding> binding = qenCommandLineBinding::_instantiateRef();
  binding->setName(word);
  if (category) binding->_category = category;
  return binding;
}

// A UI manager installed as the registered instance for the test, the previous one restored.
class CommandBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    _previous = qenUIObjectManager::s_pInstance;
    manager = qenUIObjectManager::_instantiateRef();
    qenUIObjectManager::s_pInstance = manager.get();
    g_uiTestCommandCalls.clear();
  }
  void TearDown() override {
    qenUIObjectManager::s_pInstance = _previous;
    g_uiTestCommandCalls.clear();
  }
  void setSdc(bool on) { manager->getConfig()->setSdc(on); }

  LogCapture capture;
  igSmartPointer<qenUIObjectManager> manager;

 private:
  qenUIObjectManager* _previous = nullptr;
};

TEST_F(CommandBinding, DebugAndGameMasterCommandsNeedTheSwitch) {
  struct Case {
    const char* category;
    bool boundWithoutSdc;
  };
  const Case cases[] = {{nullptr, true},         {"cmdcat_social", true}, {"cmdcat_debug", false},
                        {"CMDCAT_DEBUG", false}, {"cmdcat_gm", false},    {"Cmdcat_GM", false}};
  for (bool sdc : {false, true}) {
    setSdc(sdc);
    for (const Case& c : cases) {
      igSmartPointer<qenCommandLineBinding> binding = uiTestBinding("word", c.category);
      EXPECT_EQ(qenUIObjectManager::appendCommandBinding(binding.get()), sdc || c.boundWithoutSdc)
          << (c.category ? c.category : "(none)") << " sdc " << sdc;
    }
  }
  // Categories are kept sorted and distinct (ignoring case); an unset one is the generic one.
  std::vector<std::string> categories;
  for (int32_t i = 0; i < manager->getCommandCategoryList()->getCount(); ++i)
    categories.push_back(manager->getCommandCategoryList()->get(i));
  EXPECT_EQ(categories,
            (std::vector<std::string>{"cmdcat_builtin_generic", "cmdcat_debug", "cmdcat_gm", "cmdcat_social"}));
  // Without a registered manager nothing is bound.
  qenUIObjectManager::s_pInstance = nullptr;
  EXPECT_FALSE(qenUIObjectManager::appendCommandBinding(uiTestBinding("word", nullptr).get()));
}

TEST_F(CommandBinding, CommandsAreFoundByWordInAnyCase) {
  setSdc(true);
  for (const char* word : {"zeta", "alpha", "Mid"})
    qenUIObjectManager::appendCommandBinding(uiTestBinding(word, nullptr).get());
  qenUIObjectManager::appendCommandBinding(uiTestBinding("kick", "cmdcat_gm").get());
  ASSERT_EQ(manager->getCommandBindingCount(), 4);
  EXPECT_STREQ(manager->getCommandBinding(0)->getName(), "alpha");
  EXPECT_STREQ(manager->getCommandBinding(3)->getName(), "zeta");
  EXPECT_STREQ(manager->findCommandBinding("MID")->getName(), "Mid");
  EXPECT_EQ(manager->findCommandBinding("mi"), nullptr);
  EXPECT_EQ(manager->findCommandBinding(""), nullptr);
  // Game-master commands are bound with _sdc but found only while the game-master switch is on.
  EXPECT_EQ(manager->findCommandBinding("kick"), nullptr);
  manager->setSdg(true);
  ASSERT_NE(manager->findCommandBinding("kick"), nullptr);
  EXPECT_TRUE(manager->findCommandBinding("kick")->isGM());
}

TEST_F(CommandBinding, CreatingBindsOnlyNamedCommands) {
  EXPECT_TRUE(qenUIObjectManager::createCommandBinding(qenUITestCommand::getClassTypeSafe()));
  EXPECT_NE(manager->findCommandBinding("twoWords"), nullptr);
  // Not a command, abstract, or without a word: not bound; only the nameless one is logged.
  EXPECT_FALSE(qenUIObjectManager::createCommandBinding(qenUIConfig::getClassTypeSafe()));
  EXPECT_FALSE(qenUIObjectManager::createCommandBinding(nullptr));
  EXPECT_FALSE(qenUIObjectManager::createCommandBinding(qenUITestAbstractCommand::getClassTypeSafe()));
  EXPECT_FALSE(qenUIObjectManager::createCommandBinding(qenUITestNamelessCommand::getClassTypeSafe()));
  EXPECT_TRUE(LogCapture::contains("Unable to automatically bind qenUITestNamelessCommand because it has no name"))
      << LogCapture::dump();
  EXPECT_EQ(LogCapture::count(LogSevError), 1);
  EXPECT_EQ(manager->getCommandBindingCount(), 1);
}

TEST_F(CommandBinding, BindingAllWalksTheClassTree) {
  qenUITestConfirmCommand::getClassTypeSafe();
  qenUITestNamelessCommand::getClassTypeSafe();
  qenAutomaticCommandBinding::bindAll(nullptr);
  EXPECT_NE(manager->findCommandBinding("twoWords"), nullptr);
  EXPECT_NE(manager->findCommandBinding("askFirst"), nullptr);
  EXPECT_EQ(manager->findCommandBinding(""), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to automatically bind qenUITestNamelessCommand because it has no name"));
  // The automatic base itself is never bound (it has no word either, and is not logged).
  EXPECT_FALSE(LogCapture::contains("Unable to automatically bind qenAutomaticCommandBinding because it has no name"));
}

TEST_F(CommandBinding, RunningChecksTheArgumentCountFirst) {
  igSmartPointer<qenUITestCommand> command = qenUITestCommand::_instantiateRef();
  // Words are runs of characters that are neither blanks nor punctuation.
  for (const char* args : {"a b", "a,,b", "one two three"}) {
    command->doCommand(args, nullptr);
    EXPECT_TRUE(LogCapture::contains(std::string("Executing Command: /twoWords ") + args)) << LogCapture::dump();
  }
  EXPECT_EQ(g_uiTestCommandCalls, (std::vector<std::string>{"run a b", "run a,,b", "run one two three"}));
  g_uiTestCommandCalls.clear();
  LogCapture::lines().clear();

  // Too few words with a context: the usage key is the context's error; nothing runs or logs.
  igSmartPointer<qenCommandContext> context = qenCommandContext::create(CmdFromUserConsole, false);
  command->doCommand("a ,", context.get());
  EXPECT_EQ(context->getResult(), COMMAND_ERROR);
  EXPECT_STREQ(context->getCommandName(), "twoWords");
  EXPECT_STREQ(context->getCommandParam(), "a ,");
  ASSERT_NE(context->getError(), nullptr);
  EXPECT_STREQ(context->getError()->getFormat(), "twoWords_usage");
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();

  // Without a context the failure is logged with the error key.
  command->doCommand(nullptr, nullptr);
  EXPECT_TRUE(
      LogCapture::contains("Failed to execute command \"twoWords\" with args \"\" and "
                           "received error key \"twoWords_usage\"."))
      << LogCapture::dump();
  EXPECT_TRUE(g_uiTestCommandCalls.empty());
}

TEST_F(CommandBinding, ConfirmedCommandsRunOnlyFromTheConfirmButton) {
  igSmartPointer<qenUITestConfirmCommand> command = qenUITestConfirmCommand::_instantiateRef();
  struct Case {
    bool withContext;
    CommandSource source;
    const char* call;
  };
  const Case cases[] = {
      {false, CmdFromUnknown, "confirm x"}, {true, CmdFromButton, "confirm x"}, {true, CmdFromConfirmButton, "run x"}};
  for (const Case& c : cases) {
    g_uiTestCommandCalls.clear();
    igSmartPointer<qenCommandContext> context = qenCommandContext::create(c.source, false);
    command->doCommand("x", c.withContext ? context.get() : nullptr);
    EXPECT_EQ(g_uiTestCommandCalls, std::vector<std::string>{c.call}) << c.source;
  }
}

TEST_F(CommandBinding, ChecksGiveDefaultTextsAndSignalIcons) {
  struct Case {
    const char* args;
    const char* icon;
  };
  // The letter comes from the arguments, else from the word ("twoWords": t).
  const Case cases[] = {{"Zulu x", "icon_signal_z"},
                        {"5 x", "icon_signal_b"},
                        {"\xE9 x", "icon_signal_x"},
                        {"", "icon_signal_a"},
                        {nullptr, "icon_signal_t"}};
  igSmartPointer<qenUITestCommand> command = qenUITestCommand::_instantiateRef();
  for (const Case& c : cases) {
    igSmartPointer<qenCheckResults> results = qenCheckResults::_instantiateRef();
    command->runCheckWrapper(c.args, results.get(), nullptr, true);
    EXPECT_STREQ(results->getIcon(0), c.icon) << (c.args ? c.args : "(null)");
  }
  igSmartPointer<qenCheckResults> results = qenCheckResults::_instantiateRef();
  command->runCheckWrapper("a b", results.get(), nullptr, true);
  ASSERT_NE(results->getHoverText(HOVER_TEXT_TITLE), nullptr);
  EXPECT_STREQ(results->getHoverText(HOVER_TEXT_TITLE)->getFormat(), "/twoWords a b");
  EXPECT_FALSE(results->getHoverText(HOVER_TEXT_TITLE)->getIsKey());

  igSmartPointer<qenCheckResults> empty = qenCheckResults::_instantiateRef();
  EXPECT_STREQ(empty->getIcon(0), "icon_32_back");
  EXPECT_STREQ(empty->getIcon(1), "");
  EXPECT_STREQ(uiTestBinding("w", nullptr)->getCategory(), "cmdcat_builtin_generic");
}

}  // namespace commandBindingTest
