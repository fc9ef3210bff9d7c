#include "GameModel/items/economy/qenEconUnrestLandmarkInfo.h"

#include <initializer_list>

#include "BaseKit/data/qenPackedObject.h"
#include "GameModel/items/economy/qenEconUnrestTurnIn.h"
#include "GameModel/ports/qenLandmark.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace econUnrestLandmarkInfo {

// The player nations in the order every all-nation operation takes them.
constexpr qenEnums::Nation kNationsInFieldOrder[] = {qenEnums::ENGLAND, qenEnums::FRANCE, qenEnums::SPAIN,
                                                     qenEnums::PIRATE};

const char* nationName(qenEnums::Nation nation) {
  const char* name = qenEnums::getEnumName("Nation", nation);
  return name != nullptr ? name : "?";
}

// The nation's list of a record that keeps one list per player nation; England's, with an assert
// line naming the asking operation, for any other nation.
template <class Record>
auto nationTotals(const Record& record, qenEnums::Nation nation, const char* operation) {
  switch (nation) {
    case qenEnums::ENGLAND:
      return record._englandTotals.get();
    case qenEnums::SPAIN:
      return record._spainTotals.get();
    case qenEnums::FRANCE:
      return record._franceTotals.get();
    case qenEnums::PIRATE:
      return record._pirateTotals.get();
    default:
      NETBASE_LOG(LogSevAssert, Log::EconUnrest, "%s: Invalid nation %d", operation, static_cast<int>(nation));
      return record._englandTotals.get();
  }
}

}  // namespace econUnrestLandmarkInfo

// --- the counts record ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEconUnrestItemTotals, GameModel, IG_CONCRETE)
void qenEconUnrestItemTotals::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(englandTotals).construct();
  IG_F(franceTotals).construct();
  IG_F(spainTotals).construct();
  IG_F(pirateTotals).construct();
}

const igIntList* qenEconUnrestItemTotals::getTotals(qenEnums::Nation nation) const {
  return econUnrestLandmarkInfo::nationTotals(*this, nation, "qenEconUnrestItemTotals::getTotals");
}

igIntList* qenEconUnrestItemTotals::getTotals(qenEnums::Nation nation) {
  return const_cast<igIntList*>(static_cast<const qenEconUnrestItemTotals*>(this)->getTotals(nation));
}

void qenEconUnrestItemTotals::pack(CPackedData* data) {
  if (data == nullptr) return;
  packOdlObject(this, data, nullptr);
  for (igSmartPointer<igIntList>* totals : {&_englandTotals, &_franceTotals, &_spainTotals, &_pirateTotals}) {
    // A missing list goes out empty, so that the reader stays in step.
    if (!*totals) *totals = igIntList::_instantiateRef();
    packDataList(totals->get(), data);
  }
}

void qenEconUnrestItemTotals::unpack(CPackedData* data) {
  if (data == nullptr) return;
  parseOdlObject(this, data, nullptr);
  for (igSmartPointer<igIntList>* totals : {&_englandTotals, &_franceTotals, &_spainTotals, &_pirateTotals}) {
    if (!*totals) *totals = igIntList::_instantiateRef();
    parseDataList(totals->get(), data);
  }
}

// --- the port's stockpiles ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEconUnrestLandmarkInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconUnrestLandmarkItemList))
void qenEconUnrestLandmarkInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(englandTotals).construct();
  IG_F(franceTotals).construct();
  IG_F(spainTotals).construct();
  IG_F(pirateTotals).construct();
}

qenEconUnrestLandmarkItemList* qenEconUnrestLandmarkInfo::getTotals(qenEnums::Nation nation) const {
  return econUnrestLandmarkInfo::nationTotals(*this, nation, "qenEconUnrestLandmarkInfo::getTotals");
}

void qenEconUnrestLandmarkInfo::resetItemCounts() {
  for (qenEnums::Nation nation : econUnrestLandmarkInfo::kNationsInFieldOrder)
    if (qenEconUnrestLandmarkItemList* stockpile = getTotals(nation)) stockpile->resetItemCounts();
}

void qenEconUnrestLandmarkInfo::addTurnIn(qenEnums::Nation nation, int index, int amount) {
  qenEconUnrestLandmarkItemList* stockpile = getTotals(nation);
  qenEconUnrestLandmarkItem* item = stockpile != nullptr && index >= 0 ? stockpile->get(index) : nullptr;
  if (item == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::EconUnrest, "qenEconUnrestLandmarkInfo::addTurnIn: Invalid index %d for nation %s",
                index, econUnrestLandmarkInfo::nationName(nation));
    return;
  }
  item->setCount(item->getCount() + amount);
}

