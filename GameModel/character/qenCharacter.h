#pragma once
// The persistent record of one character, player or not: identity and names, where it stands
// and returns to, money and skill points, its containers, ships, property registries,
// standings, statistics and port presences. The owning server changes it; its player's client
// keeps a read-only copy and asks only the queries.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/character/qenSharedPref.h"
#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/character/stats/qenPlayerStats.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/auction/qenAuctionPickup.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/items/loot/qenLootBox.h"
#include "GameModel/items/loot/qenRewardPackage.h"
#include "GameModel/ports/factions/qenFactionStanding.h"
#include "GameModel/rules/qenFlagSet.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/qenSkillContainer.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenAvatarModType;
class qenCharacter;
class qenCharacterInfo;
class qenCharacterLeaker;
class qenCharacterNameInfo;
class qenCombatantView;
class qenContextObj;
class qenModifierList;
class qenRuleParameters;
class qenServerCharacterInfo;
class qenSkillType;
class qenStringBuffer;
class qenStringKeyDesc;

// The hook a character calls after every faction award; owned by the character.
class qenNationalFactionFunctorBase {
 public:
  virtual ~qenNationalFactionFunctorBase() = default;
  virtual void operator()(qenCharacter* character, const char* reason) = 0;
};

class qenCharacter : public qenSharedObject {
  IG_DECLARE_CLASS(qenCharacter, qenSharedObject)

 public:
  IG_FIELD(int32_t, pid);
  IG_FIELD(igSmartPointer<qenCaptainInfo>, captainInfo);
  IG_FIELD(qenEnums::Nation, startingNation);
  IG_FIELD(uint64_t, creationTime);
  IG_FIELD(igSmartPointer<qenCombatant>, combatant);
  IG_FIELD(igSmartPointer<qenGarage>, garage);
  IG_FIELD(igSmartPointer<qenDrydock>, drydock);
  IG_FIELD(igSmartPointer<qenSharedPrefList>, prefs);
  IG_FIELD(int64_t, lastLogoutTime);
  IG_FIELD(igSmartPointer<qenZonePropertyRegistry>, properties);
  IG_FIELD(igSmartPointer<qenZonePropertyRegistry>, rmtProperties);
  IG_FIELD(igSmartPointer<qenZonePropertyRegistry>, housingProperties);
  IG_FIELD(igSmartPointer<qenZonePropertyRegistry>, accountProperties);
  IG_FIELD(igSmartPointer<qenFlagSet>, flagSet);
  IG_FIELD(igSmartPointer<qenPlayerStats>, playerStats);
  IG_FIELD(int64_t, lastDailyMissionReset);
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(igStringRef, roomName);
  IG_FIELD(igStringRef, zoneName);
  IG_FIELD(int32_t, zoneInst);
  IG_FIELD(float, zoneX);
  IG_FIELD(float, zoneY);
  IG_FIELD(float, zoneZ);
  IG_FIELD(float, yRotation);
  IG_FIELD(igVec3f, loc);
  IG_FIELD(int64_t, underwayID);
  IG_FIELD(igStringRef, returnPlacerName);
  IG_FIELD(igStringRef, returnRoomName);
  IG_FIELD(igStringRef, returnZoneName);
  IG_FIELD(int32_t, returnZoneInst);
  IG_FIELD(float, returnYRotation);
  IG_FIELD(igVec3f, returnLoc);
  IG_FIELD(int64_t, returnUnderwayID);
  IG_FIELD(int64_t, shipMoney);
  IG_FIELD(int64_t, reservedMoney);
  IG_FIELD(int32_t, clientID);
  IG_FIELD(int16_t, connectionID);
  IG_FIELD(igSmartPointer<qenObjectListener>, objectListener);
  IG_FIELD(igStringRef, aiData);
  IG_FIELD(igStringRef, dbName);
  IG_FIELD(igStringRef, dbFirstName);
  IG_FIELD(igStringRef, dbLastName);
  IG_FIELD(qenEnums::Nation, dbNation);
  IG_FIELD(qenEnums::CharDBStatus, dbCharStatus);
  IG_FIELD(int32_t, declensionId);
  IG_FIELD(qenEnums::GENDER, gender);
  IG_FIELD(igSmartPointer<qenAvatarDesc>, avatarDesc);
  IG_FIELD(igSmartPointer<qenFactionStandingList>, factionStandings);
  IG_FIELD(int32_t, baseAttackMod);
  IG_FIELD(int32_t, sailAttackMod);
  IG_FIELD(int32_t, crewAttackMod);
  IG_FIELD(int32_t, hullAttackMod);
  IG_FIELD(int32_t, avatarSkillPoints);
  IG_FIELD(int32_t, shipSkillPoints);
  IG_FIELD(igSmartPointer<qenSkillContainer>, skills);
  IG_FIELD(igSmartPointer<qenCooldownTracker>, cooldowns);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(int32_t, XP);
  IG_FIELD(int32_t, level);
  IG_FIELD(float, generalXPMult);
  IG_FIELD(float, dbRewardMult);
  IG_FIELD(float, outfittingInsuranceMult);
  IG_FIELD(float, lootRerollProbMod);
  IG_FIELD(igSmartPointer<qenGameEffectContainer>, masterEffects);
  IG_FIELD(igSmartPointer<qenCharPortPresenceList>, portPresenceList);
  IG_FIELD(int32_t, otherCharSlots);
  IG_FIELD(int32_t, acctMaxStructureSlots);
  IG_FIELD(int32_t, maxStructureSlots);
  IG_FIELD(igSmartPointer<qenLootBox>, lootBox);
  IG_FIELD(igSmartPointer<qenRewardBox>, rewardBox);
  IG_FIELD(igSmartPointer<qenAuctionPickupList>, auctionPickups);
  IG_FIELD(float, taxRateMult);
  IG_FIELD(float, fpKillMult);
  IG_FIELD(float, fpRewardMult);
  IG_FIELD(float, fpKillMod);
  IG_FIELD(float, fpLossKillMult);
  IG_FIELD(igSmartPointer<qenContainer>, recipes);
  IG_FIELD(igSmartPointer<qenContainer>, personalContainer);
  IG_FIELD(igSmartPointer<qenContainer>, tempSlotContainer);
  IG_FIELD(igSmartPointer<qenContainer>, hiddenContainer);
  IG_FIELD(igSmartPointer<qenContainer>, accolades);
  IG_FIELD(igSmartPointer<qenContainer>, rmtInventory);
  IG_FIELD(igStringRef, avatarConstantsType);
  IG_FIELD(int64_t, prevSurveyTime);
  IG_FIELD(igSmartPointer<qenPackedStringSet>, skillCapabilities);
  IG_FIELD(igSmartPointer<qenSharedIntList>, mpListIdToIdLastRuleChecked);
  IG_FIELD(igStringRef, capturedDeed);
  IG_FIELD(igSmartPointer<qenCharacterLeaker>, leakPointer);
  IG_FIELD(int32_t, nextContainerID);
  IG_FIELD(int64_t, lastReportTraitorTime);
  IG_FIELD(int64_t, lastReportedAsTraitorTime);
  IG_FIELD(float, playerFactionRepLossCount);
  IG_FIELD(int64_t, playerFactionMaxRepLostTime);
  IG_FIELD(qenEnums::FACTION_REP, lastPlayerFactionRepLevel);
  IG_FIELD_RAW(qenNationalFactionFunctorBase*, nationalFactionFunctor);
  IG_FIELD(igStringRef, landmarkGoverned);
  IG_FIELD(bool, newCharacter);
  IG_FIELD(igSmartPointer<qenStringRefList>, societyFeatures);

