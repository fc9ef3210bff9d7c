#pragma once
// The reward of one mission (stacks to pick one of, stacks given all together, gold, experience,
// faction points and display-only entries), a character's box of owed rewards and the plain list
// an interaction menu offers.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/economy/qenEconResources.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenFactionManagerConfig;
class qenInventoryType;

// The list of a package that an operation or a window works on.
QEN_ENUM(REWARDLIST, REWARDLIST_ANY = 0, REWARDLIST_ALL = 1, REWARDLIST_MAX = 2)

class qenRewardPackage : public qenSharedObject {
  IG_DECLARE_CLASS(qenRewardPackage, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenEconResources>, anyRewards);
  IG_FIELD(igSmartPointer<qenEconResources>, allRewards);
  IG_FIELD(int32_t, anyRewardIdx);
  IG_FIELD(int32_t, missionID);
  IG_FIELD(int64_t, XP);
  IG_FIELD(int64_t, gold);
  IG_FIELD(igSmartPointer<qenSharedStringList>, factionNames);
  IG_FIELD(igSmartPointer<qenSharedFloatList>, factionPoints);
  IG_FIELD(igSmartPointer<qenSharedStringList>, fakeRewards);

  // The setters mark nothing dirty.
  IG_GET(anyRewards, AnyRewards)
  IG_GET(allRewards, AllRewards)
  IG_GETSET(anyRewardIdx, AnyRewardIdx)
  IG_GETSET(missionID, MissionID)
  IG_GETSET(XP, XP)
  IG_GETSET(gold, Gold)
  const qenSharedStringList* getFactionNames() const { return _factionNames.get(); }
  const qenSharedFloatList* getFactionPoints() const { return _factionPoints.get(); }
  const qenSharedStringList* getFakeRewards() const { return _fakeRewards.get(); }

  // Amounts of 0 or less are ignored.
  void addGold(int64_t amount);
  void addXP(int64_t amount);
  void addFakeReward(const char* name);
  // Adds to the faction's points, or appends the faction with them.
  void addFactionPoints(const char* faction, float points);
  // Into the all-list for any list but REWARDLIST_ANY; a stack of the same type grows. Null for
  // an amount of 0.
  qenEconInventoryStack* addStack(REWARDLIST list, const qenInventoryType* type, int amount, bool addToDatabase);
  bool hasAnyRewards() const;
  bool hasAllRewards() const;
  bool isEmpty() const { return !hasAnyRewards() && !hasAllRewards(); }
  void report() const;
  // Drops the points of the other nations' national factions; the nation's own stays.
  void StripPlayerFactionRewardsExceptFromNation(qenEnums::Nation nation, const qenFactionManagerConfig* config);
};

// A character's owed rewards, one package per mission.
class qenRewardBox : public qenSharedObjectList<qenRewardPackage> {
  IG_DECLARE_CLASS(qenRewardBox, qenSharedObjectList<qenRewardPackage>)

 public:
  bool isEmpty() const { return getCount() == 0; }
  qenRewardPackage* getPackageByID(int missionID) const;
  // False, with a warning, when the box holds the mission's package already.
  bool addMissionRewardsUnique(qenRewardPackage* package);
  bool removePackageByID(int missionID, bool removeFromDatabase);
  // Stores the player's pick from the any-list; false when the package or the index is unknown.
  bool pickAnyListReward(int missionID, int index);
};

// Reward packages held outside replication (an interaction menu's mission offer).
class qenRewardPackageList : public igTObjectList<qenRewardPackage> {
  IG_DECLARE_CLASS(qenRewardPackageList, igTObjectList<qenRewardPackage>)

 public:
  qenRewardPackage* getPackageByID(int missionID) const;
  bool addMissionRewardsUnique(qenRewardPackage* package);
  bool removePackageByID(int missionID);
};

}  // namespace Zez::Qen
