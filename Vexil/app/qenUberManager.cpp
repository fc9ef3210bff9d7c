#include "Vexil/app/qenUberManager.h"

#include <cstring>
#include <iterator>

#include "AreaDefs/AreaDefsLibrary.h"
#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/GameModelLibrary.h"
#include "ModelBase/ModelBaseLibrary.h"
#include "ModelBase/resolvers/qenSharedObjectResolver.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenClassRegistrar.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "Parley/ParleyLibrary.h"
#include "QuestDefs/QuestDefsLibrary.h"
#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/shaders/qenShaders.h"
#include "UI/UILibrary.h"
#include "Vexil/app/VexilLibrary.h"
#include "Vexil/app/qenSetSleepTime.h"
#include "client/ClientLibrary.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "libOrv/metrics/qenDiagnosticsMetrics.h"
#include "libOrv/modules/FeatureModules.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/system/igArkCore.h"

namespace Zez::Qen {

const char* const kUberExtraManagers[9] = {
    "qenZoneObjectManager",     "qenMadlibManager", "qenPropManager",
    "qenSupportManager",        "qenMiscManager",   "qenGameClientShutdownManager",
    "qenDelayedMessageManager", "qenMetricManager", "qenClientSharedTimerMgr"};

namespace uberManager {
qenUberTraceFn g_uberTrace = nullptr;

const char* uberClassName(const igObject* object) {
  return object && object->getMeta() ? object->getMeta()->getName() : "";
}

// One cycle operation on one manager, observed first.
template <class Op>
void uberCycle(const char* step, qenMsgInfoManager* manager, Op op) {
  if (!manager) return;
  uberTrace(step, uberClassName(manager));
  op(manager);
}
}  // namespace uberManager

void setUberTrace(qenUberTraceFn trace) { uberManager::g_uberTrace = trace; }

void uberTrace(const char* step, const char* target) {
  if (uberManager::g_uberTrace) uberManager::g_uberTrace(step, target ? target : "");
}

// --- message handler --------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUberMsgHandler, Vexil, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUberMsgHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(plugin);
  IG_F(filter).construct();
}

void qenUberMsgHandler::messageHandler(qenMessage* message) {
  igSmartPointer<qenUberManager> plugin = _plugin;
  if (!plugin || !message) return;
  if (message->isOfType(qenMsgSplashOver::getClassTypeSafe())) plugin->initGameManagers();
  if (plugin->getRenderer()) plugin->getRenderer()->handleMessage(message);
}

// --- application object -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUberManager, Vexil, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUberManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(clientInfoManager).construct();
  IG_F(preferencesManager).construct();
  IG_F(dayNightManager).construct();
  IG_F(oceanManager).construct();
  IG_F(shipManager).construct();
  IG_F(UIManager).construct();
  IG_F(splashScreen).construct();
  IG_F(msgHandler).construct();
  IG_F(messenger).construct();
  IG_F(volleyManager).construct();
  IG_F(soundManager).construct();
  IG_F(musicManager).construct();
  IG_F(particleManager).construct();
  IG_F(networkManager).construct();
  IG_F(textureManager).construct();
  IG_F(roomManager).construct();
  IG_F(renderer).construct();
  IG_F(navMeshRendererManager).construct();
  IG_F(commandLine);
  IG_F(avatarManager).construct();
  IG_F(avatarAppearanceManager).construct();
  IG_F(paletteManager).construct();
  IG_F(viewportManager).construct();
  IG_F(instanceManager).construct();
  IG_F(registry);
  IG_F(extraManagers).construct();
  IG_F(cacheInfo);
}

