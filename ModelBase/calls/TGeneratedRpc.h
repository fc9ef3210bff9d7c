#pragma once
// The one form of every remote-call class, and the macros that expand a call table into the
// classes, their handler slots, their shared-object senders and their prototypes.
//
// A call table is a file of lines, one per call (see docs/ARCHITECTURE.md, "How to add a call"):
//   RPC(PrivilegeDenied, 0xB19842D6, Client, External, "", w_string)
//   RPC_OBJ(RefundInfluence, 0xAFA3AE0A, LongExpiration, w_int32, w_double, w_string)
// name, function id, target process (a qenEnums::ProcessType name), External or Internal, the
// privilege text, then the argument words in order. RPC_OBJ declares a call addressed to one
// shared object (process Object, internal, no privilege) with its expiration.
//
// The table's header declares its calls through RpcTableDeclare.inc (the table in namespace
// Zez::Qen with QEN_RPC_DECLARE / QEN_RPC_OBJ_DECLARE, then with QEN_RPC_ID into an array of ids
// that qenRpcIdsDistinct checks at compile time), and exactly one source file of the library
// includes the table again with QEN_RPC_DEFINE / QEN_RPC_OBJ_DEFINE (slots, senders,
// prototypes in table order).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "ModelBase/calls/CGeneratedRpc.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

namespace qenRpcScope {
inline constexpr bool External = false;
inline constexpr bool Internal = true;
}  // namespace qenRpcScope

// The signature text: the words joined by a comma and one blank.
template <class... W>
struct qenRpcSignature {
  static constexpr size_t kLength =
      (size_t{0} + ... + W::text.size()) + (sizeof...(W) > 0 ? 2 * (sizeof...(W) - 1) : 0);
  struct Text {
    char value[kLength + 1]{};
  };
  static constexpr Text make() {
    Text t{};
    size_t at = 0;
    bool first = true;
    [[maybe_unused]] auto add = [&](std::string_view word) {
      if (!first) {
        t.value[at++] = ',';
        t.value[at++] = ' ';
      }
      first = false;
      for (char c : word) t.value[at++] = c;
    };
    (add(W::text), ...);
    t.value[at] = '\0';
    return t;
  }
};
template <class... W>
inline constexpr auto qenRpcSignatureText = qenRpcSignature<W...>::make();

template <bool ObjectCall, class... P>
struct qenRpcHandlerOf {
  using type = void (*)(qenContextObj*, P...);
};
template <class... P>
struct qenRpcHandlerOf<true, P...> {
  using type = void (*)(qenContextObj*, int64_t, P...);
};

// The table's function ids, to be tested for duplicates at compile time. Sorted first: a
// library holds close to a thousand ids, too many to compare pairwise while compiling.
template <size_t N>
constexpr bool qenRpcIdsDistinct(const uint32_t (&ids)[N]) {
  std::array<uint32_t, N> sorted{};
  std::copy(ids, ids + N, sorted.begin());
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

template <class Self, class Decl, class... W>
class TGeneratedRpc : public CGeneratedRpc {
 public:
  static constexpr bool kObjectCall = Decl::process == qenEnums::Object;
  static constexpr bool kClientBound = Decl::process == qenEnums::Client;
  using Handler = typename qenRpcHandlerOf<kObjectCall, typename W::Param...>::type;
  using SOFn = void (*)(qenSharedObject*, typename W::Send...);

  TGeneratedRpc() = default;
  explicit TGeneratedRpc(qenContextObj* context) : CGeneratedRpc(context) {}
  explicit TGeneratedRpc(igSmartPointer<qenSharedObject> object) : CGeneratedRpc(std::move(object)) {}
  explicit TGeneratedRpc(int64_t objectId) requires kObjectCall : CGeneratedRpc(objectId) {}

  CRpc* Create() const override { return new Self(); }
  uint32_t GetFid() const override { return Decl::fid; }
  const char* GetName() const override { return Decl::name; }
  void init() override { Self::soSlot() = &TGeneratedRpc::SOFunc; }
  bool isValidServer(int processType) const override {
    if constexpr (kClientBound)
      return false;
    else
      return CGeneratedRpc::isValidServer(processType);
  }
  bool isInternal() const override { return Decl::internal; }
  int GetProcessType() const override { return Decl::process; }
  const char* GetSignature() const override { return qenRpcSignatureText<W...>.value; }
  const char* GetPrivilege() const override { return Decl::privilege; }
  int32_t GetExpiration() const override { return Decl::expiration; }
  bool isClientBound() const override { return kClientBound; }

  // Sends one call.
  void operator()(typename W::Send... a) {
    if (!checkRouting()) return;
    if ((false || ... || W::isMissing(a))) {
      reportNullArgument();
      return;
    }
    CPackedData p(128);
    prepareCall(p);
    (W::put(p, a), ...);  // a comma fold runs left to right: signature order
    makeCall(p);
  }

  // Receives one call on the prototype.
  void CallBodyOnObject(qenContextObj* context, [[maybe_unused]] int64_t objectId, CPackedData& p) const override {
    if constexpr (!kClientBound) {
      if (!checkPrivileges(context, Decl::privilege)) return;
    }
    bool malformed = false;
    // Braced initialisation reads the words left to right, in signature order.
    std::tuple<typename W::Value...> args{W::get(p, malformed)...};
    if (!argumentsReadCleanly(p, malformed)) return;
    if (!acceptAll(context, args, std::index_sequence_for<W...>{})) return;
    const Handler handler = Self::slot();
    if (handler == nullptr) return;
    std::apply(
        [&](auto&... v) {
          if constexpr (kObjectCall)
            handler(context, objectId, v...);
          else
            handler(context, v...);
        },
        args);
  }

  static void RegisterBody(Handler handler) { Self::slot() = handler; }

  // Sends the call from a shared object: to its listeners, or for a call addressed to an
  // object, to that object.
  static void SOFunc(qenSharedObject* object, typename W::Send... a) {
    Self call{igSmartPointer<qenSharedObject>(object)};
    call(a...);
  }

 private:
  template <size_t... I>
  static bool acceptAll([[maybe_unused]] qenContextObj* context,
                        [[maybe_unused]] const std::tuple<typename W::Value...>& args, std::index_sequence<I...>) {
    // The first missing object decides; && stops there.
    return (true && ... && W::acceptReceived(std::get<I>(args), context, Decl::name));
  }
};

// The prototype of one call: on the process-wide list from load to exit. Its destructor closes
// the registry before the first prototype goes, so nothing finds a destroyed prototype.
template <class X>
struct qenRpcPrototype {
  X rpc;
  qenRpcPrototype() { rpc.AddToStaticList(); }
  ~qenRpcPrototype() { CRpcMgr::Close(); }
  qenRpcPrototype(const qenRpcPrototype&) = delete;
  qenRpcPrototype& operator=(const qenRpcPrototype&) = delete;
};

}  // namespace Zez::Qen

