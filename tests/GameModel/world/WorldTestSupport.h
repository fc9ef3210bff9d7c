#pragma once
// Zone objects, a room owning a world map and a fixture for the world tests. The test object's
// ranges, limits and callbacks are plain members a test sets.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenWorldMap.h"
#include "platform/engine/math/igVolume.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

class qenTestZoneObject : public qenZoneObject {
  IG_DECLARE_CLASS(qenTestZoneObject, qenZoneObject)

 public:
  igVec3f position;
  igVec3f direction{0.0f, 0.0f, 1.0f};
  igVec3f velocity;
  float detectRange = 0.0f;
  float disregardRange = -1.0f;  // below 0: the detect range
  float enterRange = 0.0f;
  float exitRange = -1.0f;  // below 0: the enter range
  bool observes = false;
  bool throttlable = false;
  int priority = 0;  // the priority any observer gives this object
  int maxDetected = INT_MAX;
  int maxDetectedWithBuffer = INT_MAX;
  bool detectsThisFrame = true;
  igSmartPointer<igVolume> bounds;
  std::string label;
  // Called with (this object, the observer, "detect" / "disregard" / "enter" / "exit").
  std::function<void(qenTestZoneObject*, qenZoneObject*, const char*)> onEvent;

  igVec3f getPosition() const override { return position; }
  igVec3f getDirection() const override { return direction; }
  igVec3f getVelocity() const override { return velocity; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return detectRange; }
  float getDisregardRange(qenZoneObject*) override { return disregardRange < 0.0f ? detectRange : disregardRange; }
  float getEnterRange(qenZoneObject*) override { return enterRange; }
  float getExitRange(qenZoneObject*) override { return exitRange < 0.0f ? enterRange : exitRange; }
  bool canObserve() const override { return observes; }
  bool isThrottlable() const override { return throttlable; }
  int getDetectionPriority(qenZoneObject* other) override;
  int getMaxDetectedObjects() override { return maxDetected; }
  int getMaxDetectedObjectsWithBuffer() override { return maxDetectedWithBuffer; }
  bool canDetectThisFrame(qenZoneObject*) override { return detectsThisFrame; }
  igVolume* getBounds() override { return bounds.get(); }
  const char* getName() const override { return label.c_str(); }
  void onDetect(qenZoneObject* by) override { notify(by, "detect"); }
  void onDisregard(qenZoneObject* by) override { notify(by, "disregard"); }
  void onEnter(qenZoneObject* by) override { notify(by, "enter"); }
  void onExit(qenZoneObject* by) override { notify(by, "exit"); }

 private:
  void notify(qenZoneObject* by, const char* what) {
    if (onEvent) onEvent(this, by, what);
  }
};

class qenTestControlledObject : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenTestControlledObject, qenControlledZoneObject)

 public:
  igVec3f getPosition() const override { return {}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};

class qenTestWorldRoom : public qenRoom {
  IG_DECLARE_CLASS(qenTestWorldRoom, qenRoom)

 public:
  igSmartPointer<qenWorldMap> map;
  qenWorldMap* getWorldMap() override { return map.get(); }
};

}  // namespace Zez::Qen

class WorldTest : public GameModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // A built map of width x height square cells of `size` from `origin`.
  static Zez::igSmartPointer<Zez::Qen::qenWorldMap> makeMap(int width, int height, float size,
                                                            Zez::igVec2f origin = {});
  // A room with its own built map.
  static Zez::igSmartPointer<Zez::Qen::qenTestWorldRoom> makeRoom(int width, int height, float size,
                                                                  uint32_t roomId = 7);
  static Zez::igSmartPointer<Zez::Qen::qenTestZoneObject> makeObject(const std::string& label, Zez::igVec3f at,
                                                                     float detectRange = 0.0f, bool observes = false);
  static void keep(Zez::Qen::qenZoneObject* object) { madeObjects().emplace_back(object); }
  static void keepRoom(Zez::Qen::qenRoom* room) { madeRooms().emplace_back(room); }
  static void enter(Zez::Qen::qenZoneObject* object, Zez::Qen::qenRoom* room);
  // Labels of an object list, in order.
  static std::vector<std::string> labels(const Zez::Qen::qenZoneObjectList* list);
  static std::vector<std::string> detectedLabels(const Zez::Qen::qenZoneObject* object);
  static std::vector<std::string> enteredLabels(const Zez::Qen::qenZoneObject* object);

 protected:
  // Every object made here, so that the relations they hold on each other are undone at the end.
  static std::vector<Zez::igSmartPointer<Zez::Qen::qenZoneObject>>& madeObjects();
  // Rooms live until their objects have left them.
  static std::vector<Zez::igSmartPointer<Zez::Qen::qenRoom>>& madeRooms();

  uint8_t previousInterval = Zez::Qen::qenPulseObject::InvalidInterval;
};
