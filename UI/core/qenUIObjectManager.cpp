#include "UI/core/qenUIObjectManager.h"

#include <cmath>
#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenObjectHelpers.h"
#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/logging/qenPerfRecorder.h"
#include "NetBase/logger/LogCategories.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "NetBase/util/SharedTools.h"
#include "RenderKit/context/qenWindow.h"
#include "UI/core/qenUIMessages.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIImageList.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/text/qenFont.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/device/igWin32Window.h"
#include "platform/engine/system/igTimer.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Crt.h"
#include "platform/os/Keyboard.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIObjectManager, UI, IG_CONCRETE | IG_NOT_PERSISTABLE,
                   IG_DEPENDS(qenUIRenderer, qenUIScene, qenKeyBindList, qenCommandLineBindingList, qenCommandAliasList,
                              qenCursor, qenUIConfig, qenUIAnimationManager, qenClientMouseEventHandler,
                              qenUIManagerPulseObject, qenUIManagerDragInfoList, qenUCCacheManager))
void qenUIObjectManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("UI Manager");
  IG_F(renderer).construct();
  IG_F(root).construct();
  IG_F(updateRoot);
  IG_F(lastLeftClickTime).def(0.0);
  IG_F(pCurFocus);
  IG_F(mouseX).def(-1);
  IG_F(mouseY).def(-1);
  IG_F(inputThief);
  IG_F(hotKeysEnabled).def(true);
  IG_F(hotKeyFilename).def("");
  IG_F(hotKeyDefaultFilename).def("");
  IG_F(hotKeyList).construct();
  IG_F(defaultHotKeyList).construct();
  IG_F(commandList).construct();
  IG_F(systemAliasList).construct();
  IG_F(commandCategoryList).construct();
  IG_F(repeatModifier).def(1.0f);
  IG_F(processKeyUp).def(false);
  IG_F(cursor).construct();
  IG_F(usingSoftCursor).def(false);
  IG_F(cursorIsShowing).def(true);
  IG_F(hwCursorVisibilityCounter).def(1);
  IG_F(normalCursorName);
  IG_F(keyboardState);
  IG_F(lastUpdateTime).def(0.0);
  IG_F(lastButtonUpdateTime).def(0.0);
  IG_F(dragItem);
  IG_F(config).construct();
  IG_F(animationMgr).construct();
  IG_F(waitCount).def(0);
  IG_F(initialResizeComplete).def(false);
  IG_F(lastCursor);
  IG_F(hasFocus).def(false);
  IG_F(mouseRect).def(igVec4f{0.0f, 0.0f, 0.0f, 0.0f});
  IG_F(mouseRectActive).def(false);
  IG_F(clientMouseEventHandler).construct();
  IG_F(windowsMsgTime).def(0u);
  IG_F(lastKeyPressed).def(0u);
  IG_F(lastScanCodePressed).def(0u);
  IG_F(lastObjectUnderMouse);
  IG_F(mouseHoverClock).def(0.0f);
  IG_F(gameInitted).def(false);
  IG_F(directInput);
  IG_F(keyboardDevice);
  IG_F(pulser).construct();
  IG_F(handler);
  IG_F(glowBox);
  IG_F(glowArrow);
  IG_F(glowTarget);
  IG_F(dragInfoList).construct();
  IG_F(sdg).def(false);
  IG_F(trackServerUIEvents).def(false);
  IG_F(recentEventIgnoreStartTime).def(int64_t{0});
  IG_F(recentEvent).def(true);
  IG_F(recentEventTime).def(int64_t{0});
  IG_F(afk).def(false);
  IG_F(afkCheckInterval).def(qenPulseObject::InvalidInterval);
  IG_F(afkChecking).def(false);
  IG_F(playerIdle).def(false);
  IG_F(multipleHKL).def(false);
  IG_F(descriptorFiles).construct();
  IG_F(uiDragging).def(false);
  IG_F(checkUIDragMouseX).def(0);
  IG_F(checkUIDragMouseY).def(0);
  IG_F(featuredRmtItemCache).construct();
  IG_F(featuredRmtItemConnection).construct();
}

qenUIObjectManager* qenUIObjectManager::s_pInstance = nullptr;

