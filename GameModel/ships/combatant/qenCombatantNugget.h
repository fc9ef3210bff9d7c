#pragma once
// The start-up data set of ships: it builds the ship type catalogue and the ship colour
// categories and publishes both as the process's ship data.
#include "BaseKit/frame/qenNugget.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"

namespace Zez::Qen {

class qenCombatantNugget : public qenNugget {
  IG_DECLARE_CLASS(qenCombatantNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenShipTypeConstantsList>, shipConstantList);
  IG_FIELD(igSmartPointer<qenShipColorCategoryList>, shipColorList);
  IG_GET(shipConstantList, ShipConstantList)
  IG_GET(shipColorList, ShipColorList)

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry* registry) override;
  void cleanup() override;

  // Needs the hit locations and the cannon types loaded first; false after an engine report otherwise.
  bool initializeShipData();
  // The catalogue and the colour list become the process's.
  void publish();
};

}  // namespace Zez::Qen
