#include "UI/commands/qenCheckResults.h"

#include <cstring>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

igMetaEnum* getCommandStatusMetaEnum() {
  static const char* const names[] = {"Ready", "Disabled", "Attract", "Recharging", "Invalid"};
  static const int32_t values[] = {0, 1, 2, 3, 4};
  static igMetaEnum* const metaEnum = igMetaEnum::createMetaEnum("CommandStatus", names, values, 5);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenCheckResults, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenCheckResults::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(icons).construct();
  IG_F(progress).def(1.0f);
  IG_F(count).def(0);
  IG_F(result).def(CommandStatus::Ready);
  IG_F(nameKey);
}

void qenCheckResults::reset() {
  Base::reset();
  clearIcons();
  _progress = 1.0f;
  _count = -1;
  _nameKey = nullptr;
  _result = CommandStatus::Ready;
}

void qenCheckResults::setReady(const char* text, bool isKey) {
  _result = CommandStatus::Ready;
  setHoverText(HOVER_TEXT_TITLE, text, isKey);
}

void qenCheckResults::setError(CommandStatus status, const char* text, bool isKey) {
  _result = status;
  setHoverText(HOVER_TEXT_ERROR, text, isKey);
}

void qenCheckResults::setError(CommandStatus status, qenStringKeyDesc* text) {
  _result = status;
  setHoverText(HOVER_TEXT_ERROR, text);
}

int32_t qenCheckResults::getIconCount() const { return _icons ? _icons->getCount() : 0; }

const char* qenCheckResults::getIcon(int32_t index) const {
  const int32_t count = getIconCount();
  if (count == 0) return index == 0 ? "icon_32_back" : "";
  if (index < 0 || index >= count) return "";
  const char* icon = _icons->get(index);
  return icon ? icon : "";
}

void qenCheckResults::clearIcons() {
  if (_icons) _icons->removeAll();
}

void qenCheckResults::appendIcon(const char* name) {
  if (!name || !_icons) return;
  for (int32_t i = 0; i < _icons->getCount(); ++i) {
    const char* icon = _icons->get(i);
    if (icon && std::strcmp(icon, name) == 0) return;
  }
  _icons->append(name);
}

}  // namespace Zez::Qen
