#include "UI/core/qenUIHoverTextInfo.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "NetBase/logger/Logger.h"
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
  for (auto& line : _text) line = nullptr;
}

void qenUIHoverTextInfo::setHoverText(int32_t type, qenStringKeyDesc* text) {
  if (type < 0 || type >= HOVER_TEXT_MAX) {
    NETBASE_LOG(LogSevAssert, Log::UI, "setHoverText: type out of range: %d", type);
    return;
  }
  _text[type] = text;
}

void qenUIHoverTextInfo::setHoverText(int32_t type, const char* stringKey, bool isKey) {
  setHoverText(type, qenStringKeyDesc::create(stringKey, isKey, false).get());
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
