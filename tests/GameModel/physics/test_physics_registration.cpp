// Every physics class: base, abstract flag and declared fields in order; then the records'
// defaults as a created object shows them.
#include "FakePhysics.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/physics/qenClickVolume.h"
#include "GameModel/ships/config/qenShipConfiguration.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(PhysicsRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenNxActor::getClassMetaSafe,
       "qenNxActor",
       "igObject",
       true,
       {"_physicsActor:igRawRefMetaField", "_meshShape:igRawRefMetaField", "_debugName:igStringMetaField"}},
      {&qenNxZoneActor::getClassMetaSafe,
       "qenNxZoneActor",
       "qenNxActor",
       false,
       {"_zoneObject:igObjectRefMetaField", "_collidees:igObjectRefMetaField",
        "_collisionStartTimes:igObjectRefMetaField"}},
      {&qenNxScene::getClassMetaSafe,
       "qenNxScene",
       "qenPulseObject",
       false,
       {"_debugName:igStringMetaField", "_scene:igRawRefMetaField", "_visualize:igBoolMetaField",
        "_shipCount:igIntMetaField", "_clickCount:igIntMetaField", "_paused:igBoolMetaField", "_active:igBoolMetaField",
        "_hulls:igObjectRefMetaField", "_meshes:igObjectRefMetaField"}},
      {&qenNxHullList::getClassMetaSafe, "qenNxHullList", "igDataList", false, {}},
      {&qenNxMeshList::getClassMetaSafe, "qenNxMeshList", "igDataList", false, {}},
      {&qenNxPhysics::getClassMetaSafe, "qenNxPhysics", "igObject", false, {}},
      {&qenClickVolumeBase::getClassMetaSafe, "qenClickVolumeBase", "igObject", true, {}},
      {&qenClickVolumeBox::getClassMetaSafe,
       "qenClickVolumeBox",
       "qenClickVolumeBase",
       false,
       {"_min:igVec3fMetaField", "_max:igVec3fMetaField"}},
      {&qenClickVolumeCapsule::getClassMetaSafe,
       "qenClickVolumeCapsule",
       "qenClickVolumeBase",
       false,
       {"_radius:igFloatMetaField", "_height:igFloatMetaField", "_heightOffset:igFloatMetaField",
        "_followRootBoneHeight:igBoolMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(PhysicsRegistration, TheZoneActorHoldsNoReferenceOnItsZoneObjectAndOwnsItsLists) {
  libGameModel_arkRegister();
  igMetaObject* meta = qenNxZoneActor::getClassMetaSafe();
  auto* zoneObject = static_cast<igObjectRefMetaField*>(meta->getMetaField("_zoneObject"));
  ASSERT_NE(zoneObject, nullptr);
  EXPECT_FALSE(zoneObject->getRefCounted());
  for (const char* name : {"_collidees", "_collisionStartTimes"}) {
    auto* field = static_cast<igObjectRefMetaField*>(meta->getMetaField(name));
    ASSERT_NE(field, nullptr) << name;
    EXPECT_TRUE(field->getConstruct()) << name;
  }
}

class PhysicsRecords : public PhysicsTest {};

TEST_F(PhysicsRecords, ANewSceneIsPausedInactiveUnseenAndEmpty) {
  igSmartPointer<qenNxScene> scene = qenNxScene::_instantiateRef();
  EXPECT_TRUE(scene->getPaused());
  EXPECT_FALSE(scene->getActive());
  EXPECT_FALSE(scene->getVisualize());
  EXPECT_EQ(scene->getShipCount(), 0);
  EXPECT_EQ(scene->getClickCount(), 0);
  ASSERT_TRUE(scene->getHulls());
  ASSERT_TRUE(scene->getMeshes());
  EXPECT_EQ(scene->getHulls()->getCount(), 0);
  EXPECT_EQ(scene->getMeshes()->getCount(), 0);
  EXPECT_STREQ(scene->getDebugName(), "");
  EXPECT_EQ(scene->getScene(), nullptr);
}

TEST_F(PhysicsRecords, ClickVolumesMadeWithoutDataAreTheDefaultBoxAndCapsule) {
  igSmartPointer<qenClickVolumeBox> box = qenClickVolumeBox::_instantiateRef();
  EXPECT_EQ(box->getMin(), (igVec3f{-5, -5, 0}));
  EXPECT_EQ(box->getMax(), (igVec3f{5, 5, 10}));
  igSmartPointer<qenClickVolumeCapsule> capsule = qenClickVolumeCapsule::_instantiateRef();
  EXPECT_EQ(capsule->getRadius(), 10.0f);
  EXPECT_EQ(capsule->getHeight(), 150.0f);
  EXPECT_EQ(capsule->getHeightOffset(), 0.0f);
  EXPECT_FALSE(capsule->getFollowRootBoneHeight());
}

TEST_F(PhysicsRecords, OnlyACapsuleReportsItsHeightOffsetAndRootBoneFollowing) {
  igSmartPointer<qenClickVolumeBox> box = qenClickVolumeBox::_instantiateRef();
  box->_min = {-100, 40, -3};
  box->_max = {100, 90, 3};
  const qenClickVolumeBase& asBase = *box;
  EXPECT_EQ(asBase.getHeightOffset(), 0.0f);
  EXPECT_FALSE(asBase.getFollowRootBoneHeight());
  igSmartPointer<qenClickVolumeCapsule> capsule = qenClickVolumeCapsule::_instantiateRef();
  capsule->_heightOffset = 12.5f;
  capsule->_followRootBoneHeight = true;
  const qenClickVolumeBase& capsuleBase = *capsule;
  EXPECT_EQ(capsuleBase.getHeightOffset(), 12.5f);
  EXPECT_TRUE(capsuleBase.getFollowRootBoneHeight());
}

TEST_F(PhysicsRecords, TheShipConfigurationsPhysicsValuesDefault) {
  igSmartPointer<qenShipConfiguration> config = qenShipConfiguration::_instantiateRef();
  EXPECT_EQ(config->_staticFriction, 0.1f);
  EXPECT_EQ(config->_dynamicFriction, 0.1f);
  EXPECT_EQ(config->_restitution, 0.75f);
  EXPECT_EQ(config->_physicsFrameRate, 30.0f);
}

TEST_F(PhysicsRecords, ANewZoneActorHasEmptyContactListsAndDestroyingItLeavesItsObjectsCount) {
  igSmartPointer<qenCollisionTestObject> object = qenCollisionTestObject::_instantiateRef();
  const int32_t before = object->getRefCount();
  {
    igSmartPointer<qenNxZoneActor> actor = qenNxZoneActor::_instantiateRef();
    ASSERT_TRUE(actor->getCollidees());
    ASSERT_TRUE(actor->getCollisionStartTimes());
    EXPECT_EQ(actor->getCollidees()->getCount(), 0);
    EXPECT_EQ(actor->getCollisionStartTimes()->getCount(), 0);
    EXPECT_FALSE(actor->isValid());
    actor->setZoneObject(object.get());
    EXPECT_EQ(object->getRefCount(), before);
  }
  EXPECT_EQ(object->getRefCount(), before);
}
