// Key-binding files through the UI manager's loader on arbitrary bytes: the first byte chooses
// whether they are the default file or the player's file (beside a fixed default file). The
// live list must then hold exactly the defaults' bindings; saving and loading again must give
// the same keys by name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "UI/UILibrary.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUIObjectManager.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzUIKeyBindingLoad {

const char* const kDefaults =
    "<qenKeyBindList><version>2</version>"
    "<qenCommandKeyBinding><name>Fire</name><key>70</key><pressCommand>/fire</pressCommand></qenCommandKeyBinding>"
    "<qenActionHoldKeyBinding><name>Turn</name><key>65</key><modifiers>2048</modifiers></qenActionHoldKeyBinding>"
    "</qenKeyBindList>";

void writeFile(const std::string& path, const char* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
}

}  // namespace fuzzUIKeyBindingLoad

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string stem = "/tmp/fuzz_ui_key_binding_load_" + std::to_string(getpid());
  static const std::string defaultPath = stem + "_default.xml";
  static const std::string userPath = stem + "_user.xml";
  static igSmartPointer<qenUIObjectManager> manager = [] {
    libBaseKit_arkRegister();
    uilib_arkRegister();
    qenMetaMap::init();
    return qenUIObjectManager::_instantiateRef();
  }();
  if (size == 0) return 0;

  const bool asDefaults = (data[0] & 1) != 0;
  const char* body = reinterpret_cast<const char*>(data + 1);
  if (asDefaults) {
    fuzzUIKeyBindingLoad::writeFile(defaultPath, body, size - 1);
    std::remove(userPath.c_str());
  } else {
    const std::string defaults = fuzzUIKeyBindingLoad::kDefaults;
    fuzzUIKeyBindingLoad::writeFile(defaultPath, defaults.data(), defaults.size());
    fuzzUIKeyBindingLoad::writeFile(userPath, body, size - 1);
  }
  manager->_hotKeyDefaultFilename = defaultPath.c_str();
  manager->_hotKeyFilename = userPath.c_str();
  while (manager->getHotKeyList()->getCount() > 0) manager->getHotKeyList()->remove(0);
  manager->loadHotKeys(false);
  qenKeyBindList* live = manager->getHotKeyList();
  qenKeyBindList* defaults = manager->getDefaultHotKeyList();
  if (live->getCount() == 0) return 0;
  if (live->getCount() != defaults->getCount()) __builtin_trap();

  manager->storeHotKeys();
  std::vector<std::pair<int16_t, int16_t>> keys;
  for (int32_t i = 0; i < live->getCount(); ++i)
    keys.emplace_back(live->get(i)->getKey(), live->get(i)->getModifiers());
  manager->loadHotKeys(false);
  // Bindings of one name share the saved keys of the first; only unique names are compared.
  for (int32_t i = 0; i < live->getCount(); ++i) {
    const qenKeyBinding* binding = live->get(i);
    if (live->findByName(binding->getName()) != i) continue;
    if (binding->getKey() != keys[i].first || binding->getModifiers() != keys[i].second) __builtin_trap();
  }
  std::remove(userPath.c_str());
  return 0;
}
