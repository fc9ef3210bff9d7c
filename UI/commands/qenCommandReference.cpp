#include "UI/commands/qenCommandReference.h"

#include <cctype>
#include <string>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/text/qenString.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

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

void qenCommandReference::doCommand(qenCommandContext* context) {
  if (_command && _param.c_str()) _command->doCommand(_param.c_str(), context);
}

void qenCommandReference::doCheck(qenCheckResults* results, qenCommandContext* context) {
  if (!results) return;
  if (!_command || !_param.c_str()) {
    results->setResult(CommandStatus::Invalid);
    return;
  }
  _command->runCheckWrapper(_param.c_str(), results, context, true);
}

void qenCommandReference::doHoverText(qenUIObject* object, bool defaultText) {
  // Without a command there is nothing to describe: the tooltip stays as the object has it.
  if (_command && _param.c_str()) _command->showHoverText(_param.c_str(), object, defaultText);
}

void qenCommandReference::logTestInfo() {
  if (_command && _param.c_str()) _command->logTestInfo(_param.c_str());
}

igSmartPointer<qenStringKeyDesc> qenCommandReference::getDefaultDescriptionDesc() {
  return _command ? _command->getDefaultDescriptionDesc(_param.c_str()) : nullptr;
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

namespace cmdHelp {
constexpr const char* kNoHelpCategory = "noHelp";

void sendConsoleLine(const char* text, bool isKey) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  if (isKey) {
    desc->addStringKey("MESSAGE", text);
  } else {
    desc->addStringLiteral("MESSAGE", text);
  }
  igSmartPointer<qenMsgShowClientEvent> event = qenMsgShowClientEvent::_instantiateRef();
  event->setEvent("ConsoleOutput");
  event->setDesc(desc.get());
  qenSendMessage(event);
}

void sendNoMatch(const char* key, const char* arg) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  if (qenStringKeyDescArgument* line = desc->addStringKey("MESSAGE", key)) line->addStringLiteral("ARG", arg);
  igSmartPointer<qenMsgShowClientEvent> event = qenMsgShowClientEvent::_instantiateRef();
  event->setEvent("ConsoleOutput");
  event->setDesc(desc.get());
  qenSendMessage(event);
}

std::string lowered(const char* text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace cmdHelp

void qenCmdHelp::runCommand(const char* args) {
  const char* rest = args ? args : "";
  const bool categoryMode = qplat::_strnicmp(rest, "-c", 2) == 0;
  if (categoryMode) {
    rest += 2;
    while (*rest == ' ') ++rest;
  }
  if (!*rest) {
    if (categoryMode) dumpCategoryList();
    return;
  }
  if (categoryMode) {
    dumpByCategory(rest);
  } else {
    dumpByMatch(rest);
  }
}

void qenCmdHelp::dumpString(const char* text) { cmdHelp::sendConsoleLine(text ? text : "", false); }

void qenCmdHelp::dumpStringKey(const char* key) { cmdHelp::sendConsoleLine(key ? key : "", true); }

void qenCmdHelp::dumpCategoryList() {
  qenUIObjectManager* manager = qenUIObjectManager::getInstance();
  if (!manager) return;
  dumpStringKey("help_categorylist_header");
  igStringRefList* categories = manager->getCommandCategoryList();
  for (int32_t i = 0; i < categories->getCount(); ++i) {
    const char* category = categories->get(i);
    if (qplat::_stricmp(category ? category : "", cmdHelp::kNoHelpCategory) != 0) dumpStringKey(category);
  }
}

void qenCmdHelp::dumpByCategory(const char* category) {
  qenUIObjectManager* manager = qenUIObjectManager::getInstance();
  if (!manager) return;
  qenString wanted(category);
  const std::u16string wantedW(reinterpret_cast<const char16_t*>(wanted.getUnicode()));
  bool any = false;
  for (int32_t i = 0; i < manager->getCommandBindingCount(); ++i) {
    qenCommandLineBinding* command = manager->getCommandBinding(i);
    const uint16_t* text = qenStringKeyDesc::evalKeyW(command->getCategory());
    if (!text || qplat::_wcsicmp16(reinterpret_cast<const char16_t*>(text), wantedW.c_str()) != 0) continue;
    if (dumpCommand(command)) any = true;
  }
  if (!any) cmdHelp::sendNoMatch("help_nomatchCategory", category);
}

void qenCmdHelp::dumpByMatch(const char* word) {
  qenUIObjectManager* manager = qenUIObjectManager::getInstance();
  if (!manager) return;
  const std::string wanted = cmdHelp::lowered(word);
  bool any = false;
  for (int32_t i = 0; i < manager->getCommandBindingCount(); ++i) {
    qenCommandLineBinding* command = manager->getCommandBinding(i);
    if (qplat::_stricmp(command->getCategory(), cmdHelp::kNoHelpCategory) == 0) continue;
    if (cmdHelp::lowered(command->getName()).find(wanted) == std::string::npos) continue;
    if (dumpCommand(command)) any = true;
  }
  if (!any) cmdHelp::sendNoMatch("help_nomatch", word);
}

bool qenCmdHelp::dumpCommand(qenCommandLineBinding* command) {
  qenUIObjectManager* manager = qenUIObjectManager::getInstance();
  if (!command || !manager) return false;
  if (command->isGM() && !manager->getSdg()) return false;
  const char* usage = command->getUsageKey();
  if (usage && *usage) {
    dumpStringKey(usage);
    return true;
  }
  std::string line = "/";
  line += command->getName() ? command->getName() : "";
  if (command->isDebug()) line += " (debug)";
  if (command->isGM()) line += " (GM)";
  dumpString(line.c_str());
  return true;
}

IG_IMPLEMENT_CLASS(qenCmdDismiss, UI, IG_CONCRETE)
void qenCmdDismiss::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("dismiss");
  f.redeclare("_minArgs", k_minArgs).def(0u);
}

}  // namespace Zez::Qen
