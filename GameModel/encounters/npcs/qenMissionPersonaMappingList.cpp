#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionPersonaMappingList, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionPersonaMapping))
void qenMissionPersonaMappingList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dirty).def(false);
}

qenMissionPersonaMapping* qenMissionPersonaMappingList::addMapping(const char* missionName, const char* personaName) {
  _dirty = true;
  if (qenMissionPersonaMapping* held = findByName(missionName)) return held;
  igSmartPointer<qenMissionPersonaMapping> mapping = qenMissionPersonaMapping::_instantiateRef();
  mapping->setName(missionName);
  mapping->setPersonaName(personaName);
  insertByName(mapping.get());
  return mapping.get();
}

}  // namespace Zez::Qen
