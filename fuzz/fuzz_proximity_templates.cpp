// The proximity template file on arbitrary bytes: the template manager reads it from a temporary
// game folder, templates are looked up by name and bound to a proximity object.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "BaseKit/frame/qenMetaMap.h"
#include "FuzzGameFolder.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/triggers/qenProximityZoneObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    fuzzGameFolder::make("proximityfuzz", "data/server");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write("data/server/ProximityZoneObjects.xml", data, size);
  if (!qenProximityZoneObjectMgr::init()) std::abort();
  qenProximityZoneObjectMgr* manager = qenProximityZoneObjectMgr::getInstance();
  if (manager == nullptr || !manager->_templateList) std::abort();
  for (int32_t i = 0; i < manager->_templateList->getCount(); ++i) {
    qenProximityZoneObjectTemplate* entry = manager->_templateList->get(i);
    if (entry != nullptr && entry->getName() != nullptr && manager->findTemplate(entry->getName()) == nullptr)
      std::abort();
  }
  igSmartPointer<qenRangedProximityZoneObject> object = qenRangedProximityZoneObject::_instantiateRef();
  for (const char* name : {"NormalHotspot", "PiracyHotspot", "ContentionHotspot"}) {
    object->initialize(name);
    object->onEnter(nullptr);
  }
  object = nullptr;
  qenProximityZoneObjectMgr::cleanup();
  return 0;
}
