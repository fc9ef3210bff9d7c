#pragma once
// A skill as an item type: what it targets, how long it lasts, what it costs, the effects and
// results it starts and ends, the requirements that gate it, and its handler; the unit of it a
// character holds in its skill container, and the targets one use gathers.
#include <cstdint>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/skills/qenSkillHandler.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

class qenCharacter;
class qenStringKeyDesc;
class qenZoneObject;
class qenZoneObjectList;
class qenSkillTarget;
class qenControlledZoneObject;

// Skill points that must have been spent in one archetype before a skill can be bought.
class qenSkillPointsEntry : public igObject {
  IG_DECLARE_CLASS(qenSkillPointsEntry, igObject)

 public:
  IG_FIELD(qenEnums::ARCHETYPE, archetype);
  IG_FIELD(int32_t, points);
  IG_GETSET(archetype, Archetype)
  IG_GETSET(points, Points)
};

class qenSkillPointsEntryList : public igTObjectList<qenSkillPointsEntry> {
  IG_DECLARE_CLASS(qenSkillPointsEntryList, igTObjectList<qenSkillPointsEntry>)
};

class qenSkillUnit;

class qenSkillType : public qenInventoryType {
  IG_DECLARE_CLASS(qenSkillType, qenInventoryType)

 public:
  IG_FIELD(igStringRef, iconName);
  IG_FIELD(igStringRef, toolTip);
  IG_FIELD(igStringRef, prepEmote);
  IG_FIELD(igStringRef, mainEmote);
  IG_FIELD(igStringRef, responseEmote);
  IG_FIELD(igSmartPointer<qenSkillPointsEntryList>, prerequisitePointsSpent);
  IG_FIELD(igStringRef, resetTime);
  IG_FIELD(float, executionTime);
  IG_FIELD(qenEnums::SKILL_TARGET, target);
  IG_FIELD(float, range);
  IG_FIELD(bool, checkLOS);
  IG_FIELD(qenEnums::AREA_OF_EFFECT, areaOfEffect);
  IG_FIELD(float, arc);
  IG_FIELD(float, arcOffset);
  IG_FIELD(float, areaRadius);
  IG_FIELD(qenEnums::SKILL_DURATION, duration);
  IG_FIELD(float, energyCost);
  IG_FIELD(float, maintenance);
  IG_FIELD(igStringRef, useDescriptionKey);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, useDescriptionDesc);
  IG_FIELD(float, resetTimeSec);
  IG_FIELD(float, pulseTime);
  IG_FIELD(igSmartPointer<qenRequirementList>, maintenanceRequirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, targetRequirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, aiUseRequirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, aiTargetRequirements);
  IG_FIELD(igSmartPointer<igStringRefList>, selfEffects);
  IG_FIELD(igSmartPointer<igStringRefList>, targetEffects);
  IG_FIELD(igSmartPointer<igStringRefList>, removeSelfEffects);
  IG_FIELD(igSmartPointer<igStringRefList>, removeTargetEffects);
  IG_FIELD(float, selfEffectIntensity);
  IG_FIELD(float, targetEffectIntensity);
  IG_FIELD(float, perHitBaseMultiplier);
  IG_FIELD(float, perHitMultiplier);
  IG_FIELD(int32_t, perHitMaxCount);
  IG_FIELD(igSmartPointer<qenResultList>, beginSelfResultList);
  IG_FIELD(igSmartPointer<qenResultList>, endSelfResultList);
  IG_FIELD(igSmartPointer<qenResultList>, beginTargetResultList);
  IG_FIELD(igSmartPointer<qenResultList>, endTargetResultList);
  IG_FIELD(igSmartPointer<qenResultList>, aiBeginSelfResultList);
  IG_FIELD(igSmartPointer<qenResultList>, aiEndSelfResultList);
  IG_FIELD(igSmartPointer<qenResultList>, aiBeginTargetResultList);
  IG_FIELD(igSmartPointer<qenResultList>, aiEndTargetResultList);
  IG_FIELD(igStringRef, beginSelfCompiledResults1);
  IG_FIELD(igStringRef, beginSelfCompiledResults2);
  IG_FIELD(igStringRef, endSelfCompiledResults1);
  IG_FIELD(igStringRef, endSelfCompiledResults2);
  IG_FIELD(igStringRef, beginTargetCompiledResults1);
  IG_FIELD(igStringRef, beginTargetCompiledResults2);
  IG_FIELD(igStringRef, endTargetCompiledResults1);
  IG_FIELD(igStringRef, endTargetCompiledResults2);
  IG_FIELD(igSmartPointer<qenSkillHandler>, handler);
  IG_FIELD(bool, aiUseOnSecondaryTargets);
  IG_FIELD(bool, flogOnUse);
  IG_FIELD(bool, avatarSkill);
  IG_FIELD(bool, noRespec);
  IG_FIELD(int32_t, priceNPC);
  IG_FIELD(bool, canMuteEmote);

  IG_GET(iconName, IconName)
  IG_GET(toolTip, ToolTip)
  IG_GET(prepEmote, PrepEmote)
  IG_GET(mainEmote, MainEmote)
  IG_GET(responseEmote, ResponseEmote)
  IG_GET(prerequisitePointsSpent, PrerequisitePointsSpent)
  IG_GET(resetTime, ResetTime)
  IG_GETSET(executionTime, ExecutionTime)
  IG_GET(target, Target)
  IG_GET(range, Range)
  IG_GET(checkLOS, CheckLOS)
  IG_GET(areaOfEffect, AreaOfEffect)
  IG_GET(arc, Arc)
  IG_GET(arcOffset, ArcOffset)
  IG_GET(areaRadius, AreaRadius)
  IG_GET(duration, Duration)
  IG_GET(energyCost, EnergyCost)
  IG_GET(maintenance, Maintenance)
  IG_GET(useDescriptionKey, UseDescriptionKey)
  IG_GET(resetTimeSec, ResetTimeSec)
  IG_GET(pulseTime, PulseTime)
  IG_GET(maintenanceRequirements, MaintenanceRequirements)
  IG_GET(targetRequirements, TargetRequirements)
  IG_GET(aiUseRequirements, AiUseRequirements)
  IG_GET(aiTargetRequirements, AiTargetRequirements)
  IG_GET(selfEffects, SelfEffects)
  IG_GET(targetEffects, TargetEffects)
  IG_GET(removeSelfEffects, RemoveSelfEffects)
  IG_GET(removeTargetEffects, RemoveTargetEffects)
  IG_GET(selfEffectIntensity, SelfEffectIntensity)
  IG_GET(targetEffectIntensity, TargetEffectIntensity)
  IG_GET(perHitBaseMultiplier, PerHitBaseMultiplier)
  IG_GET(perHitMultiplier, PerHitMultiplier)
  IG_GET(perHitMaxCount, PerHitMaxCount)
  IG_GET(beginSelfResultList, BeginSelfResultList)
  IG_GET(endSelfResultList, EndSelfResultList)
  IG_GET(beginTargetResultList, BeginTargetResultList)
  IG_GET(endTargetResultList, EndTargetResultList)
  IG_GET(handler, Handler)
  IG_GET(aiUseOnSecondaryTargets, AiUseOnSecondaryTargets)
  IG_GET(flogOnUse, FlogOnUse)
  IG_GETSET(avatarSkill, AvatarSkill)
  IG_GETSET(noRespec, NoRespec)
  IG_GETSET(priceNPC, PriceNPC)
  IG_GET(canMuteEmote, CanMuteEmote)
  void setHandler(qenSkillHandler* handler) { _handler = handler; }
  void setBeginSelfCompiledResults1(const char* name) { _beginSelfCompiledResults1 = name; }
  void setBeginSelfCompiledResults2(const char* name) { _beginSelfCompiledResults2 = name; }
  void setEndSelfCompiledResults1(const char* name) { _endSelfCompiledResults1 = name; }
  void setEndSelfCompiledResults2(const char* name) { _endSelfCompiledResults2 = name; }
  void setBeginTargetCompiledResults1(const char* name) { _beginTargetCompiledResults1 = name; }
  void setBeginTargetCompiledResults2(const char* name) { _beginTargetCompiledResults2 = name; }
  void setEndTargetCompiledResults1(const char* name) { _endTargetCompiledResults1 = name; }
  void setEndTargetCompiledResults2(const char* name) { _endTargetCompiledResults2 = name; }
  void addSelfEffect(const char* name);

  // The skill type of that name among the shared objects, or null (also for another item type).
  static qenSkillType* findSkillType(const char* name);
  // Aimed at one object, or at an area centred on a target.
  bool isTargeted() const;
  bool isPassive() const { return _duration == qenEnums::DURATION_NONE; }
  // A skill that costs nothing in any currency; never for a non-player character while it has an
  // NPC price.
  bool isFreeSkill(const qenCharacter* character) const;
  // How long a timed use lasts: its longest effect list; 0 for other skills.
  float calcDurationTime() const;
  // Empties the result lists and the compiled-results names: a client keeps none.
  void removeResults();

  // Whether the character of the parameters may buy the skill: its purchase requirements.
  Error canPurchase(qenRuleParameters* parameters) const override;
  Error checkValidInShop(qenRuleParameters* parameters) const override;

  InventoryUseType getUseType() const override { return isPassive() ? InventoryEquip : InventoryUse; }
  // The toolbar slot the skill asks for when learnt; -1 for none (always for a passive skill).
  int getAddToToolbar() const override { return isPassive() ? -1 : static_cast<int>(_addToToolbar); }
  const char* getUseName() const override;
  igSmartPointer<qenStringKeyDesc> getUseDescriptionDesc() override;

  Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList* descriptions,
                 igBoolList* met) override;
  // The client's request: sends UseSkill unless the check fails with more than Active.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
  void handleUseFailure(qenInventoryUnit* unit, Error error, qenRuleParameters* parameters) override;
  // 0 just used .. 1 ready: the reset timer or the category cooldown, whichever has more left.
  float getUseProgress(const qenInventoryUnit* unit, const qenRuleParameters* parameters) const override;
  bool canUseFromContextMenu(const qenRuleParameters* parameters) const override;

  // The server's steps of a use.
  void initiateSkill(qenSkillUnit* unit, qenRuleParameters* parameters);
  void executeSkill(qenSkillUnit* unit, qenRuleParameters* parameters);
  bool pulseSkill(qenSkillUnit* unit, qenRuleParameters* parameters, float seconds);
  // The skill's pulse for a unit (the handler's); the object pulse of the base stays as it is.
  using qenInventoryType::pulse;
  void pulse(qenSkillUnit* unit, qenRuleParameters* parameters, float seconds);
  int canAIUse(const qenInventoryUnit* unit, qenRuleParameters* parameters);
  void cullTargetList(qenControlledZoneObject* user, qenZoneObjectList* list);

  igSmartPointer<qenInventoryUnit> createUnit(int32_t count, int32_t depth) override;
  // A requirement kind the rule engine does not offer comes as null and is skipped.
  void appendActivationRequirement(qenRequirement* requirement) override {
    if (requirement != nullptr) qenInventoryType::appendActivationRequirement(requirement);
  }
  void appendCareerRequirement(qenRequirement* requirement) override;
  void appendPrerequisite(qenRequirement* requirement) override;
  void appendPurchaseRequirement(qenRequirement* requirement) override;
  void appendMaintenanceRequirement(qenRequirement* requirement);
  void appendTargetRequirement(qenRequirement* requirement);
  void appendAIUseRequirement(qenRequirement* requirement);
  void appendAITargetRequirement(qenRequirement* requirement);

  void preAddToDatabase() override;
  bool postObjectsInit() override;
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;

 private:
  Error checkRequirements(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                          qenStringKeyDescList* descriptions, igBoolList* met);
  static igSmartPointer<qenRuleParameters> buildTargetParams(qenZoneObject* object);
  void compileResults(const igStringRef& name, qenResultList* list);
  void validateEffects();
  void validateEffectNames(const igStringRefList* names);
  void handleEffects(qenSkillUnit* unit, qenZoneObject* object, const igStringRefList* names, bool add,
                     float intensity);
  void handleTargetEffects(qenSkillUnit* unit, const igStringRefList* names, bool add, float intensity);
  void handleTargetResults(qenSkillUnit* unit, const qenResultList* list, bool npcOnly);
  // Applies the results that the parameters' qualifier names select.
  static void handleResults(qenRuleParameters* parameters, const qenResultList* list);
  // The same for a target, with the target's own qualifiers.
  static void handleResults(qenSkillTarget* target, const qenResultList* list);
};

