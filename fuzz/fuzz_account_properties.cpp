// The account-properties blob: a packed database image of a zone property registry, read through
// the shared-object database-image creation path and copied into a registry, as a character
// takes its account properties. Every name of the image is then looked up in the copy. The
// manager is torn down after each input, so anything left behind shows as a leak.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseKit/frame/qenMetaMap.h"
#include "FuzzReceiverSupport.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenZoneProperty.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/PackedData.h"

namespace fuzzAccountProperties {

using namespace Zez;
using namespace Zez::Qen;

// Class numbers of the seeds.
void registerPropertyClassesOnce() {
  static const bool done = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    qenSharedObject::registerClass(1, qenProperty::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(2, qenZonePropertyRegistry::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(3, qenPropertyRegistry::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    return true;
  }();
  (void)done;
}

}  // namespace fuzzAccountProperties

using namespace fuzzAccountProperties;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  registerPropertyClassesOnce();
  FuzzReceiver::ManagerScope scope;
  // A copy of exactly the input's bytes, so that reading past its end is caught.
  std::vector<uint8_t> bytes(data, data + size);
  {
    CPackedData packet(bytes.data(), static_cast<int>(bytes.size()));
    igSmartPointer<qenSharedObject> loaded = qenSharedObject::createFromDatabase(&packet, true, false);
    auto* image = qenPropertyRegistry::dynamicCast(loaded.get());
    if (image != nullptr) {
      image->callPostReadFromDatabase();
      igSmartPointer<qenZonePropertyRegistry> registry = qenZonePropertyRegistry::_instantiateRef();
      registry->copy(image);
      for (int i = 0; i < image->getCount(); ++i) {
        if (const qenProperty* entry = image->get(i)) {
          registry->getEntryValue(entry->getPropertyName());
          registry->addToEntry(entry->getPropertyName(), entry->getPropertyValue());
        }
      }
      registry->copy(nullptr);
    }
  }
  scope.manager().cleanUpdates();
  return 0;
}
