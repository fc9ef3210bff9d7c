#include "GameModel/skills/qenGameEffect.h"

#include <algorithm>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/world/qenZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGameEffectContainer, GameModel, IG_CONCRETE)
void qenGameEffectContainer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(blockTypes).construct();
}

bool qenGameEffectContainer::isBlocked(uint32_t blockType) const {
  if (!_blockTypes) return false;
  const uint32_t* first = _blockTypes->getData();
  const uint32_t* last = first + _blockTypes->getCount();
  return std::binary_search(first, last, blockType);
}

bool qenGameEffectContainer::isBlocked(const char* name) const {
  if (name == nullptr || *name == '\0') return false;
  return isBlocked(makeStringID(name));
}

void qenGameEffectContainer::addEffect(const char* name) {
  if (name == nullptr || *name == '\0') return;
  igSmartPointer<qenGameEffect> effect = qenGameEffect::_instantiateRef();
  effect->setEffectName(name);
  _effects.push_back(effect);
}

bool qenGameEffectContainer::removeEffectsByName(const char* name) {
  if (name == nullptr) return false;
  const auto named = [name](const igSmartPointer<qenGameEffect>& e) { return std::string(e->getEffectName()) == name; };
  const size_t before = _effects.size();
  std::erase_if(_effects, named);
  return _effects.size() != before;
}

bool qenGameEffectContainer::hasEffect(const char* name) const {
  if (name == nullptr) return false;
  return std::any_of(_effects.begin(), _effects.end(),
                     [name](const igSmartPointer<qenGameEffect>& e) { return std::string(e->getEffectName()) == name; });
}

void qenGameEffectContainer::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->removeField(k_blockTypes);
}

IG_IMPLEMENT_CLASS(qenGameEffectTemplate, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenGameEffectTemplate)

IG_IMPLEMENT_CLASS(qenGameEffect, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenGameEffect)

IG_IMPLEMENT_CLASS(qenBlockingEffect, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenBlockingEffect)

bool qenBlockingEffect::isBlockingEffect(const qenZoneObject& object, const char* blockType) {
  // Asking for the container changes nothing; the accessor is not const only for its owners.
  const qenGameEffectContainer* container = const_cast<qenZoneObject&>(object).getEffectContainer();
  return container != nullptr && container->isBlocked(blockType);
}

bool qenBlockingEffect::isBlockingEffect(const qenZoneObject& object, uint32_t blockTypeId) {
  const qenGameEffectContainer* container = const_cast<qenZoneObject&>(object).getEffectContainer();
  return container != nullptr && container->isBlocked(blockTypeId);
}

}  // namespace Zez::Qen
