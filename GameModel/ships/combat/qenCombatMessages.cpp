#include "GameModel/ships/combat/qenCombatMessages.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMsgBeginSink, GameModel, IG_CONCRETE)
void qenMsgBeginSink::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ship);
}

IG_IMPLEMENT_CLASS(qenMsgEndSink, GameModel, IG_CONCRETE)
void qenMsgEndSink::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ship);
}

IG_IMPLEMENT_CLASS(qenMsgBoarded, GameModel, IG_CONCRETE)
void qenMsgBoarded::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(victor);
  IG_F(loser);
}

IG_IMPLEMENT_CLASS(qenMsgLootPackageTimeout, GameModel, IG_CONCRETE)
void qenMsgLootPackageTimeout::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lootBox);
  IG_F(package);
}

IG_IMPLEMENT_CLASS(qenMsgUpdateCrewCombatEffect, GameModel, IG_CONCRETE)
void qenMsgUpdateCrewCombatEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantView);
}

}  // namespace Zez::Qen
