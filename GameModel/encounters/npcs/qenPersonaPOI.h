#pragma once
// Where a persona a mission sends the player to stands, for the map and the waypoints: while the
// player is in the persona's room the point shows the NPC itself; elsewhere it is an exit marker
// leading towards the persona's room and zone.
#include <cstdint>

#include "GameModel/missions/qenMissionPOI.h"

namespace Zez::Qen {

class qenPersonaPOI : public qenMissionPOI {
  IG_DECLARE_CLASS(qenPersonaPOI, qenMissionPOI)

 public:
  enum PERSONA_POI_MODE : int32_t { PERSONA_POI_NPC = 0, PERSONA_POI_EXIT = 1 };
  static igMetaEnum* getPERSONA_POI_MODEMetaEnum();
  friend igMetaEnum* igMetaEnumOf(PERSONA_POI_MODE*) { return getPERSONA_POI_MODEMetaEnum(); }

  IG_FIELD(PERSONA_POI_MODE, mode);
  IG_FIELD(uint32_t, personaRoomNameID);
  IG_FIELD(int32_t, personaZoneInstance);
  IG_FIELD(uint32_t, personaZoneNameID);
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(int64_t, zoneObjectID);  // the zone object that plays the persona
  IG_FIELD(bool, exitValid);        // the mission point's own room test may be used

  IG_GETSET(mode, Mode)
  IG_GETSET(personaRoomNameID, PersonaRoomNameID)
  IG_GETSET(personaZoneInstance, PersonaZoneInstance)
  IG_GETSET(personaZoneNameID, PersonaZoneNameID)
  IG_GETSET(personaName, PersonaName)
  IG_GETSET(zoneObjectID, ZoneObjectID)
  bool getExitValid() const { return _exitValid; }

  // --- overrides in slot order ----------------------------------------------------------------
  // In exit mode the placer's position; in NPC mode that of the zone object playing the persona,
  // or the zero vector while there is none.
  igVec3f getPosition() const override;
  // The point's own name; with a persona, "persona_first_last" with the persona's name keys.
  void populateNameDesc(qenStringKeyDesc* desc) override;
  void onEnter(qenZoneObject*) override {}
  const char* getNextTargetKey() const override;
  bool isMapPOI() const override { return _mode == PERSONA_POI_EXIT; }
  bool isInRoom(uint32_t roomNameID) const override;
  // The player is now in that room: the point switches mode, and replicates only when it did.
  void updateRoom(uint32_t roomNameID) override;
  bool isExitPOI() const override { return _mode == PERSONA_POI_EXIT; }
  uint32_t getExitRoomNameID() const override { return _personaRoomNameID; }
  uint32_t getExitZoneNameID() const override { return _personaZoneNameID; }
  int32_t getExitZoneInstance() const override { return _personaZoneInstance; }
  void setExitValid(bool valid) override { _exitValid = valid; }
};

}  // namespace Zez::Qen
