#include "GameModel/encounters/qenEncounterEffect.h"

#include "BaseKit/config/qenStringID.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterEffect, GameModel, IG_CONCRETE)
void qenEncounterEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterType).def("");
  IG_F(encounterTypeID).def(0u);
}

igSmartPointer<qenGameEffect> qenEncounterEffect::createEncounterEffect(const char* name) {
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (manager == nullptr) return nullptr;
  if (manager->findTemplate(name) != nullptr) return manager->createEffect(name);
  // Encounter types without a template of their own share the generic one, marked with the type.
  igSmartPointer<qenGameEffect> effect = manager->createEffect("GenericEncounter");
  if (auto* encounterEffect = qenEncounterEffect::dynamicCast(effect.get())) {
    encounterEffect->setEncounterType(name);
    encounterEffect->setEncounterTypeID(makeStringID(name));
  }
  return effect;
}

bool qenEncounterEffect::checkEncounterType(const char* name) const {
  return qplat::_stricmp(name ? name : "", _encounterType.c_str() ? _encounterType.c_str() : "") == 0;
}

void qenEncounterEffect::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenGameEffect::fillFieldList(classData);
  for (igMetaField* field : {static_cast<igMetaField*>(k_encounterType), static_cast<igMetaField*>(k_encounterTypeID)})
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setSendOnUpdate(false);
}

const char* qenEncounterEffect::getEffectName() const {
  return isSet(_encounterType.c_str()) ? _encounterType.c_str() : qenGameEffect::getEffectName();
}

IG_IMPLEMENT_CLASS(qenEncounterEffectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterEffect))
void qenEncounterEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_persistent", k_persistent).def(false);
  f.redeclare("_interactionEffect", k_interactionEffect).def(true);
}

igSmartPointer<qenGameEffect> qenEncounterEffectTemplate::makeEffect() {
  return igSmartPointer<qenEncounterEffect>(qenEncounterEffect::_instantiateRef()).get();
}

}  // namespace Zez::Qen
