#pragma once
// One peer process at the other end of a connection: it owns the connection, is the caller
// context of every call that arrives from the peer, and, as an object listener, sends the
// updates of the shared objects it is attached to. Incoming calls enter through callRpc.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

class CConnection;
class CPackedData;
class CRpc;

namespace Zez::Qen {

class qenString;

class qenContextObj : public qenObjectListener {
  IG_DECLARE_CLASS(qenContextObj, qenObjectListener)

 public:
  // Owned: deleted when the context's last reference goes.
  IG_FIELD_RAW(CConnection*, connection);
  // Borrowed: the context this one is subordinate to.
  IG_FIELD(qenContextObj*, parent);
  IG_FIELD(uint32_t, ipValue);

  void setConnection(CConnection* connection) { _connection = connection; }
  CConnection* getConnection() const { return _connection; }
  qenContextObj* getParent() const { return _parent; }
  bool assignParent(qenContextObj* parent);
  void setIpValue(unsigned value) { _ipValue = value; }
  unsigned getIpValue() const { return _ipValue; }

  // The connection while it is neither idle nor failed.
  CConnection* getConnectionForProcessing();
  // The connection's Preprocess; 0 without a connection.
  int preprocess(bool* readPending);
  void sendPacket(CPackedData* data, bool reliable);
  // Reports the peer with the text "Error_" and the error's name.
  void declareBadClient(Error error);
  qenString getContextInfoString() const;
  // Writes the routing prequel a routing server puts in front of a forwarded message.
  static void buildPrequelPacket(CPackedData& data, int value, bool reliable, qenEnums::ProcessType processType);

  // --- listener operations ----------------------------------------------------------------------
  void send(qenSharedObject* object) override;
  using qenObjectListener::update;
  void update(qenSharedObject* object) override;
  void preDestroy(qenSharedObject* object) override;
  void sendPacket(qenSharedObject* object, CPackedData* data, bool reliable,
                  qenEnums::ProcessType processType) override;

  // --- the context's own operations, in slot order ---------------------------------------------
  virtual int initTCPConnection(unsigned ip, unsigned short port);
  virtual void configureIncoming(CConnection* connection);
  virtual void closeConnection();
  virtual bool validateRouting(int processType);
  virtual bool hasChildContext(qenContextObj* context);
  virtual bool canHaveChildContexts();
  virtual bool checkClientRPC(const CRpc* rpc) const;
  virtual bool sendMessage(int64_t objectId, unsigned long functionId, CPackedData* data);
  // Reads the function id of an incoming call message and runs the call.
  virtual void callRpc(CConnection* connection, CPackedData& data);
  virtual void declareBadClient(const char* reason);
  // True only on a context whose peer has proven to be one of our servers; calls meant for
  // servers only are accepted on no other context.
  virtual bool isAuthenticatedServer() const;

  void userRelease() override;
};

class qenContextObjList : public igTObjectList<qenContextObj> {
  IG_DECLARE_CLASS(qenContextObjList, igTObjectList<qenContextObj>)
};

}  // namespace Zez::Qen