void qenUberManager::fixedManagers(Order order, qenMsgInfoManager* out[15]) const {
  // Positions in `fields` below; None leaves the slot empty.
  enum : int8_t { CI, DN, SH, OC, VO, UI, SO, MU, PA, NW, TX, AA, AV, RO, VP, None };
  // One row per Order, in its declaration order.
  static constexpr int8_t kOrders[][15] = {
      /* RegisterToInsight */ {CI, DN, SH, OC, VO, UI, SO, MU, PA, NW, TX, AA, AV, RO, VP},
      /* Begin */ {CI, TX, UI, DN, SH, OC, VO, SO, MU, PA, NW, AA, AV, RO, VP},
      /* InitProfile */ {CI, UI, DN, SH, OC, VO, SO, MU, PA, NW, TX, AV, AA, RO, VP},
      // The client information manager cleans up last, outside this list.
      /* CleanupProfile */ {DN, SH, OC, VO, MU, SO, NW, UI, TX, AA, AV, RO, PA, VP, None},
      /* End */ {VP, RO, PA, MU, SO, VO, OC, SH, AA, AV, DN, CI, UI, NW, TX},
      /* Unregister */ {VP, RO, PA, MU, SO, VO, OC, SH, AA, AV, DN, CI, UI, NW, TX},
      // The managers whose metrics the game initialisation registers.
      /* Metrics */ {CI, UI, DN, SH, OC, VO, SO, PA, NW, TX, AV, RO, None, None, None},
  };
  static_assert(std::size(kOrders) == static_cast<size_t>(Order::Metrics) + 1);
  qenMsgInfoManager* const fields[15] = {
      _clientInfoManager.get(), _dayNightManager.get(), _shipManager.get(),    _oceanManager.get(),
      _volleyManager.get(),     _UIManager.get(),       _soundManager.get(),   _musicManager.get(),
      _particleManager.get(),   _networkManager.get(),  _textureManager.get(), _avatarAppearanceManager.get(),
      _avatarManager.get(),     _roomManager.get(),     _viewportManager.get()};
  const int8_t* chosen = kOrders[static_cast<size_t>(order)];
  for (int i = 0; i < 15; ++i) out[i] = chosen[i] == None ? nullptr : fields[chosen[i]];
}

void qenUberManager::initApplication(igRegistry* registry, qenClientCommandLine* commandLine) {
  // The libraries in registration order (libOrv registered earlier, at start-up).
  static const struct {
    const char* name;
    void (*arkRegister)();
  } libraries[] = {{"RenderKit", &libRenderKit_arkRegister}, {"Vexil", &libVexil_arkRegister},
                   {"BaseKit", &libBaseKit_arkRegister},     {"ModelBase", &libModelBase_arkRegister},
                   {"GameModel", &libGameModel_arkRegister}, {"Parley", &libParley_arkRegister},
                   {"QuestDefs", &libQuestDefs_arkRegister}, {"AreaDefs", &libAreaDefs_arkRegister},
                   {"client", &libClient_arkRegister},       {"UI", &uilib_arkRegister}};
  for (const auto& library : libraries) {
    uberTrace("registerLibrary", library.name);
    library.arkRegister();
  }

  qenMetaMap::init();
  igArkRegisterForIGBFiles();

  if (!g_pObjectManager) g_pObjectManager = new SharedObjectManager();
  uberTrace("readClassTable");
  qenClassRegistrarList::readAndRegister();
  qenSharedObjectResolver::init();
  qenSharedObject::getClassTypeSafe();
  if (auto* field = qenSharedObject::getk_sourceServer()) field->setDefault(qenEnums::Client);
  qenSharedMeta::_idOffset = kClientIdOffset;

  _registry = registry;
  _commandLine = commandLine;

  uberTrace("pulseInit");
  qenPulseManager::init();

  qenSoundManager::sm_instance = _soundManager.get();
  qenRoomMgrBase::setInstance(_roomManager.get());

  if (commandLine) {
    const char* lang = commandLine->getLang();
    if (lang && *lang) qenStringKeyManager::useLanguage(qenStringKeyManager::convertStringToLanguage(lang));
  }
}

bool qenUberManager::loadStaticData() {
  qenClientCommandLine* cl = _commandLine.get();
  const StartupType type = cl ? cl->getLoadOptions() : StartupXML;
  _cacheInfo = qenCacheInfo::initialize(type, _registry.get(), cl ? cl->getCacheFile() : "",
                                        cl ? cl->getNuggetList() : "", cl ? cl->getNuggetForceXMLList() : "");
  if (!_cacheInfo) {
    NETBASE_LOG(LogSevFatal, Log::Nuggets, "Failed to initialize nuggets");
    return false;
  }
  return type < StartupBuildStuff;
}

void qenUberManager::startApplication(igRegistry* registry, qenClientCommandLine* commandLine) {
  (void)commandLine;
  qenRegisterMessenger(_messenger.get());
  qenInitBoxMaker();
  initShaders();
  _msgHandler->setPlugin(this);
  _messenger->registerReceiver(_msgHandler.get(), _msgHandler->getFilter());

  for (const char* name : kUberExtraManagers) addExtraManager(name);

  qenMsgInfoManager* fixed[15];
  fixedManagers(Order::RegisterToInsight, fixed);
  for (qenMsgInfoManager* m : fixed)
    uberManager::uberCycle("registerToInsight", m, [](qenMsgInfoManager* x) { x->registerToInsight(); });
  uberManager::uberCycle("registerToInsight", _navMeshRendererManager.get(),
                         [](qenMsgInfoManager* x) { x->registerToInsight(); });
  for (int i = 0; i < _extraManagers->getCount(); ++i)
    uberManager::uberCycle("registerToInsight", _extraManagers->get(i),
                           [](qenMsgInfoManager* x) { x->registerToInsight(); });

  uberTrace("setupRenderers");
  _renderer->setupRenderers(_UIManager.get());
  (void)registry;
}