igSmartPointer<qenEconUnrestItemTotals> qenEconUnrestLandmarkInfo::createItemCounts() const {
  igSmartPointer<qenEconUnrestItemTotals> totals = qenEconUnrestItemTotals::_instantiateRef();
  for (qenEnums::Nation nation : econUnrestLandmarkInfo::kNationsInFieldOrder) fillInItemCounts(nation, totals.get());
  return totals;
}

void qenEconUnrestLandmarkInfo::fillInItemCounts(qenEnums::Nation nation, qenEconUnrestItemTotals* totals) const {
  const qenEconUnrestLandmarkItemList* stockpile = getTotals(nation);
  igIntList* counts = totals != nullptr ? totals->getTotals(nation) : nullptr;
  if (counts == nullptr) return;
  const int size = stockpile != nullptr ? stockpile->getCount() : 0;
  counts->setCount(size);
  for (int i = 0; i < size; ++i) {
    const qenEconUnrestLandmarkItem* item = stockpile->get(i);
    counts->set(i, item != nullptr ? item->getCount() : 0);
  }
}

void qenEconUnrestLandmarkInfo::setItemCounts(const qenEconUnrestItemTotals* totals) {
  for (qenEnums::Nation nation : econUnrestLandmarkInfo::kNationsInFieldOrder) setItemCounts(nation, totals);
}

void qenEconUnrestLandmarkInfo::setItemCounts(qenEnums::Nation nation, const qenEconUnrestItemTotals* totals) {
  qenEconUnrestLandmarkItemList* stockpile = getTotals(nation);
  const igIntList* counts = totals != nullptr ? totals->getTotals(nation) : nullptr;
  if (stockpile == nullptr || counts == nullptr) return;
  if (counts->getCount() != stockpile->getCount()) {
    NETBASE_LOG(LogSevAssert, Log::EconUnrest,
                "qenEconUnrestLandmarkInfo::setItemCounts: Counts don't match: turn-in=%d, input=%d",
                stockpile->getCount(), counts->getCount());
    return;
  }
  for (int i = 0; i < stockpile->getCount(); ++i)
    if (qenEconUnrestLandmarkItem* item = stockpile->get(i)) item->setCount(counts->get(i));
}

bool qenEconUnrestLandmarkInfo::synchronize(const qenLandmarkTemplate* landmarkTemplate, qenEnums::Nation portNation) {
  bool changed = false;
  for (qenEnums::Nation nation : econUnrestLandmarkInfo::kNationsInFieldOrder)
    changed = synchronize(nation, landmarkTemplate, portNation) || changed;
  return changed;
}

bool qenEconUnrestLandmarkInfo::synchronize(qenEnums::Nation nation, const qenLandmarkTemplate* landmarkTemplate,
                                            qenEnums::Nation portNation) {
  qenEconUnrestLandmarkItemList* stockpile = getTotals(nation);
  const qenEconUnrestTurnInList* list =
      landmarkTemplate != nullptr ? landmarkTemplate->getEconUnrestTurnInList(nation, portNation) : nullptr;
  const qenEconUnrestTurnInItemList* wanted = list != nullptr ? list->getItemList() : nullptr;
  if (wanted == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::EconUnrest, "qenEconUnrestLandmarkInfo: Cannot find turn-in list for nation %s",
                econUnrestLandmarkInfo::nationName(nation));
    return false;
  }
  if (stockpile == nullptr) return false;
  bool changed = false;
  for (int f = 0; f < wanted->getCount(); ++f) {
    const qenEconUnrestTurnInItem* turnIn = wanted->get(f);
    if (turnIn == nullptr) continue;
    const int g = stockpile->findItem(turnIn->getCargoTypeKey());
    if (g == -1) {
      igSmartPointer<qenEconUnrestLandmarkItem> added = qenEconUnrestLandmarkItem::_instantiateRef();
      added->setCount(0);
      added->setCargoTypeKey(turnIn->getCargoTypeKey());
      // Adopted, given the list's listeners and marked like any insert.
      stockpile->insert(f, added.get(), false);
      added->addToDatabase(-1);
      changed = true;
      continue;
    }
    if (g != f) {
      stockpile->swap(f, g);
      changed = true;
    }
    qenEconUnrestLandmarkItem* item = stockpile->get(f);
    if (item != nullptr && item->getCount() > turnIn->getMaxTurnInCount()) {
      item->setCount(turnIn->getMaxTurnInCount());
      changed = true;
    }
  }
  while (stockpile->getCount() > wanted->getCount()) {
    stockpile->removeLast(true);
    changed = true;
  }
  return changed;
}

}  // namespace Zez::Qen
