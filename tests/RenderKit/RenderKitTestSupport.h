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
  RenderKitMessages() : m_previous(qenGetMessenger()) {
    m_messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(m_messenger.get());
    m_receiver = qenRenderKitTestReceiver::_instantiateRef();
    m_messenger->registerReceiver(m_receiver.get(), qenMsgWMResize::getClassMetaSafe());
    m_messenger->registerReceiver(m_receiver.get(), qenMsgVCDeviceReset::getClassMetaSafe());
  }
  ~RenderKitMessages() {
    m_messenger->unregisterReceiver(m_receiver.get());
    qenRegisterMessenger(m_previous.get());
  }
  RenderKitMessages(const RenderKitMessages&) = delete;
  RenderKitMessages& operator=(const RenderKitMessages&) = delete;

  std::vector<std::string>& messages() { return m_receiver->messages; }

 private:
  igSmartPointer<qenMessenger> m_previous;
  igSmartPointer<qenMessenger> m_messenger;
  igSmartPointer<qenRenderKitTestReceiver> m_receiver;
};

}  // namespace Zez::Qen
