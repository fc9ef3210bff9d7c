#pragma once
// A skill as an item type, and the unit of it a character holds in its skill container.
#include <vector>

#include "GameModel/items/qenContainer.h"
#include "GameModel/skills/qenGameEffect.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSkillType : public qenInventoryType {
  IG_DECLARE_CLASS(qenSkillType, qenInventoryType)

 public:
  // Names of the effects the skill keeps running while it is active.
  IG_FIELD(igSmartPointer<igStringRefList>, selfEffects);
  // 0 for a skill without end.
  IG_FIELD(float, duration);
  // True for avatar skills, false for ship or career skills.
  IG_FIELD(bool, avatarSkill);
  // A skill a respec never takes away.
  IG_FIELD(bool, noRespec);

  IG_GET(selfEffects, SelfEffects)
  IG_GETSET(duration, Duration)
  IG_GETSET(avatarSkill, AvatarSkill)
  IG_GETSET(noRespec, NoRespec)
  void addSelfEffect(const char* name);
  // The toolbar slot the skill asks for when learnt; -1 for none.
  int getAddToToolbar() const { return static_cast<int>(_addToToolbar); }
  // Whether the character of the parameters may have the skill; the purchase rules belong to the
  // rule engine, so every character may until it evaluates them.
  virtual Error canPurchase(qenRuleParameters*) const { return ErrorCode::None; }

  igSmartPointer<qenInventoryUnit> createUnit(int32_t count, int32_t flag) override;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSkillUnit : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenSkillUnit, qenInventoryUnit)

 public:
  IG_FIELD(bool, active);
  IG_GETSET(active, Active)

  qenSkillType* getSkillType() const;
  // The running effects linked to the skill; they live with the process, as the master effects do.
  std::vector<igSmartPointer<qenGameEffect>> _selfEffects;
};
using w_qenSkillUnitRef = qenRpcById<qenSkillUnit, "qenSkillUnitRef">;

}  // namespace Zez::Qen
