#pragma once
// What the login-side servers hand one another about a client while it logs in.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"

namespace Zez::Qen {

class qenLoginState : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenLoginState, qenCustomPackObject)

 public:
  IG_FIELD(int32_t, clientID);
  IG_FIELD(int64_t, characterID);
  IG_FIELD(igStringRef, characterName);
  IG_FIELD(uint32_t, IPValue);
  IG_FIELD(uint32_t, connectionIPValue);
  IG_FIELD(uint16_t, connectionPort);
  IG_FIELD(uint16_t, connectionUdpPort);
  IG_FIELD(int64_t, connServerPuid);
  IG_FIELD(igStringRef, marqueeSessionID);
  IG_FIELD(igStringRef, marqueePublicKey);

  IG_GETSET(clientID, ClientID)
  IG_GETSET(characterID, CharacterID)
  IG_GETSET(characterName, CharacterName)
  IG_GETSET(IPValue, IPValue)
  IG_GETSET(connectionIPValue, ConnectionIPValue)
  IG_GETSET(connectionPort, ConnectionPort)
  IG_GETSET(connectionUdpPort, ConnectionUdpPort)
  IG_GETSET(connServerPuid, ConnServerPuid)
  IG_GETSET(marqueeSessionID, MarqueeSessionID)
  IG_GETSET(marqueePublicKey, MarqueePublicKey)
};

}  // namespace Zez::Qen