#define QEN_RPC_DECLARE_CLASS_(Name, Fid, Process, IsInternal, Privilege, Expiration, ...)            \
  struct Name##_Decl {                                                                                \
    static constexpr const char* name = #Name;                                                        \
    static constexpr uint32_t fid = Fid;                                                              \
    static constexpr ::Zez::Qen::qenEnums::ProcessType process = ::Zez::Qen::qenEnums::Process;       \
    static constexpr bool internal = IsInternal;                                                      \
    static constexpr const char* privilege = Privilege;                                               \
    static constexpr int32_t expiration = ::Zez::Qen::qenEnums::Expiration;                           \
  };                                                                                                  \
  class Name final : public ::Zez::Qen::TGeneratedRpc<Name, Name##_Decl __VA_OPT__(, ) __VA_ARGS__> { \
   public:                                                                                            \
    using TGeneratedRpc::TGeneratedRpc;                                                               \
    static constexpr SOFn Name##SOFunc = &TGeneratedRpc::SOFunc;                                      \
    static Handler& slot();                                                                           \
    static SOFn& soSlot();                                                                            \
  };                                                                                                  \
  extern Name::Handler fptr_##Name;                                                                   \
  extern Name::SOFn Name##SO;                                                                         \
  inline Name::Handler& Name::slot() { return fptr_##Name; }                                          \
  inline Name::SOFn& Name::soSlot() { return Name##SO; }

#define QEN_RPC_DECLARE(Name, Fid, Process, Scope, Privilege, ...)                      \
  QEN_RPC_DECLARE_CLASS_(Name, Fid, Process, ::Zez::Qen::qenRpcScope::Scope, Privilege, \
                         NoExpiration __VA_OPT__(, ) __VA_ARGS__)
#define QEN_RPC_OBJ_DECLARE(Name, Fid, Expiration, ...) \
  QEN_RPC_DECLARE_CLASS_(Name, Fid, Object, true, "", Expiration __VA_OPT__(, ) __VA_ARGS__)

// The slot and the sender alone, for a call whose prototype is made elsewhere (tests make
// theirs for the length of one test).
#define QEN_RPC_DEFINE_SLOTS(Name, ...) \
  Name::Handler fptr_##Name = nullptr;  \
  Name::SOFn Name##SO = nullptr;
#define QEN_RPC_DEFINE(Name, ...) \
  QEN_RPC_DEFINE_SLOTS(Name)      \
  static ::Zez::Qen::qenRpcPrototype<Name> s_rpcPrototype_##Name;
#define QEN_RPC_OBJ_DEFINE(Name, ...) QEN_RPC_DEFINE(Name)

#define QEN_RPC_ID(Name, Fid, ...) Fid,
