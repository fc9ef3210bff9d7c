#include "GameModel/skills/effects/qenModifierEffectTemplate.h"

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/skills/modifiers/qenModifierParsers.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenModifierEffectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenModifierList))
void qenModifierEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stackingCategoryName).def("");
  IG_F(modifierString).def("");
  // Parsed from the text at load.
  IG_F(modifiers).construct().transient();
}

bool qenModifierEffectTemplate::init(igRegistry* registry, int section) {
  if (!qenGameEffectTemplate::init(registry, section)) return false;
  const char* categoryName = _stackingCategoryName.c_str() ? _stackingCategoryName.c_str() : "";
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  qenStackingCategory* category = manager != nullptr ? manager->findStackingCategory(categoryName) : nullptr;
  if (category == nullptr) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "Unable to find stacking category %s for modifier effect template %s", categoryName, getEffectType());
    return false;
  }
  return _modifiers->parseModifierString(getModifierString(), category);
}

bool qenModifierEffectTemplate::hasModifiers() const { return _modifiers && _modifiers->getCount() > 0; }

bool qenModifierEffectTemplate::onStart(qenSharedObject* owner, qenGameEffect* effect) {
  if (owner != nullptr && hasModifiers()) owner->eventAllListeners(EventKind::ModificationChange);
  return qenGameEffectTemplate::onStart(owner, effect);
}

void qenModifierEffectTemplate::onFinish(qenSharedObject* owner) {
  qenGameEffectTemplate::onFinish(owner);
  if (owner != nullptr && hasModifiers()) owner->eventAllListeners(EventKind::ModificationChange);
}

void qenModifierEffectTemplate::collectModifiers(qenModifierList* list, float intensity) {
  _modifiers->collect(list, intensity);
}

bool qenModifierEffectTemplate::appendUIDescription(qenStringKeyDescList* list) {
  const char* displayKey = _displayKey.c_str();
  if (displayKey != nullptr && *displayKey != '\0') {
    if (list != nullptr) list->append(qenStringKeyDesc::create(displayKey, true, false).get());
    return true;
  }
  if (*getModifierString() == '\0') return false;
  igSmartPointer<qenDisplayModifierParser> parser = qenDisplayModifierParser::_instantiateRef();
  parser->parse(getModifierString(), list);
  return true;
}

}  // namespace Zez::Qen
