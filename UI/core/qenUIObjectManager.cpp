#include "UI/core/qenUIObjectManager.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIRenderer, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIRenderer)

IG_IMPLEMENT_CLASS(qenUIConfig, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUIConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sdc).def(false);
  IG_F(quitShutdownTimeout).def(0);
  IG_F(logoutTimerTopMargin).def(0);
}

IG_IMPLEMENT_CLASS(qenUIObjectManager, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUIObjectManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(renderer).construct();
  IG_F(config).construct();
  IG_F(gameRoot);
  IG_F(pregameRoot);
  IG_F(commandList).construct();
  IG_F(commandCategoryList).construct();
  IG_F(sdg).def(false);
}

qenUIObjectManager* qenUIObjectManager::s_pInstance = nullptr;

void qenUIObjectManager::loadAllFromDirectory(const char* folder, igObject* /*root*/) {
  m_loadedFolders.emplace_back(folder ? folder : "");
}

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

void qenUIObjectManager::registerToInsight() {
  Base::registerToInsight();
  s_pInstance = this;
}

void qenUIObjectManager::unRegisterFromInsight() {
  if (s_pInstance == this) s_pInstance = nullptr;
  Base::unRegisterFromInsight();
}

}  // namespace Zez::Qen
