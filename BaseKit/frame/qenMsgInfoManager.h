#pragma once
// Base of every long-lived service: a name, a per-frame update from the pulse manager, a
// subscription to message classes, the time spent in both, and the life-cycle steps the main
// program runs over all managers. Also the process-wide registry of singleton instances.
#include <cstdint>

#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenKeyObjectList.h"

namespace Zez {
inline namespace Core {
class igInfo;
class igRegistry;
}  // namespace Core
}  // namespace Zez

namespace Zez::Qen {

class qenClientCommandLine;
class qenMsgInfoManager;

// The receiver subscribed with the messenger on a manager's behalf.
class qenMsgHandler : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenMsgHandler, qenMessageReceiver)

 public:
  IG_FIELD(igSmartPointer<qenMsgInfoManager>, manager);  // set while subscribed
  IG_GETSET(manager, Manager)

  ~qenMsgHandler() override;
  // Runs the manager's handler and adds the milliseconds it took to the manager's total.
  void messageHandler(qenMessage* message) override;
};

class qenMsgInfoManager : public qenPulseObject {
  IG_DECLARE_CLASS(qenMsgInfoManager, qenPulseObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(bool, gameMode);
  IG_FIELD(igSmartPointer<qenMsgHandler>, msgHandler);
  IG_FIELD(igSmartPointer<igMetaObjectList>, msgTypeList);
  IG_FIELD(bool, registeredForMessages);
  IG_FIELD(double, lastUpdateTime);
  IG_FIELD(uint32_t, updateTime);   // milliseconds spent in userUpdate so far
  IG_FIELD(uint32_t, messageTime);  // milliseconds spent in messageHandler so far
  IG_GETSET(name, Name)
  IG_GET(gameMode, GameMode)
  IG_GET(msgHandler, MsgHandler)
  IG_GET(msgTypeList, MsgTypeList)
  IG_GET(registeredForMessages, RegisteredForMessages)
  IG_GET(lastUpdateTime, LastUpdateTime)
  IG_GET(updateTime, UpdateTime)
  IG_GET(messageTime, MessageTime)

  ~qenMsgInfoManager() override;

  // Calls update(); both arguments are ignored.
  void pulse(float elapsedSeconds, unsigned char intervalId) override;

  virtual void registerToInsight() {}
  virtual void unRegisterFromInsight() {}
  virtual void begin() {}
  virtual void end() {}
  virtual bool appendInfo(igInfo* /*info*/) { return false; }
  virtual void removeAllInfos() {}
  virtual void messageHandler(qenMessage* /*message*/) {}
  // Times userUpdate and notes the local time it ended.
  virtual void update();
  virtual void userUpdate() {}
  virtual void startup(igRegistry* /*registry*/, qenClientCommandLine* /*commandLine*/, bool /*gameMode*/) {}
  virtual void initGame(igRegistry* /*registry*/, qenClientCommandLine* /*commandLine*/, bool /*gameMode*/) {}
  virtual void cleanup() {}

  // On the every-frame interval, when the pulse manager exists.
  void schedule();
  void unschedule();

  void startupProfile(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode);
  void initProfile(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode);
  void cleanupProfile();
  // The name when set, otherwise the class name.
  const char* getManagerName() const;

 protected:
  void appendMsgType(igMetaObject* cls);
  // Subscribes the handler to every class of the list (again: only new ones take effect).
  void registerForMessages();
  void unregisterForMessages();

 private:
  friend class qenMsgHandler;
};

class qenMsgInfoManagerList : public igTObjectList<qenMsgInfoManager> {
  IG_DECLARE_CLASS(qenMsgInfoManagerList, igTObjectList<qenMsgInfoManager>)
};

// One entry of the singleton registry: a class and the one object made of it.
class qenMetaInstance : public igObject {
  IG_DECLARE_CLASS(qenMetaInstance, igObject)

 public:
  IG_FIELD(igSmartPointer<igMetaObject>, type);
  IG_FIELD(igSmartPointer<igObject>, instance);
  IG_GETSET(type, Type)
  IG_GETSET(instance, Instance)
};

using qenSingletonManagerBase = qenTKeyObjectList<qenMetaInstance, igMetaObject*, igObjectRefMetaField>;

class qenSingletonManager : public qenSingletonManagerBase {
  IG_DECLARE_CLASS(qenSingletonManager, qenSingletonManagerBase)

 public:
  // The one instance of the class, made on first request; owned by the registry. Null when
  // the class cannot be instantiated.
  static igObject* getInstance(igSmartPointer<igMetaObject> cls);
  // Releases the registry and every instance in it.
  static void cleanup();

  static igSmartPointer<qenSingletonManager> sm_instance;
};

}  // namespace Zez::Qen
