#pragma once
// Results that act on the acting object: damage of a type to one of its areas, a game effect by
// name given or taken away, and the two kinds a zone server carries out (AI hate, avatar pieces),
// which here keep their data and fail validation.
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

// Damage to a ship, fort or avatar. A structure brought to nothing dooms the ship, and a life
// brought to nothing kills the avatar, unless a blocking effect keeps one point.
class qenResApplyDamage : public qenResult {
  IG_DECLARE_CLASS(qenResApplyDamage, qenResult)

 public:
  IG_FIELD(float, damageAmount);
  IG_FIELD(qenEnums::DamageArea, damageArea);
  IG_FIELD(qenEnums::DAMAGE_TYPE, damageType);
  IG_GETSET(damageAmount, DamageAmount)
  IG_GETSET(damageArea, DamageArea)
  IG_GETSET(damageType, DamageType)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // Never fails: what it cannot do is logged.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;

 private:
  void applyCombatantDamage(qenRuleParameters* parameters) const;
  void applyAvatarDamage(qenRuleParameters* parameters) const;
};

// Gives the acting object an effect made by name (or, without one, the character a master effect),
// its duration and intensity scaled.
class qenResAddEffect : public qenResult {
  IG_DECLARE_CLASS(qenResAddEffect, qenResult)

 public:
  IG_FIELD(igStringRef, effectName);
  IG_FIELD(float, durationMult);
  IG_FIELD(float, intensityMult);
  IG_GETSET(effectName, EffectName)
  IG_GETSET(durationMult, DurationMult)
  IG_GETSET(intensityMult, IntensityMult)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Takes every effect of the name from the acting object.
class qenResRemoveEffect : public qenResult {
  IG_DECLARE_CLASS(qenResRemoveEffect, qenResult)

 public:
  IG_FIELD(igStringRef, effectName);
  IG_GETSET(effectName, EffectName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// The zone server's kinds: invalid here, so a list holding one is never applied.
using qenEffectServerResult = qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None>;

class qenResAddHate : public qenEffectServerResult {
  IG_DECLARE_CLASS(qenResAddHate, qenResult)

 public:
  IG_FIELD(float, hateAmount);
  IG_FIELD(bool, singleRandomTarget);
  IG_FIELD(bool, scrambleTargets);
  IG_GETSET(hateAmount, HateAmount)
  IG_GETSET(singleRandomTarget, SingleRandomTarget)
  IG_GETSET(scrambleTargets, ScrambleTargets)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResSetAvatarPiece : public qenEffectServerResult {
  IG_DECLARE_CLASS(qenResSetAvatarPiece, qenResult)

 public:
  IG_FIELD(igStringRef, pieceList);
  IG_FIELD(bool, temporary);
  IG_GETSET(pieceList, PieceList)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override { return igStringRef("Set avatar pieces in the specified avatar slots"); }
};

}  // namespace Zez::Qen
