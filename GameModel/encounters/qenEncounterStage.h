#pragma once
// The encounter kind of mission stage: its template names the encounter alias to run and the
// heads-up texts of success and failure, each chosen per nation.
#include "GameModel/missions/qenMissionStage.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEncounterStageTemplate : public qenMissionStageTemplate {
  IG_DECLARE_CLASS(qenEncounterStageTemplate, qenMissionStageTemplate)

 public:
  IG_FIELD(igStringRef, encounterAlias);
  IG_FIELD(igStringRef, successHudText);
  IG_FIELD(igStringRef, failureHudText);

  IG_GETSET(encounterAlias, EncounterAlias)
  IG_GETSET(successHudText, SuccessHudText)
  IG_GETSET(failureHudText, FailureHudText)

  // The base preparation, then the alias takes the nation's suffix (a missing alias is logged)
  // and the two heads-up texts their keys.
  void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                     qenMissionStageTemplate* previous) override;
  const char* getServerClassName() const override { return "qenServerEncounterMission"; }

 private:
  igSmartPointer<qenMissionStage> makeStage() override;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEncounterStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenEncounterStage, qenMissionStage)

 public:
  igMetaObject* getTemplateMeta() const override;
};

}  // namespace Zez::Qen
