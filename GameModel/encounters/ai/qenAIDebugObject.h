#pragma once
// A snapshot of what the AI of one controlled zone object is doing, sent by the servers to a
// developer watching it: persona, personality, state, short hate, escort and friend lists, the
// changes of its potential fields, steering, station work, path errors, avatar motion and five
// lists of lines to draw. getInfoString turns it into the text of the AI debug window.
#include <cstdint>
#include <string>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/math/igMath.h"

class CPackedData;

namespace Zez::Qen {

class qenNavMesh;
class qenNavPositionList;

// 24 raw bytes, little-endian, as they travel.
struct AIDebugEntry {
  // A zone object's id in the hate, escort and friend lists; an APFType (low 4 bytes) in the
  // potential lists.
  int64_t subject;
  float fromValue;
  float toValue;
  bool visible;
  bool inIdealRange;
  bool marked;
  uint8_t reserved;
  int32_t result;  // an Error value
};
static_assert(sizeof(AIDebugEntry) == 24);

struct AIDebugLine {
  igVec3f start;
  igVec3f end;
};
static_assert(sizeof(AIDebugLine) == 24);

class qenAIDebugEntryList : public igTDataList<AIDebugEntry> {
  IG_DECLARE_CLASS(qenAIDebugEntryList, igTDataList<AIDebugEntry>)

 public:
  // A count byte and one raw block; more than 255 entries are logged and cut to 255.
  void pack(CPackedData* data) const;
  // Reads what the packet holds: the count is that of the whole entries actually read.
  void unpack(CPackedData* data);

  // Larger absolute toValue first; equal ones answer "in order" (0).
  static int compareEntries(const void* a, const void* b, void* context);
  // Entry by entry: subject and visibility of this list, toValue this minus other's. Null when
  // the lengths differ.
  igSmartPointer<qenAIDebugEntryList> operator-(const qenAIDebugEntryList& other) const;
  // Appends the zone-object lines (hate, escort, friend lists) to the text.
  void getZoneObjectInfoString(std::string& text) const;
  // Appends the potential lines to the text.
  void getAPFInfoString(std::string& text) const;
};

class qenAIDebugLineList : public igTDataList<AIDebugLine> {
  IG_DECLARE_CLASS(qenAIDebugLineList, igTDataList<AIDebugLine>)

 public:
  void pack(CPackedData* data) const;
  void unpack(CPackedData* data);
};

class qenAIDebugObject : public qenSharedObject {
  IG_DECLARE_CLASS(qenAIDebugObject, qenSharedObject)

 public:
  IG_FIELD(int64_t, objectID);
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_FIELD(qenEnums::AIStateType, state);
  IG_FIELD(igStringRef, persona);
  IG_FIELD(igStringRef, personality);
  IG_FIELD(igStringRef, skillFile);
  IG_FIELD(igSmartPointer<qenAIDebugEntryList>, miniHateList);
  IG_FIELD(igSmartPointer<qenAIDebugEntryList>, miniFriendList);
  IG_FIELD(igSmartPointer<qenAIDebugEntryList>, miniEscortList);
  IG_FIELD(igSmartPointer<qenAIDebugEntryList>, potentials);
  IG_FIELD(igSmartPointer<qenAIDebugEntryList>, potentialDiffs);
  IG_FIELD(igSmartPointer<qenAIDebugLineList>, lineListMovement);
  IG_FIELD(igSmartPointer<qenAIDebugLineList>, lineListPrediction);
  IG_FIELD(igSmartPointer<qenAIDebugLineList>, lineListClearedGoals);
  IG_FIELD(igSmartPointer<qenAIDebugLineList>, lineListNextGoal);
  IG_FIELD(igSmartPointer<qenAIDebugLineList>, lineListServerPosition);
  IG_FIELD(float, curPotential);
  IG_FIELD(float, targetPotential);
  IG_FIELD(float, rudder);
  IG_FIELD(float, speed);
  IG_FIELD(float, lookAheadTime);
  IG_FIELD(float, efficiencyInterval);
  IG_FIELD(float, turningInterval);
  IG_FIELD(igStringRef, currentStation);
  IG_FIELD(bool, atStation);
  IG_FIELD(igStringRef, currentStationAction);
  IG_FIELD(int32_t, stuckCount);
  IG_FIELD(float, pathError);
  IG_FIELD(float, waypointDist);
  IG_FIELD(bool, seeking);
  IG_FIELD(igStringRef, lastSkillUsed);
  IG_FIELD(igStringRef, attachmentList);
  IG_FIELD(igVec3f, avatarPosition);
  IG_FIELD(float, avatarHeading);
  IG_FIELD(float, avatarSpeed);
  IG_FIELD(igSmartPointer<igStringObj>, infoString);

