// Dynamic placers: configuration from a trigger, their ranges and geometry, moving, entering and
// leaving, and a copy made from a packet finding its room placer.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rooms/qenDynamicPlacer.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/triggers/qenExit.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "RoomTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// Writes each procedure it is asked to run with its two actors.
class qenRecordingProcManager : public qenProcManagerBase {
  IG_DECLARE_CLASS(qenRecordingProcManager, qenProcManagerBase)

 public:
  struct Run {
    std::string name;
    igObject* nom;
    igObject* acc;
  };
  std::vector<Run> runs;
  bool runProc(const char* name, qenProcArguments* arguments) override {
    runs.push_back({name, arguments->getActorNom(), arguments->getActorAcc()});
    return false;
  }
};

IG_IMPLEMENT_CLASS(qenRecordingProcManager, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRecordingProcManager)

// Names an exit after its placer, as the client's manager does with display names.
class qenNamingRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenNamingRoomMgr, qenRoomMgrBase)

 public:
  void computeExitName(const qenDynamicPlacer* placer, qenStringKeyDesc* desc) override {
    desc->setFormat((std::string("exit to ") + placer->getPlacerName()).c_str(), false, true);
  }
};

IG_IMPLEMENT_CLASS(qenNamingRoomMgr, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNamingRoomMgr)

}  // namespace Zez::Qen

