#include "UI/core/qenUIHoverTextInfo.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "NetBase/logger/Logger.h"
#include "UI/tree/qenUIHoverText.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(HOVER_TEXT_TYPE)
QEN_ENUM_DEFINE_META(HOVER_COLOR)

IG_IMPLEMENT_CLASS(qenUIHoverTextInfo, UI, IG_CONCRETE, IG_DEPENDS(qenStringKeyDesc))
void qenUIHoverTextInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(text);
  IG_F(colors).def(HOVER_COLOR_DEFAULT);
  IG_F(customColors).def(0u);
}

void qenUIHoverTextInfo::reset() {
  for (int32_t i = 0; i < HOVER_TEXT_MAX; ++i) {
    _text[i] = nullptr;
    _colors[i] = HOVER_COLOR_DEFAULT;
    _customColors[i] = 0xFFFFFFFFu;
  }
}

void qenUIHoverTextInfo::setHoverText(int32_t type, qenStringKeyDesc* text) {
  if (type < 0 || type >= HOVER_TEXT_MAX) {
    NETBASE_LOG(LogSevAssert, Log::UI, "setHoverText: type out of range: %d", type);
    return;
  }
  _text[type] = text;
}

void qenUIHoverTextInfo::setHoverText(int32_t type, qenStringKeyDesc* text, HOVER_COLOR color) {
  if (type < 0 || type >= HOVER_TEXT_MAX) {
    NETBASE_LOG(LogSevAssert, Log::UI, "setHoverText: type out of range: %d", type);
    return;
  }
  _text[type] = text;
  _colors[type] = color;
}

void qenUIHoverTextInfo::setCustomColor(int32_t type, uint32_t color) {
  if (type < 0 || type >= HOVER_TEXT_MAX) {
    NETBASE_LOG(LogSevAssert, Log::UI, "setCustomColor: type out of range: %d", type);
    return;
  }
  _colors[type] = HOVER_COLOR_CUSTOM;
  _customColors[type] = color;
}

void qenUIHoverTextInfo::setListFields(const qenStringKeyDescList* texts, const igBoolList* flags) {
  if (!texts) return;
  for (int32_t i = 0; i < texts->getCount(); ++i) {
    const bool listed = flags && i < flags->getCount() && flags->get(i);
    setHoverText(HOVER_TEXT_LIST_BASE + i, texts->get(i), listed ? HOVER_COLOR_LIST : HOVER_COLOR_ERROR);
  }
}

HOVER_COLOR qenUIHoverTextInfo::getHoverTextColor(int32_t type) const {
  return type >= 0 && type < HOVER_TEXT_MAX ? _colors[type] : HOVER_COLOR_DEFAULT;
}

uint32_t qenUIHoverTextInfo::getCustomColor(int32_t type) const {
  return type >= 0 && type < HOVER_TEXT_MAX ? _customColors[type] : 0xFFFFFFFFu;
}

qenUIHoverText* qenUIHoverTextInfo::showHoverText(qenUIObject* object, const char* tooltipID) {
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  if (!tooltip || !hasHoverText()) return nullptr;
  for (int32_t line = 0; line < HOVER_TEXT_MAX; ++line) {
    if (_text[line]) {
      tooltip->setField(line, _text[line].get());
      tooltip->setFieldColor(line, _colors[line], _customColors[line]);
    } else {
      tooltip->hideField(line);
    }
  }
  tooltip->setTooltipID(tooltipID ? tooltipID : "");
  tooltip->show(object);
  return tooltip;
}

void qenUIHoverTextInfo::setHoverText(int32_t type, const char* stringKey, bool isKey) {
  setHoverText(type, qenStringKeyDesc::create(stringKey, isKey, false).get(), HOVER_COLOR_DEFAULT);
}

qenStringKeyDesc* qenUIHoverTextInfo::getHoverText(int32_t type) const {
  return type >= 0 && type < HOVER_TEXT_MAX ? _text[type].get() : nullptr;
}

bool qenUIHoverTextInfo::hasHoverText() const {
  for (const auto& line : _text)
    if (line) return true;
  return false;
}

}  // namespace Zez::Qen
