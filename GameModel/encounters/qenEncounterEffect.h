#pragma once
// The timed effect that marks a participant of an encounter with an encounter type, and its
// template. Encounter sides put these on the members of the other sides by name.
#include <cstdint>

#include "GameModel/skills/effects/qenGameEffect.h"

namespace Zez::Qen {

class qenEncounterEffect : public qenGameEffect {
  IG_DECLARE_CLASS(qenEncounterEffect, qenGameEffect)

 public:
  IG_FIELD(igStringRef, encounterType);
  IG_FIELD(uint32_t, encounterTypeID);  // the string id of _encounterType

  IG_GETSET(encounterType, EncounterType)
  IG_GETSET(encounterTypeID, EncounterTypeID)

  // The named template's effect; without one a "GenericEncounter" effect marked with the name.
  // Empty when neither template exists.
  static igSmartPointer<qenGameEffect> createEncounterEffect(const char* name);

  // Whether `name` is the encounter type, ignoring letter case.
  bool checkEncounterType(const char* name) const;

  // The type travels when the effect is made, never with updates.
  void fillFieldList(qenSharedMeta* classData) override;
  // The encounter type when set, else the template's name.
  const char* getEffectName() const override;
  bool isPersistent() const override { return false; }
  bool isType(uint32_t typeId) const override { return typeId == _encounterTypeID; }
};

// Encounter effects are never stored and count as interaction effects.
class qenEncounterEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenEncounterEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD_REDECLARE(bool, persistent);
  IG_FIELD_REDECLARE(bool, interactionEffect);

 private:
  igSmartPointer<qenGameEffect> makeEffect() override;
};

}  // namespace Zez::Qen
