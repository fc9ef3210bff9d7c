#pragma once
// The bounty kind of mission stage: sink or defeat a number of opponents of given kinds. The
// template holds the kill categories; the stage keeps one kill count per category, which the
// mission server raises for each matching kill and the client shows through text arguments.
#include <cstdint>

#include "GameModel/missions/qenBountyCategoryTemplate.h"
#include "GameModel/missions/qenMissionStage.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"

namespace Zez::Qen {

class qenRuleParameters;

class qenBountyStageTemplate : public qenMissionStageTemplate {
  IG_DECLARE_CLASS(qenBountyStageTemplate, qenMissionStageTemplate)

 public:
  IG_FIELD(igSmartPointer<qenBountyCategoryTemplateList>, categoryTemplates);

  qenBountyCategoryTemplateList* getCategoryTemplates() const { return _categoryTemplates.get(); }
  void setCategoryTemplates(qenBountyCategoryTemplateList* list) { _categoryTemplates = list; }
  // The category at the index; null outside the list and for an element of another class (which
  // the list logs).
  qenBountyCategoryTemplate* getCategoryTemplate(int index) const;

  void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                     qenMissionStageTemplate* previous) override;
  const char* getServerClassName() const override { return "qenServerBountyMission"; }

 private:
  igSmartPointer<qenMissionStage> makeStage() override;
};

// Kills per category; -1 marks a count never initialised. Counts only grow and are not capped.
class qenBountyCategoryList : public qenSharedIntList {
  IG_DECLARE_CLASS(qenBountyCategoryList, qenSharedIntList)
};

class qenBountyStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenBountyStage, qenMissionStage)

 public:
  IG_FIELD(igSmartPointer<qenBountyCategoryList>, categoryCounts);

  qenBountyCategoryList* getCategoryCounts() const { return _categoryCounts.get(); }
  void setCategoryCounts(qenBountyCategoryList* counts) { _categoryCounts = counts; }

  // The template when it is a bounty template, else null.
  const qenBountyStageTemplate* getBountyTemplate() const;
  // The template's category count; 0 without a bounty template.
  int getCategoryCount() const;
  // The stored count as stored (-1 included); 0 outside the counts list.
  int getBountyCount(int index) const;
  // Server side: one count 0 per category of the template, appended; true when any count is held.
  bool initializeCategories();
  // Server side: counts the kill for the category when the victim carries one of its adjectives
  // (any, when it names none) and passes its mission-side requirements. Sets `completed` when the
  // count reaches the target and never clears it. A category without a stored count matches
  // nothing.
  bool checkMatch(int index, const qenRuleParameters* parameters, bool& completed);
  // Whether the category's count has reached its target.
  bool checkComplete(int index) const;
  // "<category>_NAME", "_COUNT" and "_TARGET" for every category, in the madlibs' text arguments.
  void createBountyMadlibs();

  void postCreate() override;
  void postUpdate() override;
  igMetaObject* getTemplateMeta() const override;
  void appendMissionToReport(qenStringBuffer& out, const char* indent) const override;

 private:
  const qenBountyCategoryTemplate* categoryAt(int index) const;
  bool holdsCount(int index) const;
};

}  // namespace Zez::Qen
