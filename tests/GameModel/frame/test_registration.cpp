// Every class of the game-model frame: its base, abstract flag, declared fields in order with
// their kinds, and for replicated classes the flags of each replicated field.

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenSharedPref.h"
#include "GameModel/frame/qenPendingCharRename.h"
#include "GameModel/frame/qenSharedContainer.h"
#include "GameModel/frame/qenSurvey.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/frame/qenValidateConnectionInfo.h"
#include "GameModel/frame/qenWhoInfo.h"
#include "GameModel/missions/qenEndlessQuest.h"
#include "GameModel/ports/qenNationInfo.h"
#include "GameModelTestSupport.h"
#include "platform/engine/core/igLibrary.h"
#include "tests/LibraryTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace registrationTest {

const std::vector<ClassShape>& frameClassShapes() {
  static const std::vector<ClassShape> shapes = {
      {&qenNationInfo::getClassMetaSafe,
       "qenNationInfo",
       "qenCustomPackObject",
       false,
       {"_defaultNation:igEnumMetaField", "_underPopulatedNations:igBoolArrayMetaField"}},
      {&qenTimestampedSharedObject::getClassMetaSafe,
       "qenTimestampedSharedObject",
       "qenSharedObject",
       true,
       {"_lastUpdateTime:igUnsignedIntMetaField", "_identicalTimestampCount:igUnsignedCharMetaField"}},
      {&qenPendingCharRename::getClassMetaSafe,
       "qenPendingCharRename",
       "qenSharedObject",
       false,
       {"_charID:igIntMetaField", "_accountID:igIntMetaField", "_accountName:igStringMetaField",
        "_renamerID:igIntMetaField", "_firstName:igStringMetaField", "_lastName:igStringMetaField",
        "_declensionID:igIntMetaField", "_nameHash:igIntMetaField", "_requestDate:igLongMetaField"}},
      {&qenPendingCharRenameList::getClassMetaSafe, "qenPendingCharRenameList", "qenSharedStupidObjectList", false, {}},
      {&qenPendingCharRenameSortedList::getClassMetaSafe, "qenPendingCharRenameSortedList", "igObjectList", false, {}},
      {&qenPendingResult::getClassMetaSafe,
       "qenPendingResult",
       "qenCustomPackObject",
       false,
       {"_resultList:igObjectRefMetaField"}},
      {&qenPendingResultList::getClassMetaSafe, "qenPendingResultList", "qenCustomPackObjectList", false, {}},
      {&qenValidateConnectionInfo::getClassMetaSafe,
       "qenValidateConnectionInfo",
       "qenCustomPackObject",
       false,
       {"_connState:igIntMetaField", "_socket:igIntMetaField", "_remoteIPAddr:igStringMetaField",
        "_remotePort:igIntMetaField", "_localPort:igIntMetaField", "_creationDate:igLongMetaField",
        "_clientStatus:igIntMetaField", "_remove:igBoolMetaField", "_zombie:igBoolMetaField",
        "_clientID:igIntMetaField", "_contextPtr:igUnsignedIntMetaField", "_playerID:igIntMetaField",
        "_characterID:igIntMetaField", "_puid:igLongMetaField", "_knownByLoginServer:igBoolMetaField"}},
      {&qenValidateConnectionInfoList::getClassMetaSafe,
       "qenValidateConnectionInfoList",
       "qenCustomPackObjectList",
       false,
       {}},
      {&qenWhoInfo::getClassMetaSafe,
       "qenWhoInfo",
       "igObject",
       false,
       {"_fullName:igStringMetaField", "_locationKey:igStringMetaField", "_nation:igEnumMetaField"}},
      {&qenWhoInfoList::getClassMetaSafe,
       "qenWhoInfoList",
       "qenPacketObjectList",
       false,
       {"_system:igBoolMetaField", "_total:igIntMetaField", "_nation:igEnumMetaField",
        "_nationTally:igIntArrayMetaField"}},
      {&qenLFGWhoInfo::getClassMetaSafe,
       "qenLFGWhoInfo",
       "qenCustomPackObject",
       false,
       {"_name:igStringMetaField", "_level:igIntMetaField", "_career:igEnumMetaField", "_locationKey:igStringMetaField",
        "_comment:igStringMetaField"}},
      {&qenLFGWhoInfoList::getClassMetaSafe, "qenLFGWhoInfoList", "qenPacketObjectList", false, {}},
      {&qenSharedContainer::getClassMetaSafe, "qenSharedContainer", "qenContainer", false, {"_lock:igStructMetaField"}},
      {&qenSharedContainerDescription::getClassMetaSafe,
       "qenSharedContainerDescription",
       "qenContainerDescription",
       false,
       {}},
      {&qenChatServerReceiver::getClassMetaSafe, "qenChatServerReceiver", "qenSharedObject", false, {}},
      {&qenSharedPref::getClassMetaSafe,
       "qenSharedPref",
       "qenSharedObject",
       false,
       {"_name:igStringMetaField", "_value:igStringMetaField"}},
      {&qenSharedPrefList::getClassMetaSafe, "qenSharedPrefList", "qenSharedStupidObjectList", false, {}},
      {&qenEndlessQuest::getClassMetaSafe,
       "qenEndlessQuest",
       "qenSharedObject",
       false,
       {"_nameStringID:igUnsignedIntMetaField", "_name:igStringMetaField", "_chapter:igStringMetaField",
        "_page:igIntMetaField", "_nation:igEnumMetaField"}},
      {&qenSurvey::getClassMetaSafe,
       "qenSurvey",
       "qenCustomPackObject",
       false,
       {"_name:igStringMetaField", "_id:igIntMetaField", "_descKey:igStringMetaField", "_titleKey:igStringMetaField",
        "_questionList:igObjectRefMetaField", "_context:igStringMetaField"}},
      {&qenSurveyQuestion::getClassMetaSafe,
       "qenSurveyQuestion",
       "qenCustomPackObject",
       true,
       {"_id:igIntMetaField", "_promptKey:igStringMetaField"}},
      {&qenSurveyChoicesQuestion::getClassMetaSafe,
       "qenSurveyChoicesQuestion",
       "qenSurveyQuestion",
       true,
       {"_choiceList:igObjectRefMetaField", "_packUI:igBoolMetaField"}},
      {&qenSurveyRadioQuestion::getClassMetaSafe, "qenSurveyRadioQuestion", "qenSurveyChoicesQuestion", false, {}},
      {&qenSurveyListQuestion::getClassMetaSafe, "qenSurveyListQuestion", "qenSurveyChoicesQuestion", false, {}},
      {&qenSurveyTextQuestion::getClassMetaSafe,
       "qenSurveyTextQuestion",
       "qenSurveyQuestion",
       false,
       {"_maxLength:igIntMetaField", "_defaultTextKey:igStringMetaField"}},
      {&qenSurveyChoice::getClassMetaSafe,
       "qenSurveyChoice",
       "qenCustomPackObject",
       false,
       {"_descKey:igStringMetaField", "_id:igIntMetaField", "_selected:igBoolMetaField"}},
      {&qenSurveyResponse::getClassMetaSafe,
       "qenSurveyResponse",
       "qenCustomPackObject",
       false,
       {"_name:igStringMetaField", "_elapsedTime:igIntMetaField", "_answerList:igObjectRefMetaField"}},
      {&qenSurveyAnswer::getClassMetaSafe,
       "qenSurveyAnswer",
       "qenCustomPackObject",
       true,
       {"_questionId:igIntMetaField"}},
      {&qenSurveyRadioAnswer::getClassMetaSafe,
       "qenSurveyRadioAnswer",
       "qenSurveyAnswer",
       false,
       {"_choiceId:igIntMetaField"}},
      {&qenSurveyListAnswer::getClassMetaSafe,
       "qenSurveyListAnswer",
       "qenSurveyAnswer",
       false,
       {"_choiceIdList:igObjectRefMetaField"}},
      {&qenSurveyTextAnswer::getClassMetaSafe,
       "qenSurveyTextAnswer",
       "qenSurveyAnswer",
       false,
       {"_result:igStringMetaField"}},
      {&qenSurveyQuestionList::getClassMetaSafe, "qenSurveyQuestionList", "qenPolyPackObjectList", false, {}},
      {&qenSurveyChoiceList::getClassMetaSafe, "qenSurveyChoiceList", "qenCustomPackObjectList", false, {}},
      {&qenSurveyAnswerList::getClassMetaSafe, "qenSurveyAnswerList", "qenPolyPackObjectList", false, {}},
      {&qenSurveyList::getClassMetaSafe, "qenSurveyList", "igObjectList", false, {}},
  };
  return shapes;
}

