#include "GameModel/items/loot/qenLootBox.h"

#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/ships/combat/qenCombatMessages.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootPackageList, GameModel, IG_CONCRETE | IG_ELEMENT(qenLootPackage), IG_DEPENDS(qenLootPackage))
IG_NO_FIELDS(qenLootPackageList)

IG_IMPLEMENT_CLASS(qenLootBox, GameModel, IG_CONCRETE, IG_DEPENDS(qenLootPackageList))
void qenLootBox::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(packageList).construct();
  IG_F(newestPackageCounter).def(0);
}

namespace lootBox {

// No deadline at or beyond this arms a timer.
constexpr int64_t kNoDeadline = 2147483647;

}  // namespace lootBox

int qenLootBox::getPackageCount() const { return _packageList ? _packageList->getCount() : 0; }

const qenLootPackage* qenLootBox::getPackage(int index) const {
  return _packageList ? _packageList->get(index) : nullptr;
}

qenLootPackage* qenLootBox::getPackage(int index) { return _packageList ? _packageList->get(index) : nullptr; }

void qenLootBox::addLoot(qenLootPackage* package) {
  if (!_packageList) _packageList = qenLootPackageList::_instantiateRef();
  _packageList->append(package, false);
  ++_newestPackageCounter;
  markDirty();
}

void qenLootBox::transferAllLoot(qenLootBox& destination) {
  if (&destination == this) return;
  while (getPackageCount() > 0) {
    igSmartPointer<qenLootPackage> package(_packageList->get(0));
    _packageList->remove(0, false);
    destination.addLoot(package.get());
  }
}

void qenLootBox::refreshTimers() {
  if (!isTimerRegistered()) timerExpired(0.0F);
}

void qenLootBox::timerExpired(float) {
  // Subscribers may drop the last other reference to this box, or take packages out of it, while
  // their message is delivered: hold the box and walk a snapshot, skipping packages already gone.
  igSmartPointer<qenLootBox> self(this);
  const int64_t now = GetSecondsSinceEpoch();
  int64_t nearest = lootBox::kNoDeadline;
  std::vector<igSmartPointer<qenLootPackage>> packages;
  for (int i = 0; i < getPackageCount(); ++i) packages.emplace_back(_packageList->get(i));
  for (auto it = packages.rbegin(); it != packages.rend(); ++it) {
    qenLootPackage* package = it->get();
    if (package == nullptr || !_packageList || _packageList->find(package) < 0) continue;
    const int64_t deadline = package->getDeadline();
    if (deadline <= 0) continue;
    if (deadline <= now) {
      igSmartPointer<qenMsgLootPackageTimeout> message = qenMsgLootPackageTimeout::_instantiateRef();
      message->setLootBox(this);
      message->setPackage(package);
      qenSendMessage(message);
    } else if (deadline < nearest) {
      nearest = deadline;
    }
  }
  if (nearest >= lootBox::kNoDeadline) return;
  qenPulseManager::registerForTimer(this, static_cast<float>(getGlobalTime()),
                                    static_cast<float>(nearest - now) + 0.5F);
}

}  // namespace Zez::Qen
