#pragma once
// Actions of port and society play: money into a port's treasury, personal influence for the
// participant (sent to its mission-side record), and the unrest, realm-versus-realm points,
// society influence and society feature results, whose effect is the servers': here they check
// their data and change nothing.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

class qenSoftEnum;

// Deposits `_amount` (of any sign, unchecked) into the treasury of the named port, or of the
// context's port when no name is set.
class qenResAddTreasury : public qenResult {
  IG_DECLARE_CLASS(qenResAddTreasury, qenResult)

 public:
  IG_FIELD(int32_t, amount);
  IG_FIELD(igStringRef, landmarkName);
  IG_GETSET(amount, Amount)
  IG_GETSET(landmarkName, LandmarkName)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  // An unknown or hidden port is skipped with a warning; a port without a treasury is an error.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Sends the refund-influence call to the character's mission-side record.
class qenResAddPersonalInfluence : public qenResult {
  IG_DECLARE_CLASS(qenResAddPersonalInfluence, qenResult)

 public:
  IG_FIELD(int32_t, influence);
  IG_GETSET(influence, Influence)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResAddSocietyInfluence : public qenTServerResult<qenResult, ErrorCode::Generic, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResAddSocietyInfluence, qenResult)

 public:
  IG_FIELD(float, influence);
  IG_GETSET(influence, Influence)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResApplyUnrest : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResApplyUnrest, qenResult)

 public:
  IG_FIELD(float, unrestAmount);
  IG_FIELD(igStringRef, landmark);
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(unrestAmount, UnrestAmount)
  IG_GETSET(landmark, Landmark)
  IG_GETSET(nation, Nation)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

class qenResRvRPoints : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResRvRPoints, qenResult)

 public:
  IG_FIELD(float, points);
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(points, Points)
  IG_GETSET(nation, Nation)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

// Adding or removing a feature of the character's society: validated against "SocietyFeatures"
// and the character's membership; the change itself is the servers'.
class qenResSocietyFeatureBase : public qenResult {
  IG_DECLARE_CLASS(qenResSocietyFeatureBase, qenResult)

 public:
  IG_FIELD(igStringRef, societyFeature);
  IG_FIELD(igSmartPointer<qenSoftEnum>, featuresEnum);  // never packed
  IG_GET(societyFeature, SocietyFeature)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  bool postObjectsInit() override;
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::ResultInvalid; }
};

class qenResAddSocietyFeature : public qenResSocietyFeatureBase {
  IG_DECLARE_CLASS(qenResAddSocietyFeature, qenResSocietyFeatureBase)

 public:
  igStringRef getDescription() override;
};

class qenResRemoveSocietyFeature : public qenResSocietyFeatureBase {
  IG_DECLARE_CLASS(qenResRemoveSocietyFeature, qenResSocietyFeatureBase)

 public:
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
