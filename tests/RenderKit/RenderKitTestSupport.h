#pragma once
// Test support of the rendering support: a messenger whose device-reset and resize messages are
// recorded in order, installed for the scope and replaced by the previous one afterwards.
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

class qenRenderKitTestReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenRenderKitTestReceiver, qenMessageReceiver)

 public:
  std::vector<std::string> messages;
  void messageHandler(qenMessage* message) override {
    if (auto* resize = qenMsgWMResize::dynamicCast(message))
      messages.push_back("resize " + std::to_string(resize->getWidth()) + "x" + std::to_string(resize->getHeight()));
    else if (qenMsgVCDeviceReset::dynamicCast(message))
      messages.push_back("reset");
  }
};

class RenderKitMessages {
 public:
  RenderKitMessages() : _previous(qenGetMessenger()) {
    _messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(_messenger.get());
    _receiver = qenRenderKitTestReceiver::_instantiateRef();
    _messenger->registerReceiver(_receiver.get(), qenMsgWMResize::getClassMetaSafe());
    _messenger->registerReceiver(_receiver.get(), qenMsgVCDeviceReset::getClassMetaSafe());
  }
  ~RenderKitMessages() {
    _messenger->unregisterReceiver(_receiver.get());
    qenRegisterMessenger(_previous.get());
  }
  RenderKitMessages(const RenderKitMessages&) = delete;
  RenderKitMessages& operator=(const RenderKitMessages&) = delete;

  std::vector<std::string>& messages() { return _receiver->messages; }

 private:
  igSmartPointer<qenMessenger> _previous;
  igSmartPointer<qenMessenger> _messenger;
  igSmartPointer<qenRenderKitTestReceiver> _receiver;
};

}  // namespace Zez::Qen
