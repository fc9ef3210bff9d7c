#include "GameModel/missions/qenMissionStageKinds.h"

#include <string>

#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace missionStageKinds {

void keepFromClients(qenSharedMeta* classData, std::initializer_list<igMetaField*> fields) {
  for (igMetaField* field : fields)
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setSendInPackets(false);
}

// The stage's own line when not empty, else the template's.
const char* ownOrTemplate(const igStringRef& own, const qenPersonaStageTemplate* stageTemplate,
                          const char* (qenPersonaStageTemplate::*getter)() const) {
  if (isSet(own.c_str())) return own.c_str();
  return stageTemplate ? (stageTemplate->*getter)() : nullptr;
}

bool isPlayerNation(qenEnums::Nation nation) { return nation >= qenEnums::ENGLAND && nation <= qenEnums::PIRATE; }

}  // namespace missionStageKinds

// --- trivial ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenTrivialStageTemplate, GameModel, IG_CONCRETE)
void qenTrivialStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(exceedMaxMissions).def(false);
}

igSmartPointer<qenMissionStage> qenTrivialStageTemplate::makeStage() {
  return igSmartPointer<qenTrivialStage>(qenTrivialStage::_instantiateRef()).get();
}

IG_IMPLEMENT_CLASS(qenTrivialStage, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenTrivialStage)

igMetaObject* qenTrivialStage::getTemplateMeta() const { return qenTrivialStageTemplate::getClassTypeSafe(); }

// --- persona ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPersonaStageTemplate, GameModel, IG_CONCRETE)
void qenPersonaStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(targetPersona).def("");
  IG_F(targetRole).def("");
  IG_F(targetReturnToPatron).def(false);
  IG_F(changePatronToTarget).def(false);
  IG_F(onlyCompleteInStartingZone).def(false);
  IG_F(locus).def("");
  IG_F(zoneAlias).def("");
  IG_F(patronGreeting).def("");
  IG_F(playerPrompt).def("");
  IG_F(patronResponse).def("");
  IG_F(personaDisplayName).def("");
  IG_F(personaIcon).def("mapicon_persona");
  IG_F(personaIsNextTarget).def(false);
  IG_F(personaGivesRewards).def(false);
}

void qenPersonaStageTemplate::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenMissionStageTemplate::fillFieldList(classData);
  // Whom to talk to and the answer are the server's to choose and play.
  missionStageKinds::keepFromClients(
      classData, {k_targetPersona, k_targetRole, k_targetReturnToPatron, k_changePatronToTarget, k_patronResponse});
}

void qenPersonaStageTemplate::initForNation(const char* keyPrefix, qenEnums::Nation nation,
                                            qenSubstRequirementList* substitutions, qenMissionStageTemplate* previous) {
  qenMissionStageTemplate::initForNation(keyPrefix, nation, substitutions, previous);
  if (!missionStageKinds::isPlayerNation(nation)) {
    NETBASE_LOG(LogSevAssert, Log::Persona, "Trying to nationalize to bogus nation %d", static_cast<int>(nation));
    return;
  }
  const qenMSTNationOverride* o = getNationOverride(nation);
  const uint64_t flags = o ? o->getFlags() : 0;
  CheckForSTKOverride(PERSONATARGETGREETING, keyPrefix, &_patronGreeting);
  CheckForSTKOverride(PERSONAPLAYERPROMPT, keyPrefix, &_playerPrompt);
  CheckForSTKOverride(PERSONATARGETRESPONSE, keyPrefix, &_patronResponse);
  CheckForSTKOverride(PERSONANEXTTARGET, keyPrefix, &_personaDisplayName);
  if (flags & qenMSTNationOverride::OverrideLocus) _locus = o->getLocus();
  if (flags & qenMSTNationOverride::OverrideTargetPersona) _targetPersona = o->getTargetPersona();
  if (isSet(_zoneAlias.c_str())) _zoneAlias = (std::string(_zoneAlias.c_str()) + getNationExtension(nation)).c_str();
}

