#pragma once
// The base of everything placed in a room, and the neighbour tracking every observing object
// keeps: what it detects, what it has entered, who tracks it, and the listeners that follow what
// it detects. Ranges belong to the object being detected or entered; the observer is the argument.
#include <cstdint>
#include <limits>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/navigation/cNavPosition.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/shared/qenCombatPoolHandler.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {
class igVolume;
}
}  // namespace Zez

namespace Zez::Qen {

class qenRoom;
class qenWorldMap;
class qenZoneObject;
class qenNavMesh;
class qenNxActor;
class qenStringKeyDesc;
class qenGameEffectContainer;

class qenZoneObjectList : public igTObjectList<qenZoneObject> {
  IG_DECLARE_CLASS(qenZoneObjectList, igTObjectList<qenZoneObject>)
};

// Where an object stands when it enters a room.
struct NavPosition {
  float heading = 0.0f;
  cNavPosition navPosition;
  igVec3f position;
  qenRoom* room = nullptr;
};

// One candidate of a sweep. The object is not held: the sweep holds its candidates itself.
struct ZoneObjectSortInfo {
  qenZoneObject* object = nullptr;
  int32_t priority = 0;
  float distance2 = 0.0f;
  uint8_t notYetDetected = 0;
  uint8_t enterPending = 0;

  bool operator==(const ZoneObjectSortInfo& o) const {
    return object == o.object && priority == o.priority && distance2 == o.distance2 &&
           notYetDetected == o.notYetDetected;
  }
};

class qenSortedZoneObjectList : public igTDataList<ZoneObjectSortInfo> {
  IG_DECLARE_CLASS(qenSortedZoneObjectList, igTDataList<ZoneObjectSortInfo>)

 public:
  // Lower priority number first, then nearer; equal records go after those already there.
  int32_t insertSorted(const ZoneObjectSortInfo& info);
};

class qenZoneObject : public qenPositionedObject {
  IG_DECLARE_CLASS(qenZoneObject, qenPositionedObject)

 public:
  IG_FIELD(igSmartPointer<qenZoneObjectList>, detectedObjects);
  IG_FIELD(igSmartPointer<qenZoneObjectList>, enteredObjects);
  IG_FIELD(igSmartPointer<qenZoneObjectList>, trackingObjects);
  IG_FIELD(igSmartPointer<qenObjectListenerList>, observers);
  IG_FIELD(int16_t, cellX);
  IG_FIELD(int16_t, cellY);
  IG_FIELD(qenRoom*, room);
  IG_FIELD(int32_t, clientID);
  IG_FIELD(int16_t, connectionID);
  IG_FIELD(qenEnums::INTERACTION_TYPE, interactionType);
  IG_FIELD(igStringRef, mapIconName);
  IG_FIELD(bool, suppressMapIcon);
  IG_FIELD(int32_t, detectedObjectsThisFrame);
  IG_FIELD(uint32_t, roomId);
  IG_FIELD(bool, inhibitClicks);

  IG_GET(roomId, RoomId)
  IG_GET(detectedObjectsThisFrame, DetectedObjectsThisFrame)
  IG_GET(cellX, CellX)
  IG_GET(cellY, CellY)
  IG_GETSET(clientID, ClientID)
  IG_GETSET(connectionID, ConnectionID)
  IG_GETSET(suppressMapIcon, SuppressMapIcon)
  IG_GETSET(inhibitClicks, InhibitClicks)
  qenRoom* getRoom() const { return _room; }
  void setRoom(qenRoom* room) { _room = room; }
  void setMapIconName(const char* name) { _mapIconName = name; }

  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }
  float getPositionZ() const { return getPosition().z; }
  bool isOnMap() const { return _room != nullptr; }