  // --- plain accessors: they store and mark nothing dirty ------------------------------------------
  IG_GETSET(pid, Pid)
  IG_GET(captainInfo, CaptainInfo)
  IG_SET(captainInfo, CaptainInfo)
  IG_GETSET(startingNation, StartingNation)
  IG_GETSET(creationTime, CreationTime)
  IG_GETSET(combatant, Combatant)
  IG_GET(garage, Garage)
  IG_GET(drydock, Drydock)
  IG_GET(prefs, Prefs)
  IG_GETSET(lastLogoutTime, LastLogoutTime)
  IG_GET(properties, Properties)
  IG_GET(rmtProperties, RmtProperties)
  IG_GET(housingProperties, HousingProperties)
  IG_GET(accountProperties, AccountProperties)
  IG_GET(flagSet, FlagSet)
  IG_GET(playerStats, PlayerStats)
  IG_GETSET(lastDailyMissionReset, LastDailyMissionReset)
  IG_GETSET(landmarkName, LandmarkName)
  IG_GETSET(roomName, RoomName)
  IG_GETSET(zoneName, ZoneName)
  IG_GETSET(zoneInst, ZoneInst)
  IG_GETSET(underwayID, UnderwayID)
  IG_GETSET(returnPlacerName, ReturnPlacerName)
  IG_GETSET(returnRoomName, ReturnRoomName)
  IG_GETSET(returnZoneName, ReturnZoneName)
  IG_GETSET(returnZoneInst, ReturnZoneInst)
  IG_GETSET(shipMoney, ShipMoney)
  IG_GETSET(reservedMoney, ReservedMoney)
  IG_GETSET(clientID, ClientID)
  IG_GETSET(connectionID, ConnectionID)
  IG_GETSET(objectListener, ObjectListener)
  IG_GETSET(aiData, AiData)
  IG_GET(dbName, DbName)
  IG_GET(dbFirstName, DbFirstName)
  IG_GET(dbLastName, DbLastName)
  IG_GETSET(dbNation, DbNation)
  IG_GETSET(dbCharStatus, DbCharStatus)
  IG_GETSET(declensionId, DeclensionId)
  IG_GETSET(gender, Gender)
  IG_GET(avatarDesc, AvatarDesc)
  IG_GET(factionStandings, FactionStandings)
  IG_GETSET(avatarSkillPoints, AvatarSkillPoints)
  IG_GETSET(shipSkillPoints, ShipSkillPoints)
  IG_GET(skills, Skills)
  IG_GET(cooldowns, Cooldowns)
  IG_GET(career, Career)
  IG_GET(XP, XP)
  IG_GET(level, Level)
  IG_GET(masterEffects, MasterEffects)
  IG_GET(portPresenceList, PortPresenceList)
  IG_GET(otherCharSlots, OtherCharSlots)
  IG_GET(acctMaxStructureSlots, AcctMaxStructureSlots)
  IG_GET(maxStructureSlots, MaxStructureSlots)
  IG_GET(lootBox, LootBox)
  IG_GET(rewardBox, RewardBox)
  IG_GET(auctionPickups, AuctionPickups)
  IG_GET(recipes, Recipes)
  IG_GET(personalContainer, PersonalContainer)
  IG_GET(tempSlotContainer, TempSlotContainer)
  IG_GET(hiddenContainer, HiddenContainer)
  IG_GET(accolades, Accolades)
  IG_GET(rmtInventory, RmtInventory)
  IG_GETSET(avatarConstantsType, AvatarConstantsType)
  IG_GET(prevSurveyTime, PrevSurveyTime)
  IG_GET(skillCapabilities, SkillCapabilities)
  IG_GET(mpListIdToIdLastRuleChecked, MpListIdToIdLastRuleChecked)
  IG_GETSET(capturedDeed, CapturedDeed)
  IG_GET(leakPointer, LeakPointer)
  IG_GET(nextContainerID, NextContainerID)
  IG_GET(landmarkGoverned, LandmarkGoverned)
  IG_GETSET(newCharacter, NewCharacter)
  IG_GETSET(dbRewardMult, DbRewardMult)
  IG_GET(societyFeatures, SocietyFeatures)
  void setLeakPointer(qenCharacterLeaker* holder);
  void setNationalFactionFunctor(qenNationalFactionFunctorBase* functor);
  qenNationalFactionFunctorBase* getNationalFactionFunctor() const { return _nationalFactionFunctor; }