igSmartPointer<qenMissionStage> qenPersonaStageTemplate::makeStage() {
  return igSmartPointer<qenPersonaStage>(qenPersonaStage::_instantiateRef()).get();
}

IG_IMPLEMENT_CLASS(qenPersonaStage, GameModel, IG_CONCRETE)
void qenPersonaStage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
  IG_F(patronGreeting).def("");
  IG_F(playerPrompt).def("");
  IG_F(patronResponse).def("");
}

void qenPersonaStage::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenMissionStage::fillFieldList(classData);
  missionStageKinds::keepFromClients(classData, {k_patronGreeting, k_playerPrompt, k_patronResponse});
}

igMetaObject* qenPersonaStage::getTemplateMeta() const { return qenPersonaStageTemplate::getClassTypeSafe(); }

const qenPersonaStageTemplate* qenPersonaStage::getPersonaTemplate() const {
  return qenPersonaStageTemplate::dynamicCast(getTemplate());
}

const char* qenPersonaStage::getPatronGreeting() const {
  return missionStageKinds::ownOrTemplate(_patronGreeting, getPersonaTemplate(),
                                          &qenPersonaStageTemplate::getPatronGreeting);
}

const char* qenPersonaStage::getPlayerPrompt() const {
  return missionStageKinds::ownOrTemplate(_playerPrompt, getPersonaTemplate(),
                                          &qenPersonaStageTemplate::getPlayerPrompt);
}

const char* qenPersonaStage::getPatronResponse() const {
  return missionStageKinds::ownOrTemplate(_patronResponse, getPersonaTemplate(),
                                          &qenPersonaStageTemplate::getPatronResponse);
}

// --- waypoint ---------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenWaypointStageTemplate, GameModel, IG_CONCRETE)
void qenWaypointStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(waypointType).def(qenEnums::WAYPOINT_UNKNOWN);
  IG_F(zoneByAlias).def("");
  IG_F(zoneByName).def("");
  IG_F(descOverride).def("");
  IG_F(iconName).def("mapicon_waypoint");
  IG_F(range).def(0.0f);
  IG_F(waypointDisplayName).def("");
  IG_F(waypointIsNextTarget).def(false);
}

void qenWaypointStageTemplate::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenMissionStageTemplate::fillFieldList(classData);
  // The stage carries the resolved place; how it was found stays on the server.
  missionStageKinds::keepFromClients(classData, {k_zoneByAlias, k_zoneByName, k_descOverride});
}

void qenWaypointStageTemplate::initForNation(const char* keyPrefix, qenEnums::Nation nation,
                                             qenSubstRequirementList* substitutions,
                                             qenMissionStageTemplate* previous) {
  qenMissionStageTemplate::initForNation(keyPrefix, nation, substitutions, previous);
  if (!missionStageKinds::isPlayerNation(nation)) return;
  const qenMSTNationOverride* o = getNationOverride(nation);
  CheckForSTKOverride(WAYPOINTDEST, keyPrefix, &_descOverride);
  CheckForSTKOverride(WAYPOINTNEXTTARGET, keyPrefix, &_waypointDisplayName);
  if (o && (o->getFlags() & qenMSTNationOverride::OverrideZoneByName)) _zoneByName = o->getZoneByName();
}

igSmartPointer<qenMissionStage> qenWaypointStageTemplate::makeStage() {
  return igSmartPointer<qenWaypointStage>(qenWaypointStage::_instantiateRef()).get();
}

IG_IMPLEMENT_CLASS(qenWaypointStage, GameModel, IG_CONCRETE)
void qenWaypointStage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(waypointDesc).def("");
  IG_F(targetZoneName).def("");
  IG_F(targetZoneID).def(-1);
  IG_F(wasVisited).def(false);
}

int qenWaypointStage::compilePOIs(qenMissionPOIInfoList* out, const char* zoneName, int zoneInstance) {
  if (_wasVisited) return 0;
  return qenMissionStage::compilePOIs(out, zoneName, zoneInstance);
}

igMetaObject* qenWaypointStage::getTemplateMeta() const { return qenWaypointStageTemplate::getClassTypeSafe(); }

}  // namespace Zez::Qen
