#pragma once
// Helpers of the remote-call tests: a send hook and a dispatch hook that keep what they are
// given, prototypes listed for the length of one test, contexts that record what they are asked,
// and the bytes of a message as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelBase/calls/CGeneratedRpc.h"
#include "ModelBase/calls/qenContextObj.h"
#include "NetBase/rpc/Rpc.h"
#include "NetBase/transport/PackedData.h"
#include "tests/BaseKit/data/PackedBytes.h"

namespace calltest {

// "00 01 D6 42" for the bytes of a message.
inline std::string hexBytes(const char* data, size_t length) { return hexOf(data, length); }
inline std::string hexBytes(const CPackedData& p) { return hexBytes(p.data(), p.size()); }
inline std::string hexBytes(const std::string& s) { return hexBytes(s.data(), s.size()); }

// Installs a send hook and a dispatch hook that keep every message; removes both afterwards.
class HookCapture {
 public:
  struct Dispatched {
    int64_t objectId;
    uint32_t fid;
    std::string bytes;
  };
  HookCapture();
  ~HookCapture();
  static std::vector<std::string>& sent();
  static std::vector<Dispatched>& dispatched();
};

// Registry rebuilt before and after the test (and open again), and the process a client again
// afterwards.
class RegistryScope {
 public:
  RegistryScope() { CRpcMgr::Cleanup(); }
  ~RegistryScope() {
    CRpcMgr::Reopen();
    CRpcMgr::Cleanup();
    Zez::Qen::CGeneratedRpc::setLocalProcessType(Zez::Qen::qenEnums::Client);
  }
};

// A prototype on the process-wide list while it lives.
template <class X>
struct ScopedPrototype {
  X rpc;
  ScopedPrototype() {
    rpc.AddToStaticList();
    CRpcMgr::Cleanup();
  }
  ~ScopedPrototype() {
    rpc.RemoveFromStaticList();
    CRpcMgr::Cleanup();
  }
};

// Builds a received message from sent bytes and runs it through a context, as the network
// layer does: the header and the message kind are read first.
void receive(Zez::Qen::qenContextObj* context, const std::string& bytes);

}  // namespace calltest

namespace Zez::Qen {

// A context that keeps what it is asked to send and whom it reports; it can claim to be a
// server peer and refuse routing.
class qenTestRecordingContext : public qenContextObj {
  IG_DECLARE_CLASS(qenTestRecordingContext, qenContextObj)

 public:
  bool serverPeer = false;
  bool routingValid = true;
  std::vector<std::string> packets;
  std::vector<int> packetProcessTypes;
  std::vector<bool> packetReliable;
  std::vector<std::string> badClientReasons;
  struct Message {
    int64_t objectId;
    unsigned long functionId;
    std::string bytes;
  };
  std::vector<Message> messages;

  bool isAuthenticatedServer() const override { return serverPeer; }
  bool validateRouting(int) override { return routingValid; }
  using qenContextObj::sendPacket;
  void sendPacket(qenSharedObject* object, CPackedData* data, bool reliable,
                  qenEnums::ProcessType processType) override;
  bool sendMessage(int64_t objectId, unsigned long functionId, CPackedData* data) override;
  using qenContextObj::declareBadClient;
  void declareBadClient(const char* reason) override;
};

}  // namespace Zez::Qen
