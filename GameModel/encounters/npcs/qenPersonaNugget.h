#pragma once
// The static data set of every persona: built from the persona files of "data\personas" (or,
// with deferred loading, from the two cached look-up tables alone) and handed to the persona
// manager.
#include "BaseKit/frame/qenNugget.h"
#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"
#include "GameModel/encounters/npcs/qenRolePersonaMappingTable.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenPersonaNugget : public qenNugget {
  IG_DECLARE_CLASS(qenPersonaNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenNamedStaticList>, personaList);
  IG_FIELD(igSmartPointer<qenMissionPersonaMappingList>, missionPersonaMappings);
  IG_FIELD(igSmartPointer<qenRolePersonaMappingTable>, rolePersonaMappings);

  qenNamedStaticList* getPersonaList() const { return _personaList.get(); }
  qenMissionPersonaMappingList* getMissionPersonaMappings() const { return _missionPersonaMappings.get(); }
  qenRolePersonaMappingTable* getRolePersonaMappings() const { return _rolePersonaMappings.get(); }

  // Needs the faction manager. With "useDeferredLoading" reads only the cached tables, falling
  // back to every persona file when either cannot be read.
  bool buildNuggetFromXML(igRegistry* registry) override;
  // After a read from the nugget cache: the manager, and every persona in the database.
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry* registry) override;
  void cleanup() override;

  // Reads and initialises every persona file, maps each valid one and saves both tables; false
  // when a file was dropped or a table could not be saved.
  bool loadPersonas();
  // Makes a new persona manager that shares the nugget's list and tables.
  void copyToPersonaManager();
};

// For processes that take their personas from the nugget cache alone: building reads nothing.
class qenZonePersonaNugget : public qenPersonaNugget {
  IG_DECLARE_CLASS(qenZonePersonaNugget, qenPersonaNugget)

 public:
  bool buildNuggetFromXML(igRegistry*) override { return true; }
};

}  // namespace Zez::Qen
