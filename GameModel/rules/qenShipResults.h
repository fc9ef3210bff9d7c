#pragma once
// Results on the sea and on boarding: the zone's wind, a ship's custom appearance, boarding
// waves and withdrawal from boarding. The zone servers carry them out; here they carry data,
// validate with fixed answers and describe themselves.
#include <cstdint>

#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

class qenShipCustomizationNP;

class qenResWindDirection : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResWindDirection, qenResult)

 public:
  IG_FIELD(float, degrees);
  IG_FIELD(float, windSpeed);
  IG_GETSET(degrees, Degrees)
  IG_GETSET(windSpeed, WindSpeed)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResWindDirectionRelative : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResWindDirectionRelative, qenResult)

 public:
  IG_FIELD(float, degrees);
  IG_GETSET(degrees, Degrees)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResShipAppearance : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResShipAppearance, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenShipCustomizationNP>, customization);  // none until set
  qenShipCustomizationNP* getCustomization() const { return _customization.get(); }
  void setCustomization(qenShipCustomizationNP* customization);

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override { return igStringRef("Set a custom ship appearance"); }
};

class qenResRemoveBoardingWaves : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResRemoveBoardingWaves, qenResult)

 public:
  IG_FIELD(int32_t, waveCount);
  IG_GETSET(waveCount, WaveCount)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResRetreatFromBoarding : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResRetreatFromBoarding, qenResult)

 public:
  IG_FIELD(bool, replaceInWorld);
  IG_GETSET(replaceInWorld, ReplaceInWorld)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override { return igStringRef("Remove this player from boarding"); }
};

}  // namespace Zez::Qen
