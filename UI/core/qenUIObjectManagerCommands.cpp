// Command lines: alias files and substitution, finding the command of a line, and running it
// with the report of its result.
#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "UI/core/qenUIObjectManager.h"

namespace Zez::Qen {

namespace uiObjectManagerCommands {
const char* orEmpty(const char* text) { return text ? text : ""; }

bool isCommandBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmedCommandText(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && isCommandBlank(text[first])) ++first;
  while (last > first && isCommandBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}
}  // namespace uiObjectManagerCommands

bool qenUIObjectManager::substituteAliases(const char* text, qenString& command, qenString& args) const {
  using uiObjectManagerCommands::trimmedCommandText;
  std::string word = uiObjectManagerCommands::orEmpty(text);
  std::string rest;
  for (int32_t substitutions = 0; substitutions < kMaxAliasSubstitutions; ++substitutions) {
    if (!word.empty() && word[0] == '/') word.erase(0, 1);
    if (word.empty()) return false;
    const size_t blank = word.find(' ');
    if (blank != std::string::npos) {
      const std::string tail = word.substr(blank + 1);
      word.resize(blank);
      // The alias's own arguments go in front of those already gathered.
      if (!tail.empty()) rest = trimmedCommandText(rest.empty() ? tail : tail + " " + rest);
    }
    qenCommandAlias* alias = _systemAliasList->findByName(word.c_str());
    if (!alias) {
      command.set(word.c_str());
      args.set(rest.c_str());
      return true;
    }
    word = uiObjectManagerCommands::orEmpty(alias->getSubstitute());
  }
  NETBASE_LOG(LogSevError, Log::UI, "Alias substitution past the limit of %d.  Probably a loop in alias references.",
              kMaxAliasSubstitutions);
  return false;
}

bool qenUIObjectManager::addCommandAlias(const char* name, const char* substitute) {
  if (!name || _systemAliasList->findByName(name)) return false;
  igSmartPointer<qenCommandAlias> alias = qenCommandAlias::_instantiateRef();
  alias->setName(name);
  alias->setSubstitute(substitute);
  _systemAliasList->insertByName(alias.get());
  return true;
}

void qenUIObjectManager::readCommandAliases(const char* path) {
  if (!path) return;
  igSmartPointer<igObject> root = readObjectFromXML(GetFullPath(path).c_str(), false);
  mergeAliasList(_systemAliasList.get(), qenCommandAliasList::dynamicCast(root.get()));
}

void qenUIObjectManager::mergeAliasList(qenCommandAliasList* into, qenCommandAliasList* from) {
  if (!into || !from || into == from) return;
  for (int32_t i = 0; i < from->getCount(); ++i) {
    qenCommandAlias* alias = from->get(i);
    // An alias without a word could never be typed; it would only sit at the list's front.
    if (alias && alias->getName() && *alias->getName()) into->insertByName(alias);
  }
}

igSmartPointer<qenCommandReference> qenUIObjectManager::makeCommandReference(const char* text,
                                                                             qenCommandContext* /*context*/) const {
  if (!text) return nullptr;
  qenString word;
  qenString args;
  if (!substituteAliases(text, word, args)) return nullptr;
  qenCommandLineBinding* binding = findCommandBinding(word.get());
  if (!binding) return nullptr;
  igSmartPointer<qenCommandReference> reference = qenCommandReference::_instantiateRef();
  reference->setCommand(binding);
  args.trimSpace();
  reference->setParam(args.get());
  return reference;
}

void qenUIObjectManager::checkMBCommand(const char* command, const char* args, qenCheckResults* results,
                                        qenCommandContext* context) const {
  const std::string line =
      std::string(uiObjectManagerCommands::orEmpty(command)) + " " + uiObjectManagerCommands::orEmpty(args);
  igSmartPointer<qenCommandReference> reference = makeCommandReference(line.c_str(), nullptr);
  if (reference) reference->doCheck(results, context);
}

void qenUIObjectManager::handleCommandMB(const char* text, CommandSource source, qenCommandContext* context) {
  using uiObjectManagerCommands::orEmpty;
  if (!text) return;
  igSmartPointer<qenCommandContext> own;
  qenCommandContext* run = context;
  if (!run) {
    own = qenCommandContext::_instantiateRef();
    run = own.get();
  }
  run->setCommandSource(source);
  igSmartPointer<qenCommandReference> reference = s_pInstance ? s_pInstance->makeCommandReference(text, run) : nullptr;
  if (!reference) {
    run->setResult(COMMAND_NOTFOUND);
    return;
  }
  reference->doCommand(run);
  if (context) return;
  switch (run->getResult()) {
    case COMMAND_SUCCESS:
      break;
    case COMMAND_NOTFOUND:
      NETBASE_LOG(LogSevError, Log::UI, "doCommand: Command not found: %s %s", orEmpty(run->getCommandName()),
                  orEmpty(run->getCommandParam()));
      break;
    case COMMAND_USAGE:
      NETBASE_LOG(LogSevError, Log::UI, "doCommand: Usage error: %s %s", orEmpty(run->getCommandName()),
                  orEmpty(run->getCommandParam()));
      break;
    case COMMAND_ERROR: {
      // The player sees the error.
      igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
      desc->addStringLiteral("ERROR", run->getErrorMB());
      igSmartPointer<qenMsgShowClientEvent> event = qenMsgShowClientEvent::_instantiateRef();
      event->setEvent("CommandError");
      event->setDesc(desc.get());
      qenSendMessage(event);
      break;
    }
    default:
      NETBASE_LOG(LogSevError, Log::UI, "doCommand: Unknown context result: %d", static_cast<int>(run->getResult()));
      break;
  }
}

void qenUIObjectManager::handleCommand(const uint16_t* text, CommandSource source, qenCommandContext* context) {
  if (!text) return;
  // The conversion's buffer is shared: a command may convert text of its own while it runs.
  const std::string line = uiObjectManagerCommands::orEmpty(qenUnicodeToMBCS(text));
  handleCommandMB(line.c_str(), source, context);
}

}  // namespace Zez::Qen
