#pragma once
// A small self-packing summary of the port an encounter instance concerns: owner, attacker,
// state, governor, two economic multipliers and the tax rate each player nation pays there.
// Nations without a rate of their own pay the economy configuration's base rate.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/ports/qenLandmark.h"

namespace Zez::Qen {

class qenLandmarkInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenLandmarkInfo, qenCustomPackObject)

 public:
  static constexpr int kTaxRateCount = qenEnums::PLAYER_NATION_MAX;

  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(qenEnums::Nation, landmarkOwner);
  IG_FIELD(qenEnums::Nation, landmarkAttacker);
  IG_FIELD(LandmarkState, landmarkState);
  IG_FIELD(bool, isTown);
  IG_FIELD(int32_t, governorLocalID);
  IG_FIELD(float, laborMult);
  IG_FIELD(float, recipeGoldMult);
  IG_FIELD(igSmartPointer<igFloatList>, taxRates);  // by player nation; four once one is set

  IG_GETSET(landmarkName, LandmarkName)
  IG_GETSET(landmarkOwner, LandmarkOwner)
  IG_GETSET(landmarkAttacker, LandmarkAttacker)
  IG_GETSET(landmarkState, LandmarkState)
  IG_GETSET(isTown, IsTown)
  IG_GETSET(governorLocalID, GovernorLocalID)
  IG_GETSET(laborMult, LaborMult)
  IG_GETSET(recipeGoldMult, RecipeGoldMult)
  IG_GETSET(taxRates, TaxRates)

  // The nation's own rate, else its base rate at a port of this owner (0 for a nation that
  // is not a player nation).
  float getTaxRate(qenEnums::Nation nation) const;
  // Player nations only; the first rate set fixes the other three at their base rates.
  void setTaxRate(qenEnums::Nation nation, float rate);

  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;

 private:
  float baseTaxRate(qenEnums::Nation nation) const;
};

}  // namespace Zez::Qen
