#pragma once
// Effects that change their owner's characteristics while they last: the template parses its
// modifier text once, and every active effect of it contributes those modifiers scaled by its
// intensity.
#include "GameModel/skills/effects/qenGameEffect.h"

namespace Zez::Qen {

class qenModifierList;
class qenStringKeyDescList;

class qenModifierEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenModifierEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD(igStringRef, stackingCategoryName);
  IG_FIELD(igStringRef, modifierString);
  IG_FIELD(igSmartPointer<qenModifierList>, modifiers);

  const char* getModifierString() const { return _modifierString.c_str() ? _modifierString.c_str() : ""; }
  qenModifierList* getModifiers() const { return _modifiers.get(); }

  // False (logged) for an unknown stacking category or a modifier text that does not parse.
  bool init(igRegistry* registry, int section) override;
  bool onStart(qenSharedObject* owner, qenGameEffect* effect) override;
  void onFinish(qenSharedObject* owner) override;
  void collectModifiers(qenModifierList* list, float intensity) override;
  // The display key's line when the template has one, else one line per modifier; false when
  // there is neither.
  bool appendUIDescription(qenStringKeyDescList* list) override;

 private:
  bool hasModifiers() const;
};

}  // namespace Zez::Qen
