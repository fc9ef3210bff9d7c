// Every class of avatar motion, actions and attachments, and the records the controlled object
// reads: base, abstract flag, declared fields in order and replicated fields with their flags.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/character/avatar/qenAvatarMotion.h"
#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "GameModel/character/qenAvatarActionInterface.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace avatarRegistrationTest {

TEST(AvatarRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string s = ":igStringMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenAvatarMotion::getClassMetaSafe,
       "qenAvatarMotion",
       "qenControlledMotion",
       false,
       {"_motionData:igStructMetaField"}},
      {&qenAvatarMotionData::getClassMetaSafe,
       "qenAvatarMotionData",
       "igObject",
       false,
       {"_motionData:igStructMetaField"}},
      {&qenAvatarActionInterface::getClassMetaSafe, "qenAvatarActionInterface", "igObject", true, {}},
      {&qenAvatarAction::getClassMetaSafe,
       "qenAvatarAction",
       "qenCustomPackObject",
       true,
       {"_category:igUnsignedCharMetaField", "_group:igCharMetaField", "_priority:igUnsignedCharMetaField",
        "_playChance:igUnsignedCharMetaField"}},
      {&qenAAAnimationBase::getClassMetaSafe, "qenAAAnimationBase", "qenAvatarAction", true, {"_animation" + s}},
      {&qenAAPlayAnimation::getClassMetaSafe, "qenAAPlayAnimation", "qenAAAnimationBase", false, {}},
      {&qenAASetBaseAnimation::getClassMetaSafe, "qenAASetBaseAnimation", "qenAAAnimationBase", false, {}},
      {&qenAAAttachProp::getClassMetaSafe, "qenAAAttachProp", "qenAvatarAction", false, {"_socket" + s, "_prop" + s}},
      {&qenAADetachProp::getClassMetaSafe, "qenAADetachProp", "qenAvatarAction", false, {"_socket" + s}},
      {&qenAAPlaySound::getClassMetaSafe,
       "qenAAPlaySound",
       "qenAvatarAction",
       false,
       {"_sound" + s, "_warnOnMissing:igBoolMetaField"}},
      {&qenAAPlayLocatorParticle::getClassMetaSafe,
       "qenAAPlayLocatorParticle",
       "qenAvatarAction",
       false,
       {"_particleName" + s, "_socketName" + s, "_locatorName" + s, "_endTime:igFloatMetaField"}},
      {&qenAAStopLocatorParticle::getClassMetaSafe,
       "qenAAStopLocatorParticle",
       "qenAvatarAction",
       false,
       {"_particleName" + s, "_socketName" + s}},
      {&qenAAPlayLocatorScene::getClassMetaSafe,
       "qenAAPlayLocatorScene",
       "qenAvatarAction",
       false,
       {"_sceneName" + s, "_socketName" + s, "_locatorName" + s, "_lit:igBoolMetaField"}},
      {&qenAASetAppearanceState::getClassMetaSafe,
       "qenAASetAppearanceState",
       "qenAvatarAction",
       false,
       {"_state:igEnumMetaField"}},
      {&qenAvatarActionList::getClassMetaSafe,
       "qenAvatarActionList",
       "qenPolyPackObjectList",
       false,
       {"_weight:igUnsignedCharMetaField"}},
      {&qenAvatarActionListList::getClassMetaSafe,
       "qenAvatarActionListList",
       "igObjectList",
       false,
       {"_totalWeight:igIntMetaField"}},
      {&qenAttachmentInfo::getClassMetaSafe,
       "qenAttachmentInfo",
       "igObject",
       false,
       {"_socket" + s, "_prop" + s, "_transition" + s, "_group:igCharMetaField", "_priority:igUnsignedCharMetaField"}},
      {&qenAttachmentInfoList::getClassMetaSafe, "qenAttachmentInfoList", "qenPacketObjectList", false, {}},
      {&qenSharedAttachments::getClassMetaSafe,
       "qenSharedAttachments",
       "qenSharedObject",
       false,
       {"_attachments:igObjectRefMetaField"}},
      {&qenDamageSummary::getClassMetaSafe,
       "qenDamageSummary",
       "qenTimestampedSharedObject",
       true,
       {"_integrityCount:igUnsignedCharMetaField", "_maxEnergy:igFloatMetaField",
        "_energyRecoveryRateMult:igFloatMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(AvatarRegistration, DefaultsAndPersistence) {
  libGameModel_arkRegister();
  EXPECT_FALSE(qenAvatarActionListList::getClassMetaSafe()->getMetaField("_totalWeight")->isPersistent());
  igMetaObject* parameters = qenAPFParameters::getClassMetaSafe();
  for (const char* transient :
       {"_hostileTargetDirWeight", "_maxCareDistM", "_bowChaserMult", "_sternChaserMult", "_inIdealRange"})
    EXPECT_FALSE(parameters->getMetaField(transient)->isPersistent()) << transient;
  igSmartPointer<qenAPFParameters> fresh = qenAPFParameters::_instantiateRef();
  EXPECT_EQ(fresh->getAllyHeadingWeight(), 0.5f);
  EXPECT_EQ(fresh->getAllyDistanceWeight(), 0.5f);
  EXPECT_EQ(fresh->getBowChaserMult(), 1.0f);
  EXPECT_EQ(fresh->getSternChaserMult(), 1.0f);
  igSmartPointer<qenAttachmentInfo> attachment = qenAttachmentInfo::_instantiateRef();
  EXPECT_EQ(attachment->getGroup(), -1);
  EXPECT_EQ(attachment->getPriority(), 255);
  igSmartPointer<qenAIConfig> ai = qenAIConfig::_instantiateRef();
  EXPECT_EQ(ai->getMaxCachedFuturePositionAge(), 0.0f);
  // The two prop actions have their own category defaults; the base keeps 0.
  EXPECT_EQ(igSmartPointer<qenAAAttachProp>(qenAAAttachProp::_instantiateRef())->getCategory(), AC_Attach);
  EXPECT_EQ(igSmartPointer<qenAADetachProp>(qenAADetachProp::_instantiateRef())->getCategory(), AC_Detach);
  EXPECT_EQ(igSmartPointer<qenAAPlaySound>(qenAAPlaySound::_instantiateRef())->getCategory(), AC_Unknown);
}

class AvatarReplication : public GameModelTest {};

TEST_F(AvatarReplication, MotionAndAttachmentsTravelInTheirOwnBlocks) {
  struct Shape {
    igMetaGetterFn meta;
    const char* name;
    std::vector<std::string> fields;
  };
  const std::vector<Shape> shapes = {
      {&qenAvatarMotion::getClassMetaSafe, "qenAvatarMotion", {}},
      {&qenSharedAttachments::getClassMetaSafe, "qenSharedAttachments", {}},
  };
  int dbId = 940;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    EXPECT_EQ(replicatedFieldsOf(classData), shape.fields);
  }
}

}  // namespace avatarRegistrationTest
