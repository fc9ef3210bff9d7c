#include "GameModel/ships/config/qenShipCustomization.h"

#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace shipCustomization {

template <typename From, typename To>
void copySettings(const From& from, To& to) {
  for (int i = 0; i < SHIP_COLOR_MAX; ++i) to._shipColors[i] = from._shipColors[i];
  for (int i = 0; i < SAIL_COLOR_MAX; ++i) to._sailColors[i] = from._sailColors[i];
  to._flagPattern = from._flagPattern;
  to._sailPattern = from._sailPattern;
  to._sailPatternMapping = from._sailPatternMapping;
  to._sailPatternLayout = from._sailPatternLayout;
  to._sailPatternScale = from._sailPatternScale;
}

template <typename T>
void unsetColors(T& record) {
  for (uint32_t& colour : record._shipColors) colour = kUnsetShipColor;
  for (uint32_t& colour : record._sailColors) colour = kUnsetShipColor;
}
}  // namespace shipCustomization

qenShipColorCategoryList* getShipColorList() { return g_pShipColorList.get(); }
void setShipColorList(qenShipColorCategoryList* list) { g_pShipColorList = list; }

#define QEN_SHIP_CUSTOMIZATION_REGISTER_           \
  igFieldBuilder<Self> f;                          \
  IG_F(shipColors);                                \
  IG_F(flagPattern).def("");                       \
  IG_F(sailColors);                                \
  IG_F(sailPattern).def("");                       \
  IG_F(sailPatternMapping).def(SCALE_ON_TRISAILS); \
  IG_F(sailPatternLayout).def(SAIL_CENTERED);      \
  IG_F(sailPatternScale).def(1.0F);

IG_IMPLEMENT_CLASS(qenShipCustomization, GameModel, IG_CONCRETE)
void qenShipCustomization::arkRegisterInitialize() { QEN_SHIP_CUSTOMIZATION_REGISTER_ }

void qenShipCustomization::userInstantiate(bool full) {
  qenSharedObject::userInstantiate(full);
  shipCustomization::unsetColors(*this);
}

igSmartPointer<qenShipCustomizationNP> qenShipCustomization::getSettingsCopy() const {
  igSmartPointer<qenShipCustomizationNP> copy = qenShipCustomizationNP::_instantiateRef();
  copy->copyFrom(this);
  return copy;
}

void qenShipCustomization::setSettings(const qenShipCustomizationNP* settings) {
  if (settings == nullptr) return;
  shipCustomization::copySettings(*settings, *this);
  markDirty();
}

void qenShipCustomization::copyFrom(const qenShipCustomizationNP* settings) {
  if (settings != nullptr) shipCustomization::copySettings(*settings, *this);
}

void qenShipCustomization::copyFrom(const qenShipCustomization* other) {
  if (other == nullptr || other == this) return;
  setSettings(other->getSettingsCopy().get());
}

void qenShipCustomization::setToDefaults() {
  igSmartPointer<qenShipCustomizationNP> settings = getSettingsCopy();
  settings->setToDefaults();
  setSettings(settings.get());
}

IG_IMPLEMENT_CLASS(qenShipCustomizationNP, GameModel, IG_CONCRETE)
void qenShipCustomizationNP::arkRegisterInitialize() { QEN_SHIP_CUSTOMIZATION_REGISTER_ }

void qenShipCustomizationNP::userInstantiate(bool full) {
  qenCustomPackObject::userInstantiate(full);
  shipCustomization::unsetColors(*this);
}

void qenShipCustomizationNP::copyFrom(const qenShipCustomization* customization) {
  if (customization != nullptr) shipCustomization::copySettings(*customization, *this);
}

void qenShipCustomizationNP::setToDefaults() {
  for (uint32_t& colour : _sailColors) colour = kUnsetShipColor;
  _sailPattern = "";
  _sailPatternScale = 1.0F;
  _sailPatternMapping = SCALE_ON_TRISAILS;
  _sailPatternLayout = SAIL_CENTERED;
  if (const qenShipColorCategoryList* categories = getShipColorList()) {
    for (int i = 0; i < categories->getCount() && i < SHIP_COLOR_MAX; ++i)
      if (const qenShipColorCategory* category = categories->get(i))
        _shipColors[i] = category->getDefaultColor().packColor(kShipColorFormat, 1.0F);
  }
  _flagPattern = "";
}

}  // namespace Zez::Qen
