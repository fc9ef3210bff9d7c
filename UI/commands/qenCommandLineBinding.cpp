#include "UI/commands/qenCommandLineBinding.h"

#include <cctype>
#include <cstdio>

#include "NetBase/logger/Logger.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace qenCommandLineBindingText {
const char* orEmpty(const char* text) { return text ? text : ""; }

// Words are maximal runs of characters that are neither white space nor punctuation.
uint32_t countWords(const char* text) {
  uint32_t words = 0;
  bool inWord = false;
  for (const char* p = text ? text : ""; *p; ++p) {
    const int c = static_cast<unsigned char>(*p);
    const bool wordChar = !std::isspace(c) && !std::ispunct(c);
    if (wordChar && !inWord) ++words;
    inWord = wordChar;
  }
  return words;
}
}  // namespace qenCommandLineBindingText

void commandSignalIcon(const char* text, char out[16]) {
  int c = text ? static_cast<signed char>(*text) : 0;
  if (c < 0) c = -c;
  if (c == 0) c = 'a';
  c = std::tolower(c);
  if (c < 'a' || c > 'z') c = 'a' + c % 26;
  std::snprintf(out, 16, "icon_signal_%c", static_cast<char>(c));
}

IG_IMPLEMENT_CLASS(qenCommandLineBinding, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenCommandLineBinding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(iconName);
  IG_F(usageKey);
  IG_F(tooltipKey);
  IG_F(commandNameKey);
  IG_F(category);
  IG_F(minArgs).def(0u);
  IG_F(confirm).def(false);
}

void qenCommandLineBinding::runCommand(const char* /*args*/) {}

void qenCommandLineBinding::runCommand(const char* args, qenCommandContext* /*context*/) { runCommand(args); }

void qenCommandLineBinding::runCheck(const char* args, qenCheckResults* results) {
  if (!results) return;
  results->setResult(CommandStatus::Ready);
  if (!_iconName.isEmpty()) results->appendIcon(_iconName);
  if (_minArgs > qenCommandLineBindingText::countWords(args)) setUsage(results);
  if (!_commandNameKey.isEmpty()) results->setNameKey(_commandNameKey);
}

void qenCommandLineBinding::runCheck(const char* args, qenCheckResults* results, qenCommandContext* /*context*/) {
  runCheck(args, results);
}

bool qenCommandLineBinding::shouldConfirm(const char* /*args*/, qenCommandContext* context) {
  if (!_confirm) return false;
  return !(context && context->getCommandSource() == CmdFromConfirmButton);
}

void qenCommandLineBinding::displayConfirm(const char* /*args*/) {}

void qenCommandLineBinding::displayConfirm(const char* args, qenCommandContext* /*context*/) { displayConfirm(args); }

void qenCommandLineBinding::failCommand(const char* /*args*/) {}

void qenCommandLineBinding::showHoverText(const char* args, qenUIObject* object, bool defaultText) {
  igSmartPointer<qenCommandContext> context = qenCommandContext::create(CmdTooltipCheck, false);
  igSmartPointer<qenCheckResults> results = qenCheckResults::_instantiateRef();
  runCheckWrapper(args, results.get(), context.get(), defaultText);
  results->showHoverText(object, getName());
}

void qenCommandLineBinding::logTestInfo(const char* /*args*/) {}

igSmartPointer<qenStringKeyDesc> qenCommandLineBinding::getDefaultDescriptionDesc(const char* /*args*/) {
  return nullptr;
}

void qenCommandLineBinding::runCheckWrapper(const char* args, qenCheckResults* results, qenCommandContext* context,
                                            bool defaultText) {
  if (!results) return;
  runCheck(args, results, context);
  if (context && context->getCommandSource() == CmdDragItemCheck && results->hasHoverText()) return;
  if (results->isReady()) {
    if (!_tooltipKey.isEmpty()) results->setHoverText(HOVER_TEXT_TITLE, _tooltipKey, true);
    if (defaultText && !results->hasHoverText()) {
      char line[1024];
      std::snprintf(line, sizeof line, "/%s %s", qenCommandLineBindingText::orEmpty(getName()),
                    qenCommandLineBindingText::orEmpty(args));
      results->setHoverText(HOVER_TEXT_TITLE, line, false);
    }
  }
  if (results->getIconCount() == 0) {
    char icon[16];
    commandSignalIcon(args ? args : getName(), icon);
    results->appendIcon(icon);
  }
}

void qenCommandLineBinding::doCommand(const char* args, qenCommandContext* context) {
  using qenCommandLineBindingText::orEmpty;
  igSmartPointer<qenCheckResults> results = qenCheckResults::_instantiateRef();
  runCheckWrapper(args, results.get(), context, true);
  if (results->isReady()) {
    NETBASE_LOG(LogSevInfo, Log::ConsoleCommand, "Executing Command: /%s %s", orEmpty(getName()), orEmpty(args));
    if (shouldConfirm(args, context)) {
      displayConfirm(args, context);
    } else {
      runCommand(args, context);
    }
    return;
  }
  qenStringKeyDesc* error = results->getHoverText(HOVER_TEXT_ERROR);
  if (context) {
    context->setCommandName(getName());
    context->setCommandParam(orEmpty(args));
    if (error) {
      context->setError(error);
    } else {
      context->setResult(COMMAND_ERROR);
    }
  } else if (error) {
    NETBASE_LOG(LogSevError, Log::UI,
                "Failed to execute command \"%s\" with args \"%s\" and received error key \"%s\".", orEmpty(getName()),
                orEmpty(args), orEmpty(error->getFormat()));
  } else {
    NETBASE_LOG(LogSevError, Log::UI, "Failed to execute command \"%s\" with args \"%s\" and received no error key.",
                orEmpty(getName()), orEmpty(args));
  }
}

const char* qenCommandLineBinding::getCategory() const {
  return _category.isEmpty() ? kDefaultCategory : _category.c_str();
}

bool qenCommandLineBinding::isDebug() const { return qplat::_stricmp(getCategory(), kDebugCategory) == 0; }

bool qenCommandLineBinding::isGM() const { return qplat::_stricmp(getCategory(), kGMCategory) == 0; }

void qenCommandLineBinding::setUsage(qenCheckResults* results) const {
  if (results) results->setError(CommandStatus::Invalid, _usageKey, true);
}

// --- automatic binding ---------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAutomaticCommandBinding, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenAutomaticCommandBinding)

void qenAutomaticCommandBinding::bindAll(igMetaObject* meta) {
  if (!meta) meta = getClassTypeSafe();
  for (int32_t i = 0; i < meta->getSubclassCount(); ++i) {
    igMetaObject* child = meta->getSubclass(i);
    if (!child) continue;
    bindAll(child);
    if (!child->isAbstract()) qenUIObjectManager::createCommandBinding(child);
  }
}

IG_IMPLEMENT_CLASS(qenCommandLineBindingList, UI, IG_CONCRETE | IG_NOT_PERSISTABLE | IG_ELEMENT(qenCommandLineBinding))
IG_NO_FIELDS(qenCommandLineBindingList)

}  // namespace Zez::Qen
