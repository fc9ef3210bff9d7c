// Every class of the world objects: base, abstract flag and declared fields in order, and the
// replicated field lists with their flags; then the controlled object's records.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "NetBase/transport/Msg.h"
#include "WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(WorldRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenZoneObject::getClassMetaSafe,
       "qenZoneObject",
       "qenPositionedObject",
       true,
       {"_detectedObjects:igObjectRefMetaField", "_enteredObjects:igObjectRefMetaField",
        "_trackingObjects:igObjectRefMetaField", "_observers:igObjectRefMetaField", "_cellX:igShortMetaField",
        "_cellY:igShortMetaField", "_room:igObjectRefMetaField", "_clientID:igIntMetaField",
        "_connectionID:igShortMetaField", "_interactionType:igEnumMetaField", "_mapIconName:igStringMetaField",
        "_suppressMapIcon:igBoolMetaField", "_detectedObjectsThisFrame:igIntMetaField",
        "_roomId:igUnsignedIntMetaField", "_inhibitClicks:igBoolMetaField"}},
      {&qenZoneObjectList::getClassMetaSafe, "qenZoneObjectList", "igObjectList", false, {}},
      {&qenSortedZoneObjectList::getClassMetaSafe, "qenSortedZoneObjectList", "igDataList", false, {}},
      {&qenControlledZoneObject::getClassMetaSafe,
       "qenControlledZoneObject",
       "qenZoneObject",
       true,
       {"_target:igObjectRefMetaField",
        "_targetExplicit:igBoolMetaField",
        "_AIStatus:igEnumMetaField",
        "_forceMovement:igBoolMetaField",
        "_forcedPosition:igVec3fMetaField",
        "_forcedSpeed:igFloatMetaField",
        "_forcedDirection:igVec3fMetaField",
        "_forcedRotationalSpeed:igFloatMetaField",
        "_captainInfo:igObjectRefMetaField",
        "_myCombatantConstants:igObjectRefMetaField",
        "_cachedFutureCourse:igObjectRefMetaField",
        "_combatPoolSummary:igObjectRefMetaField",
        "_skillMaintenance:igFloatMetaField",
        "_spawnPlacerName:igStringMetaField",
        "_soundEffectName:igStringMetaField",
        "_soundEffectPlaying:igBoolMetaField",
        "_effectContainer:igObjectRefMetaField",
        "_effectContainerInited:igBoolMetaField",
        "_IFFColorOverride:igEnumMetaField",
        "_selfProcResults:igObjectRefMetaField",
        "_targetProcResults:igObjectRefMetaField"}},
      {&qenControlledZoneObjectList::getClassMetaSafe, "qenControlledZoneObjectList", "igObjectList", false, {}},
      {&qenControlledMotion::getClassMetaSafe, "qenControlledMotion", "qenTimestampedSharedObject", false, {}},
      {&qenFutureCourse::getClassMetaSafe,
       "qenFutureCourse",
       "igObject",
       false,
       {"_controlsForward:igFloatMetaField", "_controlsTurn:igFloatMetaField", "_controlsStrafe:igFloatMetaField",
        "_position:igVec3fMetaField", "_velocity:igVec3fMetaField", "_direction:igVec3fMetaField",
        "_futureTime:igFloatMetaField"}},
      {&qenWorldMapConfig::getClassMetaSafe,
       "qenWorldMapConfig",
       "qenConfiguration",
       false,
       {"_width:igIntMetaField", "_height:igIntMetaField", "_cellSize:igVec2fMetaField", "_origin:igVec2fMetaField",
        "_maxDetectsPerFrame:igIntMetaField", "_zoneObjectUpdateInterval:igFloatMetaField"}},
      {&qenWorldMapCell::getClassMetaSafe,
       "qenWorldMapCell",
       "igObject",
       false,
       {"_x:igIntMetaField", "_y:igIntMetaField", "_bounds:igVec4fMetaField", "_observers:igObjectRefMetaField",
        "_statics:igObjectRefMetaField", "_iterationList:igObjectRefMetaField"}},
      {&qenWorldMapCellList::getClassMetaSafe, "qenWorldMapCellList", "igObjectList", false, {}},
      {&qenWorldMap::getClassMetaSafe,
       "qenWorldMap",
       "igObject",
       false,
       {"_cells:igObjectRefMetaField", "_config:igObjectRefMetaField", "_maxRange:igFloatMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(WorldRegistration, FieldFlagsAndDefaults) {
  libGameModel_arkRegister();
  igMetaObject* zone = qenZoneObject::getClassMetaSafe();
  for (const char* transient : {"_clientID", "_connectionID", "_detectedObjectsThisFrame"})
    EXPECT_FALSE(zone->getMetaField(transient)->isPersistent()) << transient;
  EXPECT_TRUE(zone->getMetaField("_roomId")->isPersistent());
  auto* room = igObjectRefMetaField::dynamicCast(zone->getMetaField("_room"));
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->getRefCounted());

  igMetaObject* controlled = qenControlledZoneObject::getClassMetaSafe();
  auto* target = igObjectRefMetaField::dynamicCast(controlled->getMetaField("_target"));
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(target->getRefCounted());
  for (const char* transient : {"_targetExplicit", "_selfProcResults", "_targetProcResults"})
    EXPECT_FALSE(controlled->getMetaField(transient)->isPersistent()) << transient;
  for (const char* built : {"_cachedFutureCourse", "_combatPoolSummary", "_effectContainer"})
    EXPECT_TRUE(igObjectRefMetaField::dynamicCast(controlled->getMetaField(built))->getConstruct()) << built;

  igSmartPointer<qenWorldMapConfig> config = qenWorldMapConfig::_instantiateRef();
  EXPECT_EQ(config->getWidth(), 1);
  EXPECT_EQ(config->getHeight(), 1);
  EXPECT_EQ(config->getCellSize(), (igVec2f{1000000, 1000000}));
  EXPECT_EQ(config->getOrigin(), (igVec2f{-5000000, -5000000}));
  EXPECT_EQ(config->getMaxDetectsPerFrame(), 4);
  EXPECT_FLOAT_EQ(config->getZoneObjectUpdateInterval(), 1.0f);
  igSmartPointer<qenWorldMapCell> cell = qenWorldMapCell::_instantiateRef();
  EXPECT_NE(cell->_iterationList, nullptr);
  EXPECT_EQ(cell->_observers, nullptr);
  EXPECT_EQ(cell->_statics, nullptr);
}

