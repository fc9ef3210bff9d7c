#pragma once
// One line of a container's location summary: an equipment location and how many of it.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenEquipLocation : public igObject {
  IG_DECLARE_CLASS(qenEquipLocation, igObject)

 public:
  IG_FIELD(qenEnums::EQUIP_LOCATION, locationType);
  IG_FIELD(int8_t, count);

  IG_GET(locationType, LocationType)
  IG_GET(count, Count)
};

class qenEquipLocationList : public igTObjectList<qenEquipLocation> {
  IG_DECLARE_CLASS(qenEquipLocationList, igTObjectList<qenEquipLocation>)
};

}  // namespace Zez::Qen
