#pragma once
// The record of one open-sea battle: where it is fought, its sides with their players,
// reinforcements and AI ships, the timers that close it to newcomers, who was removed from it,
// where joiners are placed and the group-strength limits that balance it. Battle servers build
// and change it and hand it between each other by value; clients read replicated copies and ask
// `playerCanJoin`.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/encounters/qenTweaker.h"
#include "GameModel/encounters/setup/qenAdHocSpawn.h"
#include "GameModel/ships/views/qenBattleSide.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

class CPackedData;

namespace Zez::Qen {

class qenZoneObject;
class qenCombatConfig;
class qenCombatantView;

class qenAdHocInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenAdHocInfo, qenSharedObject)

 public:
  IG_FIELD(igStringRef, encounter);
  IG_FIELD(igStringRef, room);
  IG_FIELD(igVec3f, flashPoint);
  IG_FIELD(float, windRadians);
  IG_FIELD(float, windSpeed);
  IG_FIELD(uint32_t, originRoomID);
  IG_FIELD(igSmartPointer<qenBattleSideList>, sides);  // travels after the fields, not among them
  IG_FIELD(int32_t, encounterInst);                    // not packed
  IG_FIELD(int64_t, underwayID);
  IG_FIELD(int64_t, startTime);  // seconds since 1970; -1 none
  IG_FIELD(int64_t, lockTime);   // seconds since 1970; 0 or less never locks
  IG_FIELD(igSmartPointer<qenTweaker>, tweaker);
  IG_FIELD(igSmartPointer<qenSharedInt64List>, removedList);  // travels after the sides
  IG_FIELD(bool, pvp);
  IG_FIELD(bool, 1v1);
  IG_FIELD(qenEnums::Nation, attacker);
  IG_FIELD(qenEnums::Nation, defender);
  IG_FIELD(bool, defenderOutnumbered);
  IG_FIELD(igSmartPointer<qenAdHocRespawnDesc>, respawnInfo);  // travels after the sides
  IG_FIELD(int32_t, autoJoinUniqueID);
  IG_FIELD(igSmartPointer<igStringRefList>, spawnPointNames);               // by nation value
  IG_FIELD(igSmartPointer<igStringRefList>, reinforcementSpawnPointNames);  // by nation value
  IG_FIELD(int32_t, initialGSLimit);
  IG_FIELD(int32_t, finalGSLimit);

  IG_GETSET(encounter, Encounter)
  IG_GETSET(room, Room)
  IG_GETSET(flashPoint, FlashPoint)
  IG_GETSET(windRadians, WindRadians)
  IG_GETSET(windSpeed, WindSpeed)
  IG_GETSET(originRoomID, OriginRoomID)
  IG_GETSET(encounterInst, EncounterInst)
  IG_GETSET(underwayID, UnderwayID)
  // The plain setters of the start time and the two limits store the value alone.
  IG_GETSET(startTime, StartTime)
  IG_GET(lockTime, LockTime)
  IG_GETSET(pvp, Pvp)
  bool get1v1() const { return _1v1; }
  IG_GETSET(attacker, Attacker)
  IG_GETSET(defender, Defender)
  IG_GETSET(autoJoinUniqueID, AutoJoinUniqueID)
  IG_GETSET(initialGSLimit, InitialGSLimit)
  IG_GETSET(finalGSLimit, FinalGSLimit)
  qenBattleSideList* getSides() const { return _sides.get(); }
  void setSides(qenBattleSideList* sides) { _sides = sides; }
  qenTweaker* getTweaker() const { return _tweaker.get(); }
  void setTweaker(qenTweaker* tweaker) { _tweaker = tweaker; }
  qenSharedInt64List* getRemovedList() const { return _removedList.get(); }
  qenAdHocRespawnDesc* getRespawnInfo() const { return _respawnInfo.get(); }
  igStringRefList* getSpawnPointNames() const { return _spawnPointNames.get(); }
  igStringRefList* getReinforcementSpawnPointNames() const { return _reinforcementSpawnPointNames.get(); }
  bool defenderOutnumbered() const { return _defenderOutnumbered; }

  // --- the packed form and the battle's own questions -------------------------------------------
  // The packed fields in declaration order (none of the shared object's), the side count as one
  // byte and the sides, the respawn description, then the removed ids with a 16-bit count.
  virtual void pack(CPackedData* data) const;
  // Reads the same; sides and removed ids are appended to those already held.
  virtual void unpack(CPackedData* data);
  virtual bool isPvP() const { return _pvp; }
  // False for -1; otherwise whether a player of any side belongs to the group.
  virtual bool hasGroup(int64_t groupId) const;
  // Players plus open join prompts of the nation's side, plus its AI ships when asked.
  virtual int getParticipantCount(qenEnums::Nation nation, bool includeAIs) const;
  // The first side of that nation, or none.
  virtual qenBattleSide* getSide(qenEnums::Nation nation) const;

  // Whether the captain of `object` may join the battle now; `maxSides` -1 takes the combat
  // configuration's limit of nations.
  virtual bool playerCanJoin(const qenZoneObject* object, int maxSides) const;
  // How many more participants the nation's side may take, at least 0.
  int getCanJoinCount(qenEnums::Nation nation) const;
  int getPlayerCount() const;
  // The side exists or there are fewer sides than `maxSides` (negative: the configuration's).
  bool sideCanJoin(qenEnums::Nation nation, int maxSides) const;

  // --- times ---------------------------------------------------------------------------------
  // Now is at or past the start plus the running configuration's start timer (else the
  // "BattleStartTimer" effect's duration, else 45 seconds).
  bool battleStartTimerExpired() const;
  bool battleStartTimerExpired(int64_t duration) const;
  // A negative joinable duration takes the running configuration's; a duration of 0 or more then
  // sets the lock time, otherwise the lock time stays.
  void setStartTime(int64_t start, int64_t joinableDuration);
  bool isLocked() const;
  void setDistressed(qenEnums::Nation nation);
  bool getDistressed(qenEnums::Nation nation) const;

  // --- sides and members ------------------------------------------------------------------------
  qenPlayerLocationMapping* findPlayerMapping(int64_t characterId) const;
  qenPlayerLocationMapping* findReinforcementMapping(int64_t characterId) const;
  void addPlayer(qenPlayerLocationMapping* mapping, qenEnums::Nation nation, const qenCombatConfig& config);
  void addReinforcement(qenPlayerLocationMapping* mapping, qenEnums::Nation nation);
  void addAI(qenAISpawn* spawn, qenEnums::Nation nation);
  // Turns the player's reinforcement mapping (or a fresh one) into a player of the nation; null
  // when he is in the battle already.
  igSmartPointer<qenPlayerLocationMapping> bringInReinforcement(int64_t characterId, qenEnums::Nation nation, int level,
                                                                int shipLevel, int64_t groupId,
                                                                const qenCombatConfig& config);
  // Records the removal; the side's group strength stays.
  bool removePlayer(int64_t characterId);
  bool removeAI(const char* side, int shipLevel);
  void removePlayerGSC(int64_t characterId);
  void setPlayerGroupID(int64_t characterId, int64_t groupId);
  void setAutoJoinPromptActive(int64_t characterId, bool active);

  // --- balance and placement ----------------------------------------------------------------
  // The larger group strength of the two ships that opened the fight (null counts 0).
  void setInitialGSLimit(const qenCombatantView* first, const qenCombatantView* second);
  // Once the start timer has run out: the strongest side's strength.
  void setFinalGSLimit();
  // Starting from 0: each side's strength replaces a running 0, else the smaller one stays.
  int getLowestGroupStrength() const;
  void assignSpawnPoints(qenEnums::Nation nation, const char* spawnPoint, const char* reinforcementSpawnPoint);

 protected:
  virtual int participantMax(qenEnums::Nation nation) const;
  int participantMax(qenEnums::Nation nation, const qenCombatConfig& config) const;
  qenBattleSide* getOrCreateSide(qenEnums::Nation nation);
  // Null (logged) for a nation outside the spawn-point lists.
  igStringRef getSidePlacerName(qenEnums::Nation nation, int64_t startTimerDuration) const;

 private:
  virtual float distressDuration() const;
  bool playerRemoved(int64_t characterId) const;
  igSmartPointer<qenPlayerLocationMapping> removeReinforcementMapping(int64_t characterId);
  void updateAdHocProperties(const qenCombatConfig& config);
  // Appends without the event log: the form `unpack` uses.
  void appendSide(qenBattleSide* side);
};
using w_qenAdHocInfoRef = qenRpcByContents<qenAdHocInfo, "qenAdHocInfoRef">;

class qenAdHocInfoList : public igTObjectList<qenAdHocInfo> {
  IG_DECLARE_CLASS(qenAdHocInfoList, igTObjectList<qenAdHocInfo>)

 public:
  // The battle already held for the same encounter instance and name, else `battle` appended.
  igSmartPointer<qenAdHocInfo> addAdHoc(const igSmartPointer<qenAdHocInfo>& battle);
};

}  // namespace Zez::Qen