bool qenUIObjectManager::createCommandBinding(igMetaObject* meta) {
  if (!meta) return false;
  igSmartPointer<igObject> instance = igSmartPointer<igObject>::adopt(igMetaObject::instantiateAs(meta, nullptr));
  auto* binding = qenCommandLineBinding::dynamicCast(instance.get());
  if (!binding) return false;
  const char* word = binding->getName();
  if (!word || !*word) {
    NETBASE_LOG(LogSevError, Log::UI, "Unable to automatically bind %s because it has no name", meta->getName());
    return false;
  }
  return appendCommandBinding(binding);
}

bool qenUIObjectManager::appendCommandBinding(qenCommandLineBinding* binding) {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager || !binding) return false;
  const bool sdc = manager->_config && manager->_config->getSdc();
  if (!sdc && (binding->isDebug() || binding->isGM())) return false;
  manager->_commandList->insertByName(binding);

  igStringRefList* categories = manager->_commandCategoryList.get();
  const char* category = binding->getCategory();
  int32_t at = 0;
  while (at < categories->getCount() && qplat::_stricmp(categories->get(at), category) < 0) ++at;
  if (at == categories->getCount() || qplat::_stricmp(categories->get(at), category) != 0)
    categories->insert(at, category);
  return true;
}

qenCommandLineBinding* qenUIObjectManager::findCommandBinding(const char* word) const {
  if (!word || !*word) return nullptr;
  qenCommandLineBinding* binding = _commandList->findByName(word);
  if (binding && binding->isGM() && !_sdg) return nullptr;
  return binding;
}

void qenUIObjectManager::createDragInfos() {
  for (int32_t button : {1, 2, 4}) {
    igSmartPointer<qenUIManagerDragInfo> info = qenUIManagerDragInfo::_instantiateRef();
    info->setButton(button);
    info->setDragThreshold(_config->getDragMouseThreshold());
    _dragInfoList->append(info.get());
  }
}

namespace uiObjectManagerLife {

std::vector<std::string>* g_trace = nullptr;
bool g_consoleHookInstalled = false;

void trace(const char* step) {
  if (g_trace) g_trace->emplace_back(step);
}

// Every console line of the logger becomes a message for the in-game console.
void consoleHook(LogItemSeverityLevel /*severity*/, int32_t /*category*/, const char* message, int32_t /*prefixLength*/,
                 const char* /*channelName*/) {
  igSmartPointer<qenMsgLogToConsole> line = qenMsgLogToConsole::_instantiateRef();
  line->setMessage(message ? message : "");
  qenSendMessage(line);
}

// A new scene of the design size, hidden until the client shows it, following its parent's size.
igSmartPointer<qenUIScene> makeScene(const char* name) {
  igSmartPointer<qenUIScene> scene = qenUIScene::_instantiateRef();
  scene->setColor(0);
  scene->setPosition(0, 0);
  scene->resize(qenUIObjectManager::getDefaultScreenWidth(), qenUIObjectManager::getDefaultScreenHeight());
  scene->setState(VISIBLE, false);
  scene->setPegWidth(true);
  scene->setPegHeight(true);
  scene->setName(name);
  return scene;
}

}  // namespace uiObjectManagerLife

void qenUIObjectManager::setLifeCycleTrace(std::vector<std::string>* trace) { uiObjectManagerLife::g_trace = trace; }

void qenUIObjectManager::userInstantiate(bool fromFile) {
  Base::userInstantiate(fromFile);
  s_pInstance = this;
  _lastLeftClickTime = 0.0;
  _pCurFocus = nullptr;
  _updateRoot = _root.get();
  _lastButtonUpdateTime = 0.0;
  if (!_keyboardState) _keyboardState = new qplat::DIDEVICEOBJECTDATA[kKeyStateCount]();
}

void qenUIObjectManager::userRelease() {
  qenFontManager::cleanup();
  delete[] _keyboardState;
  _keyboardState = nullptr;
  // A manager released without its clean-up must not stay reachable.
  if (s_pInstance == this) s_pInstance = nullptr;
  Base::userRelease();
}

