// Sequences of call messages (each the function id and the arguments, after the header byte)
// run through one peer context, with calls registered for every kind of argument word and every
// null policy, and shared-object messages among them (destroys of the objects that calls name,
// among others); the handlers read every argument they are given. An operation byte whose low
// bit is clear runs a call; otherwise the rest of it chooses the replication step.
#include <cstring>
#include <string>

#include "FuzzCallSupport.h"
#include "FuzzSharedSupport.h"
#include "ModelBase/calls/CoreCalls.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

using w_qenFuzzShipRef = qenRpcById<qenFuzzShip, "qenFuzzShipRef">;
using w_qenFuzzCargoRef = qenRpcById<qenFuzzCargo, "qenFuzzCargoRef">;
using w_fuzzByteEnum = qenRpcEnumByteWord<qenEnums::Nation, "qenFuzz::ByteNation">;

#define QEN_FUZZ_CALLS_(X)                                                                                           \
  X(FuzzEveryScalar, 0x20000001, Client, External, "", w_bool, w_int8, w_uint8, w_int16, w_uint16, w_int32, w_int,   \
    w_uint32, w_int64, w_float, w_double, w_string, w_Error, w_igEnum, w_Nation, w_fuzzByteEnum)                     \
  X(FuzzObjects, 0x20000002, Zone, External, "Normal", w_qenFuzzShipRef, rpcSkip<w_qenFuzzCargoRef>,                 \
    rpcDisconnect<w_qenFuzzShipRef>, rpcNullPassed<w_qenFuzzCargoRef>)                                               \
  X(FuzzRecords, 0x20000003, Client, External, "", w_qenStringKeyDescRef, w_qenClientNotificationOverrideRef,        \
    w_qenBufferRef, w_qenPackedIntListRef, w_qenPackedLongListRef, w_qenStringRefListRef, w_qenCharacterNameInfoRef) \
  X(FuzzServerOnly, 0x20000004, Mission, Internal, "", w_int64, w_string)
QEN_FUZZ_CALLS_(QEN_RPC_DECLARE)
QEN_FUZZ_CALLS_(QEN_RPC_DEFINE)
#undef QEN_FUZZ_CALLS_

// A server peer whose reports go nowhere.
class qenFuzzServerContext : public qenContextObj {
  IG_DECLARE_CLASS(qenFuzzServerContext, qenContextObj)
 public:
  bool isAuthenticatedServer() const override { return true; }
  using qenContextObj::declareBadClient;
  void declareBadClient(const char*) override {}
};
IG_LIBRARY(FuzzRpcCall)
IG_IMPLEMENT_CLASS(qenFuzzServerContext, FuzzRpcCall, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenFuzzServerContext)

}  // namespace Zez::Qen

namespace fuzzRpcCall {

using namespace Zez;
using namespace Zez::Qen;

void fuzzRpcBindOnce() {
  static const bool done = [] {
    fptr_FuzzEveryScalar = [](qenContextObj*, bool b, char c, unsigned char uc, int16_t s, uint16_t us, int32_t i,
                              int32_t j, uint32_t u, int64_t l, float f, double d, const std::string& text, Error e,
                              int32_t en, qenEnums::Nation n, qenEnums::Nation bn) {
      FuzzCalls::sink = FuzzCalls::sink + b + c + uc + s + us + i + j + u + static_cast<size_t>(l) +
                        static_cast<size_t>(f == f) + static_cast<size_t>(d == d) + text.size() + e + en + n + bn;
    };
    fptr_FuzzObjects = [](qenContextObj*, igSmartPointer<qenFuzzShip> a, igSmartPointer<qenFuzzCargo> b,
                          igSmartPointer<qenFuzzShip> c, igSmartPointer<qenFuzzCargo> d) {
      FuzzCalls::sink = FuzzCalls::sink + a->getLocalId() + b->getLocalId() + c->getLocalId() + (d ? 1 : 0);
    };
    fptr_FuzzRecords = [](qenContextObj*, igSmartPointer<qenStringKeyDesc> a,
                          igSmartPointer<qenClientNotificationOverride> b, igSmartPointer<qenBuffer> c,
                          igSmartPointer<qenPackedIntList> d, igSmartPointer<qenPackedLongList> e,
                          igSmartPointer<qenStringRefList> f, igSmartPointer<qenCharacterNameInfo> g) {
      FuzzCalls::touch(a);
      FuzzCalls::touch(b);
      FuzzCalls::touch(c);
      FuzzCalls::touch(d);
      FuzzCalls::touch(e);
      FuzzCalls::touch(f);
      FuzzCalls::touch(g);
    };
    fptr_FuzzServerOnly = [](qenContextObj*, int64_t v, const std::string& text) {
      FuzzCalls::sink = FuzzCalls::sink + static_cast<size_t>(v) + text.size();
    };
    fptr_ShowSimpleClientNotificationOverride =
        [](qenContextObj*, const std::string& event, igSmartPointer<qenStringKeyDesc> a,
           igSmartPointer<qenClientNotificationOverride> b, igSmartPointer<qenCharacterNameInfo> c) {
          FuzzCalls::sink = FuzzCalls::sink + event.size();
          FuzzCalls::touch(a);
          FuzzCalls::touch(b);
          FuzzCalls::touch(c);
        };
    CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
    CRpcMgr::GetInstance();
    return true;
  }();
  (void)done;
}

}  // namespace fuzzRpcCall

using namespace fuzzRpcCall;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzRpcBindOnce();
  igSmartPointer<qenFuzzServerContext> context = qenFuzzServerContext::_instantiateRef();
  FuzzShared::withReceiverSequence(data, size, [&](uint8_t operation, CPackedData* packet) {
    if ((operation & 1) == 0) {
      context->callRpc(nullptr, *packet);
    } else {
      FuzzShared::replicationStep(static_cast<uint8_t>(operation >> 1), packet);
    }
  });
  return 0;
}
