#pragma once
// A fixture for moving ships: the recording path-finding and physics libraries and a room (from
// the room fixture), a ship configuration and a ship type "Sloop" whose motion curves are flat and
// easy to reckon with, distinct ship pulse intervals, the blocking effects ships ask about, and
// the encounter information that carries the wind. Everything process-wide is put back.
#include <cstdint>

#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/ships/views/qenShipView.h"
#include "rooms/RoomTestSupport.h"

class ShipViewTest : public RoomTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The motion curves of "Sloop": top speed 500 cm/s in wind of 1000 cm/s or more (none in calm
  // air) whatever the wind's angle, acceleration 100 cm/s², yaw rate up to 0.2 rad/s at any
  // speed with yaw acceleration 0.1 rad/s², deceleration multipliers 1, least deceleration
  // 100 cm/s² and 0.05 rad/s².
  static void flatCurves(Zez::Qen::qenDynamicMotionConstants* motion);
  // A ship of type `type` ("Sloop" or the fort "Bastion") and its view, made as the game makes it.
  Zez::igSmartPointer<Zez::Qen::qenCombatant> makeShip(const char* type = "Sloop");
  Zez::igSmartPointer<Zez::Qen::qenCombatantView> makeView(const char* type = "Sloop", bool openSea = false);
  Zez::igSmartPointer<Zez::Qen::qenShipView> makeShipView(bool openSea = false);
  // Sets the encounter's wind (direction (x, z), speed in cm/s).
  void setWind(Zez::igVec2f direction, float speed);
  // Where a view enters `room`: the nav position over the world point (x, z), with a heading.
  static Zez::Qen::NavPosition placeAt(Zez::Qen::qenRoom* room, float x, float z, float heading = 0.0f);
  // Adds the blocking effect `block` (made on first use) to the object.
  static void block(Zez::Qen::qenControlledZoneObject* object, const char* block);
  static void makePlayer(Zez::Qen::qenControlledZoneObject* object, int64_t group, int level = 1);
  // Adds an effect named `name` that the event `event` cancels.
  static void addCancellable(Zez::Qen::qenControlledZoneObject* object, const char* name, const char* event);

  Zez::Qen::qenShipTypeConstants* sloop = nullptr;
  Zez::Qen::qenShipTypeConstants* bastion = nullptr;

 private:
  Zez::igSmartPointer<Zez::Qen::qenShipConfiguration> _savedShip;
  Zez::igSmartPointer<Zez::Qen::qenCombatConfig> _savedCombat;
  Zez::igSmartPointer<Zez::Qen::qenEncounterInfo> _savedInfo;
  uint8_t _savedIntervals[6] = {};
  std::vector<Zez::igSmartPointer<Zez::Qen::qenSharedObject>> _kept;
};

namespace Zez::Qen {

// A room with a navigation mesh over the fake mesh and a neighbour map, so that group queries
// find the ships in it.
class qenTestShipRoom : public qenTestRoom {
  IG_DECLARE_CLASS(qenTestShipRoom, qenTestRoom)

 public:
  igSmartPointer<qenWorldMap> map;
  qenWorldMap* getWorldMap() override { return map.get(); }
};

}  // namespace Zez::Qen
