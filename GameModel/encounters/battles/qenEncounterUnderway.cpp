#include "GameModel/encounters/battles/qenEncounterUnderway.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(UNDERWAY_TYPE)

IG_IMPLEMENT_CLASS(qenUnderwayStrategy, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenUnderwayStrategy)

IG_IMPLEMENT_CLASS(qenEncounterUnderway, GameModel, IG_CONCRETE, IG_DEPENDS(qenContextObjList, qenUnderwayStrategy))
void qenEncounterUnderway::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(underwayType).def(UNDERWAY_MISSION);
  IG_F(zoneName).def("");
  IG_F(zoneID).def(-1);
  IG_F(targetID).def(int64_t{-1});
  IG_F(lastEmptyDate).def(int64_t{0});
  IG_F(landmarkName).def("");
  IG_F(trackingIndex).def(-1);
  IG_F(isBlocking).def(false);
  IG_F(participants).construct();
  IG_F(underwayStrategy);
  IG_F(zoneContext);
  IG_F(aisKilled).def(0);
}

void qenEncounterUnderway::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  classData->setUsePersistentIds(true);
  qenSharedObject::fillFieldList(classData);
}

IG_IMPLEMENT_CLASS(qenAdHocEncUnderway, GameModel, IG_CONCRETE, IG_DEPENDS(qenAdHocInfo))
void qenAdHocEncUnderway::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(adHocInfo).construct();
}

void qenAdHocEncUnderway::fillFieldList(qenSharedMeta* classData) { qenSharedObject::fillFieldList(classData); }

IG_IMPLEMENT_CLASS(qenSkirmishEncUnderway, GameModel, IG_CONCRETE, IG_DEPENDS(qenSkirmishInfo, qenSkirmishParameters))
void qenSkirmishEncUnderway::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(skirmishInfo).construct();
  IG_F(createTime).def(int64_t{0});
  IG_F(skirmishParams);
}

void qenSkirmishEncUnderway::fillFieldList(qenSharedMeta* classData) { qenSharedObject::fillFieldList(classData); }

IG_IMPLEMENT_CLASS(qenEncounterTracking, GameModel, IG_CONCRETE, IG_DEPENDS(qenTweaker))
void qenEncounterTracking::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterName).def("");
  IG_F(encounterTag).def("");
  IG_F(encounterIndex).def(0);
  IG_F(underwayID).def(int64_t{-1});
  IG_F(isPvETracking).def(false);
  IG_F(playerSidePvE).def("");
  IG_F(complete).def(false);
  IG_F(forfeit).def(false);
  IG_F(tweaker).transient();
}

void qenEncounterTracking::fillFieldList(qenSharedMeta* classData) { qenSharedObject::fillFieldList(classData); }

IG_IMPLEMENT_CLASS(qenAllEncountersUnderway, GameModel, IG_CONCRETE | IG_ELEMENT(qenEncounterUnderway),
                   IG_DEPENDS(qenEncounterUnderway))
IG_NO_FIELDS(qenAllEncountersUnderway)

IG_IMPLEMENT_CLASS(qenEncounterTrackingList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEncounterTracking),
                   IG_DEPENDS(qenEncounterTracking))
IG_NO_FIELDS(qenEncounterTrackingList)

qenEncounterTracking* qenEncounterTrackingList::findByTag(const char* tag) const {
  for (int i = 0; i < getCount(); ++i) {
    qenEncounterTracking* tracking = get(i);
    if (tracking == nullptr) continue;
    const char* own = tracking->getEncounterTag();
    if (qplat::_stricmp(own ? own : "", tag ? tag : "") == 0) return tracking;
  }
  return nullptr;
}

qenEncounterTracking* qenEncounterTrackingList::findByIndex(int index) const {
  for (int i = 0; i < getCount(); ++i) {
    qenEncounterTracking* tracking = get(i);
    if (tracking != nullptr && tracking->getEncounterIndex() == index) return tracking;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenAdHocEncUnderwayList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAdHocEncUnderway),
                   IG_DEPENDS(qenAdHocEncUnderway, igLongMetaField))
IG_NO_FIELDS(qenAdHocEncUnderwayList)

IG_IMPLEMENT_CLASS(qenSkirmishEncUnderwayList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSkirmishEncUnderway),
                   IG_DEPENDS(qenSkirmishEncUnderway, igLongMetaField))
IG_NO_FIELDS(qenSkirmishEncUnderwayList)

qenSkirmishEncUnderway* qenSkirmishEncUnderwayList::findUnderwayFromCharId(int64_t characterId) const {
  for (int i = 0; i < getCount(); ++i) {
    qenSkirmishEncUnderway* underway = get(i);
    if (underway == nullptr) continue;
    const qenSkirmishInfo* info = underway->getSkirmishInfo();
    if (info != nullptr && info->findPlayer(characterId)) return underway;
  }
  return nullptr;
}

}  // namespace Zez::Qen
