#include "GameModel/items/loot/qenRewardPackage.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(REWARDLIST)

namespace rewardPackage {

void reportStacks(const qenEconResources* resources) {
  const qenEconInventoryStackList* stacks = resources != nullptr ? resources->getItemList() : nullptr;
  for (int i = 0; stacks != nullptr && i < stacks->getCount(); ++i) {
    const qenEconInventoryStack* stack = stacks->get(i);
    if (stack == nullptr) continue;
    const qenInventoryType* type = stack->getCargoType();
    NETBASE_LOG(LogSevInfo, Log::Reward, "\t\t%d %s", stack->getAmount(),
                type != nullptr && type->getName() != nullptr ? type->getName() : "");
  }
}

bool sameText(const char* a, const char* b) { return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") == 0; }

}  // namespace rewardPackage

IG_IMPLEMENT_CLASS(qenRewardPackage, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenEconResources, qenSharedStringList, qenSharedFloatList))
void qenRewardPackage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(anyRewards).construct();
  IG_F(allRewards).construct();
  IG_F(anyRewardIdx).def(-1);
  IG_F(missionID).def(-1);
  IG_F(XP).def(int64_t{0});
  IG_F(gold).def(int64_t{0});
  IG_F(factionNames).construct();
  IG_F(factionPoints).construct();
  IG_F(fakeRewards).construct();
}

void qenRewardPackage::addGold(int64_t amount) {
  if (amount <= 0) return;
  _gold += amount;
  markDirty();
}

void qenRewardPackage::addXP(int64_t amount) {
  if (amount <= 0) return;
  _XP += amount;
  markDirty();
}

void qenRewardPackage::addFakeReward(const char* name) {
  if (_fakeRewards) _fakeRewards->append(igStringRef(name));
}

void qenRewardPackage::addFactionPoints(const char* faction, float points) {
  if (!_factionNames || !_factionPoints) return;
  const igStringRef name(faction);
  const int at = _factionNames->find(name);
  if (at < 0) {
    _factionNames->append(name);
    _factionPoints->append(points);
  } else if (at < _factionPoints->getCount()) {
    _factionPoints->set(at, _factionPoints->get(at) + points);
  }
}

qenEconInventoryStack* qenRewardPackage::addStack(REWARDLIST list, const qenInventoryType* type, int amount,
                                                  bool addToDatabase) {
  if (amount == 0) return nullptr;
  qenEconResources* resources = list != REWARDLIST_ANY ? _allRewards.get() : _anyRewards.get();
  qenEconInventoryStackList* stacks = resources != nullptr ? resources->getItemList() : nullptr;
  if (stacks == nullptr) return nullptr;
  for (int i = 0; i < stacks->getCount(); ++i) {
    qenEconInventoryStack* stack = stacks->get(i);
    if (stack == nullptr || stack->getCargoType() != type) continue;
    stack->setAmount(stack->getAmount() + amount);
    return stack;
  }
  igSmartPointer<qenEconInventoryStack> stack = qenEconInventoryStack::_instantiateRef();
  const std::string key =
      std::string("@qenInventoryType:") + (type != nullptr && type->getName() ? type->getName() : "");
  stack->setCargoTypeKey(key.c_str());
  stack->setCargoType(const_cast<qenInventoryType*>(type));
  stack->setAmount(amount);
  if (addToDatabase) stack->addToDatabase(-1);
  stacks->append(stack.get(), false);
  return stack.get();
}

bool qenRewardPackage::hasAnyRewards() const {
  return _anyRewards && _anyRewards->getItemList() != nullptr && _anyRewards->getItemList()->getCount() > 0;
}

bool qenRewardPackage::hasAllRewards() const {
  if (_allRewards && _allRewards->getItemList() != nullptr && _allRewards->getItemList()->getCount() > 0) return true;
  if (_factionNames && _factionNames->getCount() > 0) return true;
  if (_fakeRewards && _fakeRewards->getCount() > 0) return true;
  return _gold > 0 || _XP > 0;
}

void qenRewardPackage::report() const {
  if (isEmpty()) {
    NETBASE_LOG(LogSevInfo, Log::Reward, "Empty Reward package");
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::Reward, "Reward package for mission ID(%d) contains:", _missionID);
  NETBASE_LOG(LogSevInfo, Log::Reward, "\tGold: %" PRId64, _gold);
  NETBASE_LOG(LogSevInfo, Log::Reward, "\tXP: %" PRId64, _XP);
  NETBASE_LOG(LogSevInfo, Log::Reward, "\tRewards that player can choose one of:");
  rewardPackage::reportStacks(_anyRewards.get());
  NETBASE_LOG(LogSevInfo, Log::Reward, "\tRewards that player gets all of:");
  rewardPackage::reportStacks(_allRewards.get());
}

