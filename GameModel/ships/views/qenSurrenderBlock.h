#pragma once
// Refused surrender offers: a vessel that refused another's offer keeps a block on it for a while
// so that the same offer cannot be made again at once.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenCombatantView;

class qenSurrenderBlock : public qenSharedObject {
  IG_DECLARE_CLASS(qenSurrenderBlock, qenSharedObject)

 public:
  IG_FIELD(int32_t, blockedShipId);  // the local id of the vessel whose offer is blocked
  IG_FIELD(float, blockTime);        // global time the block was set
  IG_FIELD(float, duration);
  IG_FIELD(qenEnums::SurrenderOffer, offer);
  IG_GETSET(blockedShipId, BlockedShipId)
  IG_GETSET(blockTime, BlockTime)
  IG_GETSET(duration, Duration)
  IG_GETSET(offer, Offer)

  // True while the duration has not run out since the block was set.
  bool isBlocked() const;
};

class qenSurrenderBlockList : public qenSharedObjectList<qenSurrenderBlock> {
  IG_DECLARE_CLASS(qenSurrenderBlockList, qenSharedObjectList<qenSurrenderBlock>)

 public:
  // The block of that vessel, or none (also for no vessel).
  qenSurrenderBlock* findBlock(const qenCombatantView* view) const;
  // A running block answers true. An expired one answers false and is dropped, with any other
  // expired block in front of it; running blocks stay.
  bool isBlocked(const qenCombatantView* view);
  // Sets (or renews) the block of that vessel from now.
  void blockSurrender(const qenCombatantView* view, float duration, qenEnums::SurrenderOffer offer);
  // Takes the vessel's block out of the list (not out of the database).
  void unblockSurrender(const qenCombatantView* view);
};

}  // namespace Zez::Qen
