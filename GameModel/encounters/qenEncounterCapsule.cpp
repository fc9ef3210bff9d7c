#include "GameModel/encounters/qenEncounterCapsule.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterCapsule, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenPersonaMappingList, qenPersonaToRoleMappingList, qenSpawnMappingList,
                              qenSTKMappingList))
void qenEncounterCapsule::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterName).def("");
  IG_F(encounterTag).def("");
  IG_F(levelMod).def(0);
  IG_F(roleMapping).construct();
  IG_F(personaMapping).construct();
  IG_F(personaToRoleMapping).construct();
  IG_F(spawnMappings).construct();
  IG_F(tweakerEvents).construct();
  IG_F(tweakerRules).construct();
  IG_F(stkMapping).construct();
  IG_F(exitTextOverride).def("");
  IG_F(exitFailOverride).def("");
  IG_F(ownerShipOverride).def("");
  IG_F(groupShipOverride).def("");
  IG_F(ownerFlagOverride).def("");
  IG_F(pcGroupFlagOverride).def("");
  IG_F(sideFlagOverride).def("");
  IG_F(timeOfDay).def(qenEnums::TIME_UNKNOWN);
  IG_F(subencounterRoomSuffix).def("");
  IG_F(roomInfoFileName).def("");
  IG_F(musicTheme).def("");
}

IG_IMPLEMENT_CLASS(qenEncounterCapsuleList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEncounterCapsule),
                   IG_DEPENDS(qenEncounterCapsule))
IG_NO_FIELDS(qenEncounterCapsuleList)

namespace encounterCapsule {

// The entry at `index` when it is a capsule.
qenEncounterCapsule* capsuleAt(const igObjectList* list, int index) {
  return qenEncounterCapsule::dynamicCast(list->igObjectList::get(index));
}

// The first capsule whose text, read by `key`, equals `text` ignoring case.
template <class Key>
qenEncounterCapsule* findFirst(const igObjectList* list, const char* text, Key key) {
  for (int i = 0; i < list->getCount(); ++i) {
    qenEncounterCapsule* capsule = capsuleAt(list, i);
    if (capsule == nullptr) continue;
    const char* held = key(capsule);
    if (qplat::_stricmp(held ? held : "", text ? text : "") == 0) return capsule;
  }
  return nullptr;
}

}  // namespace encounterCapsule

qenEncounterCapsule* qenEncounterCapsuleList::findByTag(const char* text) const {
  return encounterCapsule::findFirst(this, text, [](const qenEncounterCapsule* c) { return c->getEncounterTag(); });
}

qenEncounterCapsule* qenEncounterCapsuleList::findByName(const char* text) const {
  return encounterCapsule::findFirst(this, text, [](const qenEncounterCapsule* c) { return c->getEncounterName(); });
}

qenEncounterCapsule* qenEncounterCapsuleList::chooseFirstCapsule() const {
  return getCount() > 0 ? encounterCapsule::capsuleAt(this, 0) : nullptr;
}

qenEncounterCapsule* qenEncounterCapsuleList::chooseRandomCapsule() const {
  if (getCount() == 0) return nullptr;
  return encounterCapsule::capsuleAt(this, irand(0, getCount() - 1));
}

}  // namespace Zez::Qen
