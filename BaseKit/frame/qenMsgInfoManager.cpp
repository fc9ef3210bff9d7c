#include "BaseKit/frame/qenMsgInfoManager.h"

#include <string>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "NetBase/logger/LogCategories.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// --- handler --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMsgHandler, BaseKit, IG_CONCRETE, IG_DEPENDS(qenMsgInfoManager))
void qenMsgHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(manager);
}

qenMsgHandler::~qenMsgHandler() = default;

void qenMsgHandler::messageHandler(qenMessage* message) {
  igSmartPointer<qenMsgInfoManager> manager = _manager;
  if (!manager) return;
  PerfCounter timing(manager->_messageTime);
  manager->messageHandler(message);
}

// --- manager ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMsgInfoManager, BaseKit, IG_CONCRETE, IG_DEPENDS(qenMsgHandler, igMetaObjectList))
void qenMsgInfoManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(gameMode).def(false);
  IG_F(msgHandler).construct();
  IG_F(msgTypeList).construct();
  IG_F(registeredForMessages).def(false);
  IG_F(lastUpdateTime).def(0.0);
  IG_F(updateTime).def(0u);
  IG_F(messageTime).def(0u);
}

qenMsgInfoManager::~qenMsgInfoManager() = default;

void qenMsgInfoManager::pulse(float, unsigned char) { update(); }

void qenMsgInfoManager::update() {
  {
    PerfCounter timing(_updateTime);
    userUpdate();
  }
  _lastUpdateTime = getLocalTime();
}

void qenMsgInfoManager::schedule() { qenPulseManager::registerPulseSafe(this, 0); }

void qenMsgInfoManager::unschedule() { qenPulseManager::unregisterObjectSafe(this); }

void qenMsgInfoManager::appendMsgType(igMetaObject* cls) { _msgTypeList->append(cls); }

void qenMsgInfoManager::registerForMessages() {
  _registeredForMessages = true;
  _msgHandler->setManager(this);
  if (qenMessenger* messenger = qenGetMessenger()) messenger->registerReceiver(_msgHandler, _msgTypeList);
}

void qenMsgInfoManager::unregisterForMessages() {
  _registeredForMessages = false;
  // The handler's reference may be the last one keeping this manager alive.
  igSmartPointer<qenMsgInfoManager> self(this);
  _msgHandler->setManager(nullptr);
  if (qenMessenger* messenger = qenGetMessenger()) messenger->unregisterReceiver(_msgHandler, _msgTypeList);
}

void qenMsgInfoManager::startupProfile(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) {
  _gameMode = gameMode;
  const std::string counterName = std::string("Startup:") + _name.c_str();
  PerfLogCounter counter(counterName.c_str(), Log::ManagerPerf, 0);
  startup(registry, commandLine, gameMode);
}

void qenMsgInfoManager::initProfile(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) {
  const std::string counterName = std::string("init:") + _name.c_str();
  PerfLogCounter counter(counterName.c_str(), Log::ManagerPerf, 0);
  initGame(registry, commandLine, gameMode);
}

void qenMsgInfoManager::cleanupProfile() {
  const std::string counterName = std::string("Cleanup:") + _name.c_str();
  PerfLogCounter counter(counterName.c_str(), Log::ManagerPerf, 0);
  cleanup();
}

const char* qenMsgInfoManager::getManagerName() const {
  const char* name = _name.c_str();
  if (name != nullptr && name[0] != '\0') return name;
  const igMetaObject* meta = getMeta();
  return meta ? meta->getName() : "";
}

IG_IMPLEMENT_CLASS(qenMsgInfoManagerList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenMsgInfoManager))
IG_NO_FIELDS(qenMsgInfoManagerList)

// --- singletons -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMetaInstance, BaseKit, IG_CONCRETE)
void qenMetaInstance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(type);
  IG_F(instance);
}

igSmartPointer<qenSingletonManager> qenSingletonManager::sm_instance;

IG_IMPLEMENT_CLASS(qenSingletonManager, BaseKit,
                   IG_CONCRETE | IG_ELEMENT(qenMetaInstance) | IG_CLASS_DESTRUCTOR(&qenSingletonManager::cleanup),
                   IG_DEPENDS(qenMetaInstance))
IG_NO_FIELDS(qenSingletonManager)

igObject* qenSingletonManager::getInstance(igSmartPointer<igMetaObject> cls) {
  if (!cls) return nullptr;
  if (!sm_instance) sm_instance = qenSingletonManager::_instantiateRef();
  if (const qenMetaInstance* entry = sm_instance->findByKey(qenMetaInstance::k_type, cls.get()))
    return entry->_instance.get();
  igSmartPointer<igObject> object = igSmartPointer<igObject>::adopt(cls->createInstance());
  if (!object) return nullptr;
  igSmartPointer<qenMetaInstance> entry = qenMetaInstance::_instantiateRef();
  entry->setType(cls.get());
  entry->setInstance(object.get());
  sm_instance->insertByKey(qenMetaInstance::k_type, entry);
  return object.get();
}

void qenSingletonManager::cleanup() { sm_instance = nullptr; }

}  // namespace Zez::Qen