void qenRewardPackage::StripPlayerFactionRewardsExceptFromNation(qenEnums::Nation nation,
                                                                 const qenFactionManagerConfig* config) {
  if (config == nullptr) {
    NETBASE_LOG(LogSevError, Log::Faction,
                "qenRewardBox::StripPlayerFactionRewardsExceptFromNation: NULL argument: pConfig.");
    return;
  }
  if (!_factionNames || !_factionPoints) return;
  const char* national[] = {config->getBrNationalFaction(), config->getFrNationalFaction(),
                            config->getSpNationalFaction(), config->getPiNationalFaction()};
  const char* own = config->getPlayerRepFaction(nation);
  int i = 0;
  while (i < std::min(_factionNames->getCount(), _factionPoints->getCount())) {
    const char* name = _factionNames->get(i).c_str();
    const bool isNational = std::any_of(std::begin(national), std::end(national),
                                        [name](const char* faction) { return rewardPackage::sameText(name, faction); });
    if (isNational && !rewardPackage::sameText(name, own)) {
      _factionNames->remove(i);
      _factionPoints->remove(i);
    } else {
      ++i;
    }
  }
}

IG_IMPLEMENT_CLASS(qenRewardBox, GameModel, IG_CONCRETE | IG_ELEMENT(qenRewardPackage), IG_DEPENDS(qenRewardPackage))
IG_NO_FIELDS(qenRewardBox)

qenRewardPackage* qenRewardBox::getPackageByID(int missionID) const {
  for (int i = 0; i < getCount(); ++i) {
    qenRewardPackage* package = get(i);
    if (package != nullptr && package->getMissionID() == missionID) return package;
  }
  return nullptr;
}

bool qenRewardBox::addMissionRewardsUnique(qenRewardPackage* package) {
  if (package == nullptr) return false;
  if (getPackageByID(package->getMissionID()) != nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Mission, "Tried to add a duplicate reward package for mission id %" PRId64,
                static_cast<int64_t>(package->getMissionID()));
    return false;
  }
  append(package, false);
  return true;
}

bool qenRewardBox::removePackageByID(int missionID, bool removeFromDatabase) {
  for (int i = 0; i < getCount(); ++i) {
    const qenRewardPackage* package = get(i);
    if (package == nullptr || package->getMissionID() != missionID) continue;
    remove(i, removeFromDatabase);
    return true;
  }
  return false;
}

bool qenRewardBox::pickAnyListReward(int missionID, int index) {
  qenRewardPackage* package = getPackageByID(missionID);
  if (package == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Reward, "Unable to find reward package with missin ID %d", missionID);
    return false;
  }
  const qenEconResources* any = package->getAnyRewards();
  const int count = any != nullptr && any->getItemList() != nullptr ? any->getItemList()->getCount() : 0;
  if (index < 0 || index >= count) {
    NETBASE_LOG(LogSevWarning, Log::Reward, "Invalid any-list index %d (count=%d) for mission ID %d", index, count,
                missionID);
    return false;
  }
  package->setAnyRewardIdx(index);
  package->markDirty();
  return true;
}

IG_IMPLEMENT_CLASS(qenRewardPackageList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRewardPackage))
IG_NO_FIELDS(qenRewardPackageList)

qenRewardPackage* qenRewardPackageList::getPackageByID(int missionID) const {
  for (int i = 0; i < getCount(); ++i) {
    qenRewardPackage* package = get(i);
    if (package != nullptr && package->getMissionID() == missionID) return package;
  }
  return nullptr;
}

bool qenRewardPackageList::addMissionRewardsUnique(qenRewardPackage* package) {
  if (package == nullptr) return false;
  if (getPackageByID(package->getMissionID()) != nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Mission, "Tried to add a duplicate reward package for mission id %" PRId64,
                static_cast<int64_t>(package->getMissionID()));
    return false;
  }
  append(package);
  return true;
}

bool qenRewardPackageList::removePackageByID(int missionID) {
  for (int i = 0; i < getCount(); ++i) {
    const qenRewardPackage* package = get(i);
    if (package == nullptr || package->getMissionID() != missionID) continue;
    remove(i);
    return true;
  }
  return false;
}

}  // namespace Zez::Qen
