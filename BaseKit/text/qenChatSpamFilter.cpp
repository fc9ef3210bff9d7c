#include "BaseKit/text/qenChatSpamFilter.h"

#include <string>
#include <vector>

#include "ModelBase/HvxString/HvxUtf8.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/CodePage.h"

namespace Zez::Qen {

namespace chatSpamFilter {

// The UTF-16 units of the text for which `keep` holds, NUL-terminated.
std::vector<uint16_t> filtered(const char* text, bool (*keep)(int32_t)) {
  const std::u16string wide = qplat::utf8ToUtf16(text ? text : "");
  std::vector<uint16_t> out;
  for (char16_t unit : wide)
    if (keep(unit)) out.push_back(unit);
  out.push_back(0);
  return out;
}

bool isAlnum(int32_t unit) { return hvxIsAlnum(unit); }
bool isAlpha(int32_t unit) { return hvxIsAlpha(unit); }

// A deep copy of the master with the file's phrases, or null without a master.
template <class Filter>
igSmartPointer<Filter> refreshed(Filter* master, const char* path) {
  if (!master) return nullptr;
  igSmartPointer<igObject> copy = master->copyDeep();
  igSmartPointer<Filter> filter = Filter::dynamicCast(copy.get());
  if (filter && path && *path) filter->appendEntriesFromFile(path);
  return filter;
}

}  // namespace chatSpamFilter

IG_IMPLEMENT_CLASS(qenChatSpamPulseObject, BaseKit, IG_CONCRETE)

void qenChatSpamPulseObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileName).def("");
  IG_F(fileNameCyrillic).def("");
  IG_F(chatSpamRefreshInterval).def(uint8_t{255});
}

void qenChatSpamPulseObject::pulse(float, unsigned char intervalId) {
  if (intervalId != _chatSpamRefreshInterval) return;
  qenChatSpamFilter::refresh(_fileName.c_str());
  if (qenChatSpamFilterCyrillic::getChatSpamFilter()) qenChatSpamFilterCyrillic::refresh(_fileNameCyrillic.c_str());
}

IG_IMPLEMENT_CLASS(qenChatSpamFilter, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenChatSpamFilter)

bool qenChatSpamFilter::initFromNugget(igRegistry*) {
  s_master = this;
  s_working = chatSpamFilter::refreshed<qenChatSpamFilter>(this, nullptr);
  s_pulseObject = igSmartPointer<qenChatSpamPulseObject>::adopt(qenChatSpamPulseObject::_instantiate());
  return true;
}

void qenChatSpamFilter::cleanup() {
  Base::cleanup();
  if (s_master.get() != this) return;
  s_working = nullptr;
  s_pulseObject = nullptr;
  s_master = nullptr;
}

bool qenChatSpamFilter::hasSpam(const char* text) {
  return hasMatch(chatSpamFilter::filtered(text, &chatSpamFilter::isAlnum).data());
}

void qenChatSpamFilter::refresh(const char* path) {
  if (s_master) s_working = chatSpamFilter::refreshed<qenChatSpamFilter>(s_master.get(), path);
}

IG_IMPLEMENT_CLASS(qenChatSpamFilterCyrillic, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenChatSpamFilterCyrillic)

bool qenChatSpamFilterCyrillic::initFromNugget(igRegistry*) {
  s_master = this;
  s_working = chatSpamFilter::refreshed<qenChatSpamFilterCyrillic>(this, nullptr);
  return true;
}

void qenChatSpamFilterCyrillic::cleanup() {
  Base::cleanup();
  if (s_master.get() != this) return;
  s_working = nullptr;
  s_master = nullptr;
}

bool qenChatSpamFilterCyrillic::hasSpam(const char* text) {
  return hasMatch(chatSpamFilter::filtered(text, &chatSpamFilter::isAlpha).data());
}

void qenChatSpamFilterCyrillic::refresh(const char* path) {
  if (s_master) s_working = chatSpamFilter::refreshed<qenChatSpamFilterCyrillic>(s_master.get(), path);
}

}  // namespace Zez::Qen
