#pragma once
// The servers' records of encounter instances that are running: what kind each is, where it runs,
// who takes part and how far it got. Ad hoc battles and skirmishes carry their own battle
// record; the keyed lists of those two kinds are server-side indexes and never replicate.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/encounters/qenTweaker.h"
#include "GameModel/ports/skirmish/qenSkirmishInfo.h"
#include "GameModel/ports/skirmish/qenSkirmishParameters.h"
#include "ModelBase/calls/qenContextObj.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

QEN_ENUM(UNDERWAY_TYPE, UNDERWAY_MISSION = 0, UNDERWAY_BATTLE = 1, UNDERWAY_ADHOC = 2, UNDERWAY_SKIRMISH = 3)

// How a server steers a running encounter; servers that use one define what it does.
class qenUnderwayStrategy : public igObject {
  IG_DECLARE_CLASS(qenUnderwayStrategy, igObject)

 public:
  virtual void onStart() = 0;
  virtual void onParticipantAdded(qenContextObj* participant) = 0;
  virtual void onParticipantRemoved(qenContextObj* participant) = 0;
  virtual void onEnd() = 0;
};

class qenEncounterUnderway : public qenSharedObject {
  IG_DECLARE_CLASS(qenEncounterUnderway, qenSharedObject)

 public:
  using enum UNDERWAY_TYPE;

  IG_FIELD(UNDERWAY_TYPE, underwayType);
  IG_FIELD(igStringRef, zoneName);
  IG_FIELD(int32_t, zoneID);
  IG_FIELD(int64_t, targetID);
  IG_FIELD(int64_t, lastEmptyDate);
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(int32_t, trackingIndex);
  IG_FIELD(bool, isBlocking);
  IG_FIELD(igSmartPointer<qenContextObjList>, participants);
  IG_FIELD(igSmartPointer<qenUnderwayStrategy>, underwayStrategy);
  IG_FIELD(igSmartPointer<qenContextObj>, zoneContext);
  IG_FIELD(int32_t, aisKilled);

  IG_GETSET(underwayType, UnderwayType)
  IG_GETSET(zoneName, ZoneName)
  IG_GETSET(zoneID, ZoneID)
  IG_GETSET(targetID, TargetID)
  IG_GETSET(lastEmptyDate, LastEmptyDate)
  IG_GETSET(landmarkName, LandmarkName)
  IG_GETSET(trackingIndex, TrackingIndex)
  IG_GETSET(isBlocking, IsBlocking)
  qenContextObjList* getParticipants() const { return _participants.get(); }
  qenUnderwayStrategy* getUnderwayStrategy() const { return _underwayStrategy.get(); }
  void setUnderwayStrategy(qenUnderwayStrategy* strategy) { _underwayStrategy = strategy; }
  qenContextObj* getZoneContext() const { return _zoneContext.get(); }
  void setZoneContext(qenContextObj* context) { _zoneContext = context; }
  IG_GET(aisKilled, AisKilled)

  // The only writer of the kill count: one more when the kill counts.
  void incrementKillCount(bool counts) {
    if (counts) ++_aisKilled;
  }

  // Underways of this class keep their ids across restarts; the subclasses do not.
  void fillFieldList(qenSharedMeta* classData) override;
};

class qenAdHocEncUnderway : public qenEncounterUnderway {
  IG_DECLARE_CLASS(qenAdHocEncUnderway, qenEncounterUnderway)

 public:
  IG_FIELD(igSmartPointer<qenAdHocInfo>, adHocInfo);

  qenAdHocInfo* getAdHocInfo() const { return _adHocInfo.get(); }
  void setAdHocInfo(qenAdHocInfo* info) { _adHocInfo = info; }

  void fillFieldList(qenSharedMeta* classData) override;
};

class qenSkirmishEncUnderway : public qenEncounterUnderway {
  IG_DECLARE_CLASS(qenSkirmishEncUnderway, qenEncounterUnderway)

 public:
  IG_FIELD(igSmartPointer<qenSkirmishInfo>, skirmishInfo);
  IG_FIELD(int64_t, createTime);
  IG_FIELD(igSmartPointer<qenSkirmishParameters>, skirmishParams);

