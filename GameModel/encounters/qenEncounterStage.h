#pragma once
// The encounter kind of mission stage: its template names the encounter alias to run and the
// heads-up texts of success and failure, each chosen per nation; the stage records which
// encounter ran and whether it succeeded.
#include "GameModel/missions/qenMissionStage.h"

namespace Zez::Qen {

class qenEncounterStageTemplate : public qenMissionStageTemplate {
  IG_DECLARE_CLASS(qenEncounterStageTemplate, qenMissionStageTemplate)

 public:
  IG_FIELD(igStringRef, encounterAlias);
  IG_FIELD(bool, instantStart);
  IG_FIELD(bool, isBlocking);
  IG_FIELD(igStringRef, successHudText);
  IG_FIELD(igStringRef, failureHudText);

  IG_GETSET(encounterAlias, EncounterAlias)
  IG_GETSET(instantStart, InstantStart)
  IG_GETSET(isBlocking, IsBlocking)
  IG_GETSET(successHudText, SuccessHudText)
  IG_GETSET(failureHudText, FailureHudText)

  // The two flags stay on the server.
  void fillFieldList(qenSharedMeta* classData) override;
  // The base preparation, then the alias takes the nation's suffix (a missing alias is logged)
  // and the two heads-up texts their keys.
  void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                     qenMissionStageTemplate* previous) override;
  const char* getServerClassName() const override { return "qenServerEncounterMission"; }

 private:
  igSmartPointer<qenMissionStage> makeStage() override;
};

class qenEncounterStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenEncounterStage, qenMissionStage)

 public:
  IG_FIELD(igStringRef, actualEncounter);
  IG_FIELD(bool, encounterSuccess);

  IG_GETSET(actualEncounter, ActualEncounter)
  IG_GETSET(encounterSuccess, EncounterSuccess)

  bool getStageRequiresTracking() const override { return true; }
  // The template's blocking flag; a stage without an encounter template does not block.
  bool isBlocking() const override;
  bool calcMissionSuccess() override { return _encounterSuccess; }
  igMetaObject* getTemplateMeta() const override;
  bool canParticipate(int) const override { return true; }
};

}  // namespace Zez::Qen
