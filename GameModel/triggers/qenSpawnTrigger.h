#pragma once
// Spawn triggers: what an encounter spawns, where and how. The zone server does the spawning;
// here the trigger carries its data, picks a start placer and matches its placer list.
#include <cstdint>

#include "GameModel/triggers/qenTrigger.h"

namespace Zez::Qen {

class qenSpawnTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenSpawnTrigger, qenTrigger)

 public:
  enum PLACER_SELECTION : int32_t { NO_SELECTION = -1, RANDOM = 0, SEQUENTIAL = 1, PLACER_SELECTION_MAX = 2 };
  static igMetaEnum* getPLACER_SELECTIONMetaEnum();
  friend igMetaEnum* igMetaEnumOf(PLACER_SELECTION*) { return getPLACER_SELECTIONMetaEnum(); }

  IG_FIELD(igStringRef, side);
  IG_FIELD(igStringRef, spawnTable);
  IG_FIELD(igStringRef, avatarSpawn);
  IG_FIELD(int32_t, levelAdjustment);
  IG_FIELD(int32_t, levelAdjustmentMax);
  IG_FIELD(igStringRef, goal);
  IG_FIELD(bool, despawnOnDeactivate);
  IG_FIELD(float, spawnInterval);
  IG_FIELD(int32_t, maxPerSpawn);
  IG_FIELD(int32_t, desiredCount);
  IG_FIELD(igSmartPointer<igStringRefList>, placerList);
  IG_FIELD(PLACER_SELECTION, placerSelection);
  IG_FIELD(float, rotationOverride);
  IG_FIELD(igStringRef, defaultPersona);
  IG_FIELD(igStringRef, defaultRole);
  IG_FIELD(igStringRef, mappingTag);
  IG_FIELD(igSmartPointer<igStringRefList>, eliminatedEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, interactEvents);
  IG_FIELD(igStringRef, interactGreeting);
  IG_FIELD(igStringRef, interactCompleteGreeting);
  IG_FIELD(bool, suppressMissions);
  IG_FIELD(bool, suppressMapIcon);
  IG_FIELD(igSmartPointer<igStringRefList>, personaAdjectives);
  IG_FIELD(igStringRef, defaultStationType);
  IG_FIELD(igStringRef, lootTable);
  IG_FIELD(bool, allowCollisions);
  IG_FIELD(bool, verifyNavMesh);
  IG_FIELD(igStringRef, soundEffectName);
  IG_FIELD(igStringRef, aiPersonalityShip);
  IG_FIELD(igStringRef, aiPersonalityFort);
  IG_FIELD(igStringRef, aiPersonalityAvatar);
  IG_FIELD(igStringRef, aiPersonalitySailingMap);
  IG_FIELD(igStringRef, spawnGroupName);

  IG_GETSET(side, Side)
  IG_GETSET(spawnTable, SpawnTable)
  IG_GETSET(avatarSpawn, AvatarSpawn)
  IG_GETSET(levelAdjustment, LevelAdjustment)
  IG_GETSET(levelAdjustmentMax, LevelAdjustmentMax)
  IG_GETSET(goal, Goal)
  IG_GETSET(despawnOnDeactivate, DespawnOnDeactivate)
  IG_GETSET(spawnInterval, SpawnInterval)
  IG_GETSET(maxPerSpawn, MaxPerSpawn)
  IG_GETSET(desiredCount, DesiredCount)
  igStringRefList* getPlacerList() const { return _placerList.get(); }
  void setPlacerList(igStringRefList* list) { _placerList = list; }
  IG_GETSET(placerSelection, PlacerSelection)
  IG_GETSET(rotationOverride, RotationOverride)
  IG_GETSET(defaultPersona, DefaultPersona)
  IG_GETSET(defaultRole, DefaultRole)
  IG_GETSET(mappingTag, MappingTag)
  igStringRefList* getEliminatedEvents() const { return _eliminatedEvents.get(); }
  void setEliminatedEvents(igStringRefList* list) { _eliminatedEvents = list; }
  igStringRefList* getInteractEvents() const { return _interactEvents.get(); }
  void setInteractEvents(igStringRefList* list) { _interactEvents = list; }
  IG_GETSET(interactGreeting, InteractGreeting)
  IG_GETSET(interactCompleteGreeting, InteractCompleteGreeting)
  IG_GETSET(suppressMissions, SuppressMissions)
  IG_GETSET(suppressMapIcon, SuppressMapIcon)
  igStringRefList* getPersonaAdjectives() const { return _personaAdjectives.get(); }
  IG_GET(defaultStationType, DefaultStationType)
  IG_GETSET(lootTable, LootTable)
  IG_GETSET(allowCollisions, AllowCollisions)
  IG_GETSET(verifyNavMesh, VerifyNavMesh)
  IG_GETSET(soundEffectName, SoundEffectName)
  IG_GETSET(aiPersonalityShip, AiPersonalityShip)
  IG_GETSET(aiPersonalityFort, AiPersonalityFort)
  IG_GETSET(aiPersonalityAvatar, AiPersonalityAvatar)
  IG_GETSET(aiPersonalitySailingMap, AiPersonalitySailingMap)
  IG_GET(spawnGroupName, SpawnGroupName)

  // One name of the placer list, uniformly at random; the trigger's own placer without a list.
  const char* getStartPlacerName() const;

  MarkerType getMarkerType() const override { return MARKER_SPAWN; }
  // In the trigger's room, its own placer or any of its placer list.
  bool checkTriggerForPlacer(const char* roomName, qenRoomPlacer* placer) override;
  void prefixNames(const char* prefix) override;
};

}  // namespace Zez::Qen
