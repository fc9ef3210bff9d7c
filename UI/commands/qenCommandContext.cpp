#include "UI/commands/qenCommandContext.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

igMetaEnum* getCommandSourceMetaEnum() {
  static const char* const names[] = {"CmdFromUnknown",       "CmdFromUserConsole",   "CmdFromDebugConsole",
                                      "CmdFromButton",        "CmdFromConfirmButton", "CmdFromHotkey",
                                      "CmdFromHotkeyUnpress", "CmdFromSystem",        "CmdFromContextMenu",
                                      "CmdTooltipCheck",      "CmdDragItemCheck"};
  static const int32_t values[] = {CmdFromUnknown,       CmdFromUserConsole, CmdFromDebugConsole,  CmdFromButton,
                                   CmdFromConfirmButton, CmdFromHotkey,      CmdFromHotkeyUnpress, CmdFromSystem,
                                   CmdFromContextMenu,   CmdTooltipCheck,    CmdDragItemCheck};
  static igMetaEnum* const metaEnum = igMetaEnum::createMetaEnum(
      "CommandSource", names, values, static_cast<int32_t>(sizeof(values) / sizeof(values[0])));
  return metaEnum;
}

igMetaEnum* getCommandResultMetaEnum() {
  static const char* const names[] = {"COMMAND_SUCCESS", "COMMAND_NOTFOUND", "COMMAND_USAGE", "COMMAND_ERROR"};
  static const int32_t values[] = {COMMAND_SUCCESS, COMMAND_NOTFOUND, COMMAND_USAGE, COMMAND_ERROR};
  static igMetaEnum* const metaEnum = igMetaEnum::createMetaEnum("CommandResult", names, values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenCommandContext, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenCommandContext::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(result).def(COMMAND_SUCCESS);
  IG_F(commandName).def("");
  IG_F(commandParam).def("");
  IG_F(error);
  IG_F(commandSource).def(CmdFromUnknown);
  IG_F(updateCheck).def(false);
}

igSmartPointer<qenCommandContext> qenCommandContext::create(CommandSource source, bool updateCheck) {
  igSmartPointer<qenCommandContext> context = qenCommandContext::_instantiateRef();
  context->_commandSource = source;
  context->_updateCheck = updateCheck;
  return context;
}

void qenCommandContext::setResult(CommandResult result) {
  _result = result;
  process();
}

void qenCommandContext::setError(qenStringKeyDesc* error) {
  _error = error;
  setResult(COMMAND_ERROR);
}

const uint16_t* qenCommandContext::getErrorW() const {
  static const uint16_t none[1] = {0};
  const uint16_t* text = _error ? _error->evalW() : nullptr;
  return text ? text : none;
}

const char* qenCommandContext::getErrorMB() const {
  const char* text = _error ? _error->eval() : nullptr;
  return text ? text : "";
}

}  // namespace Zez::Qen
