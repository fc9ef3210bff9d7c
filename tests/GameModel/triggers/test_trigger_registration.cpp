// The proximity, hotspot and built-ahead classes these use: base, abstract flag, declared fields
// in order, and defaults.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/triggers/qenHotspot.h"
#include "ProximityTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(TriggerRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenProximityZoneObjectTemplate::getClassMetaSafe,
       "qenProximityZoneObjectTemplate",
       "igObject",
       false,
       {"_name:igStringMetaField", "_detectResults:igObjectRefMetaField", "_disregardResults:igObjectRefMetaField",
        "_enterResults:igObjectRefMetaField", "_exitResults:igObjectRefMetaField", "_maxEntered:igIntMetaField"}},
      {&qenProximityZoneObjectTemplateList::getClassMetaSafe,
       "qenProximityZoneObjectTemplateList",
       "igObjectList",
       false,
       {}},
      {&qenProximityZoneObjectMgr::getClassMetaSafe,
       "qenProximityZoneObjectMgr",
       "igObject",
       false,
       {"_templateList:igObjectRefMetaField"}},
      {&qenProximityZoneObject::getClassMetaSafe,
       "qenProximityZoneObject",
       "qenZoneObject",
       true,
       {"_template:igObjectRefMetaField", "_enterCallback:igRawRefMetaField"}},
      {&qenRangedProximityZoneObject::getClassMetaSafe,
       "qenRangedProximityZoneObject",
       "qenProximityZoneObject",
       false,
       {"_position:igVec3fMetaField", "_detectRange:igFloatMetaField", "_disregardRange:igFloatMetaField",
        "_enterRange:igFloatMetaField", "_exitRange:igFloatMetaField", "_requirements:igObjectRefMetaField",
        "_bounds:igObjectRefMetaField"}},
      {&qenHotspotInfo::getClassMetaSafe,
       "qenHotspotInfo",
       "igObject",
       false,
       {"_landmarkName:igStringMetaField", "_position:igVec3fMetaField", "_state:igEnumMetaField",
        "_owner:igEnumMetaField", "_attacker:igEnumMetaField", "_innerRangeCM:igFloatMetaField",
        "_outerRangeCM:igFloatMetaField"}},
      {&qenHotspotInfoList::getClassMetaSafe, "qenHotspotInfoList", "qenPacketObjectList", false, {}},
      {&qenHotspot::getClassMetaSafe,
       "qenHotspot",
       "qenProximityZoneObject",
       false,
       {"_info:igObjectRefMetaField", "_maxDetectingRange:igFloatMetaField", "_maxEnteringRange:igFloatMetaField",
        "_position:igVec3fMetaField"}},
      {&qenHotspotList::getClassMetaSafe, "qenHotspotList", "igObjectList", false, {}},
      // Built ahead of their owners.
      {&qenLandmarkTemplate::getClassMetaSafe,
       "qenLandmarkTemplate",
       "qenNamedStatic",
       false,
       {"_position:igVec3fMetaField", "_conquerable:igBoolMetaField", "_innerRangeM:igFloatMetaField",
        "_outerRangeMult:igFloatMetaField", "_hidden:igBoolMetaField", "_areaName:igStringMetaField",
        "_auctionNameKey:igStringMetaField", "_auctionDescName:igStringMetaField",
        "_econUnrestAttacker:igStringMetaField", "_econUnrestPirateAttacker:igStringMetaField",
        "_econUnrestDefender:igStringMetaField"}},
      {&qenLandmark::getClassMetaSafe,
       "qenLandmark",
       "qenSharedObject",
       false,
       {"_template:igObjectRefMetaField", "_owner:igEnumMetaField", "_attacker:igEnumMetaField",
        "_state:igEnumMetaField", "_econUnrestInfo:igObjectRefMetaField", "_treasury:igObjectRefMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  igSmartPointer<qenHotspot> hotspot = qenHotspot::_instantiateRef();
  EXPECT_EQ(hotspot->getInfo(), nullptr);
  EXPECT_EQ(hotspot->getTemplate(), nullptr);
  EXPECT_EQ(hotspot->getEnterCallback(), nullptr);
  igSmartPointer<qenProximityZoneObjectTemplate> made = qenProximityZoneObjectTemplate::_instantiateRef();
  for (qenResultList* list :
       {made->getDetectResults(), made->getDisregardResults(), made->getEnterResults(), made->getExitResults()})
    EXPECT_NE(list, nullptr);
  igSmartPointer<qenLandmark> port = qenLandmark::_instantiateRef();
  EXPECT_EQ(port->getState(), LM_NORMAL);
  EXPECT_EQ(port->getAttacker(), qenEnums::UNKNOWN_NATION);
  igSmartPointer<qenLandmarkTemplate> definition = qenLandmarkTemplate::_instantiateRef();
  EXPECT_FLOAT_EQ(definition->getInnerRangeM(), -1.0f);
  EXPECT_FLOAT_EQ(definition->getOuterRangeMult(), -1.0f);
  const igMetaEnum* states = getLandmarkStateMetaEnum();
  ASSERT_NE(states, nullptr);
  EXPECT_STREQ(states->getEnumName(LM_CONTENTION), "LM_CONTENTION");
  EXPECT_STREQ(states->getEnumName(LM_UNKNOWN), "LM_UNKNOWN");
  // The library's encounter builds no parameters and posts nothing.
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  EXPECT_EQ(encounter->buildRuleParam(nullptr), nullptr);
}

TEST_F(GameModelTest, AnEffectContainerBlocksTheTypesItsEffectsImposeAndKeepsThemToItself) {
  igSmartPointer<qenTestControlledObject> object = qenTestControlledObject::_instantiateRef();
  igSmartPointer<qenTestZoneObject> bare = qenTestZoneObject::_instantiateRef();
  qenGameEffectContainer* container = object->getEffectContainer();
  for (const char* type : {"Move", "ProximityTrigger"}) container->_blockTypes->append(makeStringID(type));
  std::sort(container->_blockTypes->getData(), container->_blockTypes->getData() + container->_blockTypes->getCount());
  struct Case {
    const char* blockType;
    bool blocked;
  } cases[] = {{"ProximityTrigger", true},
               {"proximitytrigger", true},
               {"Move", true},
               {"Turn", false},
               {"", false},
               {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockType ? c.blockType : "null");
    EXPECT_EQ(qenBlockingEffect::isBlockingEffect(*object, c.blockType), c.blocked);
    EXPECT_FALSE(qenBlockingEffect::isBlockingEffect(*bare, c.blockType));
  }
  EXPECT_TRUE(qenBlockingEffect::isBlockingEffect(*object, makeStringID("Move")));
  const std::vector<std::string> replicated =
      replicatedFieldsOf(addClass(72, qenGameEffectContainer::getClassMetaSafe()));
  EXPECT_EQ(std::count_if(replicated.begin(), replicated.end(),
                          [](const std::string& f) { return f.rfind("_blockTypes", 0) == 0; }),
            0);
}
