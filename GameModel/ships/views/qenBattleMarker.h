#pragma once
// The zone object that marks an ad hoc battle on the sailing map. It stands where the battle is
// and takes no clicks unless told otherwise; what it does lies with the ad hoc battle code.
#include <cstdint>

#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/world/qenZoneObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenBattleMarker : public qenZoneObject {
  IG_DECLARE_CLASS(qenBattleMarker, qenZoneObject)

 public:
  IG_FIELD(igSmartPointer<qenAdHocInfo>, adHocInfo);
  IG_FIELD(igVec3f, position);
  IG_FIELD(int64_t, createTime);
  IG_FIELD_REDECLARE(bool, inhibitClicks);

  qenAdHocInfo* getAdHocInfo() const { return _adHocInfo.get(); }
  void setAdHocInfo(qenAdHocInfo* info) { _adHocInfo = info; }
  IG_SET(position, Position)
  IG_GETSET(createTime, CreateTime)

  igVec3f getPosition() const override { return _position; }
  float getDirectionRadians() const override { return 0.0f; }
  // Nobody detects a marker by range of its own: the battle code shows it.
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};

class qenBattleMarkerList : public igTObjectList<qenBattleMarker> {
  IG_DECLARE_CLASS(qenBattleMarkerList, igTObjectList<qenBattleMarker>)
};

}  // namespace Zez::Qen
