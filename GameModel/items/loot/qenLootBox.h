#pragma once
// A character's or a group's loot: packages in the order they came, and one timer that reports
// the packages whose deadline has passed (the box itself removes nothing).
#include <cstdint>

#include "GameModel/items/loot/qenLootPackage.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenLootPackageList : public qenSharedObjectList<qenLootPackage> {
  IG_DECLARE_CLASS(qenLootPackageList, qenSharedObjectList<qenLootPackage>)
};

class qenLootBox : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootBox, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenLootPackageList>, packageList);
  // One more for every package added: clients compare it with the value they saw last.
  IG_FIELD(int32_t, newestPackageCounter);

  const qenLootPackageList* getPackageList() const { return _packageList.get(); }
  int getPackageCount() const;
  // Null for an index outside the list.
  const qenLootPackage* getPackage(int index) const;
  qenLootPackage* getPackage(int index);
  // No package waits in it.
  bool isEmpty() const { return getPackageCount() == 0; }
  int32_t getNewestPackageCounter() const { return _newestPackageCounter; }

  // Appends the package and counts it; no duplicate check and no timer scan.
  void addLoot(qenLootPackage* package);
  // Moves every package, in order, to the destination; this box's counter stays.
  void transferAllLoot(qenLootBox& destination);
  // Scans at once unless a timer is pending.
  void refreshTimers();
  // The scan: reports every timed-out package, last to first, and arms one timer for the nearest
  // future deadline.
  void timerExpired(float elapsedSeconds) override;
};

}  // namespace Zez::Qen
