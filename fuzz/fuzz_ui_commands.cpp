// Command lines on arbitrary bytes: the first line is read as an alias file, every further
// line is run as a typed command (help and a few plain commands bound), with and without a
// context of the caller's.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "UI/UILibrary.h"
#include "UI/core/qenUIObjectManager.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzUICommands {

// A manager with help, two plain commands and a game-master one (found only with _sdg).
igSmartPointer<qenUIObjectManager> makeManager() {
  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  qenUIObjectManager::s_pInstance = manager.get();
  manager->getConfig()->setSdc(true);
  qenUIObjectManager::createCommandBinding(qenCmdHelp::getClassTypeSafe());
  const char* const words[][2] = {{"y", nullptr}, {"who", "cmdcat_social"}, {"kick", "cmdcat_gm"}};
  for (const auto& word : words) {
    igSmartPointer<qenCommandLineBinding> binding = qenCommandLineBinding::_instantiateRef();
    binding->setName(word[0]);
    if (word[1]) binding->_category = word[1];
    qenUIObjectManager::appendCommandBinding(binding.get());
  }
  return manager;
}

}  // namespace fuzzUICommands

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/fuzz_ui_commands_" + std::to_string(getpid()) + ".xml";
  static const bool registered = [] {
    libBaseKit_arkRegister();
    uilib_arkRegister();
    qenMetaMap::init();
    return true;
  }();
  (void)registered;

  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t firstEnd = text.find('\n');
  {
    std::ofstream out(path, std::ios::binary);
    out << text.substr(0, firstEnd);
  }
  igSmartPointer<qenUIObjectManager> manager = fuzzUICommands::makeManager();
  manager->setSdg(size % 2 == 1);
  manager->readCommandAliases(path.c_str());
  std::remove(path.c_str());

  size_t at = firstEnd == std::string::npos ? text.size() : firstEnd + 1;
  bool withContext = false;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    igSmartPointer<qenCommandContext> context = qenCommandContext::create(CmdFromUnknown, false);
    qenUIObjectManager::handleCommandMB(line.c_str(), CmdFromUserConsole, withContext ? context.get() : nullptr);
    igSmartPointer<qenCheckResults> results = qenCheckResults::_instantiateRef();
    manager->checkMBCommand(line.c_str(), "", results.get(), nullptr);
    withContext = !withContext;
    at = end + 1;
  }
  qenUIObjectManager::s_pInstance = nullptr;
  return 0;
}
