// The registered records around console commands: their field tables, enumerations, the
// command reference's stored command line and the alias file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/commands/qenCommandReference.h"
#include "platform/engine/core/igMetaEnum.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {
namespace commandRecordsTest {

TEST(UICommandRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenCommandLineBinding::getClassMetaSafe,
       "qenCommandLineBinding",
       "igNamedObject",
       false,
       {"_iconName:igStringMetaField", "_usageKey:igStringMetaField", "_tooltipKey:igStringMetaField",
        "_commandNameKey:igStringMetaField", "_category:igStringMetaField", "_minArgs:igUnsignedIntMetaField =0",
        "_confirm:igBoolMetaField =false"},
       {}},
      {&qenAutomaticCommandBinding::getClassMetaSafe,
       "qenAutomaticCommandBinding",
       "qenCommandLineBinding",
       false,
       {},
       {}},
      {&qenCommandLineBindingList::getClassMetaSafe, "qenCommandLineBindingList", "igObjectList", false, {}, {}},
      {&qenCommandReference::getClassMetaSafe,
       "qenCommandReference",
       "igObject",
       false,
       {refField("_command", "qenCommandLineBinding", "counted"),
        "_param:igStringMetaField =", "_commandWithParam:igStringMetaField"},
       {}},
      {&qenCommandReferenceList::getClassMetaSafe, "qenCommandReferenceList", "igObjectList", false, {}, {}},
      {&qenCommandAlias::getClassMetaSafe,
       "qenCommandAlias",
       "igNamedObject",
       false,
       {"_substitute:igStringMetaField"},
       {}},
      {&qenCommandAliasList::getClassMetaSafe, "qenCommandAliasList", "igObjectList", false, {}, {}},
      {&qenCommandContext::getClassMetaSafe,
       "qenCommandContext",
       "igObject",
       false,
       {"_result:igEnumMetaField =COMMAND_SUCCESS", "_commandName:igStringMetaField =",
        "_commandParam:igStringMetaField =", refField("_error", "qenStringKeyDesc", "counted"),
        "_commandSource:igEnumMetaField =CmdFromUnknown", "_updateCheck:igBoolMetaField =false"},
       {}},
      {&qenCheckResults::getClassMetaSafe,
       "qenCheckResults",
       "qenUIHoverTextInfo",
       false,
       {refField("_icons", "igStringRefList", "construct counted"), "_progress:igFloatMetaField =1",
        "_count:igIntMetaField =0", "_result:igEnumMetaField =Ready", "_nameKey:igStringMetaField"},
       {}},
      {&qenCmdHelp::getClassMetaSafe,
       "qenCmdHelp",
       "qenAutomaticCommandBinding",
       false,
       {},
       {"_name:igStringMetaField =help", "_usageKey:igStringMetaField =help_usage",
        "_tooltipKey:igStringMetaField =help_help", "_minArgs:igUnsignedIntMetaField =1"}},
      {&qenCmdDismiss::getClassMetaSafe,
       "qenCmdDismiss",
       "qenAutomaticCommandBinding",
       false,
       {},
       {"_name:igStringMetaField =dismiss", "_minArgs:igUnsignedIntMetaField =0"}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);

  // The built-in commands' other fields stay the base's.
  igSmartPointer<qenCmdDismiss> dismiss = qenCmdDismiss::_instantiateRef();
  EXPECT_EQ(dismiss->getUsageKey(), nullptr);
  EXPECT_STREQ(dismiss->getCategory(), "cmdcat_builtin_generic");
}