  // --- identity and names --------------------------------------------------------------------------
  bool isPlayer() const { return _pid != -1; }
  static igSmartPointer<qenCharacter> findCharacter(int64_t id);
  const char* getFirstName() const;
  const char* getLastName() const;
  const char* getTitle() const;
  const char* getNickname() const;
  const char* getMarkedUpFirstName() const;
  const char* getMarkedUpFullName() const;
  int getNameId() const;
  igStringRef getDisplayName() const;
  void setName(const char* first, const char* last);
  qenEnums::Nation getNation() const;
  void setNation(qenEnums::Nation nation);
  void setCareer(qenEnums::CAREER career);
  void assignNewLevel(int32_t level);
  void assignNewXP(int32_t xp);
  void setOrganizationInfo(qenEnums::OrgType slot, int64_t id, const char* name, bool leader, int roleIndex);
  void setLandmarkGoverned(const char* name);
  bool representFaction(qenFaction* faction);
  void setDescLocalization(qenStringKeyDesc* desc) const;
  void copyAvatarDesc(qenAvatarDesc* source);
  void setSocietyFeatures(qenStringRefList* features);
  void updateLoc(const char* room, const char* zone, int32_t zoneInst, const igVec3f& loc);
  void setPrevSurveyTime(int64_t time);
  void setAccountProperties(const qenBuffer* blob);
  igSmartPointer<qenRuleParameters> buildRuleParam();

