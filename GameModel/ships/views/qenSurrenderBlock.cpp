#include "GameModel/ships/views/qenSurrenderBlock.h"

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSurrenderBlock, GameModel, IG_CONCRETE)
void qenSurrenderBlock::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(blockedShipId).def(0);
  IG_F(blockTime).def(0.0f);
  IG_F(duration).def(0.0f);
  IG_F(offer).def(qenEnums::SURRENDER_OFFER_UNKNOWN);
}

IG_IMPLEMENT_CLASS(qenSurrenderBlockList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSurrenderBlock))
IG_NO_FIELDS(qenSurrenderBlockList)

bool qenSurrenderBlock::isBlocked() const { return _duration > static_cast<float>(getGlobalTime()) - _blockTime; }

qenSurrenderBlock* qenSurrenderBlockList::findBlock(const qenCombatantView* view) const {
  if (view == nullptr) return nullptr;
  for (int i = 0; i < getCount(); ++i) {
    qenSurrenderBlock* block = get(i);
    if (block != nullptr && block->getBlockedShipId() == view->getLocalId()) return block;
  }
  return nullptr;
}

bool qenSurrenderBlockList::isBlocked(const qenCombatantView* view) {
  qenSurrenderBlock* found = findBlock(view);
  if (found == nullptr) return false;
  if (found->isBlocked()) return true;
  // Clean up the expired blocks up to this one; a running block in front keeps its vessel blocked.
  for (int i = find(found); i >= 0; --i) {
    const qenSurrenderBlock* block = get(i);
    if (block == nullptr || !block->isBlocked()) remove(i, true);
  }
  return false;
}

void qenSurrenderBlockList::blockSurrender(const qenCombatantView* view, float duration,
                                           qenEnums::SurrenderOffer offer) {
  if (view == nullptr) return;
  igSmartPointer<qenSurrenderBlock> block = findBlock(view);
  if (!block) {
    block = qenSurrenderBlock::_instantiateRef();
    block->addToDatabase(-1);
    block->setBlockedShipId(view->getLocalId());
    append(block.get(), false);
  }
  block->setBlockTime(static_cast<float>(getGlobalTime()));
  block->setOffer(offer);
  block->setDuration(duration);
  block->markDirty();
}

void qenSurrenderBlockList::unblockSurrender(const qenCombatantView* view) {
  qenSurrenderBlock* block = findBlock(view);
  if (block != nullptr) remove(block, false);
}

}  // namespace Zez::Qen
