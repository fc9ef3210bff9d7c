#pragma once
// A port's economic unrest stockpiles: one list of goods and counts per player nation, kept in
// step with the turn-in list each nation uses at the port, and the plain record of their counts
// that server processes exchange.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/lists/qenEconUnrestItemList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"

class CPackedData;

namespace Zez::Qen {

class qenLandmarkTemplate;

// The counts of a port's four stockpiles, one list per nation in its stockpile's order.
class qenEconUnrestItemTotals : public igObject {
  IG_DECLARE_CLASS(qenEconUnrestItemTotals, igObject)

 public:
  IG_FIELD(igSmartPointer<igIntList>, englandTotals);
  IG_FIELD(igSmartPointer<igIntList>, franceTotals);
  IG_FIELD(igSmartPointer<igIntList>, spainTotals);
  IG_FIELD(igSmartPointer<igIntList>, pirateTotals);

  // The nation's counts; England's (and an assert) for a nation that is not a player's.
  igIntList* getTotals(qenEnums::Nation nation);
  const igIntList* getTotals(qenEnums::Nation nation) const;

  // The plain fields, then the four count lists in field order.
  virtual void pack(CPackedData* data);
  virtual void unpack(CPackedData* data);
};

class qenEconUnrestLandmarkInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconUnrestLandmarkInfo, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenEconUnrestLandmarkItemList>, englandTotals);
  IG_FIELD(igSmartPointer<qenEconUnrestLandmarkItemList>, franceTotals);
  IG_FIELD(igSmartPointer<qenEconUnrestLandmarkItemList>, spainTotals);
  IG_FIELD(igSmartPointer<qenEconUnrestLandmarkItemList>, pirateTotals);

  // The nation's stockpile; England's (and an assert) for a nation that is not a player's.
  qenEconUnrestLandmarkItemList* getTotals(qenEnums::Nation nation) const;
  // Every count of the four stockpiles to 0, keeping their items.
  void resetItemCounts();
  // Adds `amount` to the count at `index` of the nation's stockpile; an index outside it is
  // logged and ignored.
  void addTurnIn(qenEnums::Nation nation, int index, int amount);
  // A new record of the four stockpiles' counts.
  igSmartPointer<qenEconUnrestItemTotals> createItemCounts() const;
  // Copies the counts into the four stockpiles; a nation whose list does not match its
  // stockpile's size is logged and left as it is.
  void setItemCounts(const qenEconUnrestItemTotals* totals);
  // Brings all four stockpiles in step with their turn-in lists at the port; true when anything
  // changed.
  bool synchronize(const qenLandmarkTemplate* landmarkTemplate, qenEnums::Nation portNation);

 protected:
  void fillInItemCounts(qenEnums::Nation nation, qenEconUnrestItemTotals* totals) const;
  void setItemCounts(qenEnums::Nation nation, const qenEconUnrestItemTotals* totals);
  bool synchronize(qenEnums::Nation nation, const qenLandmarkTemplate* landmarkTemplate, qenEnums::Nation portNation);
};

}  // namespace Zez::Qen
