#pragma once
// An encounter as its designers wrote it: configuration, sides, triggers, rooms, respawn exits,
// endless-quest chapters and objectives, read from one ".enc" file. A process holds at most one
// current encounter. Running encounter logic (posting events, finding sides, building rule
// parameters) belongs to the zone server; in this library those operations answer nothing.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/encounters/qenEncounterSide.h"
#include "GameModel/missions/qenEO.h"
#include "GameModel/missions/qenEndlessQuest.h"
#include "GameModel/rooms/qenRoomEntry.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/triggers/qenExit.h"
#include "GameModel/triggers/qenTrigger.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenControlledZoneObject;
class qenEncounterEvent;
class qenZoneAgent;
class qenZoneObject;

QEN_ENUM(ENCOUNTER_TYPE, ENCOUNTER_TYPE_UNKNOWN = -1, ENCOUNTER_TYPE_SHIP = 0, ENCOUNTER_TYPE_AVATAR = 1,
         ENCOUNTER_TYPE_HYBRID = 2, ENCOUNTER_TYPE_COUNT = 3)

class qenEncounterConfig : public igObject {
  IG_DECLARE_CLASS(qenEncounterConfig, igObject)

 public:
  // The largest level adjustment a loaded encounter keeps.
  static constexpr int32_t kMaxLevelAdjustment = 127;

  IG_FIELD(int32_t, levelAdjustment);
  IG_FIELD(float, windSpeed);
  IG_FIELD(igVec2f, windDirection);   // unit vector: x the sine, y the cosine of the compass angle
  IG_FIELD(float, windDirectionDeg);  // negative: taken from _windDirection at load
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(igStringRef, subencounterRoomSuffix);
  IG_FIELD(int32_t, encounterAttackMod);
  IG_FIELD(bool, shipsCollide);
  IG_FIELD(igStringRef, musicTheme);
  IG_FIELD(igSmartPointer<igStringRefList>, extraTweakerRules);
  IG_FIELD(bool, loadLandmarks);
  IG_FIELD(bool, trackUI);
  IG_FIELD(bool, pauseRoomAIOnLastPlayerOut);
  IG_FIELD(bool, npcTagsOverwritten);
  IG_FIELD(igStringRef, winnerSurvey);
  IG_FIELD(igStringRef, loserSurvey);
  IG_FIELD(qenEnums::EXITRESTRICTION, exitRestriction);
  IG_FIELD(bool, showEOStageHeader);
  IG_FIELD(bool, allowFactionChanges);
  IG_FIELD(int32_t, boardingPartySize);
  IG_FIELD(int32_t, maxBoardingSlots);
  IG_FIELD(qenEnums::DistanceUnits, distUnits);
  IG_FIELD(float, timedShutdownOverride);
  IG_FIELD(int32_t, avatarDeathTimeout);  // -1 while unset, as the other time-outs
  IG_FIELD(int32_t, shipDeathTimeout);
  IG_FIELD(int32_t, shipRespawnTimeout);
  IG_FIELD(int32_t, skirmishDeathTimeout);
  IG_FIELD(qenEnums::LOGOUT_CONTROL, logoutControl);
  IG_FIELD(bool, sendEventOnSkillUse);
  IG_FIELD(bool, sendEventOnItemUse);

