#include "GameModel/encounters/qenEncounterStage.h"

#include <string>

#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterStageTemplate, GameModel, IG_CONCRETE)
void qenEncounterStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterAlias).def("");
  IG_F(instantStart).def(false);
  IG_F(isBlocking).def(true);
  IG_F(successHudText).def("");
  IG_F(failureHudText).def("");
}

void qenEncounterStageTemplate::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenMissionStageTemplate::fillFieldList(classData);
  // How the stage starts and whether it blocks are the mission server's concern.
  for (igMetaField* field : {static_cast<igMetaField*>(k_isBlocking), static_cast<igMetaField*>(k_instantStart)})
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setSendInPackets(false);
}

void qenEncounterStageTemplate::initForNation(const char* keyPrefix, qenEnums::Nation nation,
                                              qenSubstRequirementList* substitutions,
                                              qenMissionStageTemplate* previous) {
  qenMissionStageTemplate::initForNation(keyPrefix, nation, substitutions, previous);
  if (!isSet(_encounterAlias.c_str()))
    NETBASE_LOG(LogSevError, Log::Mission, "Mission File %s, encounter stage %s does not have an encounter alias",
                keyPrefix ? keyPrefix : "", getName() ? getName() : "");
  _encounterAlias =
      (std::string(_encounterAlias.c_str() ? _encounterAlias.c_str() : "") + getNationExtension(nation)).c_str();
  CheckForSTKOverride(ENCOUNTERHUDSUCCESS, keyPrefix, &_successHudText);
  CheckForSTKOverride(ENCOUNTERHUDFAILURE, keyPrefix, &_failureHudText);
}

igSmartPointer<qenMissionStage> qenEncounterStageTemplate::makeStage() {
  return igSmartPointer<qenEncounterStage>(qenEncounterStage::_instantiateRef()).get();
}

IG_IMPLEMENT_CLASS(qenEncounterStage, GameModel, IG_CONCRETE)
void qenEncounterStage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(actualEncounter).def("");
  IG_F(encounterSuccess).def(false);
}

bool qenEncounterStage::isBlocking() const {
  const auto* stageTemplate = qenEncounterStageTemplate::dynamicCast(_template.get());
  return stageTemplate != nullptr && stageTemplate->getIsBlocking();
}

igMetaObject* qenEncounterStage::getTemplateMeta() const { return qenEncounterStageTemplate::getClassTypeSafe(); }

}  // namespace Zez::Qen