TEST_F(WorldTest, ReplicatedFieldListsAndFlags) {
  struct Shape {
    igMetaGetterFn meta;
    const char* name;
    std::vector<std::string> fields;  // after id and source server: "name send update store"
  };
  const std::vector<Shape> shapes = {
      {&qenTestZoneObject::getClassMetaSafe,
       "qenTestZoneObject",
       {"_clientID 1 1 1", "_connectionID 1 1 1", "_interactionType 1 1 0", "_mapIconName 1 1 1",
        "_suppressMapIcon 1 1 1", "_roomId 1 1 0", "_inhibitClicks 1 1 1"}},
      {&qenTestControlledObject::getClassMetaSafe,
       "qenTestControlledObject",
       {"_clientID 1 1 1",
        "_connectionID 1 1 1",
        "_interactionType 1 1 0",
        "_mapIconName 1 1 1",
        "_suppressMapIcon 1 1 1",
        "_roomId 1 1 0",
        "_inhibitClicks 1 1 1",
        "_target 1 1 0",
        "_AIStatus 1 1 1",
        "_forceMovement 1 1 1",
        "_forcedPosition 1 1 1",
        "_forcedSpeed 1 1 1",
        "_forcedDirection 1 1 1",
        "_forcedRotationalSpeed 1 1 1",
        "_captainInfo 1 1 1",
        "_myCombatantConstants 1 1 1",
        "_combatPoolSummary 1 0 1",
        "_skillMaintenance 0 1 1",
        "_spawnPlacerName 1 0 1",
        "_soundEffectName 1 1 1",
        "_soundEffectPlaying 1 1 1",
        "_effectContainer 1 0 1",
        "_effectContainerInited 1 0 1",
        "_IFFColorOverride 1 1 1"}},
      {&qenControlledMotion::getClassMetaSafe, "qenControlledMotion", {}},
  };
  int dbId = 60;
  qenSharedMeta* controlled = nullptr;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    if (shape.meta == &qenTestControlledObject::getClassMetaSafe) controlled = classData;
    EXPECT_EQ(replicatedFieldsOf(classData), shape.fields);
  }
  ASSERT_NE(controlled, nullptr);
  auto* target = qenSharedObjectRefField::dynamicCast(controlled->getField(qenControlledZoneObject::k_target));
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(target->getIsChild());
  EXPECT_TRUE(target->getPermitMissing());
  EXPECT_FALSE(target->getSendObject());
}