  IG_GETSET(levelAdjustment, LevelAdjustment)
  IG_GETSET(windSpeed, WindSpeed)
  IG_GET(windDirection, WindDirection)
  IG_GETSET(windDirectionDeg, WindDirectionDeg)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(subencounterRoomSuffix, SubencounterRoomSuffix)
  IG_GETSET(encounterAttackMod, EncounterAttackMod)
  IG_GETSET(shipsCollide, ShipsCollide)
  IG_GETSET(musicTheme, MusicTheme)
  igStringRefList* getExtraTweakerRules() const { return _extraTweakerRules.get(); }
  IG_GET(loadLandmarks, LoadLandmarks)
  IG_GET(trackUI, TrackUI)
  IG_GET(pauseRoomAIOnLastPlayerOut, PauseRoomAIOnLastPlayerOut)
  IG_GETSET(npcTagsOverwritten, NpcTagsOverwritten)
  IG_GETSET(winnerSurvey, WinnerSurvey)
  IG_GETSET(loserSurvey, LoserSurvey)
  IG_GETSET(exitRestriction, ExitRestriction)
  IG_GETSET(showEOStageHeader, ShowEOStageHeader)
  IG_GETSET(allowFactionChanges, AllowFactionChanges)
  IG_GETSET(boardingPartySize, BoardingPartySize)
  IG_GETSET(maxBoardingSlots, MaxBoardingSlots)
  IG_GETSET(distUnits, DistUnits)
  IG_GETSET(timedShutdownOverride, TimedShutdownOverride)
  IG_GETSET(avatarDeathTimeout, AvatarDeathTimeout)
  IG_GETSET(shipDeathTimeout, ShipDeathTimeout)
  IG_GETSET(shipRespawnTimeout, ShipRespawnTimeout)
  IG_GETSET(skirmishDeathTimeout, SkirmishDeathTimeout)
  IG_GETSET(logoutControl, LogoutControl)
  IG_GET(sendEventOnSkillUse, SendEventOnSkillUse)
  IG_GET(sendEventOnItemUse, SendEventOnItemUse)

  // The direction vector from the degrees, normalised.
  void initWindDirection();
  // The vector normalised and the degrees taken from it, in [0, 360). A zero vector gives 0
  // degrees and stays zero.
  void initWindDirectionDeg();
};

class qenEncounter : public igObject {
  IG_DECLARE_CLASS(qenEncounter, igObject)

 public:
  IG_FIELD(igStringRef, encounterName);  // from the file name; never stored
  IG_FIELD(igSmartPointer<qenEncounterConfig>, config);
  IG_FIELD(igStringRef, comment);
  IG_FIELD(ENCOUNTER_TYPE, encounterType);
  IG_FIELD(int64_t, startTime);  // seconds since the epoch at load; never stored
  IG_FIELD(igStringRef, exitTextOverride);
  IG_FIELD(igStringRef, exitFailOverride);
  IG_FIELD(igSmartPointer<qenTriggerList>, triggers);
  IG_FIELD(igSmartPointer<qenEncounterSideList>, sides);
  IG_FIELD(igSmartPointer<qenRoomEntryList>, roomEntries);  // the rooms of the encounter
  IG_FIELD(igSmartPointer<qenExitList>, respawns);
  IG_FIELD(igStringRef, defaultSide);
  IG_FIELD(igSmartPointer<qenEndlessQuestChapterList>, endlessQuestChapters);
  IG_FIELD(igSmartPointer<qenEOTemplateList>, objectives);  // the encounter's objective templates

  // The current encounter, or none (always none on the client).
  static qenEncounter* getInstance() { return s_encounter.get(); }
  static inline igSmartPointer<qenEncounter> s_encounter;

  // Reads one encounter file; none when it holds no encounter. The first encounter loaded while
  // none is current becomes current.
  static igSmartPointer<qenEncounter> loadEncounter(const char* path);
  // Writes the encounter to `path` under revision control: 0, or -1 when the file was not written.
  int saveEncounter(const char* path);

  IG_GETSET(encounterName, EncounterName)
  IG_GETSET(comment, Comment)
  IG_GETSET(encounterType, EncounterType)
  IG_GET(startTime, StartTime)
  IG_GETSET(exitTextOverride, ExitTextOverride)
  IG_GETSET(exitFailOverride, ExitFailOverride)
  IG_GETSET(defaultSide, DefaultSide)
  qenEncounterConfig* getConfig() const { return _config.get(); }
  void setConfig(qenEncounterConfig* config) { _config = config; }
  qenTriggerList* getTriggers() const { return _triggers.get(); }
  qenEncounterSideList* getSides() const { return _sides.get(); }
  qenRoomEntryList* getRoomEntries() const { return _roomEntries.get(); }
  qenExitList* getRespawns() const { return _respawns.get(); }
  qenEndlessQuestChapterList* getEndlessQuestChapters() const { return _endlessQuestChapters.get(); }
  qenEOTemplateList* getObjectives() const { return _objectives.get(); }

  // The encounter's name, which gives the zone type.
  const char* getName() const {
    const char* name = _encounterName;
    return name ? name : "";
  }
  void setName(const char* name) { setEncounterName(name); }

