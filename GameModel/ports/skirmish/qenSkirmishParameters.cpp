#include "GameModel/ports/skirmish/qenSkirmishParameters.h"

#include "BaseKit/data/qenPackedObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkirmishParameters, GameModel, IG_CONCRETE)
void qenSkirmishParameters::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(battleType).def(SHIP_DEATHMATCH);
  IG_F(encounter).def("");
  IG_F(mapThumbnail).def("");
  IG_F(lobbyName).def("");
  IG_F(ownerName).def("");
  IG_F(enableTimeLimit).def(false);
  IG_F(enableRespawn).def(false);
  IG_F(enableSharedRespawns).def(false);
  IG_F(battleTimeLimit).def(0u);
  IG_F(respawnCount).def(0u);
  IG_F(respawnTimer).def(0u);
  IG_F(cloneId).def(-1);
}

void qenSkirmishParameters::pack(CPackedData* data) {
  if (data == nullptr) return;
  if (_cloneId == -1) {
    if (qenSharedMeta* classData = getClassSharedMeta(getClassTypeSafe())) _cloneId = classData->reserveNextId();
  }
  packOdlObject(this, data, nullptr);
}

void qenSkirmishParameters::unpack(CPackedData* data) {
  if (data != nullptr) parseOdlObject(this, data, nullptr);
}

}  // namespace Zez::Qen