  // --- operations in slot order -------------------------------------------------------------------
  virtual void logTestInfo() {}
  // Objects that do not move answer zero vectors.
  virtual igVec3f getDirection() const { return {}; }
  virtual igVec3f getVelocity() const { return {}; }
  // Horizontal speed; anything at or below 5e-7 reads as 0.
  virtual float getVelocityMagnitude() const;
  virtual bool getIsMoving() const { return false; }
  virtual void getNavPosition(cNavPosition& out) const;
  virtual float getAngularVelocity() const { return 0.0f; }
  virtual const char* getSpawnPlacerName() const { return ""; }
  virtual qenEnums::INTERACTION_TYPE getInteractionType() const { return _interactionType; }
  virtual float getSelectionHeight() const { return 0.0f; }
  virtual uint32_t getSideId() const { return 0; }
  virtual bool teleport(const cNavPosition& position);
  virtual qenEnums::ACTOR_TYPE getControlType() const { return qenEnums::ACTOR_NONE; }
  virtual void populateNameDesc(qenStringKeyDesc* desc);
  virtual const char* getDisplayName() const;
  virtual float getDetectRange(qenZoneObject* observer) = 0;
  virtual float getDisregardRange(qenZoneObject* observer) { return getDetectRange(observer); }
  virtual float getEnterRange(qenZoneObject*) { return 0.0f; }
  virtual float getExitRange(qenZoneObject* observer) { return getEnterRange(observer); }
  virtual float getLineOfSightHeight() const { return getSelectionHeight() * 0.5f; }
  virtual float getMaxDetectingRange() { return getDetectRange(nullptr); }
  virtual float getMaxEnteringRange() { return getEnterRange(nullptr); }
  virtual bool hasLineOfSightTo(const qenZoneObject*) const { return true; }
  virtual bool hasLineOfSightTo(const igVec3f& point) const;
  virtual bool hasLineOfSightFrom(const qenZoneObject*) const { return true; }
  virtual bool canObserve() const { return false; }
  virtual float getSpawnRange() const { return 0.0f; }
  virtual float getSpawnSearchRange() const { return 0.0f; }
  virtual void onDetect(qenZoneObject*) {}
  virtual void onDisregard(qenZoneObject*) {}
  virtual void onEnter(qenZoneObject*) {}
  virtual void onExit(qenZoneObject*) {}
  virtual void setMapLocation(short x, short y) {
    _cellX = x;
    _cellY = y;
  }
  virtual bool isRangeBiggerThanMap(float range) const;
  virtual bool isThrottlable() const { return false; }
  virtual void enterRoom(const NavPosition& position);
  virtual void exitRoom();
  virtual iShape* getCollisionShape(qenNavMesh*) { return nullptr; }
  virtual iShape* getPathingShape(qenNavMesh*) { return nullptr; }
  virtual igVolume* getBounds() { return nullptr; }
  virtual float getPower() const { return 0.0f; }
  // Whether this object (the candidate) is reached by `source`'s area query; none is, here.
  virtual bool validateAOETarget(qenZoneObject* selfObject, const qenZoneObject* source, qenEnums::SKILL_TARGET type,
                                 bool needSight, bool includeSelf, int sideId, int64_t groupId, float coneAngle,
                                 float coneOffset, bool includeGroupedNPCAllies) const;
  // Observers within `range` (horizontal) that accept the area target; appended to `out` in the
  // map's order.
  virtual void getObjectsInRange(qenEnums::SKILL_TARGET type, float range, qenZoneObjectList* out, bool needSight,
                                 qenZoneObject* selfObject, bool includeSelf, int sideId, int64_t groupId,
                                 float coneAngle, float coneOffset, bool includeGroupedNPCAllies);
  virtual void handleCollision(const igVec3f&, const igVec3f&, const igVec3f&, float, qenNxActor*) {}
  virtual bool canJumpTo(const igVec3f&, float, const qenRoom*) { return true; }
  virtual void setCollisionTriggerFlag(bool) {}
  virtual qenNxActor* getPhysicsActor() { return nullptr; }
  virtual qenGameEffectContainer* getEffectContainer() { return nullptr; }
  // No cap on detections: the largest int.
  static constexpr int kUnlimitedDetectedObjects = 2147483647;
  virtual int getMaxDetectedObjects() { return kUnlimitedDetectedObjects; }
  virtual int getMaxDetectedObjectsWithBuffer() { return kUnlimitedDetectedObjects; }
  // Below 1: always detected and never pushed out by the detection limit.
  virtual int getDetectionPriority(qenZoneObject*) { return 0; }
  virtual bool canDetectThisFrame(qenZoneObject*) { return true; }
  virtual bool hasTargetingPriority() { return false; }
  virtual bool isStuck(float) { return false; }
  virtual void disregardObject(qenZoneObject* other);
  virtual const char* getMapIconName() const { return _mapIconName.c_str() ? _mapIconName.c_str() : ""; }
  virtual float getDirectionRadians() const = 0;
  virtual bool isNPC() const;
  virtual qenEnums::ACTIVATION_TYPE getActivationType() const { return qenEnums::ACTIVATION_CLICK; }

