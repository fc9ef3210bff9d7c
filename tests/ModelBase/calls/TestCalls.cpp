#include "TestCalls.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestLiveRecord, ModelBaseTests, IG_CONCRETE)
void qenTestLiveRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(0);
}

// Slots and senders only: each test lists the prototypes it needs for its own length.
#define RPC QEN_RPC_DEFINE_SLOTS
#define RPC_OBJ QEN_RPC_DEFINE_SLOTS
#include "TestCalls.def"
#undef RPC
#undef RPC_OBJ

}  // namespace Zez::Qen
