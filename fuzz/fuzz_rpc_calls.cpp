// Call messages for the calls of the RPCs library: log-in, character, account, cache, lag,
// rename, zone-session, claim, cluster-administration and service-item calls, the chat calls
// (local chat, chat sessions, buddies, chat channels, who and chat administration) and the
// character calls (money and player art, game-master commands, accolades and statistics, mail,
// trade and surveys, whose mixed lists name their elements' classes) and the group and society
// calls (membership, the servers' organisation records, information and influence, wallet and
// roles, warehouses and features, creation and name checks). The first
// byte chooses the kind of process that receives (a client, or one of the servers these
// calls go to); the rest is the message as it arrives: the header byte, the message kind, the
// function id and the arguments. Every call's handler is bound and packs each record it gets;
// the object-addressed calls arrive here as any call does, for object 0.
#include <cstddef>
#include <cstdint>

#include "BaseKit/frame/qenMetaMap.h"
#include "FuzzCallSupport.h"
#include "GameModel/GameModelLibrary.h"
#include "RPCs/login/AccountAdminCalls.h"
#include "RPCs/login/AuthServerCalls.h"
#include "RPCs/login/CacheServerCalls.h"
#include "RPCs/login/CharacterRenameCalls.h"
#include "RPCs/login/CharacterSelectionCalls.h"
#include "RPCs/login/ClaimCalls.h"
#include "RPCs/login/ClusterAdminCalls.h"
#include "RPCs/login/ConnectionLoginCalls.h"
#include "RPCs/login/ConnectionZoneCalls.h"
#include "RPCs/login/LagAndTimeCalls.h"
#include "RPCs/login/LoginServerCalls.h"
#include "RPCs/login/PregameCharacterCalls.h"
#include "RPCs/login/ServiceItemCalls.h"
#include "RPCs/login/ZoneSessionCalls.h"
#include "RPCs/social/AccoladeAndStatsCalls.h"
#include "RPCs/social/BuddyCalls.h"
#include "RPCs/social/ChatAdminCalls.h"
#include "RPCs/social/ChatChannelCalls.h"
#include "RPCs/social/ChatSessionCalls.h"
#include "RPCs/social/GameMasterCharacterCalls.h"
#include "RPCs/social/LocalChatCalls.h"
#include "RPCs/social/MailCalls.h"
#include "RPCs/social/MoneyAndPlayerArtCalls.h"
#include "RPCs/social/OrgMembershipCalls.h"
#include "RPCs/social/OrgRecordCalls.h"
#include "RPCs/social/SocietyCreationCalls.h"
#include "RPCs/social/SocietyInfoCalls.h"
#include "RPCs/social/SocietyWalletCalls.h"
#include "RPCs/social/SocietyWarehouseCalls.h"
#include "RPCs/social/SurveyCalls.h"
#include "RPCs/social/TradeCalls.h"
#include "RPCs/social/WhoCalls.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// A trusted server peer that passes every privilege.
class qenFuzzCallPeer : public qenContextObj {
  IG_DECLARE_CLASS(qenFuzzCallPeer, qenContextObj)
 public:
  bool isAuthenticatedServer() const override { return true; }
  bool checkClientRPC(const CRpc*) const override { return true; }
};
IG_LIBRARY(FuzzRpcCalls)
IG_IMPLEMENT_CLASS(qenFuzzCallPeer, FuzzRpcCalls, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenFuzzCallPeer)

}  // namespace Zez::Qen

namespace fuzzRpcCalls {

using namespace Zez;
using namespace Zez::Qen;

void fuzzCallsBindOnce() {
  static const bool done = [] {
#define RPC(Name, ...) Name::slot() = &FuzzCalls::TouchingHandler<Name>::handle;
#define RPC_OBJ RPC
// Every table of the library, as the build lists them: a new table is fuzzed without an edit.
#include "RPCs/RpcTableDefs.inc"
#undef RPC
#undef RPC_OBJ
    CRpcMgr::GetInstance();
    // The survey records' mixed lists find their elements' classes by name.
    libGameModel_arkRegister();
    libFuzzRpcCalls_arkRegister();
    qenMetaMap::init();
    return true;
  }();
  (void)done;
}

}  // namespace fuzzRpcCalls

using namespace fuzzRpcCalls;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  fuzzCallsBindOnce();
  static const qenEnums::ProcessType kProcesses[] = {
      qenEnums::Client,   qenEnums::Connection, qenEnums::Login, qenEnums::Zone,     qenEnums::Auth,  qenEnums::Cache,
      qenEnums::Transfer, qenEnums::Mission,    qenEnums::Chat,  qenEnums::Dispatch, qenEnums::Object};
  CGeneratedRpc::setLocalProcessType(kProcesses[data[0] % std::size(kProcesses)]);
  CPackedData in(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
  in.GetUint8();
  igSmartPointer<qenFuzzCallPeer> peer = qenFuzzCallPeer::_instantiateRef();
  peer->callRpc(nullptr, in);
  return 0;
}
