#include "UI/commands/qenCommandReference.h"

#include <string>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCommandReference, UI, IG_CONCRETE, IG_DEPENDS(qenCommandLineBinding))
void qenCommandReference::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(command);
  IG_F(param).def("");
  IG_F(commandWithParam);
}

const char* qenCommandReference::getCommandWithParam() {
  const char* word = _command ? _command->getName() : nullptr;
  std::string text = word ? word : "";
  text += ' ';
  text += _param.c_str() ? _param.c_str() : "";
  if (text.size() > kMaxCommandWithParam) text.resize(kMaxCommandWithParam);
  _commandWithParam = text.c_str();
  return _commandWithParam.c_str();
}

void qenCommandReference::failCommand() {
  if (_command) _command->failCommand(_param.c_str() ? _param.c_str() : "");
}

IG_IMPLEMENT_CLASS(qenCommandReferenceList, UI, IG_CONCRETE | IG_ELEMENT(qenCommandReference))
IG_NO_FIELDS(qenCommandReferenceList)

IG_IMPLEMENT_CLASS(qenCommandAlias, UI, IG_CONCRETE)
void qenCommandAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(substitute);
}

IG_IMPLEMENT_CLASS(qenCommandAliasList, UI, IG_CONCRETE | IG_ELEMENT(qenCommandAlias))
IG_NO_FIELDS(qenCommandAliasList)

IG_IMPLEMENT_CLASS(qenCmdHelp, UI, IG_CONCRETE)
void qenCmdHelp::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("help");
  f.redeclare("_usageKey", k_usageKey).def("help_usage");
  f.redeclare("_tooltipKey", k_tooltipKey).def("help_help");
  f.redeclare("_minArgs", k_minArgs).def(1u);
}

IG_IMPLEMENT_CLASS(qenCmdDismiss, UI, IG_CONCRETE)
void qenCmdDismiss::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("dismiss");
  f.redeclare("_minArgs", k_minArgs).def(0u);
}

}  // namespace Zez::Qen