  // --- virtual operations added, in slot order ---------------------------------------------------
  // The value fields (base classes first), then the nine lists; the potentials never travel.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
  virtual void setRudder(float rudder) { _rudder = rudder; }
  // Rebuilds the text from the fields; the working-state line may set the station action.
  virtual const char* getInfoString();

  void setLine(qenEnums::DebugLineType type, const igVec3f& start, const igVec3f& end);
  // Movement lines between consecutive positions; clears the movement, cleared-goal and
  // next-goal lists first.
  void setPath(qenNavPositionList* positions, qenNavMesh* mesh, qenEnums::ACTOR_TYPE type);
  // Keeps the list (shared) and the change of each entry since the previous call, largest first.
  void setPotentials(qenAIDebugEntryList* potentials);

  IG_GETSET(objectID, ObjectID)
  IG_GETSET(controlType, ControlType)
  IG_GETSET(state, State)
  IG_GETSET(persona, Persona)
  IG_GETSET(personality, Personality)
  IG_GETSET(skillFile, SkillFile)
  IG_GETSET(curPotential, CurPotential)
  IG_GETSET(targetPotential, TargetPotential)
  IG_GET(rudder, Rudder)
  IG_GETSET(speed, Speed)
  IG_GETSET(lookAheadTime, LookAheadTime)
  IG_GETSET(efficiencyInterval, EfficiencyInterval)
  IG_GETSET(turningInterval, TurningInterval)
  IG_GETSET(currentStation, CurrentStation)
  IG_GETSET(atStation, AtStation)
  IG_GETSET(currentStationAction, CurrentStationAction)
  IG_GETSET(stuckCount, StuckCount)
  IG_GETSET(pathError, PathError)
  IG_GETSET(waypointDist, WaypointDist)
  IG_GETSET(seeking, Seeking)
  IG_GETSET(lastSkillUsed, LastSkillUsed)
  IG_GETSET(attachmentList, AttachmentList)
  IG_GETSET(avatarHeading, AvatarHeading)
  IG_GETSET(avatarSpeed, AvatarSpeed)
  const igVec3f& getAvatarPosition() const { return _avatarPosition; }
  void setAvatarPosition(const igVec3f& position) { _avatarPosition = position; }
  qenAIDebugEntryList* getMiniHateList() const { return _miniHateList.get(); }
  qenAIDebugEntryList* getMiniFriendList() const { return _miniFriendList.get(); }
  qenAIDebugEntryList* getMiniEscortList() const { return _miniEscortList.get(); }
  qenAIDebugEntryList* getPotentialDiffs() const { return _potentialDiffs.get(); }
  qenAIDebugLineList* getLineListMovement() const { return _lineListMovement.get(); }
  qenAIDebugLineList* getLineListPrediction() const { return _lineListPrediction.get(); }
  qenAIDebugLineList* getLineListClearedGoals() const { return _lineListClearedGoals.get(); }
  qenAIDebugLineList* getLineListNextGoal() const { return _lineListNextGoal.get(); }
  qenAIDebugLineList* getLineListServerPosition() const { return _lineListServerPosition.get(); }
};

// An avatar's rudder turns the other way.
class qenAIAvatarDebugObject : public qenAIDebugObject {
  IG_DECLARE_CLASS(qenAIAvatarDebugObject, qenAIDebugObject)

 public:
  void setRudder(float rudder) override { _rudder = -rudder; }
};

}  // namespace Zez::Qen
