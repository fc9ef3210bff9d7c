#include "UI/core/qenUIObjectManager.h"

#include <cstring>

#include "BaseKit/frame/qenPulseManager.h"
#include "NetBase/logger/Logger.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUITextureManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIRenderer, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIRenderer)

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

void qenUIObjectManager::loadAllFromDirectory(const char* /*folder*/, qenUIObject* /*parent*/) {}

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

void qenUIObjectManager::startup(igRegistry* registry, qenClientCommandLine* /*commandLine*/, bool /*gameMode*/) {
  qenUIAppearance::init();
  if (registry) _config->readFromRegistry(registry, "Ui", true, true);
  createDragInfos();
  _afkCheckInterval = qenPulseManager::createNewInterval(3.0f, "AFKCheck");
  if (_afkCheckInterval != qenPulseObject::InvalidInterval)
    qenPulseManager::registerPulseSafe(_pulser, _afkCheckInterval);
  if (registry) _featuredRmtItemConnection->startup(registry, "FeaturedItemConnection");
}

void qenUIObjectManager::cleanup() {
  qenPulseManager::unregisterObjectSafe(_pulser);
  _featuredRmtItemConnection->cleanup();
  qenUIObjectCacheManager::cleanup();
  qenUIAppearance::cleanup();
  qenUITextureManager::cleanup();
}

void qenUIObjectManager::createDragInfos() {
  for (int32_t button : {1, 2, 4}) {
    igSmartPointer<qenUIManagerDragInfo> info = qenUIManagerDragInfo::_instantiateRef();
    info->setButton(button);
    info->setDragThreshold(_config->getDragMouseThreshold());
    _dragInfoList->append(info.get());
  }
}

qenUIObject* qenUIObjectManager::getGameRoot() const { return findRootChild("GameUI"); }
qenUIObject* qenUIObjectManager::getPregameRoot() const { return findRootChild("PreGameUI"); }

qenUIObject* qenUIObjectManager::findRootChild(const char* name) const {
  qenUIObjectList* children = _root ? _root->getChildren() : nullptr;
  if (!children) return nullptr;
  for (int32_t i = 0; i < children->getCount(); ++i) {
    qenUIObject* child = children->get(i);
    const char* own = child ? child->getName() : nullptr;
    if (own && std::strcmp(own, name) == 0) return child;
  }
  return nullptr;
}

void qenUIObjectManager::addUIObject(qenUIObject* object) {
  if (object && _root) _root->addChild(object, -1);
}

void qenUIObjectManager::registerToInsight() {
  Base::registerToInsight();
  s_pInstance = this;
  qenUITextureManager::init();
}

void qenUIObjectManager::userInstantiate(bool fromFile) { Base::userInstantiate(fromFile); }
void qenUIObjectManager::userRelease() { Base::userRelease(); }
void qenUIObjectManager::messageHandler(qenMessage* /*message*/) {}
void qenUIObjectManager::initGame(igRegistry* /*registry*/, qenClientCommandLine* /*commandLine*/, bool /*gameMode*/) {}
void qenUIObjectManager::userUpdate() {}
void qenUIObjectManager::handleResize(int32_t /*width*/, int32_t /*height*/) {}
void qenUIObjectManager::addWindow(qenUIObject* /*window*/) {}
qenUIObject* qenUIObjectManager::findWindow(const char* /*name*/) const { return nullptr; }
igSmartPointer<qenUIObjectList> qenUIObjectManager::findAllWindows(const char*, const char*) const { return nullptr; }
bool qenUIObjectManager::showWindow(const char* /*name*/) { return false; }
bool qenUIObjectManager::hideWindow(const char* /*name*/) { return false; }
bool qenUIObjectManager::toggleWindow(const char* /*name*/) { return false; }
qenUIObject* qenUIObjectManager::findObjectByHelpName(const char* /*helpName*/) const { return nullptr; }
void qenUIObjectManager::setUpdateRoot(qenUIObject* root) { _updateRoot = root; }
igSmartPointer<qenUIDescriptor> qenUIObjectManager::getUIDescFromXML(const char* /*fileName*/) { return nullptr; }
igSmartPointer<qenUIObject> qenUIObjectManager::instantiateUIFromXML(const char* /*fileName*/) { return nullptr; }
void qenUIObjectManager::loadAllUIImages() {}
void qenUIObjectManager::loadUIImagesFromSubdir(const char* /*subdir*/) {}
void qenUIObjectManager::loadImagesFromCSV(const char* /*path*/) {}
int32_t qenUIObjectManager::getImageWidth(const char* /*name*/) const { return 0; }
int32_t qenUIObjectManager::getImageHeight(const char* /*name*/) const { return 0; }
void qenUIObjectManager::resetTexture(const char* /*name*/) {}
int32_t qenUIObjectManager::getScreenWidth() const { return static_cast<int32_t>(_renderer->getWidth()); }
int32_t qenUIObjectManager::getScreenHeight() const { return static_cast<int32_t>(_renderer->getHeight()); }
void qenUIObjectManager::getScreenArea(int32_t& width, int32_t& height) const {
  width = getScreenWidth();
  height = getScreenHeight();
}
bool qenUIObjectManager::getVisible() const { return _renderer->getVisible(); }
void qenUIObjectManager::setVisible(bool visible) { _renderer->setVisible(visible); }
void qenUIObjectManager::drawNow() {}
void qenUIObjectManager::setAFKChecking(bool on) { _afkChecking = on; }
void qenUIObjectManager::setAFK() {}
void qenUIObjectManager::checkAFK() {}
void qenUIObjectManager::sendAFKMessage(bool afk) { _afk = afk; }
void qenUIObjectManager::sendPlayerIdleMessage(bool idle) { _playerIdle = idle; }
void qenUIObjectManager::setRecentEvent() {}
void qenUIObjectManager::serverUIEvent(const char* /*event*/, qenUIObject* /*source*/) {}
void qenUIObjectManager::beginWaitCursor() {}
void qenUIObjectManager::endWaitCursor() {}
qenUIStyle* qenUIObjectManager::getGlowBox() { return nullptr; }
qenUIObject* qenUIObjectManager::getGlowArrow() { return nullptr; }
void qenUIObjectManager::setGlowObject(qenUIObject* /*object*/) {}
void qenUIObjectManager::setGlowObjectByHelpName(const char* /*helpName*/) {}
void qenUIObjectManager::setArrowObject(qenUIObject* /*object*/) {}
void qenUIObjectManager::setArrowObjectByHelpName(const char* /*helpName*/) {}
void qenUIObjectManager::updateArrowObject() {}
void qenUIObjectManager::exitRoomCleanup() {}
bool qenUIObjectManager::setLogLevel(const char* /*channel*/, const char* /*severity*/) { return false; }
int32_t qenUIObjectManager::getLogLevel(const char* /*channel*/) { return -1; }
float qenUIObjectManager::degreesToRadians(float degrees) { return degrees; }
float qenUIObjectManager::radiansToDegrees(float radians) { return radians; }
void qenUIObjectManager::initialize(igWin32Window*, qenClientCommandLine*, igRegistry*, bool) {}
void qenUIObjectManager::initialResize() {}
igSmartPointer<qenUIDescriptor> qenUIObjectManager::getUIDescFromXMLHelper(const char*) { return nullptr; }
bool qenUIObjectManager::setWindowVisibility(const char*, int32_t) { return false; }

void qenUIObjectManager::unRegisterFromInsight() {
  if (s_pInstance == this) s_pInstance = nullptr;
  Base::unRegisterFromInsight();
}

}  // namespace Zez::Qen
