#pragma once
// The records levels and experience rest on: the advancement configuration (the "Advancement"
// section of "data\advancement\advancement.ini"), the advancement manager's own record and the
// data set its tables come from. What they do is the advancement subsystem's.
#include <cstdint>
#include <string>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "GameModel/items/containers/qenContainer.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenCharacter;
class qenControlledZoneObject;
class qenZoneObject;
class qenZoneObjectList;
class qenCharacterUnsharedList;
class qenInfluenceConfig;
class qenStringKeyDesc;

class qenAdvancementManagerConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenAdvancementManagerConfig, qenCommandLine)

 public:
  IG_FIELD(float, PvPReward);
  IG_FIELD(float, groupRewardIncrement);
  IG_FIELD(float, maxRewardDistance);
  IG_FIELD(int32_t, shipSkillPointsStartLevel);
  IG_FIELD(int32_t, shipSkillPointsPerLevel);
  IG_FIELD(int32_t, startingShipSkillPoints);
  IG_FIELD(int32_t, avatarSkillPointsStartLevel);
  IG_FIELD(int32_t, avatarSkillPointsPerLevel);
  IG_FIELD(int32_t, startingAvatarSkillPoints);
  IG_FIELD(float, opposingNationTradePenalty);
  IG_FIELD(int64_t, initialMoneyAmount);
  IG_FIELD(float, standardXPPercent);
  IG_FIELD(int32_t, aboveAverageXPLimit);
  IG_FIELD(float, maxAOERange);
  // Three parts separated by vertical bars: zone, room and placer.
  IG_FIELD(igStringRef, defaultSpawnLocus);
  IG_FIELD(igStringRef, startingLocusPirate);
  IG_FIELD(igStringRef, startingLocusEngland);
  IG_FIELD(igStringRef, startingLocusFrance);
  IG_FIELD(igStringRef, startingLocusSpain);
  IG_FIELD(igStringRef, startingReturnLocusPirate);
  IG_FIELD(igStringRef, startingReturnLocusEngland);
  IG_FIELD(igStringRef, startingReturnLocusFrance);
  IG_FIELD(igStringRef, startingReturnLocusSpain);
  IG_FIELD(igStringRef, startingLandmarkPirate);
  IG_FIELD(igStringRef, startingLandmarkEngland);
  IG_FIELD(igStringRef, startingLandmarkFrance);
  IG_FIELD(igStringRef, startingLandmarkSpain);
  IG_FIELD(igStringRef, initialGarageShip1);
  IG_FIELD(igStringRef, initialGarageShip2);
  IG_FIELD(igStringRef, initialGarageShip3);
  IG_FIELD(igStringRef, startingPersonalInventoryString_Navy);
  IG_FIELD(igStringRef, startingPersonalInventoryString_Freetrader);
  IG_FIELD(igStringRef, startingPersonalInventoryString_Privateer);
  IG_FIELD(igStringRef, startingPersonalInventoryString_Cutthroat);
  IG_FIELD(igStringRef, startingPersonalInventoryString_Buccaneer);
  IG_FIELD(float, generalXPMult);
  IG_FIELD(float, lootRerollProbMod);
  IG_FIELD(float, groupLootRerollIncrement);
};