TEST(UICommandRecords, EnumerationsKeepTheirNamesAndValues) {
  struct Case {
    igMetaEnum* meta;
    const char* name;
    int32_t value;
  };
  const Case cases[] = {
      {getCommandStatusMetaEnum(), "Ready", 0},
      {getCommandStatusMetaEnum(), "Invalid", 4},
      {getCommandResultMetaEnum(), "COMMAND_ERROR", 3},
      {getCommandSourceMetaEnum(), "CmdFromUnknown", -1},
      {getCommandSourceMetaEnum(), "CmdFromUserConsole", 0},
      {getCommandSourceMetaEnum(), "CmdFromConfirmButton", 3},
      {getCommandSourceMetaEnum(), "CmdDragItemCheck", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t value = 12345;
    EXPECT_EQ(c.meta->getEnumValue(c.name, value), 0);
    EXPECT_EQ(value, c.value);
  }
  EXPECT_EQ(getCommandStatusMetaEnum()->getEnumCount(), 5);
  EXPECT_EQ(getCommandResultMetaEnum()->getEnumCount(), 4);
  EXPECT_EQ(getCommandSourceMetaEnum()->getEnumCount(), 11);

  igSmartPointer<qenCommandContext> context = qenCommandContext::_instantiateRef();
  EXPECT_EQ(context->getCommandSource(), CmdFromUnknown);
  EXPECT_EQ(context->getResult(), COMMAND_SUCCESS);
}

// The word, one blank and the parameter, stored in the record and cut at 1023 characters.
TEST(UICommandRecords, CommandWithParamIsWordBlankParameter) {
  igSmartPointer<qenCommandLineBinding> command = qenCommandLineBinding::_instantiateRef();
  command->setName("say");
  const std::string longParam(2000, 'x');
  struct Case {
    qenCommandLineBinding* command;
    std::string param;
    std::string expected;
  };
  const Case cases[] = {
      {command.get(), "hello there", "say hello there"},
      {command.get(), "", "say "},
      {nullptr, "orphan", " orphan"},
      {command.get(), longParam, "say " + longParam.substr(0, 1023 - 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.substr(0, 20));
    igSmartPointer<qenCommandReference> reference = qenCommandReference::_instantiateRef();
    reference->setCommand(c.command);
    reference->setParam(c.param.c_str());
    const std::string text = reference->getCommandWithParam();
    EXPECT_EQ(text, c.expected);
    EXPECT_LE(text.size(), 1023u);
    EXPECT_STREQ(reference->_commandWithParam.c_str(), c.expected.c_str());
  }

  // Rebuilt on every request: a changed parameter shows at once.
  igSmartPointer<qenCommandReference> reference = qenCommandReference::_instantiateRef();
  reference->setCommand(command.get());
  reference->setParam("a");
  reference->getCommandWithParam();
  reference->setParam("b");
  EXPECT_STREQ(reference->getCommandWithParam(), "say b");
}

// A confirming command asks unless the run comes from the confirmation button itself.
TEST(UICommandRecords, ConfirmationAsWritten) {
  struct Case {
    bool confirm;
    bool withContext;
    CommandSource source;
    bool asks;
  };
  const Case cases[] = {
      {false, false, CmdFromUnknown, false},     {false, true, CmdFromUserConsole, false},
      {true, false, CmdFromUnknown, true},       {true, true, CmdFromUnknown, true},
      {true, true, CmdFromUserConsole, true},    {true, true, CmdFromHotkey, true},
      {true, true, CmdFromConfirmButton, false}, {false, true, CmdFromConfirmButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.confirm << " " << c.withContext << " " << c.source);
    igSmartPointer<qenCommandLineBinding> command = qenCommandLineBinding::_instantiateRef();
    command->setConfirm(c.confirm);
    igSmartPointer<qenCommandContext> context = qenCommandContext::create(c.source, false);
    EXPECT_EQ(command->shouldConfirm("x", c.withContext ? context.get() : nullptr), c.asks);
  }
}

// An alias file comes back as written, its aliases sorted by word whatever order the file has.
TEST(UICommandRecords, AliasListRoundTripsThroughXML) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  auto aliases = igSmartPointer<qenCommandAliasList>::adopt(qenCommandAliasList::_instantiate());
  const std::pair<const char*, const char*> written[] = {{"wave", "emote wave"}, {"G", "say /guild"}, {"afk", "away"}};
  for (const auto& [word, text] : written) {
    igSmartPointer<qenCommandAlias> alias = qenCommandAlias::_instantiateRef();
    alias->setName(word);
    alias->setSubstitute(text);
    aliases->insertByName(alias.get());
  }
  const std::string path = folder.path() + "/system_command_alias.xml";
  ASSERT_TRUE(writeObjectToXML(aliases.get(), path.c_str()));
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  auto* back = qenCommandAliasList::dynamicCast(read.get());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->getCount(), 3);
  const std::pair<const char*, const char*> sorted[] = {{"afk", "away"}, {"G", "say /guild"}, {"wave", "emote wave"}};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(back->get(i)->getName(), sorted[i].first);
    EXPECT_STREQ(back->get(i)->getSubstitute(), sorted[i].second);
  }
  ASSERT_NE(back->findByName("g"), nullptr);
  EXPECT_STREQ(back->findByName("g")->getSubstitute(), "say /guild");
}

}  // namespace commandRecordsTest
}  // namespace Zez::Qen
