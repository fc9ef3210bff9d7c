#include "ModelBase/calls/qenContextObj.h"

#include <strings.h>

#include "BaseKit/text/qenString.h"
#include "ModelBase/shared/qenSOProxyResolver.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/rpc/Rpc.h"
#include "NetBase/transport/Connection.h"
#include "NetBase/transport/Msg.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenContextObj, ModelBase, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenContextObj::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(connection);
  IG_F(parent);
  IG_F(ipValue);
}

IG_IMPLEMENT_CLASS(qenContextObjList, ModelBase, IG_CONCRETE | IG_NOT_PERSISTABLE | IG_ELEMENT(qenContextObj))
IG_NO_FIELDS(qenContextObjList)

void qenContextObj::userRelease() {
  delete _connection;
  _connection = nullptr;
  qenObjectListener::userRelease();
}

bool qenContextObj::assignParent(qenContextObj* parent) {
  if (parent == nullptr || parent->canHaveChildContexts()) {
    _parent = parent;
    return true;
  }
  NETBASE_LOG(LogSevAssert, Log::Network, "assignParent() - Contexts of type %s don't support children",
              qenContextObj::getClassMetaSafe()->getName());
  return false;
}

CConnection* qenContextObj::getConnectionForProcessing() {
  if (_connection == nullptr) return nullptr;
  const CConnection::State state = _connection->GetState();
  return state == CConnection::Idle || state == CConnection::Error ? nullptr : _connection;
}

int qenContextObj::preprocess(bool* readPending) { return _connection ? _connection->Preprocess(readPending) : 0; }

void qenContextObj::sendPacket(CPackedData* data, bool reliable) {
  sendPacket(nullptr, data, reliable, qenEnums::Client);
}

void qenContextObj::declareBadClient(Error error) {
  const qenString reason("Error_", Error_ValueToName(error));
  declareBadClient(reason.get());
}

qenString qenContextObj::getContextInfoString() const {
  if (_connection == nullptr) return qenString("No Connection");
  const char* handler = _connection->GetHandlerName();
  return qenString::format("%s to %s:%d", handler ? handler : "UNKNOWN", _connection->GetIpAsString().c_str(),
                           static_cast<int>(_connection->GetRemotePort()));
}

void qenContextObj::buildPrequelPacket(CPackedData& data, int value, bool reliable, qenEnums::ProcessType processType) {
  data.PutUint8(static_cast<uint8_t>(reliable ? MsgKind::RpcPrequelReliable : MsgKind::RpcPrequelUnreliable));
  data.PutInt32(value);
  data.PutInt16(static_cast<int16_t>(processType));
}

// --- listener operations -------------------------------------------------------------------------

void qenContextObj::send(qenSharedObject*) {}
void qenContextObj::preDestroy(qenSharedObject*) {}

void qenContextObj::update(qenSharedObject* object) {
  if (object == nullptr) return;
  igSmartPointer<qenSharedObject> sendObject = object;
  qenSharedMeta* meta = object->getSharedMeta();
  if (meta && meta->getMetaProxy()) {
    sendObject = meta->getMetaProxy()->getProxy(object, qenEnums::PACKET_UPDATE, this);
    if (!sendObject) {
      NETBASE_LOG(LogSevInfo, Log::SharedObject,
                  "qenPlayer::event: Shared Object proxy resolver returned a NULL Shared Object. obj=0x%#llX (%s)",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(object)),
                  object->getMeta() ? object->getMeta()->getName() : "NULL Meta");
      return;
    }
  }
  CPackedData* packet = object->buildUpdatePacket(sendObject, this);
  if (packet == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "couldn't create update packet for %s with id %ld",
                sendObject->getClassName(), static_cast<long>(sendObject->getLocalId()));
    return;
  }
  qenSharedMeta* sentMeta = sendObject->getSharedMeta();
  const bool reliable = !(sentMeta && sentMeta->getUdpUpdates()) || sendObject->getNextUpdateGuaranteed();
  sendPacket(sendObject.get(), packet, reliable, qenEnums::Client);
}

void qenContextObj::sendPacket(qenSharedObject*, CPackedData* data, bool, qenEnums::ProcessType) {
  if (data == nullptr || _connection == nullptr || !_connection->IsConnected()) return;
  _connection->SendMsg(*data);
}

// --- the context's own operations ------------------------------------------------------------------

int qenContextObj::initTCPConnection(unsigned ip, unsigned short port) {
  if (_connection == nullptr) return -1;
  _connection->InitStream(ip, port);
  if (_connection->GetState() == CConnection::Error) {
    NETBASE_LOG(LogSevError, Log::Network, "%s to %s:%d: Failure attempting to initiate TCP connection. Error = %d",
                _connection->GetHandlerName(), _connection->GetIpAsString().c_str(),
                static_cast<int>(_connection->GetRemotePort()), _connection->GetError());
  } else {
    _ipValue = ip;
  }
  return -1;
}

void qenContextObj::configureIncoming(CConnection* connection) {
  _connection = connection;
  if (connection) _ipValue = connection->GetRemoteAddress();
}

void qenContextObj::closeConnection() {
  if (_connection == nullptr) return;
  _connection->Cleanup();
  _connection->OnConnect(false);
}

bool qenContextObj::validateRouting(int) { return true; }
bool qenContextObj::hasChildContext(qenContextObj*) { return false; }
bool qenContextObj::canHaveChildContexts() { return false; }

bool qenContextObj::checkClientRPC(const CRpc* rpc) const {
  return rpc && strcasecmp(rpc->GetPrivilege(), "Normal") == 0;
}

bool qenContextObj::sendMessage(int64_t, unsigned long, CPackedData*) { return false; }

void qenContextObj::callRpc(CConnection* connection, CPackedData& data) {
  const uint32_t functionId = static_cast<uint32_t>(data.GetInt32());
  CRpcMgr::GetInstance()->CallFunction(this, connection, data, functionId);
}

void qenContextObj::declareBadClient(const char* reason) {
  NETBASE_LOG(LogSevAssert, Log::RPC, "qenContextObj::declareBadClient: Child class should handle this. (%s)",
              reason ? reason : "");
}

bool qenContextObj::isAuthenticatedServer() const { return false; }

}  // namespace Zez::Qen
