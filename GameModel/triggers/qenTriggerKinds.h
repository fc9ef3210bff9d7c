#pragma once
// The other trigger kinds of an encounter: score, mission-hook, qualifier, station, proximity and
// channeling triggers. Beyond what they add here they behave as every trigger does.
#include <cstdint>

#include "GameModel/triggers/qenProximityZoneObject.h"
#include "GameModel/triggers/qenTrigger.h"
#include "GameModel/world/qenControlledZoneObject.h"

namespace Zez::Qen {

class qenScoreTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenScoreTrigger, qenTrigger)

 public:
  IG_FIELD(int32_t, goal);
  IG_FIELD(int32_t, scoreInc);
  IG_FIELD(igSmartPointer<igStringRefList>, goalEvents);
  IG_FIELD(igStringRef, qualifier);
  IG_FIELD(int32_t, score);  // run-time state

  IG_GET(goal, Goal)
  IG_GET(scoreInc, ScoreInc)
  igStringRefList* getGoalEvents() const { return _goalEvents.get(); }
  IG_GET(qualifier, Qualifier)
  IG_GETSET(score, Score)

  // Whether the trigger reports a qualifier.
  bool isReportQualifier() const;
};

class qenMissionHookTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenMissionHookTrigger, qenTrigger)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, missionSeeds);

  const igStringRefList* getMissionSeeds() const { return _missionSeeds.get(); }
};

class qenQualifierTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenQualifierTrigger, qenTrigger)

 public:
  IG_FIELD(igStringRef, qualifierName);
  IG_FIELD(bool, isMultiStage);

  IG_GET(qualifierName, QualifierName)
  IG_GET(isMultiStage, IsMultiStage)
};

class qenStationTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenStationTrigger, qenTrigger)

 public:
  IG_FIELD(igStringRef, stationTypeFile);  // "All": every station type
  IG_FIELD(igStringRef, stationType);
  IG_FIELD(bool, enforceRotation);
  IG_FIELD(float, rotationOverride);  // -1 when the placer's rotation holds
  IG_FIELD(igSmartPointer<igStringRefList>, reachedEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, leftEvents);

  IG_GET(stationTypeFile, StationTypeFile)
  IG_GET(stationType, StationType)
  IG_GET(enforceRotation, EnforceRotation)
  IG_GET(rotationOverride, RotationOverride)
  igStringRefList* getReachedEvents() const { return _reachedEvents.get(); }
  igStringRefList* getLeftEvents() const { return _leftEvents.get(); }

  MarkerType getMarkerType() const override { return MARKER_STATION; }
};

// Stands for a proximity object made from the trigger's own template.
class qenProximityTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenProximityTrigger, qenTrigger)

 public:
  IG_FIELD(igSmartPointer<qenProximityZoneObjectTemplate>, template);

  qenProximityZoneObjectTemplate* getTemplate() const { return _template.get(); }

  // Also prefixes the template's four result lists.
  void prefixNames(const char* prefix) override;
};

// Gathers the objects channeling an effect at it.
class qenChannelingTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenChannelingTrigger, qenTrigger)

 public:
  IG_FIELD(int32_t, maxConcurrentChannels);
  IG_FIELD(bool, interruptOnComplete);  // one participant completing interrupts the others
  IG_FIELD(int32_t, useCount);          // current participants
  IG_FIELD(igStringRef, effectName);    // removed from interrupted participants
  IG_FIELD(int32_t, baseDuration);
  IG_FIELD(igStringRef, floatyIconName);
  IG_FIELD(igStringRef, floatyName);
  IG_FIELD(igSmartPointer<qenResultList>, startResults);
  IG_FIELD(igSmartPointer<qenResultList>, interruptResults);
  IG_FIELD(igSmartPointer<qenResultList>, finishResults);
  IG_FIELD(igStringRef, inUseOverrideKey);
  IG_FIELD(igSmartPointer<qenControlledZoneObjectList>, participants);  // run-time state

  IG_GET(maxConcurrentChannels, MaxConcurrentChannels)
  IG_GET(interruptOnComplete, InterruptOnComplete)
  IG_GET(useCount, UseCount)
  IG_GET(effectName, EffectName)
  IG_GET(baseDuration, BaseDuration)
  IG_GET(floatyIconName, FloatyIconName)
  IG_GET(floatyName, FloatyName)
  qenResultList* getStartResults() const { return _startResults.get(); }
  qenResultList* getInterruptResults() const { return _interruptResults.get(); }
  qenResultList* getFinishResults() const { return _finishResults.get(); }
  IG_GET(inUseOverrideKey, InUseOverrideKey)
  qenControlledZoneObjectList* getParticipants() const { return _participants.get(); }
  // No room for another participant; a negative maximum never locks.
  bool locked() const { return _maxConcurrentChannels >= 0 && _useCount >= _maxConcurrentChannels; }
  void incrementUseCount() { ++_useCount; }
  void decrementUseCount() { --_useCount; }

  void addParticipant(qenControlledZoneObject* object);
  // The object leaves. When it completed and completion interrupts the others, every other
  // participant loses the channeling effect and the trigger is left without participants.
  void removeParticipant(qenControlledZoneObject* object, bool completed);

  bool initTrigger() override;
  bool postLoadEncounter(qenEncounter* encounter) override;
};

}  // namespace Zez::Qen
