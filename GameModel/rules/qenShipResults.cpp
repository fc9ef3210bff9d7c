#include "GameModel/rules/qenShipResults.h"

#include "BaseKit/text/qenString.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace shipResults {

igStringRef ref(const qenString& formatted) { return igStringRef(static_cast<const char*>(formatted)); }

}  // namespace shipResults

IG_IMPLEMENT_CLASS(qenResWindDirection, GameModel, IG_CONCRETE)
void qenResWindDirection::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(degrees).def(0.0f);
  IG_F(windSpeed).def(30.0f);
}

igStringRef qenResWindDirection::getDescription() {
  return shipResults::ref(
      qenString::format("Change the wind direction to %.2f degrees", static_cast<double>(_degrees)));
}

IG_IMPLEMENT_CLASS(qenResWindDirectionRelative, GameModel, IG_CONCRETE)
void qenResWindDirectionRelative::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(degrees).def(0.0f);
}

igStringRef qenResWindDirectionRelative::getDescription() {
  return shipResults::ref(
      qenString::format("Change the wind direction by %.2f degrees", static_cast<double>(_degrees)));
}

IG_IMPLEMENT_CLASS(qenResShipAppearance, GameModel, IG_CONCRETE, IG_DEPENDS(qenShipCustomizationNP))
void qenResShipAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(customization);
}

void qenResShipAppearance::setCustomization(qenShipCustomizationNP* customization) {
  // The new record is held before the old one goes, so setting the same record again is safe.
  _customization = customization;
}

IG_IMPLEMENT_CLASS(qenResRemoveBoardingWaves, GameModel, IG_CONCRETE)
void qenResRemoveBoardingWaves::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(waveCount).def(1);
}

igStringRef qenResRemoveBoardingWaves::getDescription() {
  return shipResults::ref(qenString::format("Remove %d boarding waves", _waveCount));
}

IG_IMPLEMENT_CLASS(qenResRetreatFromBoarding, GameModel, IG_CONCRETE)
void qenResRetreatFromBoarding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(replaceInWorld).def(true);
}

}  // namespace Zez::Qen
