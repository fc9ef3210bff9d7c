// Handlers: binding fields to a layout's children, subscriptions, button sets and forwarding.
#include <gtest/gtest.h>

#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "UI/core/qenUIMessages.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// A window handler whose fields name the controls of its layout.
class qenUITestBindHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestBindHandler, qenUIHandler)

 public:
  IG_FIELD(igSmartPointer<qenUIObject>, okButton);
  IG_FIELD(igSmartPointer<qenUIObject>, title);      // no child has this name
  IG_FIELD(igSmartPointer<qenUIButton>, wrongKind);  // the child is a plain object
  IG_FIELD(igSmartPointer<qenUIObject>, inner);      // only inside a subtree with its own handler
  IG_FIELD(igSmartPointer<qenUIObject>, notBound);   // not persistent: never bound
  IG_FIELD(qenUIObject*, self);
  void messageHandler(qenMessage* message) override { received.push_back(message); }
  std::vector<qenMessage*> received;
};
IG_IMPLEMENT_CLASS(qenUITestBindHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUITestBindHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(okButton);
  IG_F(title);
  IG_F(wrongKind);
  IG_F(inner);
  IG_F(notBound).transient();
  IG_F(self).transient();
}

// A handler whose self field wants a button.
class qenUITestButtonHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestButtonHandler, qenUIHandler)

 public:
  IG_FIELD(qenUIButton*, self);
};
IG_IMPLEMENT_CLASS(qenUITestButtonHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUITestButtonHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(self).transient();
}

class qenUITestKeyHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestKeyHandler, qenUIHandler)

 public:
  bool controlNotification(qenUIObject*, qenUIObject*, UI_NOTIFICATION_TYPES) override { return true; }
  bool onKey(uint32_t, uint32_t) override { return false; }
};
IG_IMPLEMENT_CLASS(qenUITestKeyHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestKeyHandler)