void qenUberManager::addExtraManager(const char* className) {
  igMetaObject* meta = qenMetaMap::findMeta(className);
  if (!meta) {
    NETBASE_LOG(LogSevError, Log::Startup, "Unable to find manager %s to register it", className);
    return;
  }
  igSmartPointer<igObject> instance = igSmartPointer<igObject>::adopt(igMetaObject::instantiateAs(meta, nullptr));
  if (!instance) {
    NETBASE_LOG(LogSevError, Log::Startup, "Could not create instance of manager %s", meta->getName());
    return;
  }
  auto* manager = qenMsgInfoManager::dynamicCast(instance.get());
  if (!manager) {
    NETBASE_LOG(LogSevError, Log::Startup, "Manager of type %s was not qenMsgInfoManager", meta->getName());
    return;
  }
  _extraManagers->append(manager);
}

void qenUberManager::beginManagers() {
  igRegistry* registry = _registry.get();
  qenClientCommandLine* commandLine = _commandLine.get();
  uberTrace("instanceManagerInit");
  _instanceManager->init(kInstanceFile);

  qenMsgInfoManager* fixed[15];
  fixedManagers(Order::Begin, fixed);
  for (qenMsgInfoManager* m : fixed) uberManager::uberCycle("begin", m, [](qenMsgInfoManager* x) { x->begin(); });
  for (int i = 0; i < _extraManagers->getCount(); ++i)
    uberManager::uberCycle("begin", _extraManagers->get(i), [](qenMsgInfoManager* x) { x->begin(); });

  auto start = [&](qenMsgInfoManager* x) { x->startupProfile(registry, commandLine, true); };
  for (qenMsgInfoManager* m : fixed) {
    uberManager::uberCycle("startupProfile", m, start);
    if (m == _UIManager.get()) {
      uberTrace("splashInit");
      _splashScreen->init();
    }
  }
  for (int i = 0; i < _extraManagers->getCount(); ++i)
    uberManager::uberCycle("startupProfile", _extraManagers->get(i), start);

  uberTrace("rendererConfigure");
  _renderer->configure(registry, true);
  uberTrace("splashCleanup");
  _splashScreen->cleanup();
}

void qenUberManager::initGameManagers() {
  igRegistry* registry = _registry.get();
  qenClientCommandLine* commandLine = _commandLine.get();
  qenMsgInfoManager* fixed[15];
  fixedManagers(Order::InitProfile, fixed);
  auto init = [&](qenMsgInfoManager* x) { x->initProfile(registry, commandLine, true); };
  for (qenMsgInfoManager* m : fixed) uberManager::uberCycle("initProfile", m, init);
  for (int i = 0; i < _extraManagers->getCount(); ++i)
    uberManager::uberCycle("initProfile", _extraManagers->get(i), init);

  uberTrace("paletteInit");
  qenColorPaletteManager::init();

  uberTrace("initRvR");
  initRvR(registry);
  uberTrace("initChat");
  initChat(registry);
  uberTrace("initTrading");
  initTrading(registry);
  // The program's own command that is not bound automatically.
  uberTrace("createCommandBinding", "qenSetSleepTime");
  qenUIObjectManager::createCommandBinding(qenSetSleepTime::getClassTypeSafe());
  uberTrace("initEncounter");
  initEncounter(registry);
  uberTrace("initRoom");
  initRoom(registry);
  uberTrace("initInventory");
  initInventory(registry);
  uberTrace("initUtils");
  initUtils(registry);
  uberTrace("initPregame");
  initPregame(registry);

  uberTrace("chatWindowsInit");
  qenChatWindowManager::init();

  _UIManager->loadAllFromDirectory("data\\UI\\XML\\autoload", _UIManager->getGameRoot());
  _UIManager->loadAllFromDirectory("data\\UI\\XML\\autoload_pregame", _UIManager->getPregameRoot());

  if (_UIManager->getConfig() && _UIManager->getConfig()->getSdc()) {
    igSmartPointer<qenMsgInfoManagerList> managers = qenMsgInfoManagerList::_instantiateRef();
    fixedManagers(Order::Metrics, fixed);
    for (qenMsgInfoManager* m : fixed)
      uberManager::uberCycle("metricsList", m, [&](qenMsgInfoManager* x) { managers->append(x); });
    uberTrace("registerAllManagerMetrics");
    qenMManagerMetric::registerAllManagerMetrics(managers.get());
    uberTrace("registerAllSharedObjectMetrics");
    qenMSharedObject::registerAllSharedObjectMetrics();
    uberTrace("registerAllRpcMetrics");
    qenMRpc::registerAllRpcMetrics();
  }

  uberTrace("cacheFinalInit");
  if (_cacheInfo) _cacheInfo->finalInit(registry);
}

