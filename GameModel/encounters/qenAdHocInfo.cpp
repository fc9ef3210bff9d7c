#include "GameModel/encounters/qenAdHocInfo.h"

#include <algorithm>

#include "BaseKit/data/qenPackedObject.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAdHocInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenBattleSideList))
void qenAdHocInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sides).construct();
  IG_F(startTime).def(int64_t{-1});
  IG_F(pvp).def(false);
  IG_F(1v1).def(false);
  IG_F(initialGSLimit).def(0);
  IG_F(finalGSLimit).def(0);
}

qenBattleSide* qenAdHocInfo::getSide(qenEnums::Nation nation) const {
  if (!_sides) return nullptr;
  for (int i = 0; i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    if (side != nullptr && side->getNation() == nation) return side;
  }
  return nullptr;
}

bool qenAdHocInfo::battleStartTimerExpired(int64_t duration) const {
  return GetSecondsSinceEpoch() >= _startTime + duration;
}

bool qenAdHocInfo::battleStartTimerExpired() const {
  const qenCombatConfig* config = qenCombatConfig::getInstance();
  return battleStartTimerExpired(config ? config->getBattleStartTimerDuration() : int64_t{45});
}

int qenAdHocInfo::getLowestGroupStrength() const {
  int lowest = 0;
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    if (side == nullptr) continue;
    lowest = lowest == 0 ? side->getGroupStrength() : std::min(lowest, side->getGroupStrength());
  }
  return lowest;
}

void qenAdHocInfo::setFinalGSLimit() {
  if (!battleStartTimerExpired()) return;
  int strongest = 0;
  bool found = false;
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    if (side == nullptr) continue;
    strongest = found ? std::max(strongest, side->getGroupStrength()) : side->getGroupStrength();
    found = true;
  }
  _finalGSLimit = strongest;
  markDirty();
}

bool qenAdHocInfo::playerCanJoin(const qenZoneObject* object, int) const {
  return object != nullptr && !qenBlockingEffect::isBlockingEffect(*object, "AdHoc");
}

void qenAdHocInfo::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }

void qenAdHocInfo::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

}  // namespace Zez::Qen
