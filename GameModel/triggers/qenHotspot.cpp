#include "GameModel/triggers/qenHotspot.h"

#include "BaseKit/data/qenPackedObject.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenWorldMap.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// --- the info record -----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenHotspotInfo, GameModel, IG_CONCRETE)
void qenHotspotInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(landmarkName);
  IG_F(position);
  IG_F(state).def(LM_NORMAL);
  IG_F(owner).def(qenEnums::ENGLAND);
  IG_F(attacker).def(qenEnums::UNKNOWN_NATION);
  IG_F(innerRangeCM).def(-1.0f);
  IG_F(outerRangeCM).def(-1.0f);
}

void qenHotspotInfo::init(const qenLandmark& port) {
  const qenLandmarkTemplate* portTemplate = port.getTemplate();
  _landmarkName = portTemplate ? portTemplate->getName() : nullptr;
  _position = portTemplate ? portTemplate->getPosition() : igVec3f{};
  _state = port.getState();
  _owner = port.getOwner();
  _attacker = port.getAttacker();
  if (_state == LM_NORMAL || portTemplate == nullptr) {
    _innerRangeCM = 0.0f;
    _outerRangeCM = 0.0f;
    return;
  }
  _innerRangeCM = portTemplate->getInnerRangeM() * 100.0f;
  _outerRangeCM = _innerRangeCM * portTemplate->getOuterRangeMult();
}

void qenHotspotInfo::pack(CPackedData* data) const {
  if (data != nullptr) packOdlObject(this, data, nullptr);
}

void qenHotspotInfo::unpack(CPackedData* data) {
  if (data != nullptr) parseOdlObject(this, data, nullptr);
}

IG_IMPLEMENT_CLASS(qenHotspotInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenHotspotInfo))
IG_NO_FIELDS(qenHotspotInfoList)

// --- hotspots ------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenHotspot, GameModel, IG_CONCRETE, IG_DEPENDS(qenHotspotInfo))
void qenHotspot::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(info);
  IG_F(maxDetectingRange).def(0.0f);
  IG_F(maxEnteringRange).def(0.0f);
  IG_F(position);
}

IG_IMPLEMENT_CLASS(qenHotspotList, GameModel, IG_CONCRETE | IG_ELEMENT(qenHotspot))
IG_NO_FIELDS(qenHotspotList)

igSmartPointer<qenHotspot> qenHotspot::createHotspot(qenHotspotInfo* info) {
  igSmartPointer<qenHotspot> hotspot = qenHotspot::_instantiateRef();
  hotspot->initialize(info);
  return hotspot;
}

const char* qenHotspot::templateNameFor(LandmarkState state) {
  switch (state) {
    case LM_PIRACY:
    case LM_RAIDED:
      return "PiracyHotspot";
    case LM_PVP:
    case LM_CONTENTION:
      return "ContentionHotspot";
    case LM_NORMAL:
    case LM_PROTECTED:
      return "NormalHotspot";
    default:
      return nullptr;
  }
}

void qenHotspot::initialize(qenHotspotInfo* info) {
  if (info == nullptr) return;
  _info = info;
  if (const char* templateName = templateNameFor(info->getState())) initialize(templateName);
  _maxDetectingRange = info->getOuterRangeCM();
  _maxEnteringRange = info->getInnerRangeCM();
  _position = info->getPosition();
}

void qenHotspot::clean() {
  igSmartPointer<qenHotspotInfo> info = _info;
  _info = nullptr;
  qenRoom* room = getRoom();
  qenWorldMap* map = room ? room->getWorldMap() : nullptr;
  if (map != nullptr) map->checkOutTheNewObject(this);
  _info = info;
}

int qenHotspot::getSuggestedLocalId() const {
  if (!_info) return qenProximityZoneObject::getSuggestedLocalId();
  return qenNamedStatic::getLocalIdFromName(_info->getLandmarkName());
}

igVec3f qenHotspot::getPosition() const { return _info ? _info->getPosition() : _position; }

float qenHotspot::getDetectRange(qenZoneObject* observer) {
  if (!_info || (observer != nullptr && observer->isNPC())) return 0.0f;
  return _info->getOuterRangeCM();
}

float qenHotspot::getDisregardRange(qenZoneObject*) { return _info ? _info->getOuterRangeCM() : 0.0f; }

float qenHotspot::getEnterRange(qenZoneObject*) { return _info ? _info->getInnerRangeCM() : 0.0f; }

float qenHotspot::getExitRange(qenZoneObject*) { return _info ? _info->getInnerRangeCM() : 0.0f; }

}  // namespace Zez::Qen