  // Empties the triggers and respawn exits and drops the current encounter.
  virtual void cleanup();
  // The side of that name id or name; none without the encounter runtime.
  virtual qenEncounterSide* findEncounterSide(unsigned int sideNameID);
  virtual qenEncounterSide* findEncounterSide(const char* name);
  // The event posting of the encounter runtime; nothing in this library.
  virtual void postEvent(igSmartPointer<qenEncounterEvent> event);
  virtual void postEventByName(const char* name, qenEncounterEvent* event, qenRuleParameters* parameters, float delay);
  virtual void postEventHelper(const char* name, qenZoneAgent* agent, float delay, qenEncounterEvent* event);
  virtual void postEventHelper(const char* name, qenEncounterEvent* event, float delay);
  virtual void postEventHelperWithTarget(const char* name, qenZoneAgent* agent, qenZoneObject* target, float delay,
                                         qenEncounterEvent* event);
  virtual void postEventHelperWithTarget(const char* name, qenZoneAgent* agent, qenZoneAgent* target, float delay,
                                         qenEncounterEvent* event);
  virtual void postEventList(igStringRefList* names, qenEncounterEvent* event, float delay);
  virtual void postEventList(igStringRefList* names, qenEncounterEvent* event, qenRuleParameters* parameters,
                             float delay);
  // The rule parameters of an object in this encounter; none in this library.
  virtual igSmartPointer<qenRuleParameters> buildRuleParam(qenControlledZoneObject* object);

  // The wind over the encounter's water, from the configuration: a unit vector (x, z), zero while
  // no wind is set, and its speed.
  virtual igVec2f getWindDirection() const;
  virtual float getWindSpeed() const;
  void setWind(const igVec2f& direction, float speed);

  // The attack modifier of the configuration's time of day; none while no combat configuration
  // is loaded.
  virtual int getVisibilityAttackMod() const;

  // Whether `a` stands on a side that may attack `b`; false when either is missing.
  bool isEnemy(qenControlledZoneObject* a, qenControlledZoneObject* b) const;
  bool isAlly(qenControlledZoneObject* a, qenControlledZoneObject* b) const;
  // Enemies in the same room and not of one captain group.
  bool canAttack(qenControlledZoneObject* a, qenControlledZoneObject* b) const;
};

// Where one player of the encounter is.
class qenEncounterPlayer : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenEncounterPlayer, qenCustomPackObject)

 public:
  IG_FIELD(int64_t, characterID);
  IG_FIELD(igStringRef, roomName);
  IG_FIELD(igVec3f, loc);
  IG_FIELD(float, yRotation);

  void initialize(int64_t characterID) { _characterID = characterID; }
  void updatePos(const char* roomName, const igVec3f& loc, float yRotation);
  IG_GET(characterID, CharacterID)
  IG_GET(roomName, RoomName)
  IG_GET(loc, Loc)
  IG_GET(yRotation, YRotation)
};

// The encounter's players in the order they registered.
class qenEncounterPlayerList : public qenTCustomPackObjectList<qenEncounterPlayer> {
  IG_DECLARE_CLASS(qenEncounterPlayerList, qenTCustomPackObjectList<qenEncounterPlayer>)

 public:
  int getPlayerCount() const { return getCount(); }
  // The index of the character's entry, or -1.
  int find(int64_t characterID) const;
  // Adds the character once.
  void registerPlayer(int64_t characterID);
  // Moves the character's entry; an unknown character is logged and nothing changes.
  void updatePlayerPos(int64_t characterID, const char* roomName, const igVec3f& loc, float yRotation);
};

// Encounters sorted by name, ignoring case; several of one name may stand side by side.
class qenSortedEncounterList : public qenTStringKeyObjectList<qenEncounter> {
  IG_DECLARE_CLASS(qenSortedEncounterList, qenTStringKeyObjectList<qenEncounter>)

 public:
  int32_t insertByName(qenEncounter* encounter);
  int32_t append(qenEncounter* encounter) { return insertByName(encounter); }
  qenEncounter* findByName(const char* name) const;
  // Removes only the encounter whose stored name is this very interned string.
  void removeByName(const char* name);
};

}  // namespace Zez::Qen
