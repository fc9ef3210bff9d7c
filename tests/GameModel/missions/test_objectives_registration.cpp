// The objective classes: base, abstract flag and own fields in order, the enumerations by their
// registered names, and what each replicated class sends.
#include <algorithm>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/missions/qenEOEvent.h"
#include "GameModel/missions/qenEORequirements.h"
#include "GameModel/missions/qenEOResults.h"
#include "GameModel/missions/qenEOSideList.h"
#include "GameModel/missions/qenEOWaypoint.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ObjectiveTestSupport.h"
#include "platform/engine/core/igMetaEnum.h"

using namespace Zez;
using namespace Zez::Qen;

namespace objectivesRegistration {

const std::string kRef = ":igObjectRefMetaField";
const std::string kString = ":igStringMetaField";
const std::vector<std::string> kNamed = {"_templateName" + kString, "_list:igEnumMetaField", "_sideName" + kString};
const std::vector<std::string> kVariable = {"_variable" + kString, "_registryType:igEnumMetaField"};
const std::vector<std::string> kConstant = {"_constant:igIntMetaField"};
const std::vector<std::string> kState = {"_state:igEnumMetaField"};

TEST(ObjectivesRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenEOTemplate::getClassMetaSafe,
       "qenEOTemplate",
       "qenNamedStatic",
       true,
       {"_displayName" + kString,
        "_windowText" + kString,
        "_activeFormatOverride" + kString,
        "_sortOrder:igIntMetaField",
        "_target:igIntMetaField",
        "_offset:igIntMetaField",
        "_expirationTime:igIntMetaField",
        "_failOnExpire:igBoolMetaField",
        "_failOnComplete:igBoolMetaField",
        "_optional:igBoolMetaField",
        "_hidden:igBoolMetaField",
        "_placerRoom" + kString,
        "_placerName" + kString,
        "_onActivation" + kRef,
        "_onCompletion" + kRef,
        "_onFailure" + kRef,
        "_onIncrement" + kRef,
        "_onIncrementTarget" + kRef,
        "_keepIncrementing:igBoolMetaField",
        "_onActivationMulti:igBoolMetaField",
        "_onCompletionMulti:igBoolMetaField",
        "_onFailureMulti:igBoolMetaField",
        "_onIncrementMulti:igBoolMetaField",
        "_announceIncrements:igBoolMetaField"}},
      {&qenEO::getClassMetaSafe,
       "qenEO",
       "qenSharedObject",
       true,
       {"_template" + kRef, "_state:igEnumMetaField", "_progress:igIntMetaField", "_target:igIntMetaField",
        "_expires:igLongMetaField", "_expirationTime:igIntMetaField", "_handler" + kRef, "_hidden:igBoolMetaField"}},
      {&qenEOHandler::getClassMetaSafe, "qenEOHandler", "qenIServerEventReceiver", true, {"_eo" + kRef}},
      {&qenEOListOwnerTracker::getClassMetaSafe, "qenEOListOwnerTracker", "igObject", true, {"_list" + kRef}},
      {&qenEOList::getClassMetaSafe, "qenEOList", "qenSharedStupidObjectList", false, {"_ownerTracker" + kRef}},
      {&qenEOTemplateList::getClassMetaSafe, "qenEOTemplateList", "qenSharedStupidObjectList", false, {}},
      {&qenEOEventTemplate::getClassMetaSafe,
       "qenEOEventTemplate",
       "qenEOTemplate",
       true,
       {"_eventName" + kString, "_eventNameID:igUnsignedIntMetaField", "_source:igEnumMetaField",
        "_requirements" + kRef, "_participantRequirements" + kRef, "_targetAll:igBoolMetaField",
        "_incrementTargetEvents" + kRef}},
      {&qenEOEvent::getClassMetaSafe, "qenEOEvent", "qenEO", false, {}},
      {&qenEOKillTemplate::getClassMetaSafe, "qenEOKillTemplate", "qenEOEventTemplate", false, {}},
      {&qenEOKill::getClassMetaSafe, "qenEOKill", "qenEOEvent", false, {}},
      {&qenEOCaptureTemplate::getClassMetaSafe, "qenEOCaptureTemplate", "qenEOEventTemplate", false, {}},
      {&qenEOCapture::getClassMetaSafe, "qenEOCapture", "qenEOEvent", false, {}},
      {&qenEODestroyTemplate::getClassMetaSafe, "qenEODestroyTemplate", "qenEOEventTemplate", false, {}},
      {&qenEODestroy::getClassMetaSafe, "qenEODestroy", "qenEOEvent", false, {}},
      {&qenEOPvPDeathTemplate::getClassMetaSafe, "qenEOPvPDeathTemplate", "qenEOEventTemplate", false, {}},
      {&qenEOPvPDeath::getClassMetaSafe, "qenEOPvPDeath", "qenEOEvent", false, {}},
      {&qenEOPortBattleTemplate::getClassMetaSafe, "qenEOPortBattleTemplate", "qenEOEventTemplate", false, {}},
      {&qenEOPortBattle::getClassMetaSafe, "qenEOPortBattle", "qenEOEvent", false, {}},
      {&qenEOAvatarKillTemplate::getClassMetaSafe, "qenEOAvatarKillTemplate", "qenEOEventTemplate", false, {}},
      {&qenEOAvatarKill::getClassMetaSafe, "qenEOAvatarKill", "qenEOEvent", false, {}},
      {&qenEOInteractTemplate::getClassMetaSafe, "qenEOInteractTemplate", "qenEOEventTemplate", false, {}},
      {&qenEOInteract::getClassMetaSafe, "qenEOInteract", "qenEOEvent", false, {}},
      {&qenEOInertTemplate::getClassMetaSafe, "qenEOInertTemplate", "qenEOTemplate", false, {}},
      {&qenEOInert::getClassMetaSafe, "qenEOInert", "qenEO", false, {}},
      {&qenEOWaypointTemplate::getClassMetaSafe,
       "qenEOWaypointTemplate",
       "qenEOTemplate",
       false,
       {"_mapIcon" + kString, "_activationRadius:igFloatMetaField", "_requirements" + kRef}},
      {&qenEOWaypoint::getClassMetaSafe, "qenEOWaypoint", "qenEO", false, {}},
      {&qenEOEscortTemplate::getClassMetaSafe,
       "qenEOEscortTemplate",
       "qenEOWaypointTemplate",
       false,
       {"_targetAll:igBoolMetaField"}},
      {&qenEOEscort::getClassMetaSafe, "qenEOEscort", "qenEOWaypoint", false, {}},
      {&qenEOWaypointSensor::getClassMetaSafe,
       "qenEOWaypointSensor",
       "qenZoneObject",
       false,
       {"_eo" + kRef, "_position:igVec3fMetaField", "_radius:igFloatMetaField", "_mapIcon" + kString,
        "_displayName" + kString}},
      {&qenEOSideList::getClassMetaSafe,
       "qenEOSideList",
       "igObject",
       false,
       {"_name" + kString, "_prefix" + kString, "_objectives" + kRef}},
      {&qenEOSideListList::getClassMetaSafe, "qenEOSideListList", "igObjectList", false, {}},
      {&qenEOReqBase::getClassMetaSafe, "qenEOReqBase", "qenRequirement", true, kNamed},
      {&qenEONumericReqBase::getClassMetaSafe, "qenEONumericReqBase", "qenNumericRequirement", true, kNamed},
      {&qenReqCheckEOState::getClassMetaSafe, "qenReqCheckEOState", "qenEOReqBase", false, kState},
      {&qenReqCheckEOOwnership::getClassMetaSafe, "qenReqCheckEOOwnership", "qenEOReqBase", false, {}},
      {&qenReqCheckEOProgressByConstant::getClassMetaSafe, "qenReqCheckEOProgressByConstant", "qenEONumericReqBase",
       false, kConstant},
      {&qenReqCheckEORemainingByConstant::getClassMetaSafe, "qenReqCheckEORemainingByConstant", "qenEONumericReqBase",
       false, kConstant},
      {&qenReqCheckEOProgressByVariable::getClassMetaSafe, "qenReqCheckEOProgressByVariable", "qenEONumericReqBase",
       false, kVariable},
      {&qenReqCheckEORemainingByVariable::getClassMetaSafe, "qenReqCheckEORemainingByVariable", "qenEONumericReqBase",
       false, kVariable},
      {&qenEOResultBase::getClassMetaSafe, "qenEOResultBase", "qenResult", true, kNamed},
      {&qenResultAddEO::getClassMetaSafe, "qenResultAddEO", "qenEOResultBase", false, kState},
      {&qenResultRemoveEO::getClassMetaSafe, "qenResultRemoveEO", "qenEOResultBase", false, {}},
      {&qenResultSetEOState::getClassMetaSafe, "qenResultSetEOState", "qenEOResultBase", false, kState},
      {&qenResultSetEOTimer::getClassMetaSafe,
       "qenResultSetEOTimer",
       "qenEOResultBase",
       false,
       {"_numSeconds:igIntMetaField"}},
      {&qenResultSetEOHidden::getClassMetaSafe,
       "qenResultSetEOHidden",
       "qenEOResultBase",
       false,
       {"_hidden:igBoolMetaField"}},
      {&qenResultSetEOProgressByConstant::getClassMetaSafe, "qenResultSetEOProgressByConstant", "qenEOResultBase",
       false, kConstant},
      {&qenResultSetEOProgressByVariable::getClassMetaSafe, "qenResultSetEOProgressByVariable", "qenEOResultBase",
       false, kVariable},
      {&qenResultIncrementEOProgressByConstant::getClassMetaSafe, "qenResultIncrementEOProgressByConstant",
       "qenEOResultBase", false, kConstant},
      {&qenResultIncrementEOProgressByVariable::getClassMetaSafe, "qenResultIncrementEOProgressByVariable",
       "qenEOResultBase", false, kVariable},
      {&qenResultIncrementEOTargetByConstant::getClassMetaSafe, "qenResultIncrementEOTargetByConstant",
       "qenEOResultBase", false, kConstant},
      {&qenResultIncrementEOTargetByVariable::getClassMetaSafe, "qenResultIncrementEOTargetByVariable",
       "qenEOResultBase", false, kVariable},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(ObjectivesRegistration, EnumerationsCarryTheirRegisteredNames) {
  struct Row {
    igMetaEnum* metaEnum;
    const char* name;
    std::vector<std::string> entries;
  };
  const Row rows[] = {
      {qenEO::getEOStateMetaEnum(), "EOState", {"Inactive", "Active", "Complete", "Failed", "STATE_MAX"}},
      {qenEO::getEOOwnershipMetaEnum(), "EOOwnership", {"Personal", "OwnSide", "Side", "OWNERSHIP_MAX"}},
      {qenEOEventTemplate::getEventSourceMetaEnum(),
       "EventSource",
       {"EventSource_Owner", "EventSource_Group", "EventSource_Side", "EventSource_Any", "EVENTSOURCE_MAX"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(row.metaEnum->getName(), row.name);
    for (size_t i = 0; i < row.entries.size(); ++i)
      EXPECT_STREQ(row.metaEnum->getEnumName(static_cast<int32_t>(i)), row.entries[i].c_str());
  }
}

TEST_F(ObjectiveTest, ObjectivesSendTheirTemplateByIdAndNeitherHandlerNorResultLists) {
  const qenSharedMeta* objective = qenSharedObject::getClassSharedMeta(qenTestEO::getClassMetaSafe());
  ASSERT_NE(objective, nullptr);
  std::vector<std::string> fields = replicatedFieldsOf(objective);
  ASSERT_GE(fields.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(fields.end() - 7, fields.end()),
            (std::vector<std::string>{"_template 1 1 1", "_state 1 1 1", "_progress 1 1 1", "_target 1 1 1",
                                      "_expires 1 1 1", "_expirationTime 1 1 1", "_hidden 1 1 1"}));
  EXPECT_FALSE(objective->getField(qenEO::k_template)->getIsChild());

  const qenSharedMeta* eoTemplate = qenSharedObject::getClassSharedMeta(qenTestEOTemplate::getClassMetaSafe());
  fields = replicatedFieldsOf(eoTemplate);
  for (const char* list : {"_onActivation ", "_onCompletion ", "_onFailure ", "_onIncrement ", "_onIncrementTarget "}) {
    for (const std::string& field : fields) EXPECT_NE(field.rfind(list, 0), 0u) << field;
  }
  EXPECT_NE(std::find(fields.begin(), fields.end(), "_onFailureMulti 1 1 1"), fields.end());
  EXPECT_NE(std::find(fields.begin(), fields.end(), "_sortOrder 1 1 1"), fields.end());
  EXPECT_FALSE(qenEOTemplate::k_sortOrder->isPersistent());

  const qenSharedMeta* list = qenSharedObject::getClassSharedMeta(qenEOList::getClassMetaSafe());
  for (const std::string& field : replicatedFieldsOf(list)) EXPECT_NE(field.rfind("_ownerTracker", 0), 0u);
}

}  // namespace objectivesRegistration
