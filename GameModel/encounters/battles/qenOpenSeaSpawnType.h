#pragma once
// Open-sea spawn types: named static data for one kind of non-player presence on the open sea
// (the qualifiers that select where it applies, a persona table per nation column, the level
// range and a spawn-distance factor), loaded at start-up by their nugget and found by name.
#include <cstdint>

#include "ModelBase/statics/qenNamedStatic.h"
#include "ModelBase/statics/qenNamedStaticNugget.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenOpenSeaSpawnType : public qenNamedStatic {
  IG_DECLARE_CLASS(qenOpenSeaSpawnType, qenNamedStatic)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, qualifiers);
  IG_FIELD(igStringRef, personaTableBr);
  IG_FIELD(igStringRef, personaTableFr);
  IG_FIELD(igStringRef, personaTableSp);
  IG_FIELD(igStringRef, personaTablePi);
  IG_FIELD(igStringRef, personaTablePE);
  IG_FIELD(igStringRef, personaTableDu);
  IG_FIELD(int32_t, minSpawnLevel);
  IG_FIELD(int32_t, maxSpawnLevel);
  IG_FIELD(float, spawnDistanceScalar);                           // negative: not set
  IG_FIELD(igSmartPointer<igUnsignedIntList>, qualifierNameIDs);  // derived on entering the database

  igStringRefList* getQualifiers() const { return _qualifiers.get(); }
  igUnsignedIntList* getQualifierNameIDs() const { return _qualifierNameIDs.get(); }
  IG_GET(personaTableBr, PersonaTableBr)
  IG_GET(personaTableFr, PersonaTableFr)
  IG_GET(personaTableSp, PersonaTableSp)
  IG_GET(personaTablePi, PersonaTablePi)
  IG_GET(personaTablePE, PersonaTablePE)
  IG_GET(personaTableDu, PersonaTableDu)
  IG_GET(minSpawnLevel, MinSpawnLevel)
  IG_GET(maxSpawnLevel, MaxSpawnLevel)
  IG_GETSET(spawnDistanceScalar, SpawnDistanceScalar)

  // The loaded spawn type of that name, or null; the object manager keeps it alive.
  static qenOpenSeaSpawnType* find(const char* name);

  void preAddToDatabase() override;
  void fillFieldList(qenSharedMeta* classData) override;
};

// Loads the spawn types from their data files.
class qenOpenSeaSpawnTypeNugget : public qenNamedStaticNugget {
  IG_DECLARE_CLASS(qenOpenSeaSpawnTypeNugget, qenNamedStaticNugget)
};

}  // namespace Zez::Qen
