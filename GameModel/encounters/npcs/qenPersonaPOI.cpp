#include "GameModel/encounters/npcs/qenPersonaPOI.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* qenPersonaPOI::getPERSONA_POI_MODEMetaEnum() {
  static const int32_t values[] = {PERSONA_POI_NPC, PERSONA_POI_EXIT};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("PERSONA_POI_MODE", "PERSONA_POI_NPC, PERSONA_POI_EXIT", values, 2);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenPersonaPOI, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenPersonaPOI::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(mode).def(PERSONA_POI_NPC);
  IG_F(personaRoomNameID).def(0u);
  IG_F(personaZoneInstance).def(-1);
  IG_F(personaZoneNameID).def(0u);
  IG_F(personaName).def("");
  IG_F(zoneObjectID).def(int64_t{0});
  IG_F(exitValid).def(false);
}

igVec3f qenPersonaPOI::getPosition() const {
  if (_mode == PERSONA_POI_EXIT) return qenMissionPOI::getPosition();
  igSmartPointer<qenSharedObject> found = qenSharedObject::findObject(_zoneObjectID);
  // Another persona point (this one included) plays no persona: following it could loop forever.
  if (qenPersonaPOI::dynamicCast(found.get()) != nullptr) return {};
  const qenZoneObject* npc = qenZoneObject::dynamicCast(found.get());
  return npc != nullptr ? npc->getPosition() : igVec3f{};
}

void qenPersonaPOI::populateNameDesc(qenStringKeyDesc* desc) {
  if (desc == nullptr) return;
  const char* persona = _personaName.c_str();
  if (!isSet(persona)) {
    desc->setFormat(getName(), true, false);
    return;
  }
  desc->setFormat("persona_first_last", true, false);
  desc->addStringKey("FIRSTNAME", qenPersona::getStringKeyHelper(persona, qenPersona::FIRSTNAME).c_str());
  desc->addStringKey("LASTNAME", qenPersona::getStringKeyHelper(persona, qenPersona::LASTNAME).c_str());
}

const char* qenPersonaPOI::getNextTargetKey() const {
  return isSet(getName()) ? qenMissionPOI::getNextTargetKey() : "next_target_persona_label";
}

bool qenPersonaPOI::isInRoom(uint32_t roomNameID) const {
  if (_mode == PERSONA_POI_NPC && roomNameID == _personaRoomNameID) return true;
  return _exitValid && qenMissionPOI::isInRoom(roomNameID);
}

void qenPersonaPOI::updateRoom(uint32_t roomNameID) {
  const PERSONA_POI_MODE mode = roomNameID != _personaRoomNameID ? PERSONA_POI_EXIT : PERSONA_POI_NPC;
  if (mode == _mode) return;
  _mode = mode;
  markDirty();
}

}  // namespace Zez::Qen
