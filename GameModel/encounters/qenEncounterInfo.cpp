#include "GameModel/encounters/qenEncounterInfo.h"

#include <cmath>

#include "GameModel/encounters/qenEncounterSide.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterInfo, GameModel, IG_CONCRETE)
void qenEncounterInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterName).def(nullptr);
  IG_F(timeOfDay).def(qenEnums::TIME_DAY);
  IG_F(startTime).def(0.0f);
  IG_F(showEOStageHeader).def(true);
  IG_F(missionStageName).def("");
  IG_F(landmarkState).def(LM_UNKNOWN);
  IG_F(landmarkName).def("");
  IG_F(landmarkOwner).def(qenEnums::UNKNOWN_NATION);
  IG_F(landmarkAttacker).def(qenEnums::UNKNOWN_NATION);
  IG_F(isTown).def(false);
  IG_F(areaName).def("");
  IG_F(collideShips).def(true);
  IG_F(encounterSuccess).def(false);
  IG_F(encounterResolved).def(false);
  IG_F(exitRestriction).def(qenEnums::EXITRESTRICTION_UNKNOWN);
  IG_F(musicTheme).def("");
  IG_F(locationKey).def("");
  IG_F(windDirection).def(igVec2f{0.0f, 0.0f});
  IG_F(windSpeed).def(0.0f);
  IG_F(allowFactionChanges).def(false);
  IG_F(trackUI).def(false);
  IG_F(postage).def(3);
  IG_F(distUnits).def(qenEnums::DistanceUnits_YardMeters);
  IG_F(avatarDeathTimeout).def(-1);
  IG_F(shipDeathTimeout).def(-1);
  IG_F(skirmishDeathTimeout).def(-1);
  IG_F(difficulty).def(-1);
  IG_F(PvP).def(false);
  IG_F(underwayID).def(int64_t{-1});
  IG_F(landmarkID).def(-1);
}

void qenEncounterInfo::setLandmarkName(const char* name) {
  _landmarkName = name;
  _landmarkID = -1;
}

int32_t qenEncounterInfo::getLandmarkID() {
  if (_landmarkID == -1 && isSet(_landmarkName.c_str()))
    _landmarkID = qenNamedStatic::getLocalIdFromName(_landmarkName.c_str());
  return _landmarkID;
}

void qenEncounterInfo::setWind(const igVec2f& wind) {
  _windDirection = wind;
  const float length = std::sqrt(wind.x * wind.x + wind.y * wind.y);
  if (std::fabs(length) <= 5e-7f) {
    // Too short to point anywhere: no speed, and the components stay as they came.
    _windSpeed = 0.0f;
    return;
  }
  const float inverse = 1.0f / length;
  _windDirection = igVec2f{wind.x * inverse, wind.y * inverse};
  _windSpeed = length;
}

float qenEncounterInfo::getWindDirectionRadians() const {
  // Measured from +y (x first), so a wind along +x is a quarter turn.
  return std::atan2(_windDirection.x, _windDirection.y);
}

float qenEncounterInfo::getWindSpeedKnots() const { return static_cast<float>(_windSpeed * kKnotsPerUnit); }

// --- side info -----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSideInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenCoupPacketList, qenCoupMap))
void qenSideInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideNameID).def(0u);
  IG_F(displayName).def("");
  IG_F(allyList).construct().transient();
  IG_F(attackList).construct().transient();
  IG_F(allyMap).construct().transient();
  IG_F(attackMap).construct().transient();
  IG_F(groupedWithFriendlyPlayer).def(true);
}

void qenSideInfo::initialize(const qenEncounterSide* side) {
  if (side == nullptr) return;
  _sideNameID = side->getSideNameID();
  _displayName = isSet(side->getDisplayName()) ? side->getDisplayName() : side->getSideName();
  _groupedWithFriendlyPlayer = side->getGroupedWithFriendlyPlayer();
  if (!_allyList) _allyList = qenCoupPacketList::_instantiateRef();
  if (!_attackList) _attackList = qenCoupPacketList::_instantiateRef();
  const auto copyCoups = [](const qenCoupMap* from, qenCoupPacketList* to) {
    if (from == nullptr) return;
    for (int32_t i = 0; i < from->getCount(); ++i)
      if (qenCoup* coup = from->get(i)) to->append(coup);
  };
  copyCoups(side->getEnemyMap(), _attackList.get());
  copyCoups(side->getAllyMap(), _allyList.get());
}

void qenSideInfo::initCoupMaps() {
  const auto fill = [](const qenCoupPacketList* from, qenCoupMap* to) {
    if (from == nullptr || to == nullptr) return;
    for (int32_t i = 0; i < from->getCount(); ++i) to->addCoup(from->get(i));
  };
  fill(_allyList.get(), _allyMap.get());
  fill(_attackList.get(), _attackMap.get());
}

void qenSideInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenCustomPackObject::pack(data);
  // A side info read from the wire holds no lists any more: its relations went into the maps.
  // Packing one again writes empty lists rather than failing.
  igSmartPointer<qenCoupPacketList> none;
  for (const qenCoupPacketList* list : {_allyList.get(), _attackList.get()}) {
    if (list == nullptr) {
      if (!none) none = qenCoupPacketList::_instantiateRef();
      list = none.get();
    }
    list->pack(data);
  }
}

void qenSideInfo::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenCustomPackObject::unpack(data);
  if (!_allyList) _allyList = qenCoupPacketList::_instantiateRef();
  if (!_attackList) _attackList = qenCoupPacketList::_instantiateRef();
  _allyList->unpack(data);
  _attackList->unpack(data);
  initCoupMaps();
  _allyList = nullptr;
  _attackList = nullptr;
}

bool qenSideInfo::isAttackable(uint32_t sideId) const { return _attackMap && _attackMap->findCoup(sideId) != nullptr; }

bool qenSideInfo::isAlly(uint32_t sideId) const {
  if (sideId == _sideNameID && !isAttackable(sideId)) return true;
  return _allyMap && _allyMap->findCoup(sideId) != nullptr;
}

IG_IMPLEMENT_CLASS(qenSideInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSideInfo))
IG_NO_FIELDS(qenSideInfoList)

IG_IMPLEMENT_CLASS(qenSideInfoMap, GameModel, IG_CONCRETE, IG_DEPENDS(qenSideInfo, igUnsignedIntMetaField))
IG_NO_FIELDS(qenSideInfoMap)

void qenSideInfoMap::addSideInfo(qenSideInfo* side) {
  qenSideInfo::getClassTypeSafe();
  insertByKey(qenSideInfo::getk_sideNameID(), side);
}

qenSideInfo* qenSideInfoMap::findSideInfo(uint32_t sideId) const {
  qenSideInfo::getClassTypeSafe();
  return findByKey(qenSideInfo::getk_sideNameID(), sideId);
}

}  // namespace Zez::Qen
