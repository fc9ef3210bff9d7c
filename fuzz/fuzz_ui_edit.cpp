// An edit field fed arbitrary keys: the first byte chooses single or multiple lines, the
// filter, a password mask and the length limit; then each step is a typed character, a virtual
// key, a clipboard text (up to 32 units) or a click, with modifiers and a repeat count. After
// every step the text stays within the limit and the caret, the selection and the scroll
// position within the text.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "FuzzFontSupport.h"
#include "UI/UILibrary.h"
#include "UI/core/UIKeyFlags.h"
#include "UI/core/qenUIManagerRecords.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/text/qenFont.h"
#include "UI/text/qenUIEdit.h"

namespace fuzzUIEdit {

using namespace Zez;
using namespace Zez::Qen;

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : _data(data), _size(size) {}
  bool more() const { return _at < _size; }
  uint8_t byte() { return _at < _size ? _data[_at++] : 0; }
  uint16_t word() { return static_cast<uint16_t>(byte() | (byte() << 8)); }

 private:
  const uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

void check(bool ok) {
  if (!ok) __builtin_trap();
}

int32_t lengthOf(const uint16_t* text) {
  int32_t n = 0;
  while (text && text[n]) ++n;
  return n;
}

void checkEdit(const qenUIEdit& edit) {
  const int32_t length = lengthOf(edit.getText());
  check(length <= edit.getMaxLength());
  check(edit.getCaretPos() >= 0 && edit.getCaretPos() <= length);
  check(edit.getSelStart() >= 0 && edit.getSelStart() <= length);
  check(edit.getSelEnd() >= 0 && edit.getSelEnd() <= length);
  check(edit.getScrollPos() >= 0 && edit.getScrollPos() <= length);
  if (edit.getDisplayChar() != 0) check(lengthOf(edit.getAppearanceStr()) == length);
}

const uint32_t kVirtualKeys[] = {8, 9, 13, 27, 35, 36, 37, 38, 39, 40, 46, 65, 112};

}  // namespace fuzzUIEdit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzUIEdit;
  static const bool registered = [] {
    uilib_arkRegister();
    return true;
  }();
  (void)registered;
  static const igSmartPointer<qenFont> font = fuzzFont::makeFont();
  if (size < 2) return 0;
  Reader in(data, size);
  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  qenUIObjectManager::s_pInstance = manager.get();
  {
    const uint8_t setup = in.byte();
    auto edit = igSmartPointer<qenUIEdit>::adopt(qenUIEdit::_instantiate());
    edit->resize(40 + (setup & 0x3F), 60);
    edit->setFontObject(font.get());
    edit->setMultiline((setup & 0x40) != 0);
    edit->setMaxLength(static_cast<uint16_t>(in.byte() % 40));
    switch (in.byte() % 6) {
      case 1:
        edit->setNumericOnly();
        break;
      case 2:
        edit->setAlphaOnly();
        break;
      case 3:
        edit->setCyrillicOnly();
        break;
      case 4:
        edit->setAlphaNumericOnly();
        break;
      default:
        break;
    }
    if (setup & 0x80) edit->setIsPassword(true);
    qenUIObjectManager::setFocus(edit.get(), false, false);
    int32_t steps = 0;
    while (in.more() && ++steps < 200) {
      const uint8_t op = in.byte();
      const uint32_t mods = (op & 0x10 ? uiKeyFlags::kShift : 0) | (op & 0x20 ? uiKeyFlags::kControl : 0);
      const uint32_t repeat = (op >> 6) + 1u;
      switch (op & 0x0F) {
        case 0:
        case 1:
        case 2:
        case 3:
          edit->onKey(in.word(), mods | repeat);
          break;
        case 4:
        case 5:
          edit->onKey(kVirtualKeys[in.byte() % std::size(kVirtualKeys)], uiKeyFlags::kVirtualKey | mods | repeat);
          break;
        case 6: {
          std::vector<uint16_t> text(in.byte() % 33);
          for (uint16_t& unit : text) unit = in.word();
          text.push_back(0);
          qenUIClipboard::copyStringToWindowsClipboardW(text.data());
          break;
        }
        case 7:
          edit->onKey(qenUIEdit::getEditKey(static_cast<EditActions>(in.byte() % 3)), uiKeyFlags::kControl | 1u);
          break;
        case 8: {
          const int32_t x = int8_t(in.byte()), y = int8_t(in.byte());
          edit->onLButtonDown(x, y);
          break;
        }
        case 9:
          edit->setCaretPos(int8_t(in.byte()));
          break;
        case 10:
          edit->selectAll();
          break;
        default:
          qenUIObjectManager::setFocus((op & 1) ? edit.get() : nullptr, false, true);
          break;
      }
      checkEdit(*edit);
    }
    qenUIObjectManager::setFocus(nullptr, false, true);
  }
  qenUIObjectManager::s_pInstance = nullptr;
  return 0;
}