namespace uiHandlersTest {

using uitreetest::makeNode;

struct Layout {
  igSmartPointer<qenUIObject> root, panel, ok, wrong, owned, inner;
};

// root > panel > OKBUTTON, wrongkind; root > owned (with a handler) > inner
Layout makeLayout() {
  Layout l;
  l.root = makeNode("root", 0, 0, 100, 100);
  l.panel = makeNode("panel", 0, 0, 50, 50, l.root);
  l.ok = makeNode("OKBUTTON", 0, 0, 10, 10, l.panel);
  l.wrong = makeNode("wrongkind", 0, 0, 10, 10, l.panel);
  l.owned = makeNode("owned", 0, 0, 10, 10, l.root);
  l.inner = makeNode("inner", 0, 0, 5, 5, l.owned);
  igSmartPointer<qenUIHandler> ownHandler = qenUIHandler::_instantiateRef();
  l.owned->setHandler(ownHandler);
  l.owned->getHandler()->setWarnOnMissingField(false);
  return l;
}

TEST(UIHandlers, AttachBindsFieldsToChildrenByName) {
  Layout l = makeLayout();
  igSmartPointer<qenUITestBindHandler> handler = qenUITestBindHandler::_instantiateRef();
  igSmartPointer<qenUIObject> keep = makeNode("keep", 0, 0, 1, 1);
  handler->_title = keep;
  handler->_wrongKind = nullptr;
  LogCapture log;
  l.root->setHandler(handler);

  EXPECT_EQ(handler->_okButton, l.ok);  // found below panel, letter case ignored
  EXPECT_EQ(handler->_self, l.root.get());
  EXPECT_EQ(handler->_inner, nullptr);  // the owned subtree has a handler of its own
  EXPECT_EQ(handler->_title, keep);     // missing: keeps what it had
  EXPECT_EQ(handler->_wrongKind, nullptr);
  EXPECT_EQ(handler->_notBound, nullptr);
  EXPECT_TRUE(
      log.contains("Unable to bind field _title in handler qenUITestBindHandler for object root.  Mark the "
                   "field (persistent false) to avoid this warning"));
  EXPECT_TRUE(
      log.contains("Unable to bind field _inner in handler qenUITestBindHandler for object root.  Mark the "
                   "field (persistent false) to avoid this warning"));
  EXPECT_TRUE(
      log.contains("Unable to set field _wrongKind in handler qenUITestBindHandler for object root.  Object "
                   "type qenUIObject does not match field type qenUIButton."));
  EXPECT_EQ(log.count(LogSevWarning), 3);

  // Detaching clears every bound field and the self field, also those set by code.
  handler->_notBound = keep;
  l.root->setHandler(nullptr);
  EXPECT_EQ(handler->_okButton, nullptr);
  EXPECT_EQ(handler->_title, nullptr);
  EXPECT_EQ(handler->_self, nullptr);
  EXPECT_EQ(handler->_notBound, keep);  // not a bindable field

  // Quiet about missing children when asked.
  log.clear();
  handler->setWarnOnMissingField(false);
  handler->attach(l.root);
  EXPECT_EQ(log.count("Unable to bind field"), 0);
  EXPECT_EQ(log.count("Unable to set field"), 1);
  handler->attach(nullptr);
}

TEST(UIHandlers, SelfFieldOfAnotherClassKeepsItsValue) {
  auto object = makeNode("plain", 0, 0, 1, 1);
  igSmartPointer<qenUITestButtonHandler> handler = qenUITestButtonHandler::_instantiateRef();
  LogCapture log;
  handler->attach(object);
  EXPECT_EQ(handler->_self, nullptr);
  EXPECT_TRUE(
      log.contains("Unable to set field _self in handler qenUITestButtonHandler for object plain.  Object "
                   "type qenUIObject does not match field type qenUIButton."));
  auto button = makeNode<qenUIButton>("button", 0, 0, 1, 1);
  handler->attach(button);
  EXPECT_EQ(handler->_self, button.get());
  handler->attach(nullptr);
  EXPECT_EQ(handler->_self, nullptr);
}

// Subscriptions start at the final registration and end when the handler is detached.
TEST(UIHandlers, SubscriptionsFollowAttachAndDetach) {
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  qenRegisterMessenger(messenger);
  {
    auto object = makeNode("window", 0, 0, 1, 1);
    igSmartPointer<qenUITestBindHandler> plain = qenUITestBindHandler::_instantiateRef();
    plain->setWarnOnMissingField(false);
    plain->finalRegisterForMessages();  // nothing subscribed: nothing happens
    EXPECT_FALSE(plain->isRegisteredForMessages());
    EXPECT_EQ(plain->getMsgTypeCount(), 0);

    igSmartPointer<qenUITestBindHandler> handler = qenUITestBindHandler::_instantiateRef();
    handler->setWarnOnMissingField(false);
    handler->appendMsgType(qenMsgAppGainFocus::getClassMetaSafe());
    EXPECT_EQ(handler->getMsgTypeCount(), 1);
    EXPECT_EQ(handler->getMsgType(0), qenMsgAppGainFocus::getClassMetaSafe());
    EXPECT_FALSE(handler->isRegisteredForMessages());
    qenSendMessage(
        igSmartPointer<qenMessage>(igSmartPointer<qenMsgAppGainFocus>(qenMsgAppGainFocus::_instantiateRef())));
    EXPECT_TRUE(handler->received.empty());

    object->setHandler(handler);
    EXPECT_TRUE(handler->isRegisteredForMessages());
    qenSendMessage(
        igSmartPointer<qenMessage>(igSmartPointer<qenMsgAppGainFocus>(qenMsgAppGainFocus::_instantiateRef())));
    EXPECT_EQ(handler->received.size(), 1u);

    object->setHandler(nullptr);
    EXPECT_FALSE(handler->isRegisteredForMessages());
    qenSendMessage(
        igSmartPointer<qenMessage>(igSmartPointer<qenMsgAppGainFocus>(qenMsgAppGainFocus::_instantiateRef())));
    EXPECT_EQ(handler->received.size(), 1u);
  }
  qenRegisterMessenger(previous);
}

TEST(UIHandlers, ButtonSetsStopAtTheFirstGapOrNonButton) {
  auto root = makeNode("root", 0, 0, 100, 100);
  makeNode<qenUIButton>("tab0", 0, 0, 1, 1, root);
  makeNode<qenUIButton>("TAB1", 0, 0, 1, 1, root);
  makeNode("tab2", 0, 0, 1, 1, root);  // not a button
  makeNode<qenUIButton>("tab3", 0, 0, 1, 1, root);
  makeNode<qenUIButton>("row0", 0, 0, 1, 1, root);
  makeNode<qenUIButton>("row2", 0, 0, 1, 1, root);

  igSmartPointer<qenUIButtonList> list = qenUIButtonList::_instantiateRef();
  EXPECT_EQ(qenUIHandler::loadButtonSet(root, list, "tab"), 2);
  EXPECT_EQ(qenUIHandler::loadButtonSet(root, list, "row"), 1);
  EXPECT_EQ(list->getCount(), 3);
  EXPECT_STREQ(list->get(1)->getName(), "TAB1");
  EXPECT_EQ(qenUIHandler::loadButtonSet(nullptr, list, "tab"), 0);
}

TEST(UIHandlers, ForwardHandlerPassesToItsTarget) {
  igSmartPointer<qenForwardHandler> forward = qenForwardHandler::_instantiateRef();
  EXPECT_FALSE(forward->controlNotification(nullptr, nullptr, UI_NOTIFICATION_FIRED));
  EXPECT_TRUE(forward->onKey('a', 0));
  igSmartPointer<qenUITestKeyHandler> target = qenUITestKeyHandler::_instantiateRef();
  forward->setTarget(target);
  EXPECT_TRUE(forward->controlNotification(nullptr, nullptr, UI_NOTIFICATION_FIRED));
  EXPECT_FALSE(forward->onKey('a', 0));
}

}  // namespace uiHandlersTest
}  // namespace Zez::Qen
