#pragma once
// Helpers of the call-table tests: a registry rebuilt around each test, a send hook that keeps
// what it is given, a server peer that records what it is asked to send, a comparison of a
// table's registered prototypes with the rows of its test, and a round trip that sends one call,
// receives its bytes through the registry and records what the handler slot got.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ModelBase/calls/CGeneratedRpc.h"
#include "ModelBase/calls/TGeneratedRpc.h"
#include "ModelBase/calls/qenContextObj.h"
#include "NetBase/rpc/Rpc.h"
#include "NetBase/transport/PackedData.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// A peer that another server trusts: it passes every privilege and runs internal calls, and it
// keeps what it is asked to send instead of sending it.
class qenRpcTestServerPeer : public qenContextObj {
  IG_DECLARE_CLASS(qenRpcTestServerPeer, qenContextObj)

 public:
  std::vector<std::string> packets;
  std::vector<int> packetProcessTypes;

  bool isAuthenticatedServer() const override { return true; }
  bool checkClientRPC(const CRpc*) const override { return true; }
  using qenContextObj::sendPacket;
  void sendPacket(qenSharedObject* object, CPackedData* data, bool reliable,
                  qenEnums::ProcessType processType) override;
};

}  // namespace Zez::Qen

namespace rpctest {

// "00 01 D6 42" for the bytes of a message.
inline std::string hexBytes(const char* data, size_t length) { return hexOf(data, length); }
inline std::string hexBytes(const std::string& s) { return hexBytes(s.data(), s.size()); }
// The message kind of a call and its function id, as hexBytes writes them.
std::string callHeader(uint32_t fid);

// Every test of the tables runs inside one of these: the registry is rebuilt before and after,
// the send hook keeps what it is given, and the process is a client again afterwards.
class CallTableTest : public ::testing::Test {
 protected:
  CallTableTest();
  ~CallTableTest() override;

 public:
  // What the send hook was given.
  static std::vector<std::string>& sentForHook();

 protected:
  LogCapture log;
};

// One line of a table as its test states it.
struct CallRow {
  const char* name;
  uint32_t fid;
  int process;
  bool internal;
  const char* signature;
  const char* privilege;
  int expiration = Zez::Qen::qenEnums::NoExpiration;
};

// Compares every registered prototype with its row: found by id and by name, constants equal,
// client-bound exactly for Client calls (then valid on no process, otherwise on its own only),
// and in the table hash exactly when not internal. `tableIds` are the ids of the table itself,
// which must be the rows' ids in the same order, so a line without a row is noticed too.
template <size_t N>
void expectTableMatches(const std::vector<CallRow>& rows, const uint32_t (&tableIds)[N]);
void expectTableMatches(const std::vector<CallRow>& rows, const uint32_t* tableIds, size_t count);
template <size_t N>
void expectTableMatches(const std::vector<CallRow>& rows, const uint32_t (&tableIds)[N]) {
  expectTableMatches(rows, tableIds, N);
}

// The text a value is compared by: numbers in decimal (floating point in hexadecimal, which is
// exact), texts in quotes, records as the bytes they pack to, shared objects by id ("null" for
// none).
inline std::string valueText(const std::string& v) { return "\"" + v + "\""; }
inline std::string valueText(const char* v) { return valueText(std::string(v)); }
inline std::string valueText(bool v) { return v ? "true" : "false"; }
// A shared object, which travels by id, by its id.
template <class T>
requires std::is_base_of_v<Zez::Qen::qenSharedObject, T> std::string valueText(const T* object) {
  return object == nullptr ? "null" : "object " + std::to_string(object->getId());
}
template <class T>
requires(!std::is_base_of_v<Zez::Qen::qenSharedObject, T>) std::string valueText(const T* record) {
  if (record == nullptr) return "null";
  CPackedData p(64);
  record->pack(&p);
  return hexBytes(p.data(), p.size());
}
template <class T>
std::string valueText(const Zez::igSmartPointer<T>& record) {
  return valueText(static_cast<const T*>(record.get()));
}
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> std::string valueText(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    char b[64];
    std::snprintf(b, sizeof b, "%a", static_cast<double>(v));
    return b;
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(v));
  } else if constexpr (std::is_signed_v<T>) {
    return std::to_string(static_cast<long long>(v));
  } else {
    return std::to_string(static_cast<unsigned long long>(v));
  }
}

// What the handler slot of X got the last time it ran.
template <class X, class H = typename X::Handler>
struct SlotRecorder;
template <class X, class... P>
struct SlotRecorder<X, void (*)(Zez::Qen::qenContextObj*, P...)> {
  static inline std::vector<std::string> seen;
  static inline int calls = 0;
  static inline Zez::Qen::qenContextObj* caller = nullptr;
  static void handle(Zez::Qen::qenContextObj* context, P... values) {
    ++calls;
    caller = context;
    seen = {valueText(values)...};
  }
};

// The messages the send hook was given since the last clearSent.
void clearSent();
std::string lastSent();
size_t sentCount();

// Sends one X the way its senders do: a call between servers on a server peer, any other call
// through the send hook. Gives the message's bytes ("" when nothing left).
template <class X, class... A>
std::string sendCall(A&&... args);

// Receives `bytes` as the process X is meant for (a client for a client-bound call, else X's
// own process on a trusted peer), with X's slot bound to its recorder. Gives the slot's values,
// or nothing when the slot did not run. The slot is unbound again afterwards.
template <class X>
std::optional<std::vector<std::string>> receiveCall(const std::string& bytes);

// Sends X with `args`, receives it, and expects the slot to see exactly the values sent.
// Gives the bytes for the caller's own comparisons.
template <class X, class... A>
std::string expectRoundTrip(A&&... args);