namespace dynamicPlacerTest {

class DynamicPlacer : public RoomTest {
 protected:
  igSmartPointer<qenTrigger> trigger(qenEnums::ACTIVATION_TYPE type, float activation) {
    igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
    t->setActivationType(type);
    t->setActivationRadius(activation);
    t->setVisibleRadius(500.0f);
    t->setUnVisibleRadius(600.0f);
    return t;
  }
  igSmartPointer<qenRoomPlacer> placer(float volumeRadius, const char* name = "door") {
    igSmartPointer<qenRoomPlacer> p = qenRoomPlacer::_instantiateRef();
    p->setName(name);
    p->setVolumeRadius(volumeRadius);
    p->setBoundingVolume(makeVolumeSphere({}, volumeRadius).get());
    return p;
  }
};

TEST_F(DynamicPlacer, ConfigureTakesTheTriggersValuesAndAnExitsLandmarkAndDoor) {
  igSmartPointer<qenExit> exit = qenExit::_instantiateRef();
  exit->setDisplayName("To the fort");
  exit->setMapIcon("icon_exit");
  exit->setInteractionRange(250.0f);
  exit->setCursor("CURSOR_EXIT");
  exit->setPlacerRoomID(77);
  exit->setLandmarkName("FortRoyal");
  exit->setDoorPropFile("door.prop");
  igSmartPointer<qenRoomPlacer> door = placer(100.0f);
  door->setID(3);

  igSmartPointer<qenDynamicPlacer> dynamic = qenDynamicPlacer::_instantiateRef();
  dynamic->configure(exit.get(), nullptr);
  dynamic->configure(nullptr, door.get());
  EXPECT_EQ(dynamic->getTrigger(), nullptr);
  EXPECT_EQ(dynamic->getPlacer(), nullptr);
  EXPECT_STREQ(dynamic->getName(), "");
  EXPECT_STREQ(dynamic->getMapIconName(), "");

  const int triggerRefs = exit->getRefCount();
  dynamic->configure(exit.get(), door.get());
  EXPECT_EQ(exit->getRefCount(), triggerRefs);  // borrowed
  EXPECT_EQ(dynamic->getTrigger(), exit.get());
  EXPECT_EQ(dynamic->getPlacer(), door.get());
  EXPECT_STREQ(dynamic->getName(), "To the fort");
  EXPECT_STREQ(dynamic->getMapIconName(), "icon_exit");
  EXPECT_FLOAT_EQ(dynamic->getInteractionRange(), 250.0f);
  EXPECT_STREQ(dynamic->getCursor(), "CURSOR_EXIT");
  EXPECT_EQ(dynamic->getPlacerNameID(), 3u);
  EXPECT_EQ(dynamic->getRoomNameID(), 77u);
  EXPECT_EQ(dynamic->getLandmarkNameID(), makeStringID("FortRoyal"));
  EXPECT_STREQ(dynamic->getDoorProp(), "door.prop");
  EXPECT_STREQ(dynamic->getDisplayName(), "door");

  // A plain trigger and an exit without landmark or door leave those two as they were.
  igSmartPointer<qenExit> bare = qenExit::_instantiateRef();
  bare->setDisplayName("Plain");
  dynamic->configure(bare.get(), door.get());
  EXPECT_EQ(dynamic->getLandmarkNameID(), makeStringID("FortRoyal"));
  EXPECT_STREQ(dynamic->getDoorProp(), "door.prop");
  EXPECT_STREQ(dynamic->getName(), "Plain");
}

TEST_F(DynamicPlacer, RangesComeFromTheTriggerAndThePlacer) {
  igSmartPointer<qenTestZoneObject> player = qenTestZoneObject::_instantiateRef();
  player->setInteractionType(qenEnums::INTERACTION_PLAYER);
  igSmartPointer<qenTestZoneObject> npc = qenTestZoneObject::_instantiateRef();
  npc->setInteractionType(qenEnums::INTERACTION_AI);
  igSmartPointer<qenTestControlledObject> controlled = qenTestControlledObject::_instantiateRef();
  controlled->setInteractionType(qenEnums::INTERACTION_PLAYER);

  struct Case {
    const char* label;
    bool hasTrigger;
    qenEnums::ACTIVATION_TYPE type;
    float activation;
    bool hidden;  // visibility requirements no encounter can test
    bool hasPlacer;
    qenZoneObject* observer;
    float detect, disregard, enter, exit, spawn;
  };
  using enum qenEnums::ACTIVATION_TYPE;
  const Case cases[] = {
      {"walk-in", true, ACTIVATION_ENTER, 300.0f, false, true, player.get(), 500, 600, 300, 300, 40},
      {"no radius", true, ACTIVATION_ENTER, 0.0f, false, true, player.get(), 500, 600, 40, 40, 40},
      {"negative radius", true, ACTIVATION_EXIT, -5.0f, false, true, player.get(), 500, 600, 40, 40, 40},
      {"click", true, ACTIVATION_CLICK, 300.0f, false, true, player.get(), 500, 600, 0, 300, 40},
      {"npc", true, ACTIVATION_ENTER, 300.0f, false, true, npc.get(), 0, 600, 300, 300, 40},
      {"no observer", true, ACTIVATION_ENTER, 300.0f, false, true, nullptr, 500, 600, 300, 300, 40},
      {"hidden", true, ACTIVATION_ENTER, 300.0f, true, true, controlled.get(), 0, 0, 300, 300, 40},
      {"hidden to statics", true, ACTIVATION_ENTER, 300.0f, true, true, player.get(), 500, 600, 300, 300, 40},
      {"no placer", true, ACTIVATION_ENTER, 300.0f, false, false, player.get(), 500, 600, 0, 0, 0},
      {"no trigger", false, ACTIVATION_ENTER, 0.0f, false, true, player.get(), 0, 0, 0, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenTrigger> t = trigger(c.type, c.activation);
    if (c.hidden) {
      igSmartPointer<qenRequirementList> requirements = qenRequirementList::_instantiateRef();
      requirements->append(nullptr);
      t->setVisibilityRequirements(requirements.get());
    }
    igSmartPointer<qenRoomPlacer> p = placer(40.0f);
    igSmartPointer<qenDynamicPlacer> dynamic = qenDynamicPlacer::_instantiateRef();
    if (c.hasTrigger) dynamic->setTrigger(t.get());
    if (c.hasPlacer) dynamic->setPlacer(p.get());
    EXPECT_FLOAT_EQ(dynamic->getDetectRange(c.observer), c.detect);
    EXPECT_FLOAT_EQ(dynamic->getDisregardRange(c.observer), c.disregard);
    EXPECT_FLOAT_EQ(dynamic->getEnterRange(c.observer), c.enter);
    EXPECT_FLOAT_EQ(dynamic->getExitRange(c.observer), c.exit);
    EXPECT_FLOAT_EQ(dynamic->getSpawnRange(), c.spawn);
    EXPECT_EQ(dynamic->getActivationType(), c.hasTrigger ? c.type : ACTIVATION_CLICK);
  }
}

TEST_F(DynamicPlacer, GeometryComesFromTheRoomPlacer) {
  igSmartPointer<qenDynamicPlacer> dynamic = qenDynamicPlacer::_instantiateRef();
  igMatrix44f own = igMatrix44f::identity();
  own.setTranslation({1.0f, 2.0f, 3.0f});
  dynamic->setMatrix(own);
  // Without a room placer: its own place, no bounds, no heading, no name.
  EXPECT_FLOAT_EQ(dynamic->getPosition().z, 3.0f);
  EXPECT_EQ(dynamic->getBounds(), nullptr);
  EXPECT_FLOAT_EQ(dynamic->getDirectionRadians(), 0.0f);
  EXPECT_STREQ(dynamic->getDisplayName(), "");
  EXPECT_FALSE(dynamic->canObserve());
  EXPECT_FALSE(dynamic->isNPC());
  EXPECT_STREQ(dynamic->getNextTargetKey(), "next_target_label");

  igSmartPointer<qenRoomPlacer> p = placer(40.0f);
  // Turned a quarter towards +X and moved.
  p->getMatrix() = igMatrix44f::identity();
  p->getMatrix().m[0][0] = 0.0f;
  p->getMatrix().m[0][2] = -1.0f;
  p->getMatrix().m[2][0] = 1.0f;
  p->getMatrix().m[2][2] = 0.0f;
  p->getMatrix().setTranslation({10.0f, 0.0f, 20.0f});
  dynamic->setPlacer(p.get());
  EXPECT_FLOAT_EQ(dynamic->getPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(dynamic->getPosition().z, 20.0f);
  EXPECT_FLOAT_EQ(dynamic->getDirectionRadians(), p->getRotation());
  EXPECT_NE(dynamic->getDirectionRadians(), 0.0f);
  const igVec3f direction = dynamic->getDirection();
  EXPECT_EQ(direction.x, 0.0f);
  EXPECT_EQ(direction.y, 0.0f);
  EXPECT_EQ(direction.z, 1.0f);
  EXPECT_EQ(dynamic->getBounds(), p->getBoundingVolume());

  igSmartPointer<qenTrigger> t = trigger(qenEnums::ACTIVATION_ENTER, 0.0f);
  igSmartPointer<igVolume> override = makeVolumeSphere({}, 9.0f);
  t->setOverrideBounds(override.get());
  dynamic->setTrigger(t.get());
  EXPECT_EQ(dynamic->getBounds(), override.get());
}

TEST_F(DynamicPlacer, MovingACollideablePlacerLogsAndLeavesItWhereItIs) {
  addClass(91, qenDynamicPlacer::getClassMetaSafe());
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenRoomPlacer> p = placer(40.0f, "rock");
  p->setCollideable(true);
  igSmartPointer<qenDynamicPlacer> dynamic = qenDynamicPlacer::_instantiateRef();
  dynamic->setPlacer(p.get());
  dynamic->makeClean(true);

  igMatrix44f to = igMatrix44f::identity();
  to.setTranslation({50.0f, 0.0f, 60.0f});
  dynamic->move(to, room.get());
  EXPECT_TRUE(log.contains("trying to move collidable placer rock, this is a bad idea, so we're not moving it"))
      << log.dump();
  EXPECT_FLOAT_EQ(p->getPosX(), 0.0f);
  EXPECT_FLOAT_EQ(dynamic->getMatrix().getTranslation().x, 50.0f);
  EXPECT_TRUE(dynamic->getFlag(SO_UpdateDirty));

  // A placer that may move follows.
  p->setCollideable(false);
  log.lines().clear();
  dynamic->move(to, room.get());
  EXPECT_FLOAT_EQ(p->getPosX(), 50.0f);
  EXPECT_FALSE(log.contains("trying to move collidable placer rock, this is a bad idea, so we're not moving it"));
}

TEST_F(DynamicPlacer, EnteringAndLeavingRunTheNamedProcedures) {
  igSmartPointer<qenDynamicPlacer> dynamic = qenDynamicPlacer::_instantiateRef();
  igSmartPointer<qenTestZoneObject> visitor = qenTestZoneObject::_instantiateRef();
  // Nothing to run them: nothing happens.
  dynamic->onEnter(visitor.get());

  igSmartPointer<qenRecordingProcManager> procs = qenRecordingProcManager::_instantiateRef();
  qenProcManagerBase::setInstance(procs.get());
  dynamic->onEnter(visitor.get());
  dynamic->onExit(visitor.get());
  dynamic->onDetect(visitor.get());
  qenProcManagerBase::setInstance(nullptr);
  ASSERT_EQ(procs->runs.size(), 2u);
  EXPECT_EQ(procs->runs[0].name, "EnterTrigger");
  EXPECT_EQ(procs->runs[1].name, "ExitTrigger");
  for (const auto& run : procs->runs) {
    EXPECT_EQ(run.nom, visitor.get());
    EXPECT_EQ(run.acc, dynamic.get());
  }
}

TEST_F(DynamicPlacer, TheRoomManagerNamesTheExitAndTestInfoNamesThePlacerTwice) {
  igSmartPointer<qenDynamicPlacer> dynamic = qenDynamicPlacer::_instantiateRef();
  dynamic->setPlacer(placer(1.0f, "gate").get());
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  qenRoomMgrBase* previous = qenRoomMgrBase::getInstance();
  qenRoomMgrBase::setInstance(nullptr);
  dynamic->populateNameDesc(desc.get());
  EXPECT_STREQ(desc->getFormat(), "");
  igSmartPointer<qenNamingRoomMgr> naming = qenNamingRoomMgr::_instantiateRef();
  qenRoomMgrBase::setInstance(naming.get());
  dynamic->populateNameDesc(desc.get());
  qenRoomMgrBase::setInstance(previous);
  EXPECT_STREQ(desc->getFormat(), "exit to gate");

  dynamic->logTestInfo();
  EXPECT_TRUE(
      log.contains("\n\t<MoveToPlacer>\n\t\t<name>gate</name>\n\t</MoveToPlacer>"
                   "\n\t<InteractPlacer>\n\t\t<name>gate</name>\n\t</InteractPlacer>"))
      << log.dump();
}

TEST_F(DynamicPlacer, TheTriggerAndPlacerNeverTravelAndACopyFindsItsRoomPlacer) {
  // The room the copy's ids name, known to the manager only by its record.
  igSmartPointer<qenRoom> stored = qenRoom::_instantiateRef();
  stored->setName("harbour");
  for (const char* name : {"quay", "gate"}) {
    igSmartPointer<qenRoomPlacer> p = qenRoomPlacer::_instantiateRef();
    p->setName(name);
    stored->getPlacers()->append(p.get());
  }
  writeInfo("data\\World\\Rooms\\Harbour\\Harbour.room", stored.get());
  igSmartPointer<qenRoomInfo> info = qenRoomInfo::_instantiateRef();
  info->setRoomFile("Harbour");
  info->setRoomStringID(makeStringID("harbour"));
  manager()->storeRoomInfo(info.get());

  qenSharedMeta* classData = addClass(90, qenDynamicPlacer::getClassMetaSafe());
  const std::vector<std::string> fields = replicatedFieldsOf(classData);
  for (const std::string& field : fields) {
    EXPECT_NE(field.rfind("_trigger ", 0), 0u) << field;
    EXPECT_NE(field.rfind("_placer ", 0), 0u) << field;
  }

  igSmartPointer<qenTrigger> t = trigger(qenEnums::ACTIVATION_ENTER, 0.0f);
  igSmartPointer<qenRoomPlacer> local = placer(10.0f, "gate");
  local->setID(1);
  struct Case {
    uint32_t roomNameID;
    bool resolves;
  };
  const Case cases[] = {{makeStringID("harbour"), true}, {0u, false}};
  int64_t id = 5;
  for (const Case& c : cases) {
    igSmartPointer<qenDynamicPlacer> sent = qenDynamicPlacer::_instantiateRef();
    sent->setLocalId(id++);
    sent->setTrigger(t.get());
    sent->setPlacer(local.get());
    sent->setPlacerNameID(1);
    sent->setRoomNameID(c.roomNameID);
    sent->setDestLocus("p_Tortuga|fort");
    igMatrix44f at = igMatrix44f::identity();
    at.setTranslation({4.0f, 5.0f, 6.0f});
    sent->setMatrix(at);
    const CPackedData* create = sent->buildCreatePacket(nullptr);
    ASSERT_NE(create, nullptr);
    std::vector<char> bytes(create->data(), create->data() + create->size());
    CPackedData received(bytes.data(), static_cast<int>(bytes.size()));
    received.GetUint8();
    igSmartPointer<qenDynamicPlacer> copy = qenDynamicPlacer::dynamicCast(qenSharedObject::createFromPacket(&received));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getTrigger(), nullptr);
    EXPECT_STREQ(copy->getDestLocus(), "p_Tortuga|fort");
    EXPECT_FLOAT_EQ(copy->getMatrix().getTranslation().z, 6.0f);
    if (c.resolves) {
      ASSERT_NE(copy->getPlacer(), nullptr);
      EXPECT_STREQ(copy->getPlacerName(), "gate");
      EXPECT_NE(copy->getPlacer(), local.get());
    } else {
      EXPECT_EQ(copy->getPlacer(), nullptr);
    }
    copy->doNetworkDestroy();
  }
}

}  // namespace dynamicPlacerTest