// One object a use affects.
class qenSkillTarget : public igObject {
  IG_DECLARE_CLASS(qenSkillTarget, igObject)

 public:
  IG_FIELD(igSmartPointer<qenZoneObject>, target);
  IG_FIELD(igSmartPointer<igStringRefList>, qualifiers);
  IG_FIELD(qenEnums::ManeuverResult, maneuverResult);
  IG_FIELD_ARRAY(float, maneuverDamage, qenEnums::AC_DAMAGE_TYPE_COUNT);
  IG_FIELD(float, modifiedManeuverDamage);
  IG_FIELD(bool, applySkillTargetEffects);
  IG_FIELD(bool, applySkillTargetResults);

  qenZoneObject* getTarget() const { return _target.get(); }
  void setTarget(qenZoneObject* object);
  IG_GET(qualifiers, Qualifiers)
  IG_GETSET(maneuverResult, ManeuverResult)
  float getManeuverDamage(qenEnums::AC_DAMAGE_TYPE type) const { return _maneuverDamage[type]; }
  void setManeuverDamage(qenEnums::AC_DAMAGE_TYPE type, float value) { _maneuverDamage[type] = value; }
  IG_GETSET(modifiedManeuverDamage, ModifiedManeuverDamage)
  IG_GETSET(applySkillTargetEffects, ApplySkillTargetEffects)
  IG_GETSET(applySkillTargetResults, ApplySkillTargetResults)
  void userResetFields(bool full) override;
};

