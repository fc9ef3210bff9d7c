#include "GameModel/encounters/qenEncounterInfo.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterInfo, GameModel, IG_CONCRETE)
void qenEncounterInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterName).def("");
  IG_F(areaName).def("");
  IG_F(collideShips).def(true);
  IG_F(encounterSuccess);
  IG_F(encounterResolved);
  IG_F(exitRestriction).def(qenEnums::EXITRESTRICTION_UNKNOWN);
  IG_F(landmarkName).def("");
  IG_F(locationKey).def("");
  IG_F(isTown);
  IG_F(allowFactionChanges);
  IG_F(landmarkOwner).def(qenEnums::UNKNOWN_NATION);
  IG_F(startTime).def(0.0f);
  IG_F(difficulty).def(-1);
  IG_F(PvP).def(false);
  IG_F(windDirection).def(igVec2f{0.0f, 1.0f});
  IG_F(windSpeed).def(0.0f);
  IG_F(timeOfDay).def(qenEnums::TIME_UNKNOWN);
  IG_F(landmarkState).def(LM_UNKNOWN);
}

IG_IMPLEMENT_CLASS(qenSideInfo, GameModel, IG_CONCRETE)
void qenSideInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideID);
  IG_F(displayName).def("");
  IG_F(groupedWithFriendlyPlayer).def(true);
}

IG_IMPLEMENT_CLASS(qenSideInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSideInfo))
IG_NO_FIELDS(qenSideInfoList)

IG_IMPLEMENT_CLASS(qenSideInfoMap, GameModel, IG_CONCRETE, IG_DEPENDS(qenSideInfo))
IG_NO_FIELDS(qenSideInfoMap)

void qenSideInfoMap::addSideInfo(qenSideInfo* side) {
  if (side == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i) {
    if (get(i) != nullptr && get(i)->getSideID() == side->getSideID()) {
      set(i, side);
      return;
    }
  }
  append(side);
}

qenSideInfo* qenSideInfoMap::findSideInfo(uint32_t sideId) const {
  for (int32_t i = 0; i < getCount(); ++i)
    if (get(i) != nullptr && get(i)->getSideID() == sideId) return get(i);
  return nullptr;
}

}  // namespace Zez::Qen
