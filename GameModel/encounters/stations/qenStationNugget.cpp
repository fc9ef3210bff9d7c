#include "GameModel/encounters/stations/qenStationNugget.h"

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStationNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenStationTypeListMap))
void qenStationNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stationTypes).construct();
}

namespace stationNugget {

constexpr const char* kFolder = "data\\avatar\\Stationtypes";

}  // namespace stationNugget

bool qenStationNugget::buildNuggetFromXML(igRegistry*) {
  const std::string folder = GetFullPath(stationNugget::kFolder);
  igSmartPointer<igStringRefList> files = getFolderFiles(folder.c_str());
  if (!files) {
    NETBASE_LOG(LogSevError, Log::Animatronics, "Unable to load any sta files from from %s", folder.c_str());
    return false;
  }
  if (!_stationTypes) _stationTypes = qenStationTypeListMap::_instantiateRef();
  igSmartPointer<qenStationTypeList> all = qenStationTypeList::_instantiateRef();
  all->setName("All");
  bool failed = false;
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* name = files->get(i);
    if (!hasExtension(name, "sta")) continue;
    const std::string path = folder + "\\" + (name ? name : "");
    igSmartPointer<igObject> object = readObjectFromXML(path.c_str(), false);
    if (!object) {
      NETBASE_LOG(LogSevError, Log::Animatronics, "Unable to read station type list from STA file %s", path.c_str());
      failed = true;
      continue;
    }
    qenStationTypeList* list = qenStationTypeList::dynamicCast(object.get());
    if (list == nullptr) {
      NETBASE_LOG(LogSevError, Log::Animatronics, "STA file %s contained object of type %s which is being ignored",
                  path.c_str(), object->getMeta() ? object->getMeta()->getName() : "");
      failed = true;
      continue;
    }
    _stationTypes->insertByName(list);
    for (int32_t t = 0; t < list->getCount(); ++t) all->append(list->get(t));
  }
  _stationTypes->insertByName(all.get());
  return !failed;
}

bool qenStationNugget::initFromNugget(igRegistry*) {
  qenStationType::setStationTypeListMap(_stationTypes.get());
  qenStationTypeList* all = _stationTypes ? _stationTypes->findByName("All") : nullptr;
  if (all == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Animatronics, "Failed to find station type list 'All' in getStationType");
    return false;
  }
  for (int32_t i = 0; i < all->getCount(); ++i) {
    if (qenStationType* type = all->get(i)) type->initType();
  }
  qenStationType::loadStationEvents();
  return true;
}

void qenStationNugget::cleanup() { qenStationType::cleanup(); }

}  // namespace Zez::Qen
