#include "ModelBase/accounts/qenLoginState.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLoginState, ModelBase, IG_CONCRETE)
void qenLoginState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(clientID).def(0);
  IG_F(characterID).def(int64_t{0});
  IG_F(characterName).def("");
  IG_F(IPValue).def(0u);
  IG_F(connectionIPValue).def(0u);
  IG_F(connectionPort).def(uint16_t{0});
  IG_F(connectionUdpPort).def(uint16_t{0});
  IG_F(connServerPuid).def(int64_t{0});
  IG_F(marqueeSessionID).def("");
  IG_F(marqueePublicKey).def("");
}

}  // namespace Zez::Qen
