#include "GameModel/missions/qenMissionPOIInfo.h"

#include <strings.h>

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionPOIInfoBase, GameModel, IG_ABSTRACT)
void qenMissionPOIInfoBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionNameID).def(0u);
  IG_F(iconName).def("");
  IG_F(displayName).def("");
  IG_F(isNextTarget).def(false);
  IG_F(isLocationHidden).def(false);
  IG_F(propOverride).def("");
}

igSmartPointer<qenMissionPOI> qenMissionPOIInfoBase::createMissionPOI() { return nullptr; }

IG_IMPLEMENT_CLASS(qenMissionPOIInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenMissionPOIInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(interactionType).def(qenEnums::INTERACTION_NONE);
  // The zone stays with the process that compiled the list.
  IG_F(zoneName).def("").transient();
  IG_F(zoneNameID).def(0u).transient();
  IG_F(zoneInstance).def(-1).transient();
  IG_F(zoneAliasID).def(int64_t{-1});
  IG_F(ownerLocalID).def(-1);
  IG_F(isPersistent).def(false);
  IG_F(zoneAlias).def("");
  IG_F(targetZoneName).def("");
  IG_F(targetZoneInst).def(-1);
  IG_F(roomName).def("");
  IG_F(roomInstance).def(-1);
  IG_F(placerName).def("");
  IG_F(range).def(0.0f);
  IG_F(description).def("");
  IG_F(timeOfDay).def(qenEnums::TIME_DAY);
  IG_F(suppressWhenInactive).def(false);
  IG_F(active).def(true);
  IG_F(roomInfoFileName).def("");
  IG_F(locationHidden).def(false);
  IG_F(doorRequirements).construct();
}

void qenMissionPOIInfo::setDoorRequirements(qenRequirementList* requirements) { _doorRequirements = requirements; }

void qenMissionPOIInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenMissionPOIInfoBase::pack(data);
  if (_doorRequirements) {
    _doorRequirements->pack(data);
  } else {
    igSmartPointer<qenRequirementList> none = qenRequirementList::_instantiateRef();
    none->pack(data);
  }
}

void qenMissionPOIInfo::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenMissionPOIInfoBase::unpack(data);
  // A fresh list: the list reader appends to what it holds.
  _doorRequirements = qenRequirementList::_instantiateRef();
  _doorRequirements->unpack(data);
}

bool qenMissionPOIInfo::checkMatchingPOIs(qenMissionPOIInfoList* list) {
  const char* own = _zoneAlias.c_str() ? _zoneAlias.c_str() : "";
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) {
    const auto* other = qenMissionPOIInfo::dynamicCast(list->getUntyped(i));
    if (other == nullptr) continue;
    const char* theirs = other->_zoneAlias.c_str() ? other->_zoneAlias.c_str() : "";
    if (std::strcmp(own, theirs) == 0) return true;
  }
  return false;
}

IG_IMPLEMENT_CLASS(qenPersonaPOIInfo, GameModel, IG_CONCRETE)
void qenPersonaPOIInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
}

bool qenPersonaPOIInfo::checkMatchingPOIs(qenMissionPOIInfoList* list) {
  const char* own = _personaName.c_str() ? _personaName.c_str() : "";
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) {
    const auto* other = qenPersonaPOIInfo::dynamicCast(list->getUntyped(i));
    if (other == nullptr || other->_missionNameID != _missionNameID) continue;
    const char* theirs = other->_personaName.c_str() ? other->_personaName.c_str() : "";
    if (strcasecmp(own, theirs) == 0) return true;
  }
  return false;
}

IG_IMPLEMENT_CLASS(qenExitToWaypointPOIInfo, GameModel, IG_CONCRETE)
void qenExitToWaypointPOIInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(waypointRoom).def("");
  IG_F(waypointZone).def("");
  IG_F(roomInstance).def(-1);
  IG_F(zoneInstance).def(-1);
}

IG_IMPLEMENT_CLASS(qenMissionPOIInfoList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenMissionPOIInfoBase, qenMissionPOIInfo, qenPersonaPOIInfo, qenExitToWaypointPOIInfo))
IG_NO_FIELDS(qenMissionPOIInfoList)

}  // namespace Zez::Qen
