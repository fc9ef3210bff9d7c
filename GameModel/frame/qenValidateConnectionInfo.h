#pragma once
// One network connection as a server sees it, listed for an administrator.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

class qenValidateConnectionInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenValidateConnectionInfo, qenCustomPackObject)

 public:
  IG_FIELD(int32_t, connState);
  IG_FIELD(int32_t, socket);
  IG_FIELD(igStringRef, remoteIPAddr);
  IG_FIELD(int32_t, remotePort);
  IG_FIELD(int32_t, localPort);
  IG_FIELD(int64_t, creationDate);
  IG_FIELD(int32_t, clientStatus);
  IG_FIELD(bool, remove);
  IG_FIELD(bool, zombie);
  IG_FIELD(int32_t, clientID);
  IG_FIELD(uint32_t, contextPtr);
  IG_FIELD(int32_t, playerID);
  IG_FIELD(int32_t, characterID);
  IG_FIELD(int64_t, puid);
  IG_FIELD(bool, knownByLoginServer);

  IG_GETSET(connState, ConnState)
  IG_GETSET(socket, Socket)
  IG_GETSET(remoteIPAddr, RemoteIPAddr)
  IG_GETSET(remotePort, RemotePort)
  IG_GETSET(localPort, LocalPort)
  IG_GETSET(creationDate, CreationDate)
  IG_GETSET(clientStatus, ClientStatus)
  IG_GETSET(remove, Remove)
  IG_GETSET(zombie, Zombie)
  IG_GETSET(clientID, ClientID)
  IG_GETSET(contextPtr, ContextPtr)
  IG_GETSET(playerID, PlayerID)
  IG_GETSET(characterID, CharacterID)
  IG_GETSET(puid, Puid)
  IG_GETSET(knownByLoginServer, KnownByLoginServer)

  // The administration name of a client status: "ClientUnknown" … "ClientReady", else
  // "**UNKNOWN**".
  static const char* getClientStatusName(int status);
};

class qenValidateConnectionInfoList : public qenTCustomPackObjectList<qenValidateConnectionInfo> {
  IG_DECLARE_CLASS(qenValidateConnectionInfoList, qenTCustomPackObjectList<qenValidateConnectionInfo>)
};
using w_qenValidateConnectionInfoListRef =
    qenRpcByContents<qenValidateConnectionInfoList, "qenValidateConnectionInfoListRef">;

}  // namespace Zez::Qen
