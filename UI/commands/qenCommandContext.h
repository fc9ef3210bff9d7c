#pragma once
// One run of a console command: where it came from and how it ended.
#include <cstdint>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

enum CommandSource : int32_t {
  CmdFromUnknown = -1,
  CmdFromUserConsole = 0,
  CmdFromDebugConsole = 1,
  CmdFromButton = 2,
  CmdFromConfirmButton = 3,
  CmdFromHotkey = 4,
  CmdFromHotkeyUnpress = 5,
  CmdFromSystem = 6,
  CmdFromContextMenu = 7,
  CmdTooltipCheck = 8,
  CmdDragItemCheck = 9
};
igMetaEnum* getCommandSourceMetaEnum();
IG_META_ENUM_OF(CommandSource, getCommandSourceMetaEnum)

enum CommandResult : int32_t { COMMAND_SUCCESS = 0, COMMAND_NOTFOUND = 1, COMMAND_USAGE = 2, COMMAND_ERROR = 3 };
igMetaEnum* getCommandResultMetaEnum();
IG_META_ENUM_OF(CommandResult, getCommandResultMetaEnum)

class qenCommandContext : public igObject {
  IG_DECLARE_CLASS(qenCommandContext, igObject)

 public:
  IG_FIELD(CommandResult, result);
  IG_FIELD(igStringRef, commandName);
  IG_FIELD(igStringRef, commandParam);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, error);
  IG_FIELD(CommandSource, commandSource);
  IG_FIELD(bool, updateCheck);
  IG_GET(result, Result)
  IG_GETSET(commandName, CommandName)
  IG_GETSET(commandParam, CommandParam)
  IG_GET(error, Error)
  IG_GETSET(commandSource, CommandSource)
  IG_GETSET(updateCheck, UpdateCheck)

  static igSmartPointer<qenCommandContext> create(CommandSource source, bool updateCheck);

  // Reacts to every result a run stores; nothing in the base.
  virtual void process() {}

  // Stores the result, then process().
  void setResult(CommandResult result);
  // Stores the error text and sets COMMAND_ERROR.
  void setError(qenStringKeyDesc* error);
  // The error text evaluated, or an empty text without an error.
  const uint16_t* getErrorW() const;
  const char* getErrorMB() const;
};

}  // namespace Zez::Qen
