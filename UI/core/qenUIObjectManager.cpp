#include "UI/core/qenUIObjectManager.h"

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
}

qenUIObjectManager* qenUIObjectManager::s_pInstance = nullptr;

void qenUIObjectManager::loadAllFromDirectory(const char* folder, igObject* /*root*/) {
  m_loadedFolders.emplace_back(folder ? folder : "");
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
