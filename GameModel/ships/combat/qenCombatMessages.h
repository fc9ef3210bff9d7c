#pragma once
// Events the combat model posts so that AI, missions, loot and the servers' bookkeeping can react
// to sinking, boarding, loot expiry and crew effects. Each holds counted references for its one
// delivery. The avatar's messages (killed, bail, overwhelming attack) live with the avatar.
#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/items/loot/qenLootBox.h"
#include "GameModel/items/loot/qenLootPackage.h"
#include "GameModel/ships/views/qenCombatantView.h"

namespace Zez::Qen {

// A ship starts to sink.
class qenMsgBeginSink : public qenMessage {
  IG_DECLARE_CLASS(qenMsgBeginSink, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenCombatantView>, ship);
  IG_GETSET(ship, Ship)
};

// A sinking ship has sunk.
class qenMsgEndSink : public qenMessage {
  IG_DECLARE_CLASS(qenMsgEndSink, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenCombatantView>, ship);
  IG_GETSET(ship, Ship)
};

// A ship has been taken by boarding.
class qenMsgBoarded : public qenMessage {
  IG_DECLARE_CLASS(qenMsgBoarded, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenCombatantView>, victor);
  IG_FIELD(igSmartPointer<qenCombatantView>, loser);
  IG_GETSET(victor, Victor)
  IG_GETSET(loser, Loser)
};

// A package of a loot box has expired.
class qenMsgLootPackageTimeout : public qenMessage {
  IG_DECLARE_CLASS(qenMsgLootPackageTimeout, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenLootBox>, lootBox);
  IG_FIELD(igSmartPointer<qenLootPackage>, package);
  IG_GETSET(lootBox, LootBox)
  IG_GETSET(package, Package)
};

// A ship asks for its crew combat effects to be brought up to date.
class qenMsgUpdateCrewCombatEffect : public qenMessage {
  IG_DECLARE_CLASS(qenMsgUpdateCrewCombatEffect, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenCombatantView>, combatantView);
  IG_GETSET(combatantView, CombatantView)
};

}  // namespace Zez::Qen
