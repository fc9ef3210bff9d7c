// CSV image lists on arbitrary bytes: the input is the list beside a stub atlas, read and its
// names registered against an atlas with mip levels; the list written back must read again to
// as many entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "NetBase/util/GamePaths.h"
#include "UI/drawing/qenUIImageList.h"
#include "UI/drawing/qenUITextureManager.h"
#include "fuzz/FuzzGameFolder.h"
#include "platform/engine/image/igImage.h"

namespace fuzzUIImageList {

// Every atlas is 64 by 32 with three levels, as if loading had dropped the largest one.
bool loadAtlas(Zez::igImage* image, const char* /*path*/) {
  image->setWidth(64);
  image->setHeight(32);
  image->setFormat(Zez::IG_IMAGE_FORMAT_RGBA_8888);
  return image->allocateMemory(3);
}

}  // namespace fuzzUIImageList

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  static const bool prepared = [] {
    fuzzGameFolder::make("fuzz_ui_image_list", "data/UI/images");
    fuzzGameFolder::write("data/UI/images/list.tga", reinterpret_cast<const uint8_t*>("x"), 1);
    qenUITextureManager::setLoadFunction(&fuzzUIImageList::loadAtlas);
    return true;
  }();
  (void)prepared;
  fuzzGameFolder::write("data/UI/images/list.csv", data, size);
  const std::string csv = MakeFullPath("data\\UI\\images", "list.csv");
  const std::string copy = MakeFullPath("data\\UI\\images", "copy.csv");

  qenUITextureManager::init();
  qenUITextureManager::getInstance()->setMinMip(1);
  Zez::igSmartPointer<qenUIImageList> list = qenUIImageList::_instantiateRef();
  if (!list->readFromCSV(csv.c_str())) __builtin_trap();  // the atlas is there
  list->registerImages();
  qenUITextureManager::cleanup();

  // A name holding a comma or a line end, a name starting with ';' or a row too long for one
  // line does not come back; every other list does.
  bool plain = true;
  for (int32_t i = 0; i < list->getCount(); ++i) {
    const qenUIImageEntry* entry = list->get(i);
    size_t length = 0;
    for (const char* name : {entry->getName(), entry->getNameFH(), entry->getNameFV(), entry->getNameFB()}) {
      const std::string text = name ? name : "";
      length += text.size();
      if (text.find_first_of(",\r\n") != std::string::npos) plain = false;
    }
    if (length > 900 || (entry->getName() && entry->getName()[0] == ';')) plain = false;
  }
  if (!list->writeToCSV(copy.c_str())) __builtin_trap();
  fuzzGameFolder::write("data/UI/images/copy.tga", reinterpret_cast<const uint8_t*>("x"), 1);
  Zez::igSmartPointer<qenUIImageList> back = qenUIImageList::_instantiateRef();
  if (!back->readFromCSV(copy.c_str())) __builtin_trap();
  if (plain && back->getCount() != list->getCount()) __builtin_trap();
  return 0;
}
