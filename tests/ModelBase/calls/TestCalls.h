#pragma once
// The test calls of TestCalls.def, and the words and records they need.
#include "../shared/SharedTestSupport.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

// A record that counts its live instances, to see when the receive body lets go of it.
class qenTestLiveRecord : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenTestLiveRecord, qenCustomPackObject)

 public:
  IG_FIELD(int32_t, value);
  IG_GETSET(value, Value)
  qenTestLiveRecord() { ++live(); }
  ~qenTestLiveRecord() override { --live(); }
  static int& live() {
    static int s_live = 0;
    return s_live;
  }
};

using w_qenTestShipRef = qenRpcById<qenTestShip, "qenTestShipRef">;
using w_qenTestLiveRecordRef = qenRpcByContents<qenTestLiveRecord, "qenTestLiveRecordRef">;

#define RPC QEN_RPC_DECLARE
#define RPC_OBJ QEN_RPC_OBJ_DECLARE
#include "TestCalls.def"
#undef RPC
#undef RPC_OBJ

}  // namespace Zez::Qen
