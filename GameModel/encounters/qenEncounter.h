#pragma once
// The current encounter of the process, as the rest of the game model reaches it: rule parameters
// for an object and posting encounter events. Running encounter logic belongs to the zone
// server; in this library both answer nothing.
#include <string>

#include "GameModel/missions/qenEO.h"
#include "GameModel/missions/qenEndlessQuest.h"

#include "GameModel/rooms/qenRoomEntry.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenControlledZoneObject;
class qenEncounterEvent;
class qenEncounterSide;
class qenZoneAgent;

// An encounter's configuration. Here: the attack modifier every ship in the encounter gets.
class qenEncounterConfig : public igObject {
  IG_DECLARE_CLASS(qenEncounterConfig, igObject)

 public:
  IG_FIELD(int32_t, encounterAttackMod);
  IG_GETSET(encounterAttackMod, EncounterAttackMod)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEncounter : public igObject {
  IG_DECLARE_CLASS(qenEncounter, igObject)

 public:
  // The current encounter, or none (always none on the client).
  static qenEncounter* getInstance() { return s_encounter.get(); }
  static inline igSmartPointer<qenEncounter> s_encounter;

  IG_FIELD(igSmartPointer<qenRoomEntryList>, roomEntries);  // the rooms of the encounter
  qenRoomEntryList* getRoomEntries() const { return _roomEntries.get(); }
  IG_FIELD(igSmartPointer<qenEncounterConfig>, config);
  qenEncounterConfig* getConfig() const { return _config.get(); }
  void setConfig(qenEncounterConfig* config) { _config = config; }
  IG_FIELD(igSmartPointer<qenEndlessQuestChapterList>, endlessQuestChapters);
  qenEndlessQuestChapterList* getEndlessQuestChapters() const { return _endlessQuestChapters.get(); }
  IG_FIELD(igSmartPointer<qenEOTemplateList>, objectives);  // the encounter's objective templates
  qenEOTemplateList* getObjectives() const { return _objectives.get(); }

  // The encounter's name, which gives the zone type; a plain member until the encounter runtime
  // registers it.
  const char* getName() const { return _name.c_str(); }
  void setName(const char* name) { _name = name ? name : ""; }

  // The side of that name; none without the encounter runtime.
  virtual qenEncounterSide* findEncounterSide(const char*) { return nullptr; }

  // The wind over the encounter's water: a unit vector (x, z), zero while no wind is set, and its
  // speed in cm/s. Plain members until the encounter runtime drives them.
  virtual igVec2f getWindDirection() const { return _windDirection; }
  virtual float getWindSpeed() const { return _windSpeed; }
  void setWind(const igVec2f& direction, float speed) {
    _windDirection = direction;
    _windSpeed = speed;
  }

  // The attack modifier of the encounter's visibility; none without the encounter runtime.
  virtual int getVisibilityAttackMod() const { return 0; }

  // Posts the named events with the given parameters after `delay` seconds.
  virtual void postEventList(igStringRefList* names, qenEncounterEvent* event, qenRuleParameters* parameters,
                             float delay);
  // Posts the named event for the agent after `delay` seconds; nothing in this library.
  virtual void postEventHelper(const char* name, qenZoneAgent* agent, float delay, qenEncounterEvent* event);
  // The rule parameters of an object in this encounter.
  virtual igSmartPointer<qenRuleParameters> buildRuleParam(qenControlledZoneObject* object);

 private:
  std::string _name;
  igVec2f _windDirection;
  float _windSpeed = 0.0f;
};

}  // namespace Zez::Qen