void qenUIObjectManager::startup(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) {
  uiObjectManagerLife::trace("qenUIAppearance::init");
  qenUIAppearance::init();
  uiObjectManagerLife::trace("schedule");
  schedule();
  uiObjectManagerLife::trace("readFromRegistry");
  if (registry) _config->readFromRegistry(registry, "Ui", true, true);
  uiObjectManagerLife::trace("createDragInfos");
  createDragInfos();
  uiObjectManagerLife::trace("initialize");
  initialize(qenWindow::getInstance(), commandLine, registry, gameMode);
  uiObjectManagerLife::trace("featuredRmtItemCache");
  _featuredRmtItemCache->init(registry, "FeaturedItemCache", "featuredCache\\", ".dds");
  uiObjectManagerLife::trace("featuredRmtItemConnection");
  if (registry) _featuredRmtItemConnection->startup(registry, "FeaturedItemConnection");
}

void qenUIObjectManager::initialize(igWin32Window* window, qenClientCommandLine* /*commandLine*/,
                                    igRegistry* /*registry*/, bool gameMode) {
  uiObjectManagerLife::trace("memoryPool");
  if (igMemoryPool::findPool("UI")) {
    for (igMetaObject* meta :
         {qenUIObject::getClassMetaSafe(), qenUIAppearance::getClassMetaSafe(), qenCommandAlias::getClassMetaSafe(),
          qenUIDescriptor::getClassMetaSafe(), qenUITextureInfo::getClassMetaSafe(),
          qenCommandLineBinding::getClassMetaSafe(), qenCommandReference::getClassMetaSafe(),
          qenFont::getClassMetaSafe(), qenUIMsgHandler::getClassMetaSafe(), qenKeyBinding::getClassMetaSafe(),
          qenUIHandler::getClassMetaSafe()})
      setMemoryPoolRecurse(meta, "UI");
  }
  igGroup* layer = _renderer->getSceneGraph();
  uiObjectManagerLife::trace("appendCursor");
  if (layer && _cursor->getAppearance()) layer->appendChild(_cursor->getAppearance());
  uiObjectManagerLife::trace("rendererSize");
  if (window) {
    int32_t width = 0;
    int32_t height = 0;
    window->getSize(width, height);
    _renderer->setVisualContext(window->getVisualContext());
    _renderer->resize(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
  }
  uiObjectManagerLife::trace("windowProc");
  if (window) {
    window->setMessageCallback(gameMode ? &qenUIObjectManager::WindowProc : &qenUIObjectManager::ORVEditWindowProc);
    _mainWindow = window->getNativeHandle();
  }
  uiObjectManagerLife::trace("appendRoot");
  if (layer && _root->getAppearance()) layer->appendChild(_root->getAppearance());
  uiObjectManagerLife::trace("loadAllUIImages");
  loadAllUIImages();
  uiObjectManagerLife::trace("readCommandAliases");
  readCommandAliases("data\\client\\system_command_alias.xml");
  if (_config->getSdc()) readCommandAliases("data\\gmclient\\gm_command_alias.xml");
  uiObjectManagerLife::trace("setCursor");
  setCursor("NORMAL");
  uiObjectManagerLife::trace("initializeDirectInput");
  initializeDirectInput(nullptr);
  uiObjectManagerLife::trace("AFKCheck");
  if (qenPulseManager::getInstance()) {
    _afkCheckInterval = qenPulseManager::createNewInterval(3.0f, "AFKCheck");
    if (_afkCheckInterval != qenPulseObject::InvalidInterval)
      qenPulseManager::registerPulseSafe(_pulser, _afkCheckInterval);
  }
  uiObjectManagerLife::trace("multipleHKL");
  _multipleHKL = qplat::GetKeyboardLayoutList(0, nullptr) > 1;
}

void qenUIObjectManager::messageHandler(qenMessage* message) {
  auto* resize = qenMsgWMResize::dynamicCast(message);
  if (resize && s_pInstance) s_pInstance->handleResize(resize->getWidth(), resize->getHeight());
}

void qenUIObjectManager::initGame(igRegistry* /*registry*/, qenClientCommandLine* /*commandLine*/, bool gameMode) {
  const char* defaultBase = "data\\client\\keybind_orvedit";
  const char* userBase = "keybindings_orvedit";
  if (gameMode) {
    uiObjectManagerLife::trace("bindAll");
    qenAutomaticCommandBinding::bindAll(nullptr);
    defaultBase = "data\\client\\keybind_default";
    userBase = "keybindings";
    if (_config->getUseLuaLogger() && theLogger) {
      uiObjectManagerLife::trace("consoleHook");
      theLogger->setConsoleLogFunction(&uiObjectManagerLife::consoleHook);
      uiObjectManagerLife::g_consoleHookInstalled = true;
    }
    _gameInitted = true;
  }
  uiObjectManagerLife::trace("initHotKeys");
  initHotKeys(defaultBase, userBase);
  uiObjectManagerLife::trace("scenes");
  for (const char* name : {"GameUI", "PreGameUI"}) _root->addChild(uiObjectManagerLife::makeScene(name), -1);
  uiObjectManagerLife::trace("initialResize");
  initialResize();
  uiObjectManagerLife::trace("qenUIHoverText::startup");
  qenUIHoverText::startup();
  uiObjectManagerLife::trace("qenUIPlacementPrefs::getPrefs");
  qenUIPlacementPrefs::getPrefs();
  uiObjectManagerLife::trace("showCursor");
  showCursor(true, true);
}

void qenUIObjectManager::initialResize() {
  _root->resize(getScreenWidth(), getScreenHeight());
  _initialResizeComplete = true;
}

void qenUIObjectManager::handleResize(int32_t width, int32_t height) {
  _renderer->resize(width, height);
  if (_initialResizeComplete && width >= 640 && height >= 480 && _root) _root->resize(width, height);
}

void qenUIObjectManager::userUpdate() {
  const double now = igTimer::getGlobalTime();
  const double elapsed = now - _lastUpdateTime;
  if (_gameInitted && _updateRoot && now - _lastButtonUpdateTime > _config->getButtonUpdateInterval()) {
    _updateRoot->recurseDown(&qenUIObject::update, false);
    _lastButtonUpdateTime = now;
  }
  updateMouse(elapsed);
  processHotKeys(elapsed);
  _animationMgr->update(elapsed);
  updateArrowObject();
  _lastUpdateTime = now;
}

void qenUIObjectManager::cleanup() {
  uiObjectManagerLife::trace("featuredRmtItemConnection");
  _featuredRmtItemConnection->cleanup();
  uiObjectManagerLife::trace("consoleHook");
  if (uiObjectManagerLife::g_consoleHookInstalled && theLogger) theLogger->setConsoleLogFunction(nullptr);
  uiObjectManagerLife::g_consoleHookInstalled = false;
  uiObjectManagerLife::trace("qenUIObjectCacheManager::cleanup");
  qenUIObjectCacheManager::cleanup();
  uiObjectManagerLife::trace("s_pInstance");
  if (s_pInstance == this) s_pInstance = nullptr;
  uiObjectManagerLife::trace("hotKeyList");
  while (_hotKeyList->getCount() > 0) _hotKeyList->remove(_hotKeyList->getCount() - 1);
  uiObjectManagerLife::trace("qenUITextureManager::cleanup");
  qenUITextureManager::cleanup();
  uiObjectManagerLife::trace("qenUIHoverText::cleanup");
  qenUIHoverText::cleanup();
  uiObjectManagerLife::trace("release");
  _glowTarget = nullptr;
  _root = nullptr;
  _updateRoot = nullptr;
  uiObjectManagerLife::trace("releaseDirectInput");
  releaseDirectInput();
  uiObjectManagerLife::trace("qenUIAppearance::cleanup");
  qenUIAppearance::cleanup();
  uiObjectManagerLife::trace("unschedule");
  unschedule();
  // The away check's pulse object must not outlive the manager on the pulse manager.
  qenPulseManager::unregisterObjectSafe(_pulser);
}

// --- roots and windows ---------------------------------------------------------------------------

void qenUIObjectManager::addWindow(qenUIObject* window) {
  qenUIObject* gameRoot = getGameRoot();
  if (gameRoot && window) gameRoot->addChild(window, -1);
}

qenUIObject* qenUIObjectManager::findWindow(const char* name) const {
  qenUIObject* gameRoot = getGameRoot();
  return gameRoot && name ? gameRoot->findChild(name) : nullptr;
}

igSmartPointer<qenUIObjectList> qenUIObjectManager::findAllWindows(const char* include, const char* exclude) const {
  qenUIObject* gameRoot = getGameRoot();
  return gameRoot ? gameRoot->findAllChildren(include, exclude) : nullptr;
}

bool qenUIObjectManager::setWindowVisibility(const char* name, int32_t mode) {
  qenUIObject* window = findWindow(name);
  if (!window) {
    NETBASE_LOG(LogSevError, Log::UI, "setWindowVisibility: Can't find specified window: %s", name ? name : "");
    return false;
  }
  window->setState(VISIBLE, mode < 0 ? !window->getState(VISIBLE) : mode > 0);
  return true;
}

bool qenUIObjectManager::showWindow(const char* name) { return setWindowVisibility(name, 1); }
bool qenUIObjectManager::hideWindow(const char* name) { return setWindowVisibility(name, 0); }
bool qenUIObjectManager::toggleWindow(const char* name) { return setWindowVisibility(name, -1); }

qenUIObject* qenUIObjectManager::findObjectByHelpName(const char* helpName) const {
  return _root && helpName ? _root->findChildByHelpName(helpName) : nullptr;
}

void qenUIObjectManager::setUpdateRoot(qenUIObject* root) {
  if (!root) {
    qenUIObject* old = _updateRoot.get();
    NETBASE_LOG(LogSevAssert, Log::UI,
                "qenUIObjectManager::setUpdateRoot: Got invalid update root, setting to default.  Old update root %s "
                "(0x%x)",
                old && old->getName() ? old->getName() : "NULL",
                static_cast<unsigned>(reinterpret_cast<uintptr_t>(old)));
    root = _root.get();
  }
  _updateRoot = root;
  _lastButtonUpdateTime = 0.0;
}

// --- layouts ---------------------------------------------------------------------------------------

igSmartPointer<qenUIDescriptor> qenUIObjectManager::getUIDescFromXML(const char* fileName) {
  return s_pInstance ? s_pInstance->getUIDescFromXMLHelper(fileName) : nullptr;
}

igSmartPointer<qenUIDescriptor> qenUIObjectManager::getUIDescFromXMLHelper(const char* fileName) {
  if (!fileName) return nullptr;
  if (qenUIDescriptorFile* cached = _descriptorFiles->findByName(fileName)) return cached->getDescriptor();
  const std::string path = MakeFullPath("data\\UI\\XML", fileName);
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  igSmartPointer<qenUIDescriptor> descriptor(qenUIDescriptor::dynamicCast(read.get()));
  if (!descriptor) {
    NETBASE_LOG(LogSevAssert, Log::UI, "Cannot find UI file: %s", fileName);
    return nullptr;
  }
  igSmartPointer<qenUIDescriptorFile> entry = qenUIDescriptorFile::_instantiateRef();
  entry->setName(fileName);
  entry->setDescriptor(descriptor.get());
  _descriptorFiles->insertByName(entry.get());
  return descriptor;
}

igSmartPointer<qenUIObject> qenUIObjectManager::instantiateUIFromXML(const char* fileName) {
  igSmartPointer<qenUIDescriptor> descriptor = getUIDescFromXML(fileName);
  return descriptor ? descriptor->instantiateUI(true, false) : nullptr;
}

void qenUIObjectManager::loadAllFromDirectory(const char* folder, qenUIObject* parent) {
  PerfCounter timing(g_perfRecorder.getAccumulator("loadAllFromDirectory time"));
  const std::string full = GetFullPath(folder ? folder : "");
  igSmartPointer<igStringRefList> files = getFolderFiles(full.c_str());
  if (!files) {
    NETBASE_LOG(LogSevInfo, Log::UI, "Unable to load any XML files from from %s", full.c_str());
    return;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* entry = files->get(i);
    if (!entry || !hasExtension(entry, "xml")) continue;
    const std::string path = full + "\\" + entry;
    igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
    auto* descriptor = qenUIDescriptor::dynamicCast(read.get());
    if (!descriptor) {
      NETBASE_LOG(LogSevWarning, Log::UI, "Unable to load descriptor from %s", entry);
      continue;
    }
    igSmartPointer<qenUIObject> object = descriptor->instantiateUI(true, false);
    if (!object) {
      NETBASE_LOG(LogSevWarning, Log::UI, "Unable to create object from %s", entry);
      continue;
    }
    if (!parent) continue;
    parent->addChild(object, -1);
    // Autoloaded layouts are drawn for the design size.
    if (object->getPegWidth() || object->getPegHeight())
      object->parentResize(parent->getWidth(), parent->getHeight(), getDefaultScreenWidth(), getDefaultScreenHeight());
  }
}

// --- images ----------------------------------------------------------------------------------------

void qenUIObjectManager::loadAllUIImages() {
  loadUIImagesFromSubdir(nullptr);
  // Without an override folder the second pass would read the same lists again.
  const char* overrideSubdir = _config->getOverrideSubdir();
  if (overrideSubdir && *overrideSubdir) loadUIImagesFromSubdir(overrideSubdir);
}

void qenUIObjectManager::loadUIImagesFromSubdir(const char* subdir) {
  const std::string folder = subdir ? MakeFullPath("data\\UI\\images", subdir) : GetFullPath("data\\UI\\images");
  igSmartPointer<igStringRefList> files = getFolderFiles(folder.c_str());
  if (!files) {
    NETBASE_LOG(LogSevError, Log::UI, "Unable to load any CSV files from from %s", folder.c_str());
    return;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* name = files->get(i);
    if (name && hasExtension(name, "csv")) loadImagesFromCSV((folder + "\\" + name).c_str());
  }
}

void qenUIObjectManager::loadImagesFromCSV(const char* path) {
  igSmartPointer<qenUIImageList> list = qenUIImageList::_instantiateRef();
  if (list->readFromCSV(path)) list->registerImages();
}

int32_t qenUIObjectManager::getImageWidth(const char* name) const {
  qenUITextureManager* textures = qenUITextureManager::getInstance();
  return textures ? textures->getWidth(name) : 0;
}

int32_t qenUIObjectManager::getImageHeight(const char* name) const {
  qenUITextureManager* textures = qenUITextureManager::getInstance();
  return textures ? textures->getHeight(name) : 0;
}

void qenUIObjectManager::resetTexture(const char* name) {
  qenUITextureManager* textures = qenUITextureManager::getInstance();
  qenUITextureInfo* info = textures ? textures->getTextureInfo(name) : nullptr;
  if (!info) {
    NETBASE_LOG(LogSevWarning, Log::UI, "Attempt to reset unknown UI texture %s", name ? name : "");
    return;
  }
  // The device copy goes; the texture is uploaded again the next time it is drawn.
  qenUITextureBindAttr* bind = info->getTextureHeld();
  igTextureAttr* texture = bind ? bind->getTexture() : nullptr;
  igVisualContext* context = texture ? texture->getVisualContext() : nullptr;
  if (context && texture->getTextureHandle() != igTextureAttr::kNoHandle)
    context->unloadTexture(texture->getTextureHandle());
}

// --- screen ----------------------------------------------------------------------------------------

int32_t qenUIObjectManager::getScreenWidth() const { return static_cast<int32_t>(_renderer->getWidth()); }
int32_t qenUIObjectManager::getScreenHeight() const { return static_cast<int32_t>(_renderer->getHeight()); }

void qenUIObjectManager::getScreenArea(int32_t& width, int32_t& height) const {
  width = getScreenWidth();
  height = getScreenHeight();
}

bool qenUIObjectManager::getVisible() const { return _renderer->getVisible(); }
void qenUIObjectManager::setVisible(bool visible) { _renderer->setVisible(visible); }

void qenUIObjectManager::drawNow() {
  if (s_pInstance && s_pInstance->_renderer) s_pInstance->_renderer->drawNow();
}

// --- away and idle -----------------------------------------------------------------------------------

void qenUIObjectManager::setAFKChecking(bool on) {
  _afkChecking = on;
  if (on) setRecentEvent();
}

void qenUIObjectManager::setRecentEvent() {
  if (_recentEventIgnoreStartTime > 0) {
    if (GetSecondsSinceEpoch() - _recentEventIgnoreStartTime < _config->getAFKIgnoreEventsTimeout()) return;
    _recentEventIgnoreStartTime = 0;
  }
  _recentEvent = true;
  if (_afk) checkAFK();
}

void qenUIObjectManager::setAFK() {
  if (_afk) return;
  _recentEvent = false;
  _recentEventTime = 0;
  _recentEventIgnoreStartTime = GetSecondsSinceEpoch();
  checkAFK();
}

void qenUIObjectManager::checkAFK() {
  if (!_afkChecking) return;
  const int64_t now = GetSecondsSinceEpoch();
  if (_recentEvent) {
    if (_afk) sendAFKMessage(false);
    if (_playerIdle) sendPlayerIdleMessage(false);
    _recentEventTime = now;
    _recentEvent = false;
    return;
  }
  const int64_t elapsed = now - _recentEventTime;
  if (!_afk && elapsed >= _config->getAFKTimeout()) sendAFKMessage(true);
  if (!_playerIdle && elapsed >= _config->getPlayerIdleTimeout()) sendPlayerIdleMessage(true);
}

void qenUIObjectManager::sendAFKMessage(bool afk) {
  igSmartPointer<qenMsgAFKChanged> message = qenMsgAFKChanged::_instantiateRef();
  message->setStatus(afk);
  qenSendMessage(message);
  _afk = afk;
}

void qenUIObjectManager::sendPlayerIdleMessage(bool idle) {
  igSmartPointer<qenMsgPlayerIdleChanged> message = qenMsgPlayerIdleChanged::_instantiateRef();
  message->setStatus(idle);
  qenSendMessage(message);
  _playerIdle = idle;
}

void qenUIObjectManager::serverUIEvent(const char* event, qenUIObject* source) {
  if (!_trackServerUIEvents || !source || !isSet(source->getHelpName())) return;
  igSmartPointer<qenMsgServerUIEvent> message = qenMsgServerUIEvent::_instantiateRef();
  message->setEvent((std::string(event ? event : "") + "_" + source->getHelpName()).c_str());
  qenSendMessage(message);
}

void qenUIObjectManager::beginWaitCursor() {
  if (s_pInstance) ++s_pInstance->_waitCount;
}

void qenUIObjectManager::endWaitCursor() {
  if (s_pInstance && s_pInstance->_waitCount > 0) --s_pInstance->_waitCount;
}

// --- tutorial highlight ----------------------------------------------------------------------------

qenUIStyle* qenUIObjectManager::getGlowBox() {
  if (!_glowBox) {
    _glowBox = qenUIStyle::_instantiateRef();
    _glowBox->setPosition(0, 0);
    _glowBox->resize(10, 10);
    _glowBox->populateBoxStyle("tutorialGlow");
    _glowBox->setZOrder(127);
    _glowBox->setCanGetFocus(false);
    _glowBox->setDropThrough(true);
    addUIObject(_glowBox.get());
  }
  return _glowBox.get();
}

qenUIObject* qenUIObjectManager::getGlowArrow() {
  if (!_glowArrow) {
    _glowArrow = qenUIObject::_instantiateRef();
    _glowArrow->setZOrder(127);
    _glowArrow->setDropThrough(true);
    igSmartPointer<qenUIObject> image = qenUIObject::_instantiateRef();
    image->setImage("tutorialArrow");
    image->setPosition(-image->getWidth() / 2, 0);
    _glowArrow->addChild(image, -1);
    addUIObject(_glowArrow.get());
  }
  return _glowArrow.get();
}

void qenUIObjectManager::setGlowObject(qenUIObject* object) {
  if (!object) {
    if (_glowBox) _glowBox->setState(VISIBLE, false);
    return;
  }
  qenUIStyle* box = getGlowBox();
  igVec3f at{};
  object->getScreenPos(at);
  box->setPosition(static_cast<int32_t>(at.x) - 5, static_cast<int32_t>(at.y) - 5);
  box->resize(object->getWidth() + 10, object->getHeight() + 10);
  box->setState(VISIBLE, true);
}

void qenUIObjectManager::setArrowObject(qenUIObject* object) {
  _glowTarget = object;
  if (!object && !_glowArrow) return;
  qenUIObject* arrow = getGlowArrow();
  qenUIObject* image = arrow->getChildCount() > 0 ? arrow->getChild(0) : nullptr;
  if (!object) {
    arrow->setState(VISIBLE, false);
    if (image) _animationMgr->stopAnimation(image);
    return;
  }
  arrow->setState(VISIBLE, true);
  updateArrowObject();
  if (image) {
    _animationMgr->stopAnimation(image);
    _animationMgr->startAnimation(image, "tutorial_arrow", true, false);
  }
}

void qenUIObjectManager::updateArrowObject() {
  if (!_glowTarget || !_glowArrow) return;
  igVec3f centre{};
  _glowTarget->getScreenPosCenter(centre);
  const int32_t cx = static_cast<int32_t>(centre.x);
  const int32_t cy = static_cast<int32_t>(centre.y);
  const int32_t width = getScreenWidth();
  const int32_t height = getScreenHeight();
  _glowArrow->setPosition(cx, cy);
  const float pi = 3.14159265f;
  _glowArrow->setRotationZ(pi - std::atan2(static_cast<float>(cx - width / 2), static_cast<float>(cy - height / 2)));
}

namespace uiObjectManagerLife {
// The object of a help name, or null (logged) when a set name finds none.
qenUIObject* findHelpTarget(const qenUIObjectManager* manager, const char* helpName) {
  if (!isSet(helpName)) return nullptr;
  qenUIObject* object = manager->findObjectByHelpName(helpName);
  if (!object)
    NETBASE_LOG(LogSevWarning, Log::UI, "qenUIObjectManager couldn't find the object with helpname %s", helpName);
  return object;
}
}  // namespace uiObjectManagerLife

void qenUIObjectManager::setGlowObjectByHelpName(const char* helpName) {
  setGlowObject(uiObjectManagerLife::findHelpTarget(this, helpName));
}

void qenUIObjectManager::setArrowObjectByHelpName(const char* helpName) {
  setArrowObject(uiObjectManagerLife::findHelpTarget(this, helpName));
}

void qenUIObjectManager::exitRoomCleanup() {
  setGlowObject(nullptr);
  setArrowObject(nullptr);
}

// --- log levels and angles ---------------------------------------------------------------------------

bool qenUIObjectManager::setLogLevel(const char* channel, const char* severity) {
  if (!channel || !severity || !theLogger) return false;
  const int32_t level = LogSevNameToLevel(severity);
  const int32_t category = Log_NameToValue(channel);
  if (level < 0 || category < 0) return false;
  theLogger->SetConditional(category, static_cast<LogItemSeverityLevel>(level));
  return true;
}

int32_t qenUIObjectManager::getLogLevel(const char* channel) {
  const int32_t category = channel ? Log_NameToValue(channel) : -1;
  if (category < 0 || !theLogger) return -1;
  return static_cast<int32_t>(theLogger->GetConditional(category));
}

float qenUIObjectManager::degreesToRadians(float degrees) { return degrees * (3.14159265f / 180.0f); }
float qenUIObjectManager::radiansToDegrees(float radians) { return radians * (180.0f / 3.14159265f); }

qenUIObject* qenUIObjectManager::getGameRoot() const { return findRootChild("GameUI"); }
qenUIObject* qenUIObjectManager::getPregameRoot() const { return findRootChild("PreGameUI"); }

qenUIObject* qenUIObjectManager::findRootChild(const char* name) const {
  return _root ? _root->findChild(name) : nullptr;
}

void qenUIObjectManager::addUIObject(qenUIObject* object) {
  if (object && _root) _root->addChild(object, -1);
}

void qenUIObjectManager::registerToInsight() {
  Base::registerToInsight();
  uiObjectManagerLife::trace("root");
  _root->setColor(0);
  _root->resize(getDefaultScreenWidth(), getDefaultScreenHeight());
  _root->setName("Root");
  uiObjectManagerLife::trace("qenUITextureManager::init");
  qenUITextureManager::init();
  uiObjectManagerLife::trace("animationMgr");
  _animationMgr->init();
  uiObjectManagerLife::trace("qenFontManager::init");
  qenFontManager::init();
  uiObjectManagerLife::trace("registerForMessages");
  appendMsgType(qenMsgWMResize::getClassTypeSafe());
  registerForMessages();
}

void qenUIObjectManager::unRegisterFromInsight() {
  unregisterForMessages();
  Base::unRegisterFromInsight();
}

}  // namespace Zez::Qen
