#pragma once
// The static data set of every station type: built from the station files ("*.sta" under
// "data\avatar\Stationtypes", each one named list of types), installed into the station types.
#include "BaseKit/frame/qenNugget.h"
#include "GameModel/encounters/stations/qenStationType.h"

namespace Zez::Qen {

class qenStationNugget : public qenNugget {
  IG_DECLARE_CLASS(qenStationNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenStationTypeListMap>, stationTypes);

  // True when every station file gave a list of station types.
  bool buildNuggetFromXML(igRegistry* registry) override;
  // Publishes the map, prepares every type of "All" and reads the station events file; false
  // without a list "All".
  bool initFromNugget(igRegistry* registry) override;
  void cleanup() override;

  qenStationTypeListMap* getStationTypes() const { return _stationTypes.get(); }
};

}  // namespace Zez::Qen
