#include "GameModel/missions/qenMissionPOI.h"

#include <strings.h>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/rules/qenRequirement.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionPOI, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE,
                   IG_DEPENDS(qenRequirementList, qenContextObj))
void qenMissionPOI::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionNameID).def(0u);
  IG_F(isExpired).def(false);
  IG_F(tagRange).def(0.0f);
  IG_F(targetZoneName).def("");
  IG_F(targetZoneAlias).def("");
  IG_F(targetZoneAliasID).def(int64_t{-1});
  IG_F(targetZoneInst).def(-1);
  IG_F(landmark).def("");
  IG_F(description).def("");
  IG_F(timeOfDay).def(qenEnums::TIME_DAY);
  IG_F(active).def(true);
  IG_F(roomInfoFileName).def("");
  IG_F(zonePlayer);
  IG_F(ownerLocalID).def(-1);
  IG_F(isPersistent).def(false);
  IG_F(freeTracking).def(false);
  IG_F(doorRequirements).construct();
}

void qenMissionPOI::setDoorRequirements(qenRequirementList* requirements) { _doorRequirements = requirements; }

void qenMissionPOI::configurePlacer(qenRoomPlacer* placer, bool controlsPlacer) {
  if (placer == nullptr) return;
  setTrigger(nullptr);
  setPlacer(placer);
  setControlsPlacer(controlsPlacer);
  setPlacerNameID(placer->getID());
  markDirty();
}

void qenMissionPOI::userRelease() {
  NETBASE_LOG(LogSevInfo, Log::PointOfInterest, "Releasing %s:%d", getClassName(), getLocalId());
  qenDynamicPlacer::userRelease();
}

void qenMissionPOI::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenDynamicPlacer::fillFieldList(classData);
  // Server-side state: never sent, never stored.
  classData->removeField(k_isExpired);
  classData->removeField(k_zonePlayer);
  classData->removeField(k_targetZoneAlias);
}

void qenMissionPOI::logTestInfo() {
  if (getInteractionType() != qenEnums::INTERACTION_EXIT) return;
  const char* name = getDisplayName();
  NETBASE_LOG(LogSevInfo, Log::TestBuilder,
              "\n\t<MoveToPlacer>\n\t\t<name>%s</name>\n\t</MoveToPlacer>"
              "\n\t<InteractMissionDoor>\n\t\t<name>%s</name>\n\t</InteractMissionDoor>",
              name, name);
}

void qenMissionPOI::populateNameDesc(qenStringKeyDesc* desc) {
  qenDynamicPlacer::populateNameDesc(desc);
  if (desc == nullptr || _active) return;
  const char* key = desc->getFormat();
  if (key != nullptr && strcasecmp(key, "ExitSelection_ExitTo") == 0)
    desc->setFormat("ExitSelection_Locked", true, false);
}

void qenMissionPOI::onEnter(qenZoneObject* other) {
  igSmartPointer<qenProcArguments> arguments = qenProcArguments::_instantiateRef();
  arguments->setActorNom(_zonePlayer.get());
  arguments->setActorAcc(other);
  arguments->setActorDat(this);
  qenProcManagerBase::runProcSafe("MissionPOIProximity", arguments.get());
}

igVolume* qenMissionPOI::getBounds() { return _tagRange > 0.0f ? nullptr : qenDynamicPlacer::getBounds(); }

IG_IMPLEMENT_CLASS(qenMissionPOIList, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionPOI))
IG_NO_FIELDS(qenMissionPOIList)

void qenMissionPOIList::markAllExpired() {
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenMissionPOI* point = qenMissionPOI::dynamicCast(igObjectList::get(i))) point->markExpired();
}

IG_IMPLEMENT_CLASS(qenWaypointExitPOI, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenWaypointExitPOI::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(exitRoomNameID).def(0u);
  IG_F(exitZoneInstance).def(-1);
  IG_F(exitZoneNameID).def(0u);
  IG_F(exitValid).def(false);
}

}  // namespace Zez::Qen
