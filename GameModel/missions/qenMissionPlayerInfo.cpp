#include "GameModel/missions/qenMissionPlayerInfo.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionOpsState, GameModel, IG_CONCRETE, IG_DEPENDS(qenDisabledMissionList))
void qenMissionOpsState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(disabledMissions).construct();
}

IG_IMPLEMENT_CLASS(qenMissionPlayerInfo, GameModel, IG_CONCRETE)
void qenMissionPlayerInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(charId).def(-1);
  IG_F(playerId).def(-1);
  IG_F(accountName).def("");
  IG_F(imposter).def(false);
  IG_F(parentId).def(-1);
  IG_F(zoneName).def(nullptr);
  IG_F(zoneId).def(-1);
  IG_F(ipValue).def(0u);
  IG_F(groupId).def(-1);
  IG_F(relog).def(-1);
}

IG_IMPLEMENT_CLASS(qenMPlayerContextInfo, GameModel, IG_CONCRETE)
void qenMPlayerContextInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(contextId).def(0u);
  IG_F(connServerId).def(int16_t{0});
  IG_F(playerId).def(-1);
  IG_F(accountName).def("");
  IG_F(connState).def(-1);
  IG_F(socket).def(0);
  IG_F(remoteIPAddr).def(0u);
  IG_F(remotePort).def(0);
  IG_F(localPort).def(0);
}

IG_IMPLEMENT_CLASS(qenMissionPlayerInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenMissionPlayerInfo))
IG_NO_FIELDS(qenMissionPlayerInfoList)

IG_IMPLEMENT_CLASS(qenMPlayerContextInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenMPlayerContextInfo))
IG_NO_FIELDS(qenMPlayerContextInfoList)

}  // namespace Zez::Qen
