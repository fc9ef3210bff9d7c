// The UI manager's key bindings: the default and user binding files, the per-frame pass over
// the buffered keyboard, mouse-button bindings and the release of held keys on focus loss.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenPigManager.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "NetBase/logger/LogCategories.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Crt.h"
#include "platform/os/Keyboard.h"

namespace Zez::Qen {

namespace uiObjectManagerKeys {

qenUIObjectManager::KeyCommandRunner g_runner = nullptr;

constexpr uint32_t kDownBit = 0x80u;
// Key codes 1 to 4 are the left, right and middle mouse buttons, driven by the window procedure.
constexpr int32_t kLastWindowButton = 4;

bool isModifierKey(int16_t vk) { return vk == qplat::VK_SHIFT || vk == qplat::VK_CONTROL || vk == qplat::VK_MENU; }

double milliseconds(uint32_t ms) { return static_cast<double>(ms) / 1000.0; }

}  // namespace uiObjectManagerKeys

void qenUIObjectManager::setKeyCommandRunner(KeyCommandRunner runner) { uiObjectManagerKeys::g_runner = runner; }

qenUIObjectManager::KeyCommandRunner qenUIObjectManager::getKeyCommandRunner() { return uiObjectManagerKeys::g_runner; }

void qenUIObjectManager::runKeyCommand(const char* line, CommandSource source) {
  if (!line || !*line) return;
  if (uiObjectManagerKeys::g_runner)
    uiObjectManagerKeys::g_runner(line, source);
  else
    handleCommandMB(line, source, nullptr);
}

void qenCommandKeyBinding::processPress(int16_t /*modifiers*/) {
  qenUIObjectManager::runKeyCommand(_pressCommand, CmdFromHotkey);
}

void qenCommandKeyBinding::processUnpress(int16_t /*modifiers*/) {
  qenUIObjectManager::runKeyCommand(_unpressCommand, CmdFromHotkeyUnpress);
}

// --- files ----------------------------------------------------------------------------------------

void qenUIObjectManager::initHotKeys(const char* defaultBase, const char* userBase) {
  const char* suffix = qenStringKeyManager::getCurrentLanguageSuffix();
  if (!suffix) suffix = "";
  const std::string user = std::string(userBase ? userBase : "") + "_" + suffix + ".xml";
  _hotKeyFilename = GetOutputPath(user.c_str()).c_str();

  const std::string base = defaultBase ? defaultBase : "";
  std::string defaults = GetFullPath((base + "_" + suffix + ".xml").c_str());
  if (!fileExists(defaults.c_str())) {
    NETBASE_LOG(LogSevInfo, Log::Keybinding, "Cannot find language-specific default keybinding file: '%s'",
                defaults.c_str());
    const char* us = qenStringKeyManager::getLanguageSuffix(qenEnums::QENLANG_US_ENGLISH);
    defaults = GetFullPath((base + "_" + (us ? us : "") + ".xml").c_str());
  }
  _hotKeyDefaultFilename = defaults.c_str();
  loadHotKeys(false);
}

void qenUIObjectManager::loadHotKeys(bool defaultsOnly) {
  const char* defaultPath = _hotKeyDefaultFilename ? _hotKeyDefaultFilename.c_str() : "";
  igSmartPointer<igObject> read = readObjectFromXML(defaultPath, false);
  qenKeyBindList* defaults = qenKeyBindList::dynamicCast(read.get());
  if (!defaults) {
    NETBASE_LOG(LogSevFatal, Log::UI, "Unable to read default keybind file %s.  No keys will work.", defaultPath);
    return;
  }
  _defaultHotKeyList = defaults;
  while (_hotKeyList->getCount() > 0) _hotKeyList->remove(_hotKeyList->getCount() - 1);
  for (int32_t i = 0; i < defaults->getCount(); ++i) {
    const qenKeyBinding* binding = defaults->get(i);
    if (!binding) continue;
    igSmartPointer<igObject> copy = binding->copyShallow();
    if (auto* live = qenKeyBinding::dynamicCast(copy.get())) _hotKeyList->append(live);
  }
  if (defaultsOnly) return;

  const std::string userPath = GetFullPath(_hotKeyFilename ? _hotKeyFilename.c_str() : "");
  read = readObjectFromXML(userPath.c_str(), true);
  const qenSavedKeyBindingList* saved = qenSavedKeyBindingList::dynamicCast(read.get());
  if (!saved) {
    NETBASE_LOG(LogSevInfo, Log::UI, "Unable to read user keybind file %s.", userPath.c_str());
    return;
  }
  if (saved->getVersion() != defaults->getVersion()) {
    NETBASE_LOG(LogSevWarning, Log::UI, "Ignoring user keybind file.  Default version=%d, user version=%d.",
                defaults->getVersion(), saved->getVersion());
    return;
  }
  for (int32_t i = 0; i < saved->getCount(); ++i) {
    const qenSavedKeyBinding* entry = saved->get(i);
    if (!entry) continue;
    const int32_t at = _hotKeyList->findByName(entry->getName());
    if (at < 0) {
      NETBASE_LOG(LogSevInfo, Log::UI, "Saved key binding %s not found.  Ignored.",
                  entry->getName() ? entry->getName() : "");
      continue;
    }
    qenKeyBinding* live = _hotKeyList->get(at);
    live->setKey(entry->getKey());
    live->setModifiers(entry->getModifiers());
  }
}

void qenUIObjectManager::storeHotKeys() {
  igSmartPointer<qenSavedKeyBindingList> saved = qenSavedKeyBindingList::_instantiateRef();
  // Compared by name: a replaced binding sits at the end of the live list, so positions no
  // longer pair a binding with its default.
  for (int32_t i = 0; i < _hotKeyList->getCount(); ++i) {
    const qenKeyBinding* live = _hotKeyList->get(i);
    if (!live || !live->getName() || !*live->getName()) continue;
    const int32_t at = _defaultHotKeyList->findByName(live->getName());
    const qenKeyBinding* original = at >= 0 ? _defaultHotKeyList->get(at) : nullptr;
    if (original && original->getKey() == live->getKey() && original->getModifiers() == live->getModifiers()) continue;
    igSmartPointer<qenSavedKeyBinding> entry = qenSavedKeyBinding::_instantiateRef();
    entry->setName(live->getName());
    entry->setKey(live->getKey());
    entry->setModifiers(live->getModifiers());
    saved->append(entry.get());
  }
  saved->setVersion(_defaultHotKeyList->getVersion());
  writeObjectToXML(saved.get(), _hotKeyFilename ? _hotKeyFilename.c_str() : "");
}

// --- the live list --------------------------------------------------------------------------------

void qenUIObjectManager::appendKeyBinding(qenKeyBinding* binding) {
  if (s_pInstance && binding) s_pInstance->_hotKeyList->replaceOrAppend(binding);
}

void qenUIObjectManager::removeKeyBinding(qenKeyBinding* binding) {
  if (s_pInstance && binding) s_pInstance->_hotKeyList->removeByValue(binding);
}

bool qenUIObjectManager::isCommandKeyPressed(const char* command) const {
  if (!command) return false;
  const int16_t mods = getModifierKeys();
  for (int32_t i = 0; i < _hotKeyList->getCount(); ++i) {
    const auto* binding = static_cast<const qenCommandKeyBinding*>(_hotKeyList->get(i));
    if (!binding || !binding->isExactly(qenCommandKeyBinding::getClassMetaSafe())) continue;
    const char* press = binding->getPressCommand();
    if (!press || qplat::_stricmp(press, command) != 0 || !isKeyDown(binding->getKey())) continue;
    if (binding->getIgnoreModifiers() || binding->modifiersMatch(mods)) return true;
  }
  return false;
}

// --- per frame ------------------------------------------------------------------------------------

bool qenUIObjectManager::processHotKeys(double /*elapsed*/) {
  if (qplat::GetForegroundWindow() != _mainWindow || !_hotKeysEnabled) return false;
  auto* keyboard = static_cast<qplat::BufferedKeyboard*>(_keyboardDevice);
  if (!keyboard || !_keyboardState) return false;

  const uint32_t now = qplat::GetTickCount();
  qplat::DIDEVICEOBJECTDATA events[qplat::kKeyboardBufferSize];
  uint32_t count = qplat::kKeyboardBufferSize;
  qplat::HRESULT result = keyboard->GetDeviceData(events, &count);
  if (result == qplat::DIERR_INPUTLOST || result == qplat::DIERR_NOTACQUIRED) {
    keyboard->Acquire();
    count = qplat::kKeyboardBufferSize;
    result = keyboard->GetDeviceData(events, &count);
  }
  if (result < 0) {
    if (result == qplat::DIERR_NOTACQUIRED) return false;
    char code[16];
    std::snprintf(code, sizeof code, "%d", static_cast<int>(result));
    NETBASE_LOG(LogSevError, Log::UI, "failed to get keyboard device data error code %s", code);
    return false;
  }
  if (result == qplat::DI_BUFFEROVERFLOW)
    NETBASE_LOG(LogSevWarning, Log::UI, "losing buffered input data - might want to increase the buffer size");
  if (count > qplat::kKeyboardBufferSize) count = qplat::kKeyboardBufferSize;

  // Modifier changes first, so a key pressed together with its modifier in one frame matches.
  uint32_t insert = 0;
  for (uint32_t i = 1; i < count && insert < 3; ++i) {
    if (uiObjectManagerKeys::isModifierKey(mapVirtKey(events[i].dwOfs))) std::swap(events[i], events[insert++]);
  }

  for (uint32_t e = 0; e < count; ++e) {
    const qplat::DIDEVICEOBJECTDATA& event = events[e];
    const int16_t vk = mapVirtKey(event.dwOfs);
    qplat::DIDEVICEOBJECTDATA* record = vk != 0 ? getKeyRecord(vk) : nullptr;
    if (!record) continue;
    const uint32_t previous = record->dwTimeStamp;
    const bool wasDown = isKeyDown(vk);
    *record = event;
    record->dwTimeStamp = now;
    const bool isDown = (event.dwData & uiObjectManagerKeys::kDownBit) != 0;
    const double held = uiObjectManagerKeys::milliseconds(event.dwTimeStamp - previous);
    // By index: a binding's command may change the list.
    for (int32_t i = 0; i < _hotKeyList->getCount(); ++i) {
      qenKeyBinding* binding = _hotKeyList->get(i);
      if (!binding || binding->getKey() != vk) continue;
      const int16_t mods = getModifierKeys();
      if (processKey(vk, mods)) binding->process(isDown, wasDown, mods, held);
    }
  }

  const int16_t mods = getModifierKeys();
  for (int32_t i = 0; i < _hotKeyList->getCount(); ++i) {
    qenKeyBinding* binding = _hotKeyList->get(i);
    if (!binding || binding->getKey() <= uiObjectManagerKeys::kLastWindowButton) continue;
    const qplat::DIDEVICEOBJECTDATA* record = getKeyRecord(binding->getKey());
    if (!record || (record->dwData & uiObjectManagerKeys::kDownBit) == 0 || record->dwTimeStamp == now) continue;
    if (processKey(binding->getKey(), mods))
      binding->process(true, true, mods, uiObjectManagerKeys::milliseconds(now - record->dwTimeStamp));
  }

  for (int32_t vk = 0; vk < kKeyStateCount; ++vk) {
    if (_keyboardState[vk].dwData & uiObjectManagerKeys::kDownBit) _keyboardState[vk].dwTimeStamp = now;
  }
  return true;
}

void qenUIObjectManager::processMouseKeyBinding(int32_t code, bool down, int16_t mods, int32_t /*flags*/,
                                                uint32_t tick) {
  for (int32_t i = 0; i < _hotKeyList->getCount(); ++i) {
    qenKeyBinding* binding = _hotKeyList->get(i);
    if (binding && binding->getKey() == code) binding->process(down, !down, mods, 0.0);
  }
  if (qplat::DIDEVICEOBJECTDATA* record = getKeyRecord(code)) {
    record->dwData = down ? uiObjectManagerKeys::kDownBit : 0u;
    record->dwTimeStamp = tick;
  }
}

void qenUIObjectManager::processKeysOnLoseFocus() {
  const uint32_t now = qplat::GetTickCount();
  // Every held key is found first, so that each of several bindings on one key is released.
  bool release[kKeyStateCount] = {};
  for (int32_t i = 0; i < _hotKeyList->getCount(); ++i) {
    const qenKeyBinding* binding = _hotKeyList->get(i);
    const int32_t vk = binding ? binding->getKey() : -1;
    if (isKeyDown(vk) && processKey(vk, 0)) release[vk] = true;
  }
  for (int32_t vk = 0; vk < kKeyStateCount; ++vk) {
    if (!release[vk]) continue;
    _keyboardState[vk].dwData &= ~uiObjectManagerKeys::kDownBit;
    _keyboardState[vk].dwTimeStamp = now;
  }
  for (int32_t i = 0; i < _hotKeyList->getCount(); ++i) {
    qenKeyBinding* binding = _hotKeyList->get(i);
    const int32_t vk = binding ? binding->getKey() : -1;
    if (vk >= 0 && vk < kKeyStateCount && release[vk]) binding->process(false, true, 0, 0.0);
  }
}

}  // namespace Zez::Qen
