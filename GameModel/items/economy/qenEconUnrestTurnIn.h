#pragma once
// Economic unrest turn-ins: the named lists of goods a nation may hand in at a port, the data
// set that loads them, and one player's replicated view of a port's stockpile (the counts of
// the player's nation and every nation's pickup progress), with the check the client runs
// before it hands an item in.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/economy/qenEconUnrestTurnInItem.h"
#include "GameModel/items/lists/qenEconUnrestItemList.h"
#include "GameModel/ports/qenLandmark.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "ModelBase/statics/qenNamedStaticNugget.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

class qenRuleParameters;

class qenEconUnrestTurnInList : public qenNamedStatic {
  IG_DECLARE_CLASS(qenEconUnrestTurnInList, qenNamedStatic)

 public:
  IG_FIELD(igSmartPointer<qenEconUnrestTurnInItemList>, itemList);

  qenEconUnrestTurnInItemList* getItemList() const { return _itemList.get(); }

  // Sets `progress` to four entries: entry k is the unrest pickup k makes from the stockpile
  // `counts` (one count per item, in list order), as a fraction of a full pickup of every item.
  // All four are 0 for a list whose maxima sum to 0.
  void calcUnrestProgress(const igIntList* counts, igFloatList* progress) const;
  // Resolves every item's goods, all of them even after a failure; true when all resolved.
  bool finalInit();
};

// The data set of the turn-in lists; the installed one answers findTurnInListByName.
class qenEconUnrestTurnInManager : public qenNamedStaticNugget {
  IG_DECLARE_CLASS(qenEconUnrestTurnInManager, qenNamedStaticNugget)

 public:
  static inline igSmartPointer<qenEconUnrestTurnInManager> sm_manager;

  // The loaded list of that name, ignoring letter case; null when none or no manager is installed.
  static qenEconUnrestTurnInList* findTurnInListByName(const char* name);

  // A zone server installs the manager only once every list resolved its goods (finalInit);
  // every other process at once.
  bool initFromNugget(igRegistry* registry) override;
  bool finalInit(igRegistry* registry) override;
  void cleanup() override;

 private:
  qenEnums::ProcessType _processType = static_cast<qenEnums::ProcessType>(-1);
};

class qenEconUnrestClient : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconUnrestClient, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<igIntList>, itemCounts);
  IG_FIELD(igSmartPointer<qenEconUnrestTurnInList>, turnInList);
  IG_FIELD(qenEnums::Nation, turnInNation);
  IG_FIELD(igSmartPointer<igFloatList>, englandProgress);
  IG_FIELD(igSmartPointer<igFloatList>, franceProgress);
  IG_FIELD(igSmartPointer<igFloatList>, spainProgress);
  IG_FIELD(igSmartPointer<igFloatList>, pirateProgress);

  igIntList* getItemCounts() const { return _itemCounts.get(); }
  qenEconUnrestTurnInList* getTurnInList() const { return _turnInList.get(); }
  void setTurnInList(qenEconUnrestTurnInList* list) { _turnInList = list; }
  IG_GETSET(turnInNation, TurnInNation)

  // The nation's pickup progress; England's (and an assert) for a nation that is not a player's.
  igFloatList* getProgress(qenEnums::Nation nation);
  const igFloatList* getProgress(qenEnums::Nation nation) const;
  // Makes the nation's list a copy of `progress`.
  void setProgress(qenEnums::Nation nation, const igFloatList* progress);

  // The item's position in the turn-in list; -1 when it is not there.
  int getTurnInItemIndex(const qenEconUnrestTurnInItem* item) const;
  // The unrest the pickup numbered `pickup` makes from the stockpile, over every item.
  int getTotalUnrestForPickupCycle(int pickup) const;
  // Whether the parameters' character may hand in the item now; the first failure wins.
  Error canTurnIn(qenRuleParameters* parameters, const qenEconUnrestTurnInItem* item,
                  LandmarkState landmarkState) const;
  // Turn-ins are taken only in a port at peace or under piracy.
  static bool checkLandmarkState(LandmarkState state) { return state == LM_NORMAL || state == LM_PIRACY; }

  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;

 private:
  // The stockpile count of the item at `index`; 0 for an index outside the counts.
  int countAt(int index) const;
};

}  // namespace Zez::Qen