  // --- relations ------------------------------------------------------------------------------------
  bool hasDetected(const qenZoneObject* other) const;
  bool hasEntered(const qenZoneObject* other) const;
  int getDetectedCount() const { return _detectedObjects ? _detectedObjects->getCount() : 0; }
  qenZoneObject* getDetected(int index) const { return _detectedObjects ? _detectedObjects->get(index) : nullptr; }
  int getEnteredCount() const { return _enteredObjects ? _enteredObjects->getCount() : 0; }
  qenZoneObject* getEntered(int index) const { return _enteredObjects ? _enteredObjects->get(index) : nullptr; }
  int getTrackingCount() const { return _trackingObjects ? _trackingObjects->getCount() : 0; }
  qenZoneObject* getTracking(int index) const { return _trackingObjects ? _trackingObjects->get(index) : nullptr; }

  // The periodic sweep: re-evaluates what this observer detects and has entered.
  void updateNearbyObjects(bool wholeMap, bool throttled);
  // Evaluates this object as seen by one observer (a newcomer near it).
  void updateNearbyObject(qenZoneObject* observer);
  void forceDetect(qenZoneObject* other);
  void autoDetect(qenZoneObject* other);
  void forceDisregard(qenZoneObject* other);
  bool disregardMostSuitableObject(qenZoneObject* newcomer);
  void detectObject(qenZoneObject* other);
  void enterObject(qenZoneObject* other);
  void exitObject(qenZoneObject* other);
  void trackObject(qenZoneObject* observer);
  void untrackObject(qenZoneObject* observer);
  void forceTrackedObjectsToForgetThisObject();
  void addObserver(qenObjectListener* listener);
  void removeObserver(qenObjectListener* listener);

  // --- rooms and the map ------------------------------------------------------------------------------
  // A bound on the magnitude of every detect and enter range this object gives any observer, for
  // an object that also reports each move through updatePositionOnMap (and publishes a new bound
  // before its ranges outgrow the old one): sweeps then pass it over without asking while it is
  // farther away than that. Infinite, the default, means it is asked every time.
  void setSweepReach(float reach);
  float getSweepReach() const { return _sweepReach; }
  void updatePositionOnMap();
  qenWorldMap* getMap() const;
  void removeFromMap();

  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  void userRelease() override;
  void fillFieldList(qenSharedMeta* classData) override;

  // --- geometry ------------------------------------------------------------------------------------
  void getFullNavPosition(NavPosition& out) const;
  igMatrix44f getObjectToWorldTransform() const;
  igMatrix44f getWorldToObjectTransform() const;
  float getDistance2d(const qenZoneObject* other) const;
  float getDistance2d2(const qenZoneObject* other) const;
  float getDistanceToPosition2(const igVec3f& point) const;
  float getDistanceToPosition2(const igVec2f& point) const;
  float getDistance2(const qenZoneObject* other) const;

  // --- names and kinds --------------------------------------------------------------------------------
  igSmartPointer<qenStringKeyDesc> buildNameDesc();
  // The name, and this object's madlib parameters under `parameter`.
  void populateParameterDesc(qenStringKeyDesc* desc, const char* parameter);
  igSmartPointer<qenStringKeyDesc> buildParameterDesc(const char* parameter);
  bool isPlayer() const { return getInteractionType() == qenEnums::INTERACTION_PLAYER; }
  void setInteractionType(qenEnums::INTERACTION_TYPE type);

 private:
  float _sweepReach = std::numeric_limits<float>::infinity();
};
using w_qenZoneObjectRef = qenRpcById<qenZoneObject, "qenZoneObjectRef">;

}  // namespace Zez::Qen
