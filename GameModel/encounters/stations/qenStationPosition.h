#pragma once
// Where a work station stands in its ship or room: a locator, the station type used there and
// the battery and cannon it serves.
#include <cstdint>

#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenStationPosition : public igObject {
  IG_DECLARE_CLASS(qenStationPosition, igObject)

 public:
  IG_FIELD(igStringRef, typeName);
  IG_FIELD(igMatrix44f, locator);
  IG_FIELD(int32_t, batteryId);
  IG_FIELD(int32_t, cannonId);

  IG_GETSET(typeName, TypeName)
  IG_GETSET(batteryId, BatteryId)
  IG_GETSET(cannonId, CannonId)
  const igMatrix44f& getLocator() const { return _locator; }
  void setLocator(const igMatrix44f& locator) { _locator = locator; }
  // The locator's yaw in radians: its forward (z) axis on the horizontal plane is (sin, 0, cos).
  float getRotation() const;
};

class qenStationPositionList : public igTObjectList<qenStationPosition> {
  IG_DECLARE_CLASS(qenStationPositionList, igTObjectList<qenStationPosition>)
};

}  // namespace Zez::Qen
