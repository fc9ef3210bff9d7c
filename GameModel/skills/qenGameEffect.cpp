#include "GameModel/skills/qenGameEffect.h"

#include <algorithm>
#include <cstring>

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

void qenGameEffectContainer::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->removeField(k_blockTypes);
}

void qenGameEffectContainer::initialize() { m_effects.clear(); }

void qenGameEffectContainer::addEffect(const igSmartPointer<qenGameEffect>& effect) {
  if (effect) m_effects.push_back(effect);
}

qenGameEffect* qenGameEffectContainer::addEffect(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  igSmartPointer<qenGameEffect> effect = qenGameEffect::_instantiateRef();
  effect->setEffectName(name);
  m_effects.push_back(effect);
  return effect.get();
}

bool qenGameEffectContainer::hasEffect(const char* name) const {
  if (name == nullptr) return false;
  return std::any_of(m_effects.begin(), m_effects.end(),
                     [name](const igSmartPointer<qenGameEffect>& e) { return std::strcmp(e->getName(), name) == 0; });
}

bool qenGameEffectContainer::removeEffect(qenGameEffect* effect) {
  const auto found = std::find_if(m_effects.begin(), m_effects.end(),
                                  [effect](const igSmartPointer<qenGameEffect>& e) { return e.get() == effect; });
  if (found == m_effects.end()) return false;
  m_effects.erase(found);
  return true;
}

bool qenGameEffectContainer::removeEffectsByName(const char* name) {
  if (name == nullptr) return false;
  const size_t before = m_effects.size();
  std::erase_if(m_effects,
                [name](const igSmartPointer<qenGameEffect>& e) { return std::strcmp(e->getName(), name) == 0; });
  return m_effects.size() != before;
}

bool qenGameEffectContainer::removeEffectsByStringID(uint32_t nameId) {
  const size_t before = m_effects.size();
  std::erase_if(m_effects,
                [nameId](const igSmartPointer<qenGameEffect>& e) { return makeStringID(e->getName()) == nameId; });
  return m_effects.size() != before;
}

bool qenGameEffectContainer::removeEffectsByCat(const char*, int, bool* removedAll) {
  if (removedAll != nullptr) *removedAll = true;
  return false;
}

qenGameEffect* qenGameEffectContainer::getEffect(int index) const {
  return index >= 0 && index < getEffectCount() ? m_effects[static_cast<size_t>(index)].get() : nullptr;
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
