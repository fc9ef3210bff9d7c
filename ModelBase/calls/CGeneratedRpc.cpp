#include "ModelBase/calls/CGeneratedRpc.h"

#include "ModelBase/calls/RpcWords.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/Connection.h"
#include "NetBase/transport/PackedData.h"

namespace Zez::Qen {

namespace cGeneratedRpc {
qenEnums::ProcessType g_generatedRpcLocalProcess = qenEnums::Client;
}  // namespace cGeneratedRpc

CGeneratedRpc::CGeneratedRpc(qenContextObj* context) : _context(context) {}

CGeneratedRpc::CGeneratedRpc(igSmartPointer<qenSharedObject> object)
    : _object(std::move(object)), _objectId(_object ? _object->getId() : -1) {}

CGeneratedRpc::CGeneratedRpc(int64_t objectId) : _objectId(objectId) {}

CGeneratedRpc::CGeneratedRpc(const CGeneratedRpc& other)
    : CRpc(other), _context(other._context), _object(other._object), _objectId(other._objectId) {}

CGeneratedRpc& CGeneratedRpc::operator=(const CGeneratedRpc& other) {
  _context = other._context;
  _object = other._object;
  _objectId = other._objectId;
  return *this;
}

CGeneratedRpc::~CGeneratedRpc() = default;

void CGeneratedRpc::setLocalProcessType(qenEnums::ProcessType type) {
  cGeneratedRpc::g_generatedRpcLocalProcess = type;
}
qenEnums::ProcessType CGeneratedRpc::getLocalProcessType() { return cGeneratedRpc::g_generatedRpcLocalProcess; }

bool CGeneratedRpc::checkRouting() const {
  if (!_context) return true;
  if (_context->validateRouting(GetProcessType())) return true;
  NETBASE_LOG(LogSevAssert, Log::RPC, "Call of RPC %s with invalid routing.", GetName());
  return false;
}

void CGeneratedRpc::prepareCall(CPackedData& data) const {
  if (GetProcessType() == qenEnums::Object) return;
  data.PutUint8(GetMessageType());
  data.PutUint32(GetFid());
}

void CGeneratedRpc::makeCall(CPackedData& data) const {
  if (theLogger && theLogger->CheckConditional(Log::RPC, LogSevInfo) && !theLogger->getBSquelchLogger()) {
    CConnection* connection = _context ? _context->getConnection() : nullptr;
    if (connection)
      theLogger->syslog(LogSevInfo, Log::RPC, "%s to %s:%d: Sending RPC %s: %d bytes", connection->GetHandlerName(),
                        connection->GetIpAsString().c_str(), static_cast<int>(connection->GetRemotePort()), GetName(),
                        static_cast<int>(data.size()));
    else
      theLogger->syslog(LogSevInfo, Log::RPC, "%s to %s:%d: Sending RPC %s: %d bytes", "UNKNOWN", "UNKNOWN", -1,
                        GetName(), static_cast<int>(data.size()));
  }

  if (GetProcessType() == qenEnums::Object) {
    if (_objectId == 0) {
      NETBASE_LOG(LogSevError, Log::RPC, "Called %s's makeCall but there's no object set.", GetName());
    } else if (_context) {
      _context->sendMessage(_objectId, GetFid(), &data);
    } else {
      Rpc_DispatchMessageFunction(_objectId, GetFid(), &data);
    }
    return;
  }
  if (_object) {
    _object->sendToListeners(&data);
  } else if (_context) {
    _context->sendPacket(nullptr, &data, true, static_cast<qenEnums::ProcessType>(GetProcessType()));
  } else if (!isInternal()) {
    Rpc_SendMessageFunction(nullptr, data);
  } else {
    NETBASE_LOG(LogSevAssert, Log::RPC, "CGeneratedRpc: Server-only RPC calls must have a context. %s.", GetName());
  }
}

bool CGeneratedRpc::checkPrivileges(qenContextObj* context, const char*) const {
  // A client runs nothing but the calls its servers send to clients, whoever the peer claims
  // to be.
  if (cGeneratedRpc::g_generatedRpcLocalProcess == qenEnums::Client) return false;
  if (context == nullptr) return false;
  if (isInternal()) return context->isAuthenticatedServer();
  return context->checkClientRPC(this);
}

bool CGeneratedRpc::argumentsReadCleanly(const CPackedData& data, bool malformed) const {
  if (!malformed && data.GetGetIndex() <= data.size() && !data.getReadErrorFlag()) return true;
  NETBASE_LOG(LogSevError, Log::RPC, "Malformed arguments in RPC %s; the call is dropped.", GetName());
  return false;
}

void CGeneratedRpc::reportNullArgument() const {
  NETBASE_LOG(LogSevAssert, Log::RPC, "Invalid NULL argument in %s", GetName());
}

void qenRpcReportMissingObject(qenRpcNull policy, qenContextObj* context, const char* callName) {
  switch (policy) {
    case qenRpcNull::Skip:
      NETBASE_LOG(LogSevInfo, Log::RPC, "Skipping rpc %s because of a NULL argument, verify=skip.", callName);
      break;
    case qenRpcNull::Disconnect:
      NETBASE_LOG(LogSevAssert, Log::RPC, "NULL argument in %s. Possible hacker. Disconnecting.", callName);
      if (context) context->declareBadClient(ErrorCode::BadClientRPCArgs);
      break;
    case qenRpcNull::Log:
      NETBASE_LOG(LogSevAssert, Log::RPC, "Invalid NULL argument in %s", callName);
      break;
    case qenRpcNull::Passed:
      break;
  }
}

}  // namespace Zez::Qen
