#pragma once
// Controlled objects whose motion, life and damage summary a test sets, a room manager with
// sides, a room that answers sight questions, and a fixture that puts the process-wide records
// (room manager, combat and AI configuration) back afterwards.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "WorldTestSupport.h"
#include "tests/GameModel/encounters/EncounterTestSupport.h"

namespace Zez::Qen {

class qenProbeDamageSummary : public qenDamageSummary {
  IG_DECLARE_CLASS(qenProbeDamageSummary, qenDamageSummary)

 public:
  float getIntegrity(qenEnums::DamageArea, int index) const override { return 10.0f + static_cast<float>(index); }
  float getMaxIntegrity(qenEnums::DamageArea, int) const override { return 50.0f; }
  int getDamageAreaIndex(qenEnums::DamageArea, int) const override { return -1; }
  void getDamageAreaInfo(int, qenEnums::DamageArea* area, int* battery) const override {
    if (area != nullptr) *area = qenEnums::DAMAGE_AREA_UNKNOWN;
    if (battery != nullptr) *battery = -1;
  }
  float getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE) const override { return 1.0f; }
  float getAreaReceiveDamageMult(qenEnums::DamageArea) const override { return 1.0f; }
};

// A controlled object whose motion, life and damage summary a test sets.
class qenProbeControlled : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenProbeControlled, qenControlledZoneObject)

 public:
  igVec3f position;
  igVec3f direction{0.0f, 0.0f, 1.0f};
  igVec3f velocity;
  float heading = 0.0f;
  float losHeight = 0.0f;
  bool alive = true;
  bool moving = false;
  qenEnums::ACTOR_TYPE controlType = qenEnums::ACTOR_SHIP;
  igSmartPointer<qenDamageSummary> damage;
  bool observes = true;
  std::vector<const qenZoneObject*> hidden;  // what this object cannot see
  int predictions = 0;
  float hostileAnswer = 0.0f;
  std::vector<igVec3f> hostileArguments;  // the last five-argument call's four vectors

  igVec3f getPosition() const override { return position; }
  igVec3f getDirection() const override { return direction; }
  igVec3f getVelocity() const override { return velocity; }
  float getDirectionRadians() const override { return heading; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
  float getLineOfSightHeight() const override { return losHeight; }
  bool canObserve() const override { return observes; }
  bool hasLineOfSightTo(const qenZoneObject* other) const override {
    return std::find(hidden.begin(), hidden.end(), other) == hidden.end();
  }
  bool isAlive() const override { return alive; }
  bool getIsMoving() const override { return moving; }
  qenEnums::ACTOR_TYPE getControlType() const override { return controlType; }
  const qenDamageSummary* getDamageSummary() const override { return damage.get(); }
  qenDamageSummary* getDamageSummary() override { return damage.get(); }
  bool calcFutureCourse(qenFutureCourse* course, float seconds) override {
    ++predictions;
    qenControlledZoneObject::calcFutureCourse(course, seconds);
    return true;
  }
  using qenControlledZoneObject::getHostilePotential;
  float getHostilePotential(const igVec3f& a, const igVec3f& b, const igVec3f& c, const igVec3f& d,
                            qenAPFParameters*) override {
    hostileArguments = {a, b, c, d};
    return hostileAnswer;
  }
};

// A room manager with sides: a side is allied to itself and attacks every other.
class qenSidesRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenSidesRoomMgr, qenRoomMgrBase)
};

// A room whose camera scene reports a collision on every segment while `blocked`.
class qenSightRoom : public qenTestWorldRoom {
  IG_DECLARE_CLASS(qenSightRoom, qenTestWorldRoom)

 public:
  bool blocked = false;
  std::vector<std::pair<igVec3f, igVec3f>> segments;
  bool findCameraCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit) override {
    segments.emplace_back(from, to);
    hit = to;
    return blocked;
  }
};

class ControlledTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    savedManager = qenRoomMgrBase::getInstance();
    savedCombat = g_pCombatConfig;
    savedAI = g_pAIConfig;
    // In the class table, so that changes mark the objects dirty.
    addClass(901, qenProbeControlled::getClassMetaSafe());
    room = makeRoom(8, 8, 100.0f);
  }
  void TearDown() override {
    qenRoomMgrBase::setInstance(savedManager.get());
    savedManager = nullptr;
    g_pCombatConfig = savedCombat;
    g_pAIConfig = savedAI;
    WorldTest::TearDown();
  }

  static igSmartPointer<qenProbeControlled> probe(igVec3f at = {}, uint32_t side = 0, int64_t group = -1) {
    igSmartPointer<qenProbeControlled> object = qenProbeControlled::_instantiateRef();
    object->position = at;
    if (side != 0 || group != -1) {
      igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
      captain->setSideId(side);
      captain->setOrgID(qenEnums::ORG_GROUP, group);
      object->setCaptainInfo(captain.get());
    }
    keep(object.get());
    return object;
  }

  // Installs a manager with sides 1 to 3; side 2 is grouped with a friendly player.
  void installSides() {
    igSmartPointer<qenSidesRoomMgr> made = qenSidesRoomMgr::_instantiateRef();
    manager = made.get();
    igSmartPointer<qenSideInfoList> sides = hostileSides({1u, 2u, 3u});
    for (int32_t i = 0; i < sides->getCount(); ++i)
      sides->get(i)->setGroupedWithFriendlyPlayer(sides->get(i)->getSideNameID() == 2);
    manager->registerAllSides(sides.get());
    qenRoomMgrBase::setInstance(manager.get());
  }

  static void block(qenControlledZoneObject* object, std::initializer_list<const char*> names) {
    igUnsignedIntList* blocks = object->getEffectContainer()->_blockTypes.get();
    for (const char* name : names) {
      const uint32_t id = makeStringID(name);
      blocks->sortedInsert(id, [](const void* a, const void* b, void*) {
        const uint32_t x = *static_cast<const uint32_t*>(a), y = *static_cast<const uint32_t*>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
      });
    }
  }

  static void clean(qenSharedObject* object) { object->makeClean(true); }
  static bool dirty(const qenSharedObject* object) { return object->getFlag(SO_UpdateDirty); }

  // Objects detect each other only inside one room.
  void inRoom(std::initializer_list<qenZoneObject*> objects) {
    for (qenZoneObject* object : objects) enter(object, room.get());
  }

  igSmartPointer<qenTestWorldRoom> room;
  igSmartPointer<qenRoomMgrBase> manager;
  igSmartPointer<qenRoomMgrBase> savedManager;
  igSmartPointer<qenCombatConfig> savedCombat;
  igSmartPointer<qenAIConfig> savedAI;
};

}  // namespace Zez::Qen
