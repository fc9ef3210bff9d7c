#include "GameModel/frame/qenValidateConnectionInfo.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenValidateConnectionInfo, GameModel, IG_CONCRETE)
void qenValidateConnectionInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(connState).def(-1);
  IG_F(socket).def(0);
  IG_F(remoteIPAddr).def("");
  IG_F(remotePort).def(0);
  IG_F(localPort).def(0);
  IG_F(creationDate).def(int64_t{0});
  IG_F(clientStatus).def(0);
  IG_F(remove).def(false);
  IG_F(zombie).def(false);
  IG_F(clientID).def(-1);
  IG_F(contextPtr).def(0u);
  IG_F(playerID).def(-1);
  IG_F(characterID).def(-1);
  IG_F(puid).def(int64_t{0});
  IG_F(knownByLoginServer).def(false);
}

IG_IMPLEMENT_CLASS(qenValidateConnectionInfoList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenValidateConnectionInfoList)

const char* qenValidateConnectionInfo::getClientStatusName(int status) {
  static const char* const s_clientStatusNames[] = {"ClientUnknown",
                                                    "ClientAccepted",
                                                    "ClientStarting",
                                                    "ClientLogin",
                                                    "ClientCharacterSelection",
                                                    "ClientCharacterSelected",
                                                    "ClientWaitingZone",
                                                    "ClientMissionDefunct",
                                                    "ClientWaitingMission",
                                                    "ClientZoning",
                                                    "ClientReady"};
  constexpr int count = static_cast<int>(sizeof(s_clientStatusNames) / sizeof(s_clientStatusNames[0]));
  return status >= 0 && status < count ? s_clientStatusNames[status] : "**UNKNOWN**";
}

}  // namespace Zez::Qen