void qenUberManager::shutdownManagers() {
  uberTrace("chatWindowsCleanup");
  qenChatWindowManager::cleanup();
  uberTrace("forceDestroyAllServers");
  if (g_pObjectManager) g_pObjectManager->forceDestroyAllServers();
  uberTrace("hideAllPopups");
  qenMessageBoxHandler::hideAllPopups();

  uberTrace("interactCleanup");
  interactCleanup();
  uberTrace("chatCleanup");
  chatCleanup();
  uberTrace("cleanupRvR");
  cleanupRvR();
  uberTrace("tradingCleanup");
  tradingCleanup();
  uberTrace("encounterCleanup");
  encounterCleanup();
  uberTrace("roomCleanup");
  roomCleanup();
  uberTrace("inventoryCleanup");
  inventoryCleanup();
  uberTrace("pregameCleanup");
  pregameCleanup();

  qenMsgInfoManager* fixed[15];
  fixedManagers(Order::CleanupProfile, fixed);
  auto clean = [](qenMsgInfoManager* x) { x->cleanupProfile(); };
  for (qenMsgInfoManager* m : fixed) uberManager::uberCycle("cleanupProfile", m, clean);
  for (int i = _extraManagers->getCount() - 1; i >= 0; --i)
    uberManager::uberCycle("cleanupProfile", _extraManagers->get(i), clean);

  uberTrace("instanceManagerCleanup");
  _instanceManager->cleanup();
  uberTrace("paletteCleanup");
  qenColorPaletteManager::cleanup();
  uberManager::uberCycle("cleanupProfile", _clientInfoManager.get(), clean);
  uberTrace("terminateDrawing");
  _renderer->terminateDrawing();
}

void qenUberManager::stopApplication() {
  qenMsgInfoManager* fixed[15];
  fixedManagers(Order::End, fixed);
  for (qenMsgInfoManager* m : fixed) uberManager::uberCycle("end", m, [](qenMsgInfoManager* x) { x->end(); });
  for (int i = _extraManagers->getCount() - 1; i >= 0; --i)
    uberManager::uberCycle("end", _extraManagers->get(i), [](qenMsgInfoManager* x) { x->end(); });

  _UIManager->unschedule();

  auto unregister = [](qenMsgInfoManager* x) { x->unRegisterFromInsight(); };
  fixedManagers(Order::Unregister, fixed);
  for (qenMsgInfoManager* m : fixed) uberManager::uberCycle("unRegisterFromInsight", m, unregister);
  uberManager::uberCycle("unRegisterFromInsight", _navMeshRendererManager.get(), unregister);
  for (int i = _extraManagers->getCount() - 1; i >= 0; --i)
    uberManager::uberCycle("unRegisterFromInsight", _extraManagers->get(i), unregister);

  if (qenMessenger* messenger = qenGetMessenger())
    messenger->unregisterReceiver(_msgHandler.get(), _msgHandler->getFilter());
  qenRegisterRenderer(nullptr);
  qenRegisterMessenger(nullptr);
  qenCleanupBoxMaker();
  // The handler no longer holds the application object.
  _msgHandler->setPlugin(nullptr);
  cleanupShaders();
  uberTrace("stopped");
}

void qenUberManager::savePreferences() {
  uberTrace("savePreferences");
  qenGraphicsPreferences::cleanup();
  _preferencesManager->savePrefsToXML();
  _preferencesManager->cleanupProfile();
}

void qenUberManager::cleanupCacheInfo() {
  uberTrace("cleanupCacheInfo");
  if (_cacheInfo) _cacheInfo->cleanup();
}

void qenUberManager::releaseGlobals() {
  uberTrace("releaseGlobals");
  qenRoomMgrBase::setInstance(nullptr);
  qenPulseManager::cleanup();
  _cacheInfo = nullptr;
  qenClassRegistrarList::cleanup();
  qenMetaMap::cleanup();
}

int32_t qenUberManager::finalCleanup() {
  uberTrace("finalCleanup");
  delete g_pObjectManager;
  g_pObjectManager = nullptr;
  qenSharedObject::clearClasses();
  qenSharedObjectResolver::cleanup();
  if (qenSoundManager::sm_instance == _soundManager.get()) qenSoundManager::sm_instance = nullptr;
  return 0;
}

}  // namespace Zez::Qen
