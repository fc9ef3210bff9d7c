#pragma once
// A command paired with its argument text, and the aliases the player types in place of a
// command word.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "UI/commands/qenCommandLineBinding.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

// One command with its parameter text, as made from a typed line, a button or a key binding.
class qenCommandReference : public igObject {
  IG_DECLARE_CLASS(qenCommandReference, igObject)

 public:
  // Longest text getCommandWithParam keeps, in characters.
  static constexpr size_t kMaxCommandWithParam = 1023;

  IG_FIELD(igSmartPointer<qenCommandLineBinding>, command);
  IG_FIELD(igStringRef, param);
  IG_FIELD(igStringRef, commandWithParam);
  IG_GETSET(command, Command)
  IG_GETSET(param, Param)

  // The command word, one blank and the parameter, rebuilt and stored on every call; an unset
  // command gives an empty word.
  const char* getCommandWithParam();
  // Hands the parameter to the command's failure operation; nothing without a command.
  void failCommand();
  // Runs the command with the parameter; nothing without both.
  void doCommand(qenCommandContext* context);
  // The command's check of the parameter; status Invalid without a command or a parameter.
  void doCheck(qenCheckResults* results, qenCommandContext* context);
  void doHoverText(qenUIObject* object, bool defaultText);
  void logTestInfo();
  igSmartPointer<qenStringKeyDesc> getDefaultDescriptionDesc();
};

class qenCommandReferenceList : public igTObjectList<qenCommandReference> {
  IG_DECLARE_CLASS(qenCommandReferenceList, igTObjectList<qenCommandReference>)
};

// An alias word (the name) and the text that replaces it.
class qenCommandAlias : public igNamedObject {
  IG_DECLARE_CLASS(qenCommandAlias, igNamedObject)

 public:
  IG_FIELD(igStringRef, substitute);
  IG_GETSET(substitute, Substitute)
};

// Sorted by alias word, ignoring case: files are read into it in any order.
class qenCommandAliasList : public qenTNamedObjectList<qenCommandAlias> {
  IG_DECLARE_CLASS(qenCommandAliasList, qenTNamedObjectList<qenCommandAlias>)
};

// The built-in commands. help lists the commands whose word contains its argument, or with
// "-c" those of one category (by its localised name), or the categories; every line goes to
// the console as a "ConsoleOutput" client event.
class qenCmdHelp : public qenAutomaticCommandBinding {
  IG_DECLARE_CLASS(qenCmdHelp, qenAutomaticCommandBinding)

 public:
  IG_FIELD_REDECLARE(igStringRef, name);
  IG_FIELD_REDECLARE(igStringRef, usageKey);
  IG_FIELD_REDECLARE(igStringRef, tooltipKey);
  IG_FIELD_REDECLARE(uint32_t, minArgs);

  void runCommand(const char* args) override;
  using qenAutomaticCommandBinding::runCommand;

  // One console line: composed text, or a string key looked up where it is shown.
  static void dumpString(const char* text);
  static void dumpStringKey(const char* key);

 private:
  static void dumpCategoryList();
  static void dumpByCategory(const char* category);
  static void dumpByMatch(const char* word);
  // False when the command is not listed (a game-master command without the switch).
  static bool dumpCommand(qenCommandLineBinding* command);
};

class qenCmdDismiss : public qenAutomaticCommandBinding {
  IG_DECLARE_CLASS(qenCmdDismiss, qenAutomaticCommandBinding)

 public:
  IG_FIELD_REDECLARE(igStringRef, name);
  IG_FIELD_REDECLARE(uint32_t, minArgs);
};

}  // namespace Zez::Qen