// One string list per player nation, per career.
inline constexpr int kAdvancementNationLists = 4;
inline constexpr int kAdvancementCareerLists = 6;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAdvancementManager : public igObject {
  IG_DECLARE_CLASS(qenAdvancementManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenAdvancementManagerConfig>, config);
  IG_FIELD(int32_t, minimumDiff);
  IG_FIELD(igSmartPointer<igIntList>, reward);
  IG_FIELD(igSmartPointer<igIntList>, levelXP);
  // The square of the reward distance in centimetres, set at initialisation.
  IG_FIELD(float, maxDistance2);
  IG_FIELD(igSmartPointer<qenNamedStaticList>, skills);
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, startingPersonalInventory_Navy);
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, startingPersonalInventory_Freetrader);
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, startingPersonalInventory_Privateer);
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, startingPersonalInventory_Cutthroat);
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, startingPersonalInventory_Buccaneer);

  // Held outside the registered fields: the engine has no arrays of references. They stand
  // between _skills and the starting inventories in the record.
  igSmartPointer<igStringRefList> _invalidCombatantListsNation[kAdvancementNationLists];
  igSmartPointer<igStringRefList> _invalidCombatantListsCareer[kAdvancementCareerLists];
  igSmartPointer<igStringRefList> _startingShips[kAdvancementCareerLists];

  qenAdvancementManagerConfig* getConfig() const { return _config.get(); }
  qenNamedStaticList* getSkills() const { return _skills.get(); }
  // Keeps the old list (and logs) when given none.
  void setSkills(qenNamedStaticList* skills);

  // --- the running manager ------------------------------------------------------------------------
  // Makes a new manager (replacing one that runs) and reads its configuration.
  static bool init();
  static qenAdvancementManager* getInstance() { return sm_instance.get(); }
  static void cleanup() { sm_instance = nullptr; }
  bool initInternal();
  // Parses each career's starting goods once item types exist.
  void postInit();

  // --- levels and XP ----------------------------------------------------------------------------
  virtual int getMaxLevel() const;
  // What a character of that level must gather to rise; 0 at the top and below the table.
  virtual int getNextLevelXP(int level) const;
  // The reward for a victim that many levels above the victor.
  virtual int getXPReward(int levelDifference) const;
  virtual void notifyClientXpGained(qenCharacter* character, int xp);
  virtual void addSocietyInfluence(int64_t, const char*, double) {}
  void setLevel(qenCharacter* character, qenControlledZoneObject* zoneObject, int level);
  void addXP(qenCharacter* character, qenControlledZoneObject* zoneObject, int xp, qenEnums::XP_SOURCE source,
             const qenInfluenceConfig* influenceConfig);
  void addPercentXP(qenCharacter* character, qenControlledZoneObject* zoneObject, float percent,
                    qenEnums::XP_SOURCE source, int missionLevel);
  static const char* xpGainFlogType(qenEnums::XP_SOURCE source);
  bool checkMaxRewardDistance(const igVec3f& a, const igVec3f& b) const;
  // Shares the kill's reward among the victors near the kill (the two lists run in step).
  void awardKillXP(qenCharacter* victim, qenZoneObject* victimObject, const igVec3f& killPosition,
                   qenCharacterUnsharedList* victors, qenZoneObjectList* victorObjects, int levelAdjust,
                   qenEnums::ZONE_TYPE zoneType);
  // The highest ship level among the objects, else the highest character level; 0 for none.
  int findMaxGroupLevel(qenCharacterUnsharedList* characters, qenZoneObjectList* objects) const;
  void populateFreeSkillClientEventDesc(qenInventoryTypeList* skills, qenStringKeyDesc* desc) const;

  // --- starting places ----------------------------------------------------------------------------
  const char* getStartingLocus(qenEnums::Nation nation) const;
  const char* getStartingReturnLocus(qenEnums::Nation nation) const;
  const char* getStartingLandmark(qenEnums::Nation nation) const;

  // --- ships a character may sail ---------------------------------------------------------------
  // The running manager, or none.
  static inline igSmartPointer<qenAdvancementManager> sm_instance;
  // The soft enumeration "CooldownCategories", found at start-up; none before.
  static inline igSmartPointer<qenSoftEnum> s_cooldownCategories;
  // Whether a character of the nation and career may sail the ship type (its name compared
  // without regard to case against the forbidden lists).
  bool isValidCombatant(const char* shipName, qenEnums::Nation nation, qenEnums::CAREER career) const;
  // The free ship of the career at the level (the last one for higher levels), or none.
  const char* getStartingShip(qenEnums::CAREER career, int level) const;

  // The skill points a character of that level has in all: ship points come with odd levels,
  // avatar points with even ones, each from its configured start level. Both 0 without a
  // configuration.
  void getSkillPointsForLevel(int level, int* avatarPoints, int* shipPoints) const;

  // --- free skills and starting goods -------------------------------------------------------------
  // Gives the character of the parameters every free skill it may buy and lacks, in the manager's
  // order; each goes into the avatar or ship list when that list is given.
  void takeFreeSkills(qenRuleParameters* parameters, qenInventoryTypeList* avatarSkillsTaken,
                      qenInventoryTypeList* shipSkillsTaken);
  // The career's starting personal goods; none (logged) for a career without them.
  qenInventoryUnitList* getStartingPersonalInventory(qenEnums::CAREER career) const;
};

// The data set the manager's tables come from; loading it is the advancement subsystem's.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAdvancementNugget : public qenNugget {
  IG_DECLARE_CLASS(qenAdvancementNugget, qenNugget)

 public:
  IG_FIELD(int32_t, minimumDiff);
  IG_FIELD(igSmartPointer<igIntList>, reward);
  IG_FIELD(igSmartPointer<igIntList>, levelXP);

  // Held outside the registered fields, as in the manager's record.
  igSmartPointer<igStringRefList> _invalidCombatantListsNation[kAdvancementNationLists];
  igSmartPointer<igStringRefList> _invalidCombatantListsCareer[kAdvancementCareerLists];
  igSmartPointer<igStringRefList> _startingShips[kAdvancementCareerLists];

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry* registry) override;
  void copyDataToManager(qenAdvancementManager* manager) const;

  // The table readers, over a file's text; false (logged) on a bad table.
  bool readRewardTable(const std::string& text);
  bool readLevelTable(const std::string& text);
  // One ship name per line; none for a missing file.
  static igSmartPointer<igStringRefList> readNameList(const std::string& text);
  // One entry per level row; each (level, ship) row fills from its level to the end. Null on a
  // row without two fields.
  igSmartPointer<igStringRefList> readStartingShips(const std::string& text, const char* path) const;
};

}  // namespace Zez::Qen
