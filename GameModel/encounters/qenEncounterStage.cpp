#include "GameModel/encounters/qenEncounterStage.h"

#include <string>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterStageTemplate, GameModel, IG_CONCRETE)
void qenEncounterStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterAlias).def("");
  IG_F(successHudText).def("");
  IG_F(failureHudText).def("");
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
IG_NO_FIELDS(qenEncounterStage)

igMetaObject* qenEncounterStage::getTemplateMeta() const { return qenEncounterStageTemplate::getClassTypeSafe(); }

}  // namespace Zez::Qen
