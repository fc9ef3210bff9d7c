#include "GameModel/skills/modifiers/qenModifier.h"

#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"
#include "GameModel/skills/modifiers/qenModifierParsers.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenModifier, GameModel, IG_CONCRETE)
void qenModifier::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attributeName).def("");
  IG_F(amount).def(0.0f);
  IG_F(stackingCategoryName).def("");
  IG_F(absolute).def(true);
  // Resolved from the names; never packed or stored.
  IG_F(stackingCategory).transient();
  IG_F(attribute).transient();
}

bool qenModifier::init() {
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  bool ok = true;
  _stackingCategory = manager != nullptr ? manager->findStackingCategory(getStackingCategoryName()) : nullptr;
  if (!_stackingCategory) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find stacking category %s", getStackingCategoryName());
    ok = false;
  }
  _attribute = manager != nullptr ? manager->findAttribute(getAttributeName()) : nullptr;
  if (!_attribute) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find attribute %s", getAttributeName());
    ok = false;
  }
  return ok;
}

bool qenModifier::init(qenStackingCategory* category, qenAttributeMapEntry* attribute, float amount, bool absolute) {
  _stackingCategory = category;
  _attribute = attribute;
  _stackingCategoryName = category != nullptr ? category->getCategoryName() : "";
  _attributeName = attribute != nullptr ? attribute->getNameText() : "";
  _amount = amount;
  _absolute = absolute;
  return true;
}

void qenModifier::apply() const {
  if (!_stackingCategory || !_attribute) return;
  NETBASE_LOG(LogSevDetail, Log::Characteristics, "\tApplying %s\\%s.  Value %f %s.", getStackingCategoryName(),
              getAttributeName(), static_cast<double>(_amount), _absolute ? "(absolute)" : "(relative)");
  _attribute->append(_stackingCategory.get(), _amount, _absolute);
}

IG_IMPLEMENT_CLASS(qenModifierList, GameModel, IG_CONCRETE | IG_ELEMENT(qenModifier))
IG_NO_FIELDS(qenModifierList)

bool qenModifierList::init() {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    if (!get(i)->init()) ok = false;
  }
  return ok;
}

void qenModifierList::apply() const {
  for (int32_t i = 0; i < getCount(); ++i) get(i)->apply();
}

void qenModifierList::collect(qenModifierList* target, float scale) const {
  if (target == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenModifier* modifier = get(i);
    if (scale == 1.0f) {
      target->append(modifier);
      continue;
    }
    igSmartPointer<qenModifier> scaled = qenModifier::_instantiateRef();
    scaled->init(modifier->getStackingCategory(), modifier->getAttribute(), modifier->getAmount() * scale,
                 modifier->getAbsolute());
    // An unresolved modifier keeps its names, so that its copy can still be resolved later.
    scaled->_stackingCategoryName = modifier->getStackingCategoryName();
    scaled->_attributeName = modifier->getAttributeName();
    target->append(scaled.get());
  }
}

void qenModifierList::computeModifiers(qenModifierParams* params) const {
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  if (manager == nullptr) return;
  manager->resetAttributes();
  apply();
  manager->applyAttributes(params);
}

bool qenModifierList::parseModifierString(const char* text, qenStackingCategory* category) {
  igSmartPointer<qenModifierListParser> parser = qenModifierListParser::_instantiateRef();
  return parser->parse(text, this, category);
}

}  // namespace Zez::Qen
