#pragma once
// The delivery kind of mission stage: bring given quantities of given item types to a
// recipient. The template names the recipient, its five texts and the categories; the stage
// counts the units handed over per category and turns the counts into text arguments.
#include <cstdint>

#include "GameModel/missions/qenDeliveryCatTemplate.h"
#include "GameModel/missions/qenMissionStage.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"

namespace Zez::Qen {

class qenDeliveryStageTemplate : public qenMissionStageTemplate {
  IG_DECLARE_CLASS(qenDeliveryStageTemplate, qenMissionStageTemplate)

 public:
  IG_FIELD(igStringRef, persona);
  IG_FIELD(igStringRef, role);
  IG_FIELD(igSmartPointer<qenDeliveryCatTemplateList>, categoryTemplates);
  IG_FIELD(bool, allowPartial);
  IG_FIELD(bool, deliverToPatron);
  IG_FIELD(igStringRef, locus);
  IG_FIELD(igStringRef, zoneAlias);
  IG_FIELD(igStringRef, deliveryUnderway);
  IG_FIELD(igStringRef, deliveryNothing);
  IG_FIELD(igStringRef, deliveryPartial);
  IG_FIELD(igStringRef, deliveryNoPartial);
  IG_FIELD(igStringRef, deliveryComplete);

  IG_GETSET(persona, Persona)
  IG_GETSET(role, Role)
  qenDeliveryCatTemplateList* getCategoryTemplates() const { return _categoryTemplates.get(); }
  void setCategoryTemplates(qenDeliveryCatTemplateList* list) { _categoryTemplates = list; }
  IG_GETSET(allowPartial, AllowPartial)
  IG_GETSET(deliverToPatron, DeliverToPatron)
  IG_GETSET(locus, Locus)
  IG_GETSET(zoneAlias, ZoneAlias)
  IG_GETSET(deliveryUnderway, DeliveryUnderway)
  IG_GETSET(deliveryNothing, DeliveryNothing)
  IG_GETSET(deliveryPartial, DeliveryPartial)
  IG_GETSET(deliveryNoPartial, DeliveryNoPartial)
  IG_GETSET(deliveryComplete, DeliveryComplete)

  // The category at the index; null outside the list, for an empty slot and for an element of
  // another class (which the list logs).
  qenDeliveryCatTemplate* getCategoryTemplate(int index) const;

  void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                     qenMissionStageTemplate* previous) override;
  const char* getServerClassName() const override { return "qenServerDeliveryMission"; }

 private:
  igSmartPointer<qenMissionStage> makeStage() override;
};

// Units delivered per category; -1 marks a category not yet initialised.
class qenDeliveryCategoryList : public qenSharedIntList {
  IG_DECLARE_CLASS(qenDeliveryCategoryList, qenSharedIntList)
};

class qenDeliveryStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenDeliveryStage, qenMissionStage)

 public:
  IG_FIELD(igStringRef, targetPersona);
  IG_FIELD(igSmartPointer<qenDeliveryCategoryList>, categoryCounts);
  IG_FIELD(int64_t, lastZoneObjID);

  IG_GETSET(targetPersona, TargetPersona)
  qenDeliveryCategoryList* getCategoryCounts() const { return _categoryCounts.get(); }
  void setCategoryCounts(qenDeliveryCategoryList* counts) { _categoryCounts = counts; }
  IG_GETSET(lastZoneObjID, LastZoneObjID)

  // The template when it is a delivery template, else null.
  const qenDeliveryStageTemplate* getDeliveryTemplate() const;
  // Server side: one count 0 per category of the template, appended.
  bool initializeCategories();
  // Server side: adds the deposited units to the category, capped at its target; true when the
  // category is complete. An index without a stored count stores nothing and answers false.
  bool handleCategoryDeposit(int categoryIndex, int amount);
  // The stored count; 0 outside the counts list.
  int getDeliveryCount(int categoryIndex) const;
  // The template's category count; 0 without a delivery template.
  int getCategoryCount() const;
  // The template's recipient texts; null without a delivery template.
  const char* getDeliveryUnderway() const;
  const char* getDeliveryNothing() const;
  const char* getDeliveryPartial() const;
  const char* getDeliveryNoPartial() const;
  const char* getDeliveryComplete() const;
  // "<category>_NAME", "_COUNT", "_LEFT" and "_TARGET" for every category, in the madlibs' text
  // arguments.
  void createDeliveryMadlibs();

  void postCreate() override;
  void postUpdate() override;
  void fillFieldList(qenSharedMeta* classData) override;
  igMetaObject* getTemplateMeta() const override;
  void appendMissionToReport(qenStringBuffer& out, const char* indent) const override;
};

}  // namespace Zez::Qen
