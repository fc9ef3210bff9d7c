#pragma once
// A patrol route: a named list of waypoints of a room, turned into navigation positions when the
// room initialises.
#include "GameModel/navigation/qenNavMesh.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRoom;

class qenPatrolRoute : public igNamedObject {
  IG_DECLARE_CLASS(qenPatrolRoute, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<igVec3fList>, positionList);            // room space
  IG_FIELD(igSmartPointer<qenNavPositionList>, navPositionList);  // same count and order

  igVec3fList* getPositionList() const { return _positionList.get(); }
  qenNavPositionList* getNavPositionList() const { return _navPositionList.get(); }

  // Converts every waypoint on the room's mesh; false when one lies off it (it is kept anyway).
  virtual bool init(qenRoom* room);
};

class qenPatrolRouteList : public igTObjectList<qenPatrolRoute> {
  IG_DECLARE_CLASS(qenPatrolRouteList, igTObjectList<qenPatrolRoute>)
};

}  // namespace Zez::Qen