  // --- funds -------------------------------------------------------------------------------------
  int64_t getTotalWealth(qenEnums::CURRENCY_TYPE currency) const;
  int64_t getAvailableFunds(qenEnums::CURRENCY_TYPE currency) const;
  Error addFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason);
  Error removeFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason);
  Error reserveFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason);
  Error releaseFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason);
  Error addRewardFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason, bool notify);

  // --- containers ----------------------------------------------------------------------------------
  qenContainer* getMainInventory() const;
  // The avatar weapon equipped at an avatar weapon location of the personal container, or none;
  // while a temporary weapon is held only the main hand answers, with that weapon.
  qenAvatarModType* getActiveWeapon(qenEnums::EQUIP_LOCATION location) const;
  qenContainer* getContainer(qenEnums::InventoryCategory category) const;
  qenContainer* getContainer(const qenInventoryType* type) const;
  qenContainer* getContainer(const qenInventoryType* type, qenEnums::INV_DESTINATION destination) const;
  const char* getContainerNameKey(const qenInventoryType* type, qenEnums::INV_DESTINATION destination) const;
  bool canFit(qenRuleParameters* parameters, const qenInventoryType* type, int count,
              qenEnums::INV_DESTINATION destination) const;
  Error canFit(qenRuleParameters* parameters, const qenContainer* source, qenEnums::INV_DESTINATION destination,
               bool flag) const;
  bool hasInventoryType(const qenInventoryType* type) const;
  int64_t ownsHowMany(const qenInventoryType* type) const;
  qenInventoryUnit* findLocalItem(const qenInventoryType* type, qenContainer** where) const;
  igSmartPointer<qenContainerList> getAllContainers() const;
  // The type of the accolade the character has equipped, or null.
  qenAccoladeType* findCurrentAccolade() const;
  unsigned postIncrementNextContainerID();

  // --- port storage and structure slots ----------------------------------------------------------
  qenCharPortPresence* findPortPresence(const char* port) const;
  qenContainer* findPortStorage(const char* port) const;
  int getStructureIndex(const qenEconStructure* structure) const;
  int getStructureCount(const char* name) const;
  int getSlotUsedCount() const;
  int getOpenSlotCount() const;
  void setStructureInfo(int max, int other);

  // --- housekeeping on a loaded character ----------------------------------------------------------
  void createContainerPermissions();
  void addHiddenInventory();
  void initSkillContainerDesc();
  void validateContainerIDs();
  void validateRewards();
  void validateAuctionPickups();

  // --- skills, capabilities, load rules, faction standing and the player-versus-player flags -------
  void addSkill(qenSkillType* type);
  // Links the running master effects back to the active skills that own them after a load.
  void relinkSkills();
  // Drops the skills whose purchase rules the character no longer passes.
  void validateSkills(qenRuleParameters* parameters);
  // Takes back the chosen kind of skills for their gold and resets the skill points to the level's.
  void respec(qenRuleParameters* parameters, qenEnums::RespecType type);
  bool canAuctionEverywhere() const;
  bool canUnderstandChat(qenEnums::Nation speaker) const;
  int getIdListCount() const;
  // Grows the list to index + 1 entries first, each new one -2 when `flag` is set, else -1.
  int getIdLastRuleChecked(int index, bool flag);
  void setIdLastRuleChecked(int index, int value);
  qenFactionStanding* getFactionStanding(const char* factionName) const;
  float getFactionPoints(const qenFactionStanding* standing) const;
  float getFactionPoints(const char* factionName) const;
  int getActiveFactionCount() const;
  qenFactionStanding* addFactionStanding(qenFaction* faction);
  void initializeFactionStandings();
  void awardFactionPoints(qenFactionStanding* standing, float points, bool notify, const char* reason);
  void awardKillFactionPoints(qenCharacter* victim, bool lossesOnly);
  void awardMissionFactionPoints(const char* mission, qenFaction* faction, float points);
  void awardResultFactionPoints(const char* factionName, float points);
  void setFactionPointsGM(qenFactionStanding* standing, float value);
  qenEnums::FACTION_REP getPlayerFactionReputation() const;
  void setVoluntaryPersistentPvP(bool on);
  void setForcedPersistentPvP(bool on);
  bool getPvPFlag() const;
  void setHatedIFFEffect(bool on);

  // --- initialisation, daily missions, traitor reports, tax penalty and the administrators' report -------------------
  // Completes a character each time it is stored or loaded; every step is safe to repeat.
  void initializeCharacter();
  // A new player's starting goods for its career, equipped where a slot takes them.
  void takeStartingInventory();
  // A computer character's goods, from its avatar constants.
  void loadAIInventory();
  // `now` is seconds since 1970; the forms without it read the clock.
  bool expireDailyMissions(int64_t serverReset);
  bool expireDailyMissions(int64_t serverReset, int64_t now);
  Error canReportTraitors() const;
  Error canReportTraitors(int64_t now) const;
  float handleTraitorReport(qenCharacter* reporter, const char* text);
  float handleTraitorReport(qenCharacter* reporter, const char* text, int64_t now);
  void restartReportTraitorCooldown();
  void restartReportTraitorCooldown(int64_t now);
  void clearReportTraitorCooldown();
  void clearPlayerFactionMaxRepLostTimerAndCounter();
  float getTaxRatePenalty(qenEnums::Nation nation) const;
  void generateReport(qenStringBuffer& buffer, const qenRuleParameters* parameters) const;

  // --- records -------------------------------------------------------------------------------------
  void populateServerCharInfo(qenServerCharacterInfo* info);
  void populateCharInfo(qenCharacterInfo* info);
  void populateCharNameInfo(qenCharacterNameInfo* info) const;

  // --- ships and their lives; attack, hit and grapple chances ------------------------------------
  // Makes the ship the current one: it takes the character as parent and its listeners.
  void assignCombatant(igSmartPointer<qenCombatant> ship);
  // Parks the current ship in the garage slot's place and returns the slot's ship for the caller
  // to assign; the texts go to the garage unchanged.
  igSmartPointer<qenCombatant> switchCombatant(int index, const char* text1, const char* text2);
  virtual bool hasEncounterCombatant() const;
  // Keeps the current ship in the garage's storage while the caller assigns the encounter's ship.
  void setEncounterCombatant(igSmartPointer<qenCombatant> encounterShip);
  // Gives the stored ship back.
  void removeEncounterCombatant();
  bool isValidCombatant(const char* shipType) const;
  // The deed type of the career's free ship at the character's level.
  const char* getFreeShip() const;
  // On entering a port: parks a ship that belongs elsewhere, turns a captured deed into the
  // current ship, and replaces a ship without lives from the garage or with a free ship. True
  // when the current ship changed.
  bool checkCombatantLives(const char* port, qenContextObj* context);
  Error canRefillCombatantLife(qenCombatant* ship) const;
  // Uses one deed item of the ship's type for the deed's lives; the lives added, or 0.
  int refillCombatantLife(qenCombatant* ship);
  int getCharacterAttackMod(qenEnums::AIM_TARGET aim) const;
  int calculateAttackMod(const qenCombatantView* attacker, const qenCombatantView* target, int batteryIndex,
                         qenEnums::DamageArea* area, qenEnums::FIRING_ARC* arc, float* range) const;
  // 0 to 100.
  int getHitChance(const qenCombatantView* attacker, const qenCombatantView* target, int batteryIndex) const;
  int calculateOffensiveGrapplingMod(const qenCombatantView* attacker, const qenCombatantView* target) const;
  int calculateDefensiveGrapplingMod(const qenCombatantView* attacker, const qenCombatantView* target) const;
  // 0 to 100.
  int getGrappleChance(const qenCombatantView* attacker, const qenCombatantView* target) const;

  // --- shared-object slots ---------------------------------------------------------------------------
  void userRelease() override;
  void preAddToDatabase() override;
  void preWriteToDatabase(bool flag) override;
  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;

  virtual void collectModifiers(qenModifierList* list);

  // The port the character is at, for the storage look-ups: the current encounter's landmark.
  static const char* currentPortName();

 private:
  // Markers the captain info as changed and tells its listeners at once.
  void publishCaptainInfo();
  // The structured event of a funds change, for players only.
  void logFundsEvent(const char* eventName, const char* reason, int64_t amount, int64_t balance) const;
};
using w_qenCharacterRef = qenRpcById<qenCharacter, "qenCharacterRef">;

// A non-player character: a class of its own in the shared-object class table.
class qenNPCCharacter : public qenCharacter {
  IG_DECLARE_CLASS(qenNPCCharacter, qenCharacter)

 public:
  int getSuggestedLocalId() const override { return -1; }
};

// A plain list of characters.
class qenCharacterUnsharedList : public igTObjectList<qenCharacter> {
  IG_DECLARE_CLASS(qenCharacterUnsharedList, igTObjectList<qenCharacter>)
};

// Holds a counted reference to a character.
class qenCharacterLeaker : public igObject {
  IG_DECLARE_CLASS(qenCharacterLeaker, igObject)

 public:
  IG_FIELD(igSmartPointer<qenCharacter>, character);
  IG_GET(character, Character)
  void setCharacter(qenCharacter* character) { _character = character; }
};

}  // namespace Zez::Qen
