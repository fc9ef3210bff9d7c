#include "GameModel/encounters/qenEncounter.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterConfig, GameModel, IG_CONCRETE)
void qenEncounterConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterAttackMod);
}

IG_IMPLEMENT_CLASS(qenEncounter, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenRoomEntryList, qenEncounterConfig, qenEndlessQuestChapterList, qenEOTemplateList))
void qenEncounter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roomEntries).construct();
  IG_F(config).construct();
  IG_F(endlessQuestChapters).construct();
  IG_F(objectives).construct();
}

void qenEncounter::postEventList(igStringRefList*, qenEncounterEvent*, qenRuleParameters*, float) {}

void qenEncounter::postEventHelper(const char*, qenZoneAgent*, float, qenEncounterEvent*) {}

igSmartPointer<qenRuleParameters> qenEncounter::buildRuleParam(qenControlledZoneObject*) { return nullptr; }

}  // namespace Zez::Qen
