#pragma once
// The mission servers' operational state (the switched-off missions) and the snapshot records of
// their players and connection contexts that a game master's client receives as a report.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/missions/qenMissionContainer.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// The single operations state: added without an id it takes local id 1.
class qenMissionOpsState : public qenSharedObject {
  IG_DECLARE_CLASS(qenMissionOpsState, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenDisabledMissionList>, disabledMissions);

  qenDisabledMissionList* getDisabledMissions() const { return _disabledMissions.get(); }
  int getSuggestedLocalId() const override { return 1; }
};

class qenMissionPlayerInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenMissionPlayerInfo, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(int32_t, charId);
  IG_FIELD(int32_t, playerId);
  IG_FIELD(igStringRef, accountName);
  IG_FIELD(bool, imposter);
  IG_FIELD(int32_t, parentId);
  IG_FIELD(igStringRef, zoneName);
  IG_FIELD(int32_t, zoneId);
  IG_FIELD(uint32_t, ipValue);
  IG_FIELD(int32_t, groupId);
  IG_FIELD(int32_t, relog);  // 0 not relogging, 1 relogging, anything else unknown

  IG_GETSET(name, Name)
  IG_GETSET(charId, CharId)
  IG_GETSET(playerId, PlayerId)
  IG_GETSET(accountName, AccountName)
  IG_GETSET(imposter, Imposter)
  IG_GETSET(parentId, ParentId)
  IG_GETSET(zoneName, ZoneName)
  IG_GETSET(zoneId, ZoneId)
  IG_GETSET(ipValue, IpValue)
  IG_GETSET(groupId, GroupId)
  IG_GETSET(relog, Relog)
};

class qenMPlayerContextInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenMPlayerContextInfo, qenCustomPackObject)

 public:
  IG_FIELD(uint32_t, contextId);
  IG_FIELD(int16_t, connServerId);
  IG_FIELD(int32_t, playerId);
  IG_FIELD(igStringRef, accountName);
  IG_FIELD(int32_t, connState);
  IG_FIELD(int32_t, socket);
  IG_FIELD(uint32_t, remoteIPAddr);
  IG_FIELD(int32_t, remotePort);
  IG_FIELD(int32_t, localPort);

  IG_GETSET(contextId, ContextId)
  IG_GETSET(connServerId, ConnServerId)
  IG_GETSET(playerId, PlayerId)
  IG_GETSET(accountName, AccountName)
  IG_GETSET(connState, ConnState)
  IG_GETSET(socket, Socket)
  IG_GETSET(remoteIPAddr, RemoteIPAddr)
  IG_GETSET(remotePort, RemotePort)
  IG_GETSET(localPort, LocalPort)
};

// get(i) needs 0 <= i < getCount().
class qenMissionPlayerInfoList : public qenTCustomPackObjectList<qenMissionPlayerInfo> {
  IG_DECLARE_CLASS(qenMissionPlayerInfoList, qenTCustomPackObjectList<qenMissionPlayerInfo>)
};

class qenMPlayerContextInfoList : public qenTCustomPackObjectList<qenMPlayerContextInfo> {
  IG_DECLARE_CLASS(qenMPlayerContextInfoList, qenTCustomPackObjectList<qenMPlayerContextInfo>)
};

using w_qenMissionPlayerInfoListRef = qenRpcByContents<qenMissionPlayerInfoList, "qenMissionPlayerInfoListRef">;
using w_qenMPlayerContextInfoListRef = qenRpcByContents<qenMPlayerContextInfoList, "qenMPlayerContextInfoListRef">;

}  // namespace Zez::Qen