TEST(GameModelRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  for (const ClassShape& shape : frameClassShapes()) {
    expectClassShape(shape);
    // Fields are appended after the base's, which keep their places.
    igMetaObject* meta = shape.meta();
    ASSERT_NE(meta, nullptr);
    ASSERT_NE(meta->getParent(), nullptr);
    EXPECT_EQ(meta->getInheritedFieldCount(), meta->getParent()->getMetaFieldCount()) << shape.name;
  }
}

TEST(GameModelRegistration, SecondLibraryCallChangesNoMetaObject) {
  libGameModel_arkRegister();
  std::vector<std::pair<igMetaObject*, int32_t>> before;
  for (const ClassShape& shape : frameClassShapes())
    before.emplace_back(shape.meta(), shape.meta()->getMetaFieldCount());
  libGameModel_arkRegister();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(frameClassShapes()[i].meta(), before[i].first);
    EXPECT_EQ(before[i].first->getMetaFieldCount(), before[i].second);
  }
}

TEST(GameModelRegistration, DependenciesAndElementsRegisterWithTheirUser) {
  // Asking for a list's safe meta object registers its element classes, which the mixed lists
  // need to find by class id.
  EXPECT_TRUE(qenSurveyAnswerList::getClassTypeSafe()->isRegistered());
  for (igMetaObject* meta : {qenSurveyRadioAnswer::getClassMeta(), qenSurveyListAnswer::getClassMeta(),
                             qenSurveyTextAnswer::getClassMeta()}) {
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(meta->isRegistered());
  }
  EXPECT_TRUE(qenPendingResult::getClassTypeSafe()->isRegistered());
  EXPECT_TRUE(qenResultList::getClassMeta()->isRegistered());
  EXPECT_EQ(qenPendingResultList().getObjectMeta(), qenPendingResult::getClassMeta());
  EXPECT_EQ(qenValidateConnectionInfoList().getObjectMeta(), qenValidateConnectionInfo::getClassMeta());
}

