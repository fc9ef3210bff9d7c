#pragma once
// Console ("slash") commands: the base every command derives from, the base of the commands
// that bind themselves, and the list the UI manager keeps them in, sorted by word.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "UI/commands/qenCheckResults.h"
#include "UI/commands/qenCommandContext.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

class qenUIObject;

// The command word is the object's name. Subclasses give the word, category and the other
// fields as their own field defaults.
class qenCommandLineBinding : public igNamedObject {
  IG_DECLARE_CLASS(qenCommandLineBinding, igNamedObject)

 public:
  static constexpr const char* kDefaultCategory = "cmdcat_builtin_generic";
  static constexpr const char* kDebugCategory = "cmdcat_debug";
  static constexpr const char* kGMCategory = "cmdcat_gm";

  IG_FIELD(igStringRef, iconName);
  IG_FIELD(igStringRef, usageKey);
  IG_FIELD(igStringRef, tooltipKey);
  IG_FIELD(igStringRef, commandNameKey);
  IG_FIELD(igStringRef, category);
  IG_FIELD(uint32_t, minArgs);
  IG_FIELD(bool, confirm);
  IG_GET(iconName, IconName)
  IG_GET(usageKey, UsageKey)
  IG_GET(tooltipKey, TooltipKey)
  IG_GET(commandNameKey, CommandNameKey)
  IG_GET(minArgs, MinArgs)
  IG_GETSET(confirm, Confirm)

  // What the command does; nothing in the base.
  virtual void runCommand(const char* args);
  virtual void runCommand(const char* args, qenCommandContext* context);
  // The base check: Ready, the icon, the argument count, the display-name key.
  virtual void runCheck(const char* args, qenCheckResults* results);
  virtual void runCheck(const char* args, qenCheckResults* results, qenCommandContext* context);
  // True when the command asks for confirmation and the run is not the confirmation itself.
  virtual bool shouldConfirm(const char* args, qenCommandContext* context);
  virtual void displayConfirm(const char* args);
  virtual void displayConfirm(const char* args, qenCommandContext* context);
  virtual void failCommand(const char* args);
  // Runs the check and shows its lines in the default tooltip.
  virtual void showHoverText(const char* args, qenUIObject* object, bool defaultText);
  virtual void logTestInfo(const char* args);
  virtual igSmartPointer<qenStringKeyDesc> getDefaultDescriptionDesc(const char* args);

  // Checks and, when the check lets it, runs (or asks to confirm) the command.
  void doCommand(const char* args, qenCommandContext* context);
  // Every check goes through here: the command's check, then the default texts and icon.
  void runCheckWrapper(const char* args, qenCheckResults* results, qenCommandContext* context, bool defaultText);
  // The category, "cmdcat_builtin_generic" when none is set.
  const char* getCategory() const;
  bool isDebug() const;
  bool isGM() const;
  // Status Invalid with the usage key as the error line.
  void setUsage(qenCheckResults* results) const;
};

class qenAutomaticCommandBinding : public qenCommandLineBinding {
  IG_DECLARE_CLASS(qenAutomaticCommandBinding, qenCommandLineBinding)

 public:
  // Binds one instance of every concrete class below `meta` (this class when null), each
  // class's subclasses before the class itself; `meta` itself is never instantiated.
  static void bindAll(igMetaObject* meta);
};

class qenCommandLineBindingList : public qenTNamedObjectList<qenCommandLineBinding> {
  IG_DECLARE_CLASS(qenCommandLineBindingList, qenTNamedObjectList<qenCommandLineBinding>)
};

// The signal-flag icon a check shows when the command gives none: "icon_signal_" and a letter
// taken from the first character of `text`.
void commandSignalIcon(const char* text, char out[16]);

}  // namespace Zez::Qen
