// Call messages for the game model's own calls: avatar, item and skill use, notifications,
// console commands, battle timers and election notices. The first byte chooses the kind of
// process that receives (a client, a zone or mission server, or the holder of an object); the
// rest is the message as it arrives: the header byte, the message kind, the function id and the
// arguments. Every call's handler is bound and packs each record it gets. A manager holds one
// object of each class the calls name by id (local id 1 in classes 1 to 7), so a message can
// reach a handler with objects as well as with nulls; the object-addressed calls arrive here as
// any call does, for object 0.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "BaseKit/frame/qenMetaMap.h"
#include "FuzzCallSupport.h"
#include "FuzzReceiverSupport.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/frame/GameModelCalls.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// A trusted server peer that passes every privilege.
class qenFuzzGameModelPeer : public qenContextObj {
  IG_DECLARE_CLASS(qenFuzzGameModelPeer, qenContextObj)
 public:
  bool isAuthenticatedServer() const override { return true; }
  bool checkClientRPC(const CRpc*) const override { return true; }
};
IG_LIBRARY(FuzzRpcGameModelCalls)
IG_IMPLEMENT_CLASS(qenFuzzGameModelPeer, FuzzRpcGameModelCalls, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenFuzzGameModelPeer)

// A controlled object the emote and notification calls can name.
class qenFuzzCallObject : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenFuzzCallObject, qenControlledZoneObject)
 public:
  igVec3f getPosition() const override { return {}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};
IG_IMPLEMENT_CLASS(qenFuzzCallObject, FuzzRpcGameModelCalls, IG_CONCRETE)
IG_NO_FIELDS(qenFuzzCallObject)

}  // namespace Zez::Qen

namespace fuzzRpcGamemodelCalls {

using namespace Zez;
using namespace Zez::Qen;

const igMetaGetterFn kFuzzCallClasses[] = {&qenFuzzCallObject::getClassMetaSafe,   &qenInventoryUnit::getClassMetaSafe,
                                           &qenSkillUnit::getClassMetaSafe,        &qenEconStructure::getClassMetaSafe,
                                           &qenCombatant::getClassMetaSafe,        &qenAdHocInfo::getClassMetaSafe,
                                           &qenFuzzGameModelPeer::getClassMetaSafe};

void fuzzGameModelCallsOnce() {
  static const bool done = [] {
    libGameModel_arkRegister();
    libFuzzRpcGameModelCalls_arkRegister();
    qenMetaMap::init();
    int dbId = 1;
    for (igMetaGetterFn meta : kFuzzCallClasses) {
      qenSharedObject::registerClass(dbId++, meta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    }
#define RPC(Name, ...) Name::slot() = &FuzzCalls::TouchingHandler<Name>::handle;
#define RPC_OBJ RPC
#include "GameModel/frame/GameModelCalls.def"
#undef RPC
#undef RPC_OBJ
    CRpcMgr::GetInstance();
    return true;
  }();
  (void)done;
}

}  // namespace fuzzRpcGamemodelCalls

using namespace fuzzRpcGamemodelCalls;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  fuzzGameModelCallsOnce();
  static const qenEnums::ProcessType kProcesses[] = {qenEnums::Client, qenEnums::Zone, qenEnums::Mission,
                                                     qenEnums::Object};
  CGeneratedRpc::setLocalProcessType(kProcesses[data[0] % std::size(kProcesses)]);
  FuzzReceiver::ManagerScope scope;
  // The shared-object classes the calls name by id (the last two are never named and stay out).
  for (size_t i = 0; i + 2 < std::size(kFuzzCallClasses); ++i) {
    FuzzReceiver::networkObject(kFuzzCallClasses[i](), 1);
  }
  CPackedData in(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
  in.GetUint8();
  igSmartPointer<qenFuzzGameModelPeer> peer = qenFuzzGameModelPeer::_instantiateRef();
  peer->callRpc(nullptr, in);
  return 0;
}
