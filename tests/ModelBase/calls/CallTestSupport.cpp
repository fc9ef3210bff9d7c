#include "CallTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace calltest {

namespace callTestSupport {
void callTestCaptureSent(CConnection*, CPackedData& data) {
  HookCapture::sent().emplace_back(data.data(), data.size());
}
void callTestCaptureDispatched(int64_t objectId, uint32_t fid, CPackedData* data) {
  HookCapture::dispatched().push_back({objectId, fid, std::string(data->data(), data->size())});
}
}  // namespace callTestSupport

using namespace callTestSupport;

HookCapture::HookCapture() {
  sent().clear();
  dispatched().clear();
  CRpcMgr::RegisterSendMessage(&callTestCaptureSent);
  CRpcMgr::RegisterDispatchMessage(&callTestCaptureDispatched);
}

HookCapture::~HookCapture() {
  CRpcMgr::RegisterSendMessage(nullptr);
  CRpcMgr::RegisterDispatchMessage(nullptr);
  sent().clear();
  dispatched().clear();
}

std::vector<std::string>& HookCapture::sent() {
  static std::vector<std::string> s_sent;
  return s_sent;
}

std::vector<HookCapture::Dispatched>& HookCapture::dispatched() {
  static std::vector<Dispatched> s_dispatched;
  return s_dispatched;
}

void receive(Zez::Qen::qenContextObj* context, const std::string& bytes) {
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  in.GetUint8();
  context->callRpc(nullptr, in);
}

}  // namespace calltest

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestRecordingContext, ModelBaseTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenTestRecordingContext)

void qenTestRecordingContext::sendPacket(qenSharedObject*, CPackedData* data, bool reliable,
                                         qenEnums::ProcessType processType) {
  packets.emplace_back(data->data(), data->size());
  packetProcessTypes.push_back(processType);
  packetReliable.push_back(reliable);
}

bool qenTestRecordingContext::sendMessage(int64_t objectId, unsigned long functionId, CPackedData* data) {
  messages.push_back({objectId, functionId, std::string(data->data(), data->size())});
  return true;
}

void qenTestRecordingContext::declareBadClient(const char* reason) { badClientReasons.push_back(reason); }

}  // namespace Zez::Qen
