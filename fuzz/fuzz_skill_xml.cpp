// A skill file on arbitrary bytes, with the game model's classes registered so that elements name
// skill types, handlers and lists; what reads as a skill type is prepared as at load.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/qenSkillType.h"
#include "ModelBase/statics/qenNamedStatic.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzSkillXml {
void prepare(igObject* object) {
  auto* skill = qenSkillType::dynamicCast(object);
  if (skill == nullptr) return;
  skill->preAddToDatabase();
  skill->postObjectsInit();
  skill->removeResults();
}
}  // namespace fuzzSkillXml

using namespace fuzzSkillXml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    libGameModel_arkRegister();
    return true;
  }();
  (void)registered;
  const std::string text(reinterpret_cast<const char*>(data), size);
  igSmartPointer<igObject> object = readObjectFromXMLString(text.c_str());
  if (auto* list = qenNamedStaticList::dynamicCast(object.get())) {
    for (int32_t i = 0; i < list->getCount(); ++i) prepare(list->get(i));
  } else {
    prepare(object.get());
  }
  return 0;
}