  qenSkirmishInfo* getSkirmishInfo() const { return _skirmishInfo.get(); }
  void setSkirmishInfo(qenSkirmishInfo* info) { _skirmishInfo = info; }
  IG_GETSET(createTime, CreateTime)
  qenSkirmishParameters* getSkirmishParams() const { return _skirmishParams.get(); }
  void setSkirmishParams(qenSkirmishParameters* params) { _skirmishParams = params; }

  void fillFieldList(qenSharedMeta* classData) override;
};

class qenEncounterTracking : public qenSharedObject {
  IG_DECLARE_CLASS(qenEncounterTracking, qenSharedObject)

 public:
  IG_FIELD(igStringRef, encounterName);
  IG_FIELD(igStringRef, encounterTag);
  IG_FIELD(int32_t, encounterIndex);
  IG_FIELD(int64_t, underwayID);
  IG_FIELD(bool, isPvETracking);
  IG_FIELD(igStringRef, playerSidePvE);
  IG_FIELD(bool, complete);
  IG_FIELD(bool, forfeit);
  IG_FIELD(igSmartPointer<qenTweaker>, tweaker);  // not stored

  IG_GETSET(encounterName, EncounterName)
  IG_GETSET(encounterTag, EncounterTag)
  IG_GETSET(encounterIndex, EncounterIndex)
  IG_GETSET(underwayID, UnderwayID)
  IG_GETSET(isPvETracking, IsPvETracking)
  IG_GETSET(playerSidePvE, PlayerSidePvE)
  IG_GETSET(complete, Complete)
  IG_GETSET(forfeit, Forfeit)
  qenTweaker* getTweaker() const { return _tweaker.get(); }
  void setTweaker(qenTweaker* tweaker) { _tweaker = tweaker; }

  // The record's own local id.
  int32_t getEncounterInst() const { return static_cast<int32_t>(getLocalId()); }

  void fillFieldList(qenSharedMeta* classData) override;
};

// Every running encounter; the one list has local id 1 in its class.
class qenAllEncountersUnderway : public qenSharedObjectList<qenEncounterUnderway> {
  IG_DECLARE_CLASS(qenAllEncountersUnderway, qenSharedObjectList<qenEncounterUnderway>)

 public:
  int getSuggestedLocalId() const override { return 1; }
};

class qenEncounterTrackingList : public qenSharedObjectList<qenEncounterTracking> {
  IG_DECLARE_CLASS(qenEncounterTrackingList, qenSharedObjectList<qenEncounterTracking>)

 public:
  // The first record of that tag, ignoring case; null for none.
  qenEncounterTracking* findByTag(const char* tag) const;
  // The first record of that index; null for none.
  qenEncounterTracking* findByIndex(int index) const;
};

// Keyed by a 64-bit field the caller names, ascending as signed numbers (ids of -1 come first).
class qenAdHocEncUnderwayList : public qenTKeyObjectList<qenAdHocEncUnderway, int64_t, igLongMetaField> {
  using KeyedList = qenTKeyObjectList<qenAdHocEncUnderway, int64_t, igLongMetaField>;
  IG_DECLARE_CLASS(qenAdHocEncUnderwayList, KeyedList)

 public:
  bool isLessThan(const int64_t& a, const int64_t& b) const override { return a < b; }
};

class qenSkirmishEncUnderwayList : public qenTKeyObjectList<qenSkirmishEncUnderway, int64_t, igLongMetaField> {
  using KeyedList = qenTKeyObjectList<qenSkirmishEncUnderway, int64_t, igLongMetaField>;
  IG_DECLARE_CLASS(qenSkirmishEncUnderwayList, KeyedList)

 public:
  bool isLessThan(const int64_t& a, const int64_t& b) const override { return a < b; }

  // The first underway whose skirmish holds the character; null for none.
  qenSkirmishEncUnderway* findUnderwayFromCharId(int64_t characterId) const;
};

}  // namespace Zez::Qen
