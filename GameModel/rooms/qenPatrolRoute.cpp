#include "GameModel/rooms/qenPatrolRoute.h"

#include "GameModel/rooms/qenRoom.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPatrolRoute, GameModel, IG_CONCRETE, IG_DEPENDS(igVec3fList, qenNavPositionList))
void qenPatrolRoute::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(positionList).construct();
  IG_F(navPositionList).construct().transient();
}

IG_IMPLEMENT_CLASS(qenPatrolRouteList, GameModel, IG_CONCRETE | IG_ELEMENT(qenPatrolRoute))
IG_NO_FIELDS(qenPatrolRouteList)

bool qenPatrolRoute::init(qenRoom* room) {
  if (!_positionList) _positionList = igVec3fList::_instantiateRef();
  if (!_navPositionList) _navPositionList = qenNavPositionList::_instantiateRef();
  const int32_t count = _positionList->getCount();
  _navPositionList->setCount(count);
  qenNavMesh* mesh = room ? room->getNavMesh() : nullptr;
  bool ok = true;
  for (int32_t i = 0; i < count; ++i) {
    const igVec3f waypoint = _positionList->get(i);
    const cNavPosition nav = mesh ? mesh->positionFor3DPoint(waypoint) : cNavPosition();
    if (mesh == nullptr || !mesh->positionIsValid(nav, false)) {
      const char* name = getName();
      NETBASE_LOG(LogSevError, Log::Room,
                  "Error initing waypoint %i of patrol route %s of room %s.  Waypoint position <%f, %f, %f> could not "
                  "be converted to a nav position",
                  static_cast<int>(i), name ? name : "", room ? room->getEntryName() : "", waypoint.x, waypoint.y,
                  waypoint.z);
      ok = false;
    }
    _navPositionList->set(i, nav);
  }
  return ok;
}

}  // namespace Zez::Qen