class qenSkillTargetList : public igTObjectList<qenSkillTarget> {
  IG_DECLARE_CLASS(qenSkillTargetList, igTObjectList<qenSkillTarget>)
};

class qenSkillUnit : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenSkillUnit, qenInventoryUnit)

 public:
  IG_FIELD(bool, active);
  IG_FIELD(double, resetTimeShared);
  IG_FIELD(float, resetTimePersistent);
  IG_FIELD(float, pulseTime);
  IG_FIELD(igSmartPointer<qenGameEffectList>, selfEffects);
  IG_FIELD(igSmartPointer<qenSkillTargetList>, targetList);
  IG_FIELD(int32_t, lastHitCount);

  qenSkillType* getSkillType() const;
  bool getActive() const { return _active; }
  // Marks the unit for sending when the value changes.
  void setActive(bool active);
  IG_GET(resetTimeShared, ResetTimeShared)
  // Marks the unit for sending when the time moves by more than the combat tolerance.
  void setResetTime(double time);
  IG_GET(resetTimePersistent, ResetTimePersistent)
  IG_GETSET(pulseTime, PulseTime)
  IG_GETSET(lastHitCount, LastHitCount)
  IG_GET(selfEffects, SelfEffects)
  IG_GET(targetList, TargetList)

  // Gathers the targets of a use by the skill's target kind.
  void updateTargets(qenRuleParameters* parameters, bool checkLineOfSight);
  Error canDrag(const qenRuleParameters* parameters) const override;
  void copyFrom(const qenInventoryUnit* other) override;

  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;
};
using w_qenSkillUnitRef = qenRpcById<qenSkillUnit, "qenSkillUnitRef">;

class qenSkillUnitList : public igTObjectList<qenSkillUnit> {
  IG_DECLARE_CLASS(qenSkillUnitList, igTObjectList<qenSkillUnit>)
};

}  // namespace Zez::Qen
