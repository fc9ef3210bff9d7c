#pragma once
// Who fights an ad hoc battle: a player's place in it (where and with which heading he enters,
// his levels, his group and his join prompt) and an AI ship to spawn.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenEncounterSide;
class qenPersona;
class qenRoomPlacer;
class qenServerRoom;
class qenSpawnTrigger;
struct NavPosition;

class qenPlayerLocationMapping : public igObject {
  IG_DECLARE_CLASS(qenPlayerLocationMapping, igObject)

 public:
  IG_FIELD(int64_t, characterID);  // -1: none
  IG_FIELD(igStringRef, placerName);
  IG_FIELD(igVec3f, position);
  IG_FIELD(float, heading);
  IG_FIELD(int32_t, level);      // the captain's level
  IG_FIELD(int32_t, shipLevel);  // the ship's level
  IG_FIELD(int64_t, groupID);    // -1: none
  IG_FIELD(bool, postAdHocPvPFlag);
  IG_FIELD(bool, autoJoin);
  IG_FIELD(bool, autoJoinPromptActive);  // a join prompt is open for this reinforcement

  IG_GETSET(characterID, CharacterID)
  IG_GETSET(placerName, PlacerName)
  IG_GETSET(position, Position)
  IG_GETSET(heading, Heading)
  IG_GETSET(level, Level)
  IG_GETSET(shipLevel, ShipLevel)
  IG_GETSET(groupID, GroupID)
  IG_GETSET(postAdHocPvPFlag, PostAdHocPvPFlag)
  IG_GETSET(autoJoin, AutoJoin)
  IG_GETSET(autoJoinPromptActive, AutoJoinPromptActive)
};

class qenPlayerLocationMappingList : public qenTPacketObjectList<qenPlayerLocationMapping> {
  IG_DECLARE_CLASS(qenPlayerLocationMappingList, qenTPacketObjectList<qenPlayerLocationMapping>)

 public:
  // The first mapping of that character, or null.
  qenPlayerLocationMapping* findMapping(int64_t characterId) const;
};
// The reinforcements call carries the list by contents.
using w_qenPlayerLocationMappingListRef =
    qenRpcByContents<qenPlayerLocationMappingList, "qenPlayerLocationMappingListRef">;

// One AI ship with its captain to put into an encounter. The zone server resolves the names to
// its objects; here they resolve to nothing.
class qenAISpawn : public igObject {
  IG_DECLARE_CLASS(qenAISpawn, igObject)

 public:
  IG_FIELD(igStringRef, side);
  IG_FIELD(igStringRef, deedType);
  IG_FIELD(igStringRef, persona);
  IG_FIELD(igStringRef, firstName);
  IG_FIELD(igStringRef, lastName);
  IG_FIELD(int32_t, shipLevel);  // also the ship's group-strength basis
  IG_FIELD(int32_t, avatarLevel);
  IG_FIELD(igSmartPointer<igStringRefList>, personaAdjectives);
  IG_FIELD(igStringRef, defaultStationType);
  IG_FIELD(igStringRef, avatarType);
  IG_FIELD(igStringRef, room);
  IG_FIELD(igVec3f, position);
  IG_FIELD(float, heading);
  IG_FIELD(igStringRef, placerName);
  IG_FIELD(bool, allowCollisions);
  IG_FIELD(igStringRef, aiPersonalityShip);
  IG_FIELD(igStringRef, aiPersonalityFort);
  IG_FIELD(igStringRef, aiPersonalityAvatar);
  IG_FIELD(igStringRef, aiPersonalitySailingMap);

  IG_GETSET(side, Side)
  IG_GETSET(deedType, DeedType)
  IG_GETSET(persona, Persona)
  IG_GETSET(firstName, FirstName)
  IG_GETSET(lastName, LastName)
  IG_GETSET(shipLevel, ShipLevel)
  IG_GETSET(avatarLevel, AvatarLevel)
  IG_GETSET(personaAdjectives, PersonaAdjectives)
  IG_GETSET(defaultStationType, DefaultStationType)
  IG_GETSET(avatarType, AvatarType)
  IG_GETSET(room, Room)
  IG_SET(position, Position)
  IG_GETSET(heading, Heading)
  IG_GETSET(placerName, PlacerName)
  IG_GETSET(allowCollisions, AllowCollisions)
  IG_GETSET(aiPersonalityShip, AiPersonalityShip)
  IG_GETSET(aiPersonalityFort, AiPersonalityFort)
  IG_GETSET(aiPersonalityAvatar, AiPersonalityAvatar)
  IG_GETSET(aiPersonalitySailingMap, AiPersonalitySailingMap)

  virtual qenEncounterSide* getSideObject() const { return nullptr; }
  virtual qenPersona* getPersonaObject() const { return nullptr; }
  virtual qenRoomPlacer* getPlacer() const { return nullptr; }
  virtual qenServerRoom* getServerRoom() const { return nullptr; }
  virtual qenSpawnTrigger* getSource() const { return nullptr; }
  virtual igVec3f getPosition() const { return _position; }
  virtual void fillNavPosition(NavPosition&) const {}
};

class qenAISpawnList : public qenTPacketObjectList<qenAISpawn> {
  IG_DECLARE_CLASS(qenAISpawnList, qenTPacketObjectList<qenAISpawn>)

 public:
  // Zone servers hold their own kinds of spawn here.
  bool requiresExactType() const override { return false; }
};

}  // namespace Zez::Qen
