#include "GameModel/items/economy/qenEconUnrestTurnIn.h"

#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

// --- turn-in lists ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEconUnrestTurnInList, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconUnrestTurnInItemList))
void qenEconUnrestTurnInList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(itemList).construct();
}

void qenEconUnrestTurnInList::calcUnrestProgress(const igIntList* counts, igFloatList* progress) const {
  if (progress == nullptr) return;
  progress->setCount(qenEconUnrestTurnInItem::getPickupCountPerCycle());
  for (int i = 0; i < progress->getCount(); ++i) progress->set(i, 0.0f);
  const qenEconUnrestTurnInItemList* items = _itemList.get();
  if (items == nullptr) return;
  int64_t sum = 0;
  for (int i = 0; i < items->getCount(); ++i)
    if (const qenEconUnrestTurnInItem* item = items->get(i)) sum += item->getMaxUnrestPerPickup();
  // No unrest to be made at all: nothing to show progress against.
  if (sum == 0) return;
  const float scale = 1.0f / static_cast<float>(sum);
  for (int i = 0; i < items->getCount(); ++i) {
    const qenEconUnrestTurnInItem* item = items->get(i);
    if (item != nullptr) item->addToUnrestProgress(counts != nullptr ? counts->get(i) : 0, progress, scale);
  }
}

bool qenEconUnrestTurnInList::finalInit() {
  bool all = true;
  if (_itemList) {
    for (int i = 0; i < _itemList->getCount(); ++i) {
      qenEconUnrestTurnInItem* item = _itemList->get(i);
      if (item == nullptr || !item->finalInit()) all = false;
    }
  }
  return all;
}

// --- the data set ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEconUnrestTurnInManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconUnrestTurnInList))
IG_NO_FIELDS(qenEconUnrestTurnInManager)

qenEconUnrestTurnInList* qenEconUnrestTurnInManager::findTurnInListByName(const char* name) {
  const qenEconUnrestTurnInManager* manager = sm_manager.get();
  const qenNamedStaticList* lists = manager != nullptr ? manager->getStaticList() : nullptr;
  if (lists == nullptr || name == nullptr) return nullptr;
  for (int i = 0; i < lists->getCount(); ++i) {
    auto* list = qenEconUnrestTurnInList::dynamicCast(lists->get(i));
    if (list != nullptr && qplat::_stricmp(list->getName(), name) == 0) return list;
  }
  return nullptr;
}

bool qenEconUnrestTurnInManager::initFromNugget(igRegistry* registry) {
  if (!qenNamedStaticNugget::initFromNugget(registry)) return false;
  _processType = static_cast<qenEnums::ProcessType>(getInstanceInt(registry, "processType", -1));
  if (_processType != qenEnums::Zone) sm_manager = this;
  return true;
}

bool qenEconUnrestTurnInManager::finalInit(igRegistry* registry) {
  if (_processType == qenEnums::Zone) {
    // A zone server hands out goods by these lists: it runs without them rather than with a
    // list whose goods are unknown.
    if (const qenNamedStaticList* lists = getStaticList()) {
      for (int i = 0; i < lists->getCount(); ++i) {
        auto* list = qenEconUnrestTurnInList::dynamicCast(lists->get(i));
        if (list != nullptr && !list->finalInit()) return false;
      }
    }
    sm_manager = this;
  }
  return qenNamedStaticNugget::finalInit(registry);
}

void qenEconUnrestTurnInManager::cleanup() {
  sm_manager = nullptr;
  qenNamedStaticNugget::cleanup();
}

// --- one player's view of a stockpile ------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEconUnrestClient, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconUnrestTurnInList))
void qenEconUnrestClient::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(itemCounts).construct();
  IG_F(turnInList);
  IG_F(turnInNation).def(qenEnums::UNKNOWN_NATION);
  IG_F(englandProgress).construct();
  IG_F(franceProgress).construct();
  IG_F(spainProgress).construct();
  IG_F(pirateProgress).construct();
}

