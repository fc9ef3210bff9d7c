// The UI toolkit's binding and animation files on arbitrary bytes: alias lists, default and
// saved key-binding lists and animations. What reads as one of them is prepared as at load
// (key frames summed and read), written out and read back, and must come back as the same kind
// with as many entries.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "UI/UILibrary.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/drawing/qenUIAnimation.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzUIBindingFiles {

// The number of entries of a root this target follows, or -1 for any other object.
int32_t entryCount(igObject* object) {
  if (auto* aliases = qenCommandAliasList::dynamicCast(object)) return aliases->getCount();
  if (auto* bindings = qenKeyBindList::dynamicCast(object)) return bindings->getCount();
  if (auto* saved = qenSavedKeyBindingList::dynamicCast(object)) return saved->getCount();
  if (auto* animation = qenUIAnimationData::dynamicCast(object)) {
    return animation->getKeyFrames() ? animation->getKeyFrames()->getCount() : 0;
  }
  return -1;
}

}  // namespace fuzzUIBindingFiles

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/fuzz_ui_binding_files_" + std::to_string(getpid()) + ".xml";
  static const bool registered = [] {
    libBaseKit_arkRegister();
    uilib_arkRegister();
    qenMetaMap::init();
    return true;
  }();
  (void)registered;

  const std::string text(reinterpret_cast<const char*>(data), size);
  igSmartPointer<igObject> object = readObjectFromXMLString(text.c_str());
  const int32_t count = fuzzUIBindingFiles::entryCount(object.get());
  if (count < 0) return 0;
  if (auto* animation = qenUIAnimationData::dynamicCast(object.get())) {
    if (animation->getKeyFrames()) animation->getKeyFrames()->initKeyFrames();
  }
  if (!writeObjectToXML(object.get(), path.c_str())) return 0;
  igSmartPointer<igObject> back = readObjectFromXML(path.c_str(), true);
  std::remove(path.c_str());
  if (!back || back->getMeta() != object->getMeta() || fuzzUIBindingFiles::entryCount(back.get()) != count) {
    __builtin_trap();
  }
  return 0;
}
