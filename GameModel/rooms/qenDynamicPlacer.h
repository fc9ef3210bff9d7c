#pragma once
// A zone object standing on a room placer that represents a trigger in the world: a clickable or
// walk-in spot such as an exit, a mission point of interest or a landmark door. It replicates,
// but its trigger and its room placer are resolved on each side and never sent: a copy made from
// a packet finds its room placer through the room manager by the room and placer ids. Its
// ranges, bounds and activation type come from the trigger, its position and heading from the
// room placer. Entering and leaving it run the named procedures "EnterTrigger" and "ExitTrigger".
#include <cstdint>

#include "GameModel/rooms/qenRoomPlacer.h"
#include "GameModel/world/qenZoneObject.h"

namespace Zez::Qen {

class qenTrigger;

class qenDynamicPlacer : public qenZoneObject {
  IG_DECLARE_CLASS(qenDynamicPlacer, qenZoneObject)

 public:
  IG_FIELD(qenTrigger*, trigger);  // borrowed: neither kept alive nor released
  IG_FIELD(igSmartPointer<qenRoomPlacer>, placer);
  IG_FIELD(bool, controlsPlacer);
  IG_FIELD(igStringRef, propFile);
  IG_FIELD(igStringRef, name);       // the trigger's display name
  IG_FIELD(uint32_t, placerNameID);  // the room placer's index in its room
  IG_FIELD(uint32_t, roomNameID);    // the string id of the placer's room; 0 none
  IG_FIELD(bool, isNextTarget);
  IG_FIELD(igStringRef, destLocus);
  IG_FIELD(uint32_t, landmarkNameID);
  IG_FIELD(igStringRef, doorProp);
  IG_FIELD(float, interactionRange);
  IG_FIELD(igStringRef, cursor);
  IG_FIELD(igMatrix44f, matrix);  // replicated so that copies move with it

  qenTrigger* getTrigger() const { return _trigger; }
  void setTrigger(qenTrigger* trigger) { _trigger = trigger; }
  qenRoomPlacer* getPlacer() const { return _placer.get(); }
  void setPlacer(qenRoomPlacer* placer) { _placer = placer; }
  IG_GETSET(controlsPlacer, ControlsPlacer)
  IG_GETSET(propFile, PropFile)
  void setName(const char* name) { _name = name; }
  IG_GETSET(placerNameID, PlacerNameID)
  IG_GETSET(roomNameID, RoomNameID)
  void setIsNextTarget(bool value) { _isNextTarget = value; }
  const char* getDestLocus() const { return _destLocus.c_str() ? _destLocus.c_str() : ""; }
  void setDestLocus(const char* locus) { _destLocus = locus; }
  IG_GETSET(landmarkNameID, LandmarkNameID)
  IG_GETSET(doorProp, DoorProp)
  IG_GETSET(interactionRange, InteractionRange)
  IG_GETSET(cursor, Cursor)
  const igMatrix44f& getMatrix() const { return _matrix; }
  void setMatrix(const igMatrix44f& matrix) { _matrix = matrix; }

  // The room placer's name, or "".
  const char* getPlacerName() const;
  // Takes the trigger's names, icon, ranges and room, and for an exit its landmark and door;
  // nothing changes without both a trigger and a placer.
  void configure(qenTrigger* trigger, qenRoomPlacer* placer);
  // Moves the room placer (unless it is collideable) and replicates the new transform.
  void move(const igMatrix44f& matrix, qenRoom* room);

  // --- overrides in slot order ------------------------------------------------------------------
  // Finds the room placer through the room manager after the object came from a packet.
  void postCreate() override;
  void fillFieldList(qenSharedMeta* classData) override;
  const char* getName() const override { return _name.c_str() ? _name.c_str() : ""; }
  // The room placer's translation; the object's own transform without a room placer.
  igVec3f getPosition() const override;
  void logTestInfo() override;
  igVec3f getDirection() const override { return {0.0f, 0.0f, 1.0f}; }
  void populateNameDesc(qenStringKeyDesc* desc) override;
  const char* getDisplayName() const override { return getPlacerName(); }
  float getDetectRange(qenZoneObject* observer) override;
  float getDisregardRange(qenZoneObject* observer) override;
  float getEnterRange(qenZoneObject* observer) override;
  float getExitRange(qenZoneObject* observer) override;
  bool canObserve() const override { return false; }
  float getSpawnRange() const override;
  void onDetect(qenZoneObject*) override {}
  void onEnter(qenZoneObject* other) override;
  void onExit(qenZoneObject* other) override;
  igVolume* getBounds() override;
  const char* getMapIconName() const override { return qenZoneObject::getMapIconName(); }
  float getDirectionRadians() const override;
  bool isNPC() const override { return false; }
  qenEnums::ACTIVATION_TYPE getActivationType() const override;
  virtual const char* getNextTargetKey() const { return "next_target_label"; }
  virtual bool isNextTarget() const { return _isNextTarget; }

 private:
  // The trigger's activation radius when above 0, else the room placer's sphere.
  float activationRange() const;
  void runProc(const char* name, qenZoneObject* other);
};

class qenDynamicPlacerList : public igTObjectList<qenDynamicPlacer> {
  IG_DECLARE_CLASS(qenDynamicPlacerList, igTObjectList<qenDynamicPlacer>)
};

}  // namespace Zez::Qen