const igFloatList* qenEconUnrestClient::getProgress(qenEnums::Nation nation) const {
  switch (nation) {
    case qenEnums::ENGLAND:
      return _englandProgress.get();
    case qenEnums::SPAIN:
      return _spainProgress.get();
    case qenEnums::FRANCE:
      return _franceProgress.get();
    case qenEnums::PIRATE:
      return _pirateProgress.get();
    default:
      NETBASE_LOG(LogSevAssert, Log::EconUnrest, "qenEconUnrestClient::getProgress: Invalid nation %d",
                  static_cast<int>(nation));
      return _englandProgress.get();
  }
}

igFloatList* qenEconUnrestClient::getProgress(qenEnums::Nation nation) {
  return const_cast<igFloatList*>(static_cast<const qenEconUnrestClient*>(this)->getProgress(nation));
}

void qenEconUnrestClient::setProgress(qenEnums::Nation nation, const igFloatList* progress) {
  igFloatList* mine = getProgress(nation);
  if (mine == nullptr || mine == progress) return;
  const int count = progress != nullptr ? progress->getCount() : 0;
  mine->setCount(count);
  for (int i = 0; i < count; ++i) mine->set(i, progress->get(i));
}

int qenEconUnrestClient::getTurnInItemIndex(const qenEconUnrestTurnInItem* item) const {
  const qenEconUnrestTurnInItemList* items = _turnInList ? _turnInList->getItemList() : nullptr;
  if (items == nullptr || item == nullptr) return -1;
  return items->find(item);
}

int qenEconUnrestClient::countAt(int index) const {
  if (!_itemCounts || index < 0 || index >= _itemCounts->getCount()) return 0;
  return _itemCounts->get(index);
}

int qenEconUnrestClient::getTotalUnrestForPickupCycle(int pickup) const {
  const qenEconUnrestTurnInItemList* items = _turnInList ? _turnInList->getItemList() : nullptr;
  if (items == nullptr) return 0;
  int total = 0;
  for (int i = 0; i < items->getCount(); ++i)
    if (const qenEconUnrestTurnInItem* item = items->get(i)) total += item->getPickupUnrest(pickup, countAt(i));
  return total;
}

Error qenEconUnrestClient::canTurnIn(qenRuleParameters* parameters, const qenEconUnrestTurnInItem* item,
                                     LandmarkState landmarkState) const {
  qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return Error::NoCharacter;
  if (!checkLandmarkState(landmarkState)) return Error::WrongLandmarkState;
  // An item this stockpile does not hold has no count to test against.
  const int index = getTurnInItemIndex(item);
  if (index < 0 || !_itemCounts || index >= _itemCounts->getCount()) return Error::InvalidArguments;
  if (countAt(index) >= item->getMaxTurnInCount()) return Error::StockpileFull;
  const qenSoftEnum* categories = qenAdvancementManager::s_cooldownCategories.get();
  const int category = categories != nullptr ? categories->getEnumValue("EconUnrestTurnIn") : -1;
  const qenCooldownTracker* cooldowns = character->getCooldowns();
  if (cooldowns != nullptr && !cooldowns->isAvailable(category)) return Error::CooldownTimeNotOver;
  if (character->ownsHowMany(item->getCargoType()) == 0) return Error::InsufficientGoods;
  return Error::None;
}

void qenEconUnrestClient::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(data, type, listener);
  if (data == nullptr) return;
  // A missing list goes out empty, so that the reader stays in step.
  if (!_itemCounts) _itemCounts = igIntList::_instantiateRef();
  packDataList(_itemCounts.get(), data);
  for (igSmartPointer<igFloatList>* progress :
       {&_englandProgress, &_franceProgress, &_spainProgress, &_pirateProgress}) {
    if (!*progress) *progress = igFloatList::_instantiateRef();
    packDataList(progress->get(), data);
  }
}

bool qenEconUnrestClient::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool accepted = qenSharedObject::preParsePacket(data, type);
  if (data == nullptr) return accepted;
  if (!_itemCounts) _itemCounts = igIntList::_instantiateRef();
  parseDataList(_itemCounts.get(), data);
  for (igSmartPointer<igFloatList>* progress :
       {&_englandProgress, &_franceProgress, &_spainProgress, &_pirateProgress}) {
    if (!*progress) *progress = igFloatList::_instantiateRef();
    parseDataList(progress->get(), data);
  }
  return accepted;
}

}  // namespace Zez::Qen
