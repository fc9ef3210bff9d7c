#pragma once
// The base of every generated remote call: how one call is addressed (a peer context, a shared
// object or an object id), the routing check, the message header, the path by which the message
// leaves the process, and the privilege check a receiving process applies. The calls themselves
// are expanded from table lines by TGeneratedRpc.h.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/calls/qenContextObj.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/rpc/Rpc.h"
#include "NetBase/transport/Msg.h"

class CPackedData;

namespace Zez::Qen {

class CGeneratedRpc : public CRpc {
 public:
  CGeneratedRpc() = default;
  explicit CGeneratedRpc(qenContextObj* context);
  // Addresses the object's listeners; the target id is the object's id, -1 for none.
  explicit CGeneratedRpc(igSmartPointer<qenSharedObject> object);
  explicit CGeneratedRpc(int64_t objectId);
  CGeneratedRpc(const CGeneratedRpc& other);
  CGeneratedRpc& operator=(const CGeneratedRpc& other);
  ~CGeneratedRpc() override;

  void CallBody(qenContextObj* context, CPackedData& data) const override { CallBodyOnObject(context, 0, data); }
  bool isValidServer(int processType) const override { return processType == GetProcessType(); }
  virtual unsigned char GetMessageType() const { return MsgKind::RpcCallFunction; }
  virtual bool checkRouting() const;
  // True for a call that a server sends to the client.
  virtual bool isClientBound() const { return false; }

  // Writes the message kind and function id (nothing for a call addressed to an object).
  void prepareCall(CPackedData& data) const;
  // Sends the finished message by the path the call's addressing selects.
  void makeCall(CPackedData& data) const;
  // The receiving side's check of a call handled by a server. The privilege text is the call's
  // own; the context decides from the call itself.
  bool checkPrivileges(qenContextObj* context, const char* privilege) const;

  qenContextObj* getContext() const { return _context.get(); }
  qenSharedObject* getObject() const { return _object.get(); }
  int64_t getObjectId() const { return _objectId; }

  // The kind of process this one is; a client process runs only the calls meant for clients.
  // Client unless a server program says otherwise at start-up.
  static void setLocalProcessType(qenEnums::ProcessType type);
  static qenEnums::ProcessType getLocalProcessType();

 protected:
  // Logs once and answers false when reading the arguments ran past the end of the message or
  // met a type tag it did not expect.
  bool argumentsReadCleanly(const CPackedData& data, bool malformed) const;
  // Logs the send-side refusal of a missing object argument.
  void reportNullArgument() const;

 private:
  igSmartPointer<qenContextObj> _context;
  igSmartPointer<qenSharedObject> _object;
  int64_t _objectId = 0;
};

}  // namespace Zez::Qen
