#pragma once
// The room manager: the one object of a process that knows the zone it is in. It keeps the
// zone's room records, loads a room from its files the first time it is asked for (applying the
// record's placer, sound and particle changes), keeps the current room, switches placers, holds
// the zone's name, instance, encounter description and sides, and answers which side an object
// is on, whether it may leave the encounter and which string key names the player's location.
// The client's manager reads its own room files and plays sounds and particles on placers.
#include <cstdint>
#include <map>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenMsgInfoManager.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/rooms/qenRoomInfo.h"

namespace Zez::Qen {

class qenDynamicPlacer;
class qenLocus;
class qenRuleParameters;
class qenStringKeyDesc;
class qenZoneObject;

class qenRoomMgrBaseConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenRoomMgrBaseConfig, qenCommandLine)

 public:
  IG_FIELD(bool, forceLoadRooms);  // load every room as soon as its record arrives
  IG_GETSET(forceLoadRooms, ForceLoadRooms)
};

// Room id (the record's room string id) to the loaded room, and to the room's record. Each map
// holds one reference on every value.
using qenRoomStlMap = std::map<uint32_t, igSmartPointer<qenRoom>>;
using qenRoomInfoStlMap = std::map<uint32_t, igSmartPointer<qenRoomInfo>>;
void qenRoomStlMap_construct_(void* where);
void qenRoomStlMap_destruct_(void* where);
void qenRoomInfoStlMap_construct_(void* where);
void qenRoomInfoStlMap_destruct_(void* where);

class qenRoomMgrBase : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenRoomMgrBase, qenMsgInfoManager)

 public:
  IG_FIELD(igSmartPointer<qenRoomMgrBaseConfig>, baseConfig);
  IG_FIELD(qenRoomStlMap, rooms);
  IG_FIELD(qenRoomInfoStlMap, roomInfoMap);
  IG_FIELD(igSmartPointer<qenSideInfoMap>, sideInfoMap);
  IG_FIELD(igStringRef, zoneName);
  IG_FIELD(int32_t, zoneInstance);
  IG_FIELD(uint32_t, currentRoomID);
  IG_FIELD(igSmartPointer<qenRoom>, currentRoom);
  IG_FIELD(igSmartPointer<qenEncounterInfo>, info);

  qenRoomMgrBaseConfig* getBaseConfig() const { return _baseConfig.get(); }
  qenSideInfoMap* getSideInfoMap() const { return _sideInfoMap.get(); }
  qenRoom* getCurrentRoom() const { return _currentRoom.get(); }
  qenEncounterInfo* getInfo() const { return _info.get(); }
  void setInfo(qenEncounterInfo* info) { _info = info; }
  IG_GETSET(zoneName, ZoneName)
  IG_GETSET(zoneInstance, ZoneInstance)
  IG_GETSET(currentRoomID, CurrentRoomID)
  const qenRoomStlMap& getRooms() const { return _rooms; }
  const qenRoomInfoStlMap& getRoomInfoMap() const { return _roomInfoMap; }

  // The process's manager: the program installs it at start-up and clears it (with null) at
  // shutdown. The instance holds a reference.
  static void setInstance(qenRoomMgrBase* roomManager) { s_instance = roomManager; }
  static qenRoomMgrBase* getInstance() { return s_instance.get(); }

  // Empties both maps (leaving the current room first) and the sides.
  void cleanup() override;

  // --- operations in slot order -----------------------------------------------------------------
  // The room the two files hold, or none.
  virtual igSmartPointer<qenRoom> readRoomFile(const char* roomPath, const char* roomInfoPath);
  // Leaves the current room first; a null room or the current one again changes nothing.
  virtual void setCurrentRoom(qenRoom* room, uint32_t id);
  // The zone and the current room's name as a locus.
  virtual igStringRef getCurrentLocus();
  // Switches the room's placer at the index on or off when it is not already so.
  virtual void togglePlacer(qenRoom* room, uint32_t placerIndex, bool active);
  // Put a sound or a particle effect on a room's placer. The base accepts every one; the
  // client's manager plays them.
  virtual bool addSoundToPlacer(qenRoom*, uint32_t, const char*) { return true; }
  virtual void removeSoundFromPlacer(qenRoom*, uint32_t, const char*) {}
  virtual bool addParticleToPlacer(qenRoom*, uint32_t, const char*) { return true; }
  virtual void removeParticleFromPlacer(qenRoom*, uint32_t, const char*) {}
  virtual const char* getRoomFileExtension() const { return ".room"; }
  // The client writes the display name of the exit the placer leads to into the description.
  virtual void computeExitName(const qenDynamicPlacer*, qenStringKeyDesc*) {}
  virtual void exitRoom();

  // --- rooms and records ------------------------------------------------------------------------
  // Reads the configuration from the section "RoomManagerBase".
  void init(igRegistry* registry);
  void storeRoomInfo(qenRoomInfo* info);
  // Reads the record's room and applies its changes; on success both the room and the record
  // are stored, on failure neither.
  bool loadRoom(qenRoomInfo* info);
  // Loads every listed room with forced loading, else only stores the records.
  bool loadAllRooms(qenRoomInfoList* list);
  // The loaded room, else the room loaded from its record (tried again after a failure).
  qenRoom* findRoom(uint32_t id);
  qenRoomInfo* findRoomInfo(uint32_t id) const;
  const char* findRoomName(uint32_t id) const;
  const char* findRoomTitle(uint32_t id) const;
  qenRoomInfo* findRoomInfoFromRoomFilename(const char* name) const;
  uint32_t findRoomIDFromRoomFilename(const char* name) const;  // all bits set when none
  void unloadRoomInfos(qenRoomInfoList* list);
  void clearAllRooms();
  // The two file names of a record: the room file and the room-info file.
  std::string roomFileOf(const qenRoomInfo* info) const;
  static std::string roomInfoFileOf(const qenRoomInfo* info);

  // --- current room, zone -----------------------------------------------------------------------
  void setCurrentRoomByID(uint32_t id);
  bool isSameZone(const char* name, int32_t instance) const;
  const char* getAreaName() const;
  igStringRef getLocationKey();
  // True when the object may leave the encounter; otherwise `reason` receives the string key.
  bool canLeaveEncounter(const qenRuleParameters* parameters, igStringRef& reason);

  // --- placers ----------------------------------------------------------------------------------
  void updatePlacer(uint32_t roomId, uint32_t placerIndex, bool active);
  qenRoomPlacer* findPlacer(uint32_t placerIndex, uint32_t roomId);
  qenRoomPlacer* findPlacer(const qenLocus* locus);
  igVec3f findPlacerPosition(const qenLocus* locus);

  // --- sides ------------------------------------------------------------------------------------
  bool registerAllSides(qenSideInfoList* sides);
  void initCoupMaps();
  void clearAllSides();
  const char* determineSide(const qenZoneObject* object) const;
  bool isAttackable(uint32_t side, uint32_t otherSide) const;
  bool isAlly(uint32_t side, uint32_t otherSide) const;
  bool isGroupedWithPlayer(uint32_t side) const;

 private:
  static igSmartPointer<qenRoomMgrBase> s_instance;
};

}  // namespace Zez::Qen
