#pragma once
// Three kinds of mission stage: the trivial stage (no data of its own; it shares the part number
// of the next real stage), the persona stage (talk to a persona: the target, the conversation
// lines, how the persona shows on the map) and the waypoint stage (reach a place: what kind of
// place and where, whether it was reached).
#include <cstdint>

#include "GameModel/missions/qenMissionStage.h"

namespace Zez::Qen {

class qenTrivialStageTemplate : public qenMissionStageTemplate {
  IG_DECLARE_CLASS(qenTrivialStageTemplate, qenMissionStageTemplate)

 public:
  IG_FIELD(bool, exceedMaxMissions);
  IG_GETSET(exceedMaxMissions, ExceedMaxMissions)

  const char* getServerClassName() const override { return "qenServerTrivialMission"; }

 private:
  igSmartPointer<qenMissionStage> makeStage() override;
};

class qenTrivialStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenTrivialStage, qenMissionStage)

 public:
  igMetaObject* getTemplateMeta() const override;
};

class qenPersonaStageTemplate : public qenMissionStageTemplate {
  IG_DECLARE_CLASS(qenPersonaStageTemplate, qenMissionStageTemplate)

 public:
  IG_FIELD(igStringRef, targetPersona);
  IG_FIELD(igStringRef, targetRole);
  IG_FIELD(bool, targetReturnToPatron);
  IG_FIELD(bool, changePatronToTarget);
  IG_FIELD(bool, onlyCompleteInStartingZone);
  IG_FIELD(igStringRef, locus);
  IG_FIELD(igStringRef, zoneAlias);
  IG_FIELD(igStringRef, patronGreeting);
  IG_FIELD(igStringRef, playerPrompt);
  IG_FIELD(igStringRef, patronResponse);
  IG_FIELD(igStringRef, personaDisplayName);
  IG_FIELD(igStringRef, personaIcon);
  IG_FIELD(bool, personaIsNextTarget);
  IG_FIELD(bool, personaGivesRewards);

  IG_GETSET(targetPersona, TargetPersona)
  IG_GETSET(targetRole, TargetRole)
  IG_GETSET(targetReturnToPatron, TargetReturnToPatron)
  IG_GETSET(changePatronToTarget, ChangePatronToTarget)
  IG_GETSET(onlyCompleteInStartingZone, OnlyCompleteInStartingZone)
  IG_GETSET(locus, Locus)
  IG_GETSET(zoneAlias, ZoneAlias)
  IG_GETSET(patronGreeting, PatronGreeting)
  IG_GETSET(playerPrompt, PlayerPrompt)
  IG_GETSET(patronResponse, PatronResponse)
  IG_GETSET(personaDisplayName, PersonaDisplayName)
  IG_GETSET(personaIcon, PersonaIcon)
  IG_GETSET(personaIsNextTarget, PersonaIsNextTarget)
  IG_GETSET(personaGivesRewards, PersonaGivesRewards)

  void fillFieldList(qenSharedMeta* classData) override;
  void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                     qenMissionStageTemplate* previous) override;
  const char* getServerClassName() const override { return "qenServerPersonaMission"; }
  bool isComplete() const override { return _personaGivesRewards; }

 private:
  igSmartPointer<qenMissionStage> makeStage() override;
};

class qenPersonaStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenPersonaStage, qenMissionStage)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(igStringRef, patronGreeting);
  IG_FIELD(igStringRef, playerPrompt);
  IG_FIELD(igStringRef, patronResponse);

  IG_GETSET(personaName, PersonaName)
  void setPatronGreeting(const char* key) { _patronGreeting = key; }
  void setPlayerPrompt(const char* key) { _playerPrompt = key; }
  void setPatronResponse(const char* key) { _patronResponse = key; }

  // The stage's template when it is a persona stage template, else null.
  const qenPersonaStageTemplate* getPersonaTemplate() const;
  // The stage's own line when not empty, else the persona template's (null without one).
  const char* getPatronGreeting() const;
  const char* getPlayerPrompt() const;
  const char* getPatronResponse() const;

  void fillFieldList(qenSharedMeta* classData) override;
  igMetaObject* getTemplateMeta() const override;
};

class qenWaypointStageTemplate : public qenMissionStageTemplate {
  IG_DECLARE_CLASS(qenWaypointStageTemplate, qenMissionStageTemplate)

 public:
  IG_FIELD(qenEnums::WAYPOINT_TYPE, waypointType);
  IG_FIELD(igStringRef, zoneByAlias);
  IG_FIELD(igStringRef, zoneByName);
  IG_FIELD(igStringRef, descOverride);
  IG_FIELD(igStringRef, iconName);
  IG_FIELD(float, range);
  IG_FIELD(igStringRef, waypointDisplayName);
  IG_FIELD(bool, waypointIsNextTarget);

  IG_GETSET(waypointType, WaypointType)
  IG_GETSET(zoneByAlias, ZoneByAlias)
  IG_GETSET(zoneByName, ZoneByName)
  IG_GETSET(descOverride, DescOverride)
  IG_GETSET(iconName, IconName)
  IG_GETSET(range, Range)
  IG_GETSET(waypointDisplayName, WaypointDisplayName)
  IG_GETSET(waypointIsNextTarget, WaypointIsNextTarget)

  void preAddToDatabase() override { qenMissionStageTemplate::preAddToDatabase(); }
  void fillFieldList(qenSharedMeta* classData) override;
  void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                     qenMissionStageTemplate* previous) override;
  const char* getServerClassName() const override { return "qenServerWaypointMission"; }

 private:
  igSmartPointer<qenMissionStage> makeStage() override;
};

class qenWaypointStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenWaypointStage, qenMissionStage)

 public:
  IG_FIELD(igStringRef, waypointDesc);
  IG_FIELD(igStringRef, targetZoneName);
  IG_FIELD(int32_t, targetZoneID);
  IG_FIELD(bool, wasVisited);

  // The setters leave the stage clean: the mission server marks it when it sends.
  void setWaypointDesc(const char* desc) { _waypointDesc = desc; }
  IG_GETSET(targetZoneName, TargetZoneName)
  IG_GETSET(targetZoneID, TargetZoneID)
  IG_GETSET(wasVisited, WasVisited)

  void fillFieldList(qenSharedMeta* classData) override { qenMissionStage::fillFieldList(classData); }
  // Nothing once the waypoint was reached.
  int compilePOIs(qenMissionPOIInfoList* out, const char* zoneName, int zoneInstance) override;
  igMetaObject* getTemplateMeta() const override;
  const char* getWaypointDesc() const override { return _waypointDesc.c_str(); }
  bool canParticipate(int) const override { return true; }
};

}  // namespace Zez::Qen