TEST(GameModelRegistration, LibraryObjectHoldsTheRegistrationFunction) {
  igLibrary* library = createLibraryObjectOver("libGameModel.so", &libGameModel_arkRegister);
  ASSERT_NE(library, nullptr);
  library->release();
}

// --- replicated classes -----------------------------------------------------------------------------

struct ReplicatedShape {
  igMetaGetterFn meta;
  const char* name;
  // Replicated fields after the core's id and source server: "name send update store".
  std::vector<std::string> fields;
  bool udpUpdates;
};

}  // namespace registrationTest

namespace Zez::Qen {
// A concrete time-stamped class with no fields of its own, for the field list of the base.
class qenTestBareStamped : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenTestBareStamped, qenTimestampedSharedObject)
};
IG_IMPLEMENT_CLASS(qenTestBareStamped, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestBareStamped)
}  // namespace Zez::Qen

namespace registrationTest {

TEST_F(GameModelTest, ReplicatedFieldListsAndFlags) {
  const std::vector<ReplicatedShape> shapes = {
      {&qenTestBareStamped::getClassMetaSafe, "qenTestBareStamped", {}, true},
      {&qenPendingCharRename::getClassMetaSafe,
       "qenPendingCharRename",
       {"_charID 1 1 1", "_accountID 1 1 1", "_accountName 1 1 1", "_renamerID 1 1 1", "_firstName 1 1 1",
        "_lastName 1 1 1", "_declensionID 1 1 1", "_nameHash 1 1 1", "_requestDate 1 1 1"},
       false},
      {&qenChatServerReceiver::getClassMetaSafe, "qenChatServerReceiver", {}, false},
      {&qenSharedPref::getClassMetaSafe, "qenSharedPref", {"_name 1 1 1", "_value 1 1 1"}, false},
      {&qenEndlessQuest::getClassMetaSafe,
       "qenEndlessQuest",
       {"_nameStringID 1 1 1", "_name 1 1 1", "_chapter 1 1 1", "_page 1 1 1", "_nation 1 1 1"},
       false},
      {&qenSharedContainer::getClassMetaSafe,
       "qenSharedContainer",
       {"_amount 1 1 1", "_locked 1 1 0", "_cargoType 1 1 1", "_equipSlot 1 1 1", "_flags 1 1 1", "_npFlags 1 1 0",
        "_cachedEquipSlot 1 1 1", "_equipState 1 1 1", "_items 1 1 1", "_maxWeight 1 1 0",
        "_containerDescription 1 1 1", "_containerPermissions 1 1 0", "_parentId 1 1 1", "_changeTime 0 1 1"},
       false},
  };
  int dbId = 40;
  for (const ReplicatedShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    EXPECT_EQ(replicatedFieldsOf(classData), shape.fields);
    EXPECT_EQ(classData->getUdpUpdates(), shape.udpUpdates);
  }
}

TEST_F(GameModelTest, ReplicatedListsCarryOnlyTheListFields) {
  // The two lists add nothing to the generic list's replicated fields.
  qenSharedMeta* prefs = addClass(50, qenSharedPrefList::getClassMetaSafe());
  qenSharedMeta* renames = addClass(51, qenPendingCharRenameList::getClassMetaSafe());
  ASSERT_NE(prefs, nullptr);
  ASSERT_NE(renames, nullptr);
  ASSERT_EQ(prefs->getFieldCount(), renames->getFieldCount());
  for (int i = 0; i < prefs->getFieldCount(); ++i) {
    EXPECT_STREQ(prefs->getField(i)->getField()->getName(), renames->getField(i)->getField()->getName());
    EXPECT_EQ(qenSharedStupidObjectList::getClassMeta()->getMetaFieldIndex(prefs->getField(i)->getField()) >= 0, true);
  }
}

}  // namespace registrationTest
