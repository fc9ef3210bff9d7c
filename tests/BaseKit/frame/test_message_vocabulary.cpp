#include <gtest/gtest.h>

#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenTestVocabularyReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenTestVocabularyReceiver, qenMessageReceiver)
 public:
  std::vector<igMetaObject*> received;
  void messageHandler(qenMessage* message) override { received.push_back(message->getMeta()); }
};
IG_IMPLEMENT_CLASS(qenTestVocabularyReceiver, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestVocabularyReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace messageVocabularyTest {

TEST(MessageVocabulary, WindowMessagesAreSiblingsNotSubclasses) {
  qenMessenger* previous = qenGetMessenger();
  igSmartPointer<qenMessenger> previousHeld = previous;
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  qenRegisterMessenger(messenger);
  igSmartPointer<qenTestVocabularyReceiver> receiver = qenTestVocabularyReceiver::_instantiateRef();
  messenger->registerReceiver(receiver, qenMsgWMResize::getClassTypeSafe());

  igSmartPointer<qenMsgWMResize> resize = qenMsgWMResize::_instantiateRef();
  resize->setWidth(800);
  resize->setHeight(600);
  qenSendMessage(resize);
  igSmartPointer<qenMsgWMMove> move = qenMsgWMMove::_instantiateRef();
  qenSendMessage(move);
  igSmartPointer<qenMsgWMDisplayChange> change = qenMsgWMDisplayChange::_instantiateRef();
  qenSendMessage(change);
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0], qenMsgWMResize::getClassTypeSafe());

  messenger->unregisterReceiver(receiver);
  qenRegisterMessenger(previousHeld.get());
}

TEST(MessageVocabulary, NewMessagesHoldTheirDefaults) {
  igSmartPointer<qenMsgShowClientEvent> event = qenMsgShowClientEvent::_instantiateRef();
  EXPECT_STREQ(event->getEvent(), "");
  ASSERT_NE(event->getDesc(), nullptr);
  EXPECT_EQ(event->getDesc()->getCount(), 0);
  EXPECT_STREQ(event->getDesc()->getFormat(), "");
  ASSERT_NE(event->getOverride(), nullptr);
  igSmartPointer<qenMsgShowClientEvent> other = qenMsgShowClientEvent::_instantiateRef();
  EXPECT_NE(event->getDesc(), other->getDesc());

  igSmartPointer<qenMsgStartup> startup = qenMsgStartup::_instantiateRef();
  EXPECT_TRUE(startup->getGameMode());
  EXPECT_EQ(startup->getRegistry(), nullptr);
  EXPECT_EQ(startup->getCommandLine(), nullptr);
}

TEST(MessageVocabulary, SettingTheHeldRecordAgainKeepsItAlive) {
  igSmartPointer<qenMsgStartup> startup = qenMsgStartup::_instantiateRef();
  qenClientCommandLine* record = qenClientCommandLine::_instantiate();  // our one reference
  startup->setCommandLine(record);
  record->release();
  EXPECT_EQ(record->getRefCount(), 1);
  startup->setCommandLine(record);
  EXPECT_EQ(record->getRefCount(), 1);
  EXPECT_EQ(startup->getCommandLine(), record);
  startup->setCommandLine(nullptr);
}

}  // namespace messageVocabularyTest