TEST_F(WorldTest, AControlledObjectComesWithItsRecordsAndBorrowsItsTarget) {
  igSmartPointer<qenTestControlledObject> object = qenTestControlledObject::_instantiateRef();
  EXPECT_NE(object->getCachedFutureCourse(), nullptr);
  EXPECT_NE(object->getCombatPoolSummary(), nullptr);
  EXPECT_NE(object->getEffectContainer(), nullptr);
  EXPECT_EQ(object->getTarget(), nullptr);
  EXPECT_EQ(object->getCaptainInfo(), nullptr);
  EXPECT_EQ(object->getMyCombatantConstants(), nullptr);
  EXPECT_EQ(object->getAIStatus(), qenEnums::AI_STATUS_NONE);
  EXPECT_EQ(object->getIFFColorOverride(), qenEnums::IFF_COLOR_UNKNOWN);
  EXPECT_STREQ(object->getSpawnPlacerName(), "");
  EXPECT_FALSE(object->isRangeBiggerThanMap(1e30f));

  igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
  object->setCaptainInfo(captain.get());
  EXPECT_EQ(captain->getRefCount(), 2);
  object->setCaptainInfo(captain.get());
  EXPECT_EQ(captain->getRefCount(), 2);
  object->setCaptainInfo(nullptr);
  EXPECT_EQ(captain->getRefCount(), 1);

  auto target = makeObject("target", igVec3f{});
  const int before = target->getRefCount();
  object->_target = target.get();
  EXPECT_EQ(object->getTarget(), target.get());
  object = nullptr;
  EXPECT_EQ(target->getRefCount(), before);
}

TEST_F(WorldTest, AReplicatedTargetReadsAsNoneOnceTheTargetIsDestroyed) {
  addClass(70, qenTestZoneObject::getClassMetaSafe());
  addClass(71, qenTestControlledObject::getClassMetaSafe());
  // The target as the network made it: indexed, holding only the network's reference.
  qenTestZoneObject* target = qenTestZoneObject::_instantiate();
  target->setLocalId(3);
  target->setNetworkReference(true);
  target->addToManager(false);
  // A create message of a controlled object that names it.
  igSmartPointer<qenTestControlledObject> sent = qenTestControlledObject::_instantiateRef();
  sent->setLocalId(4);
  sent->_target = target;
  const CPackedData* create = sent->buildCreatePacket(nullptr);
  sent->_target = nullptr;
  ASSERT_NE(create, nullptr);
  std::vector<char> bytes(create->data(), create->data() + create->size());
  CPackedData received(bytes.data(), static_cast<int>(bytes.size()));
  received.GetUint8();
  igSmartPointer<qenControlledZoneObject> holder =
      qenControlledZoneObject::dynamicCast(qenSharedObject::createFromPacket(&received));
  ASSERT_TRUE(holder);
  ASSERT_EQ(holder->getTarget(), target);

  CPackedData destroy(64);
  destroy.PutUint8(MsgKind::DestroyObject);
  target->buildDestroyPacket(&destroy, nullptr);
  std::vector<char> destroyBytes(destroy.data(), destroy.data() + destroy.size());
  CPackedData destroyReceived(destroyBytes.data(), static_cast<int>(destroyBytes.size()));
  destroyReceived.GetUint8();
  qenSharedObject::destroyFromPacket(&destroyReceived);
  EXPECT_EQ(holder->getTarget(), nullptr);
}

TEST(WorldRecords, FutureCourseHeadingIsMeasuredFromPlusZ) {
  igSmartPointer<qenFutureCourse> course = qenFutureCourse::_instantiateRef();
  course->setDirection(igVec3f{1, 0, 0});
  EXPECT_FLOAT_EQ(course->getDirectionRadians(), std::numbers::pi_v<float> / 2);
  course->setDirection(igVec3f{0, 0, -1});
  EXPECT_FLOAT_EQ(std::fabs(course->getDirectionRadians()), std::numbers::pi_v<float>);
  course->setDirection(igVec3f{0, 0, 1});
  EXPECT_FLOAT_EQ(course->getDirectionRadians(), 0.0f);
}
