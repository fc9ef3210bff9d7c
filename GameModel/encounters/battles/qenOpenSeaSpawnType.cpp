#include "GameModel/encounters/battles/qenOpenSeaSpawnType.h"

#include "BaseKit/config/qenStringID.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenOpenSeaSpawnType, GameModel, IG_CONCRETE)
void qenOpenSeaSpawnType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(qualifiers).construct();
  IG_F(personaTableBr).def("");
  IG_F(personaTableFr).def("");
  IG_F(personaTableSp).def("");
  IG_F(personaTablePi).def("");
  IG_F(personaTablePE).def("");
  IG_F(personaTableDu).def("");
  IG_F(minSpawnLevel).def(0);
  IG_F(maxSpawnLevel).def(0);
  IG_F(spawnDistanceScalar).def(-1.0f);
  IG_F(qualifierNameIDs).construct().transient();
}

qenOpenSeaSpawnType* qenOpenSeaSpawnType::find(const char* name) {
  // The manager holds the object: the pointer outlives the look-up's reference.
  return dynamicCast(qenNamedStatic::findByName(getClassTypeSafe(), name).get());
}

void qenOpenSeaSpawnType::preAddToDatabase() {
  // Appended, not replaced: ids already derived stay in front.
  for (int i = 0; i < _qualifiers->getCount(); ++i) _qualifierNameIDs->append(makeStringID(_qualifiers->get(i)));
  qenNamedStatic::preAddToDatabase();
}

void qenOpenSeaSpawnType::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  classData->setFieldAsChild(k_qualifierNameIDs, false);
}

IG_IMPLEMENT_CLASS(qenOpenSeaSpawnTypeNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenOpenSeaSpawnType))
IG_NO_FIELDS(qenOpenSeaSpawnTypeNugget)

}  // namespace Zez::Qen