// Runs a received message through `context` as the network layer does.
void receiveOn(Zez::Qen::qenContextObj* context, const std::string& bytes);

// The message X's sender writes for `args`, with a type tag before every value (header byte 1).
template <class X, class... A>
std::string taggedForm(A&&... args);

// expectRoundTrip, and then the tagged form of the same call reaches the slot with the same values.
template <class X, class... A>
std::string expectRoundTripTagged(A&&... args);

// Whether `context` (null for none) runs a received X, as X's own process (a client for a
// client-bound call) with X's slot bound.
template <class X>
bool admits(Zez::Qen::qenContextObj* context, const std::string& bytes);

// One call of an admission table: whether a plain player's context, a trusted server peer and
// no context at all run it.
struct AdmissionRow {
  const char* name;
  std::function<bool(Zez::Qen::qenContextObj*)> admitsOn;
  bool onBase;
  bool onServerPeer;
  bool withoutContext;
};
template <class X>
AdmissionRow admission(const std::string& bytes, bool onBase, bool onServerPeer, bool withoutContext) {
  return {X{}.GetName(), [bytes](Zez::Qen::qenContextObj* context) { return admits<X>(context, bytes); }, onBase,
          onServerPeer, withoutContext};
}
void expectAdmission(const std::vector<AdmissionRow>& rows);

template <class X, class... A>
std::string sendCall(A&&... args) {
  clearSent();
  if (X{}.isInternal()) {
    Zez::igSmartPointer<Zez::Qen::qenRpcTestServerPeer> peer = Zez::Qen::qenRpcTestServerPeer::_instantiateRef();
    X{peer.get()}(args...);
    return peer->packets.size() == 1 ? peer->packets[0] : std::string();
  }
  X{}(args...);
  return sentCount() == 1 ? lastSent() : std::string();
}

template <class X>
std::optional<std::vector<std::string>> receiveCall(const std::string& bytes) {
  using Recorder = SlotRecorder<X>;
  Recorder::seen.clear();
  Recorder::calls = 0;
  X::slot() = &Recorder::handle;
  X prototype;
  Zez::igSmartPointer<Zez::Qen::qenContextObj> context;
  if (prototype.isClientBound()) {
    Zez::Qen::CGeneratedRpc::setLocalProcessType(Zez::Qen::qenEnums::Client);
    context = Zez::Qen::qenContextObj::_instantiateRef();
  } else {
    Zez::Qen::CGeneratedRpc::setLocalProcessType(
        static_cast<Zez::Qen::qenEnums::ProcessType>(prototype.GetProcessType()));
    Zez::igSmartPointer<Zez::Qen::qenRpcTestServerPeer> peer = Zez::Qen::qenRpcTestServerPeer::_instantiateRef();
    context = peer.get();
  }
  receiveOn(context.get(), bytes);
  Zez::Qen::CGeneratedRpc::setLocalProcessType(Zez::Qen::qenEnums::Client);
  X::slot() = nullptr;
  EXPECT_TRUE(Recorder::calls == 0 || Recorder::caller == context.get());
  if (Recorder::calls != 1) return std::nullopt;
  return Recorder::seen;
}

template <class X, class... A>
std::string expectRoundTrip(A&&... args) {
  const char* name = X{}.GetName();
  const std::vector<std::string> expected{valueText(args)...};
  const std::string bytes = sendCall<X>(args...);
  EXPECT_EQ(hexBytes(bytes.substr(0, 6)), callHeader(X{}.GetFid())) << name;
  const std::optional<std::vector<std::string>> seen = receiveCall<X>(bytes);
  if (!seen) {
    ADD_FAILURE() << name << " did not reach its slot";
  } else {
    EXPECT_EQ(*seen, expected) << name;
  }
  return bytes;
}

template <class S, class D, class... W, class... A>
std::string taggedFormOf(const Zez::Qen::TGeneratedRpc<S, D, W...>& call, A&&... args) {
  CPackedData p(128);
  p.setDebug(true);
  call.prepareCall(p);
  (W::put(p, args), ...);
  return std::string(p.data(), p.size());
}

template <class X, class... A>
std::string taggedForm(A&&... args) {
  const X call;
  return taggedFormOf(call, args...);
}

template <class X, class... A>
std::string expectRoundTripTagged(A&&... args) {
  const std::string bytes = expectRoundTrip<X>(args...);
  const std::string tagged = taggedForm<X>(args...);
  EXPECT_EQ(tagged.substr(0, 1), std::string(1, '\x01')) << X{}.GetName();
  const std::optional<std::vector<std::string>> plain = receiveCall<X>(bytes);
  const std::optional<std::vector<std::string>> seen = receiveCall<X>(tagged);
  if (!seen) {
    ADD_FAILURE() << X{}.GetName() << " did not reach its slot from its tagged form";
  } else {
    EXPECT_EQ(seen, plain) << X{}.GetName();
  }
  return bytes;
}

template <class X>
bool admits(Zez::Qen::qenContextObj* context, const std::string& bytes) {
  using Recorder = SlotRecorder<X>;
  Recorder::calls = 0;
  X::slot() = &Recorder::handle;
  const X prototype;
  Zez::Qen::CGeneratedRpc::setLocalProcessType(
      prototype.isClientBound() ? Zez::Qen::qenEnums::Client
                                : static_cast<Zez::Qen::qenEnums::ProcessType>(prototype.GetProcessType()));
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  in.GetUint8();
  in.GetUint32();
  prototype.CallBody(context, in);
  Zez::Qen::CGeneratedRpc::setLocalProcessType(Zez::Qen::qenEnums::Client);
  X::slot() = nullptr;
  return Recorder::calls == 1;
}

}  // namespace rpctest
