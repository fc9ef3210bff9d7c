#include "GameModel/ships/views/qenOSShipView.h"

#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenGroupStrength.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenOSShipView, GameModel, IG_CONCRETE)
void qenOSShipView::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(groupStrength).def(0);
}

igSmartPointer<qenZoneObjectList> qenOSShipView::groupInRange(bool includeSelf) {
  igSmartPointer<qenZoneObjectList> found = qenZoneObjectList::_instantiateRef();
  const float range = g_pCombatConfig ? g_pCombatConfig->getGroupStrengthRangeM() * 100.0f : 0.0f;
  getObjectsInRange(qenEnums::TARGET_ALL_GROUP, range, found.get(), false, this, includeSelf,
                    static_cast<int>(getSideId()), getCaptainGroup(), 0.0f, 0.0f, false);
  return found;
}

void qenOSShipView::updateGroupStrength(const qenOSShipView* excluded) {
  igSmartPointer<qenZoneObjectList> members = groupInRange(true);
  if (excluded != nullptr) {
    for (int i = members->getCount() - 1; i >= 0; --i)
      if (members->get(i) == excluded) members->remove(i);
  }
  int sum = 0;
  for (int i = 0; i < members->getCount(); ++i) sum += qenGroupStrength::groupStrengthContribution(members->get(i));
  if (sum == _groupStrength) return;
  NETBASE_LOG(LogSevInfo, Log::GroupStrength, "Updating group strength for %s from %d to %d.  Groupmates = %d.",
              getDisplayName(), _groupStrength, sum, members->getCount());
  _groupStrength = sum;
  markDirty();
}

void qenOSShipView::updateGroupMembersGroupStrength(bool leaving) {
  igSmartPointer<qenZoneObjectList> members = groupInRange(false);
  for (int i = 0; i < members->getCount(); ++i) {
    if (qenOSShipView* member = qenOSShipView::dynamicCast(members->get(i)); member != nullptr && member != this)
      member->updateGroupStrength(leaving ? this : nullptr);
  }
}

void qenOSShipView::enterRoom(const NavPosition& position) {
  const bool player = isPlayer();
  if (player) qenPulseManager::registerPulseSafe(this, qenShipTypeConstants::PulseGroupStrength);
  qenShipView::enterRoom(position);
  if (!player) return;
  updateGroupMembersGroupStrength(false);
  updateGroupStrength(nullptr);
}

void qenOSShipView::exitRoom() {
  if (isPlayer()) updateGroupMembersGroupStrength(true);
  qenShipView::exitRoom();
}

void qenOSShipView::pulse(float elapsedSeconds, unsigned char intervalId) {
  if (intervalId == qenShipTypeConstants::PulseGroupStrength) updateGroupStrength(nullptr);
  qenShipView::pulse(elapsedSeconds, intervalId);
}

void qenOSShipView::postLevelChanged() {
  updateGroupMembersGroupStrength(false);
  updateGroupStrength(nullptr);
}

void qenOSShipView::postAddToGroup() {
  updateGroupMembersGroupStrength(false);
  updateGroupStrength(nullptr);
}

void qenOSShipView::preRemoveFromGroup() { updateGroupMembersGroupStrength(true); }

void qenOSShipView::postRemoveFromGroup() { updateGroupStrength(nullptr); }

}  // namespace Zez::Qen
