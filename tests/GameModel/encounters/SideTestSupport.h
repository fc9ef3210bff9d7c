#pragma once
// Side infos as a client holds them after an encounter's sides arrive.
#include <cstdint>
#include <initializer_list>

#include "GameModel/encounters/qenEncounterInfo.h"

namespace Zez::Qen {

// A coup on the side with that id (and no name).
inline igSmartPointer<qenCoup> coupOn(uint32_t id) {
  igSmartPointer<qenCoup> coup = qenCoup::_instantiateRef();
  coup->setTargetNameID(id);
  return coup;
}

// Side infos with the given ids, each able to attack every other one and allied only to itself.
inline igSmartPointer<qenSideInfoList> hostileSides(std::initializer_list<uint32_t> ids) {
  igSmartPointer<qenSideInfoList> sides = qenSideInfoList::_instantiateRef();
  for (uint32_t id : ids) {
    igSmartPointer<qenSideInfo> side = qenSideInfo::_instantiateRef();
    side->setSideNameID(id);
    for (uint32_t other : ids)
      if (other != id) side->getAttackMap()->addCoup(coupOn(other).get());
    sides->append(side.get());
  }
  return sides;
}

}  // namespace Zez::Qen
