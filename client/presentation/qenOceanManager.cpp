#include "client/presentation/qenOceanManager.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenOceanManagerConfig, Client, IG_CONCRETE)
IG_NO_FIELDS(qenOceanManagerConfig)

IG_IMPLEMENT_CLASS(qenMsgShowOcean, Client, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenOceanManagerConfig))
void qenMsgShowOcean::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(show).def(true);
  IG_F(config);
}

void qenMsgShowOcean::send(bool show, qenOceanManagerConfig* config) {
  igSmartPointer<qenMsgShowOcean> message = qenMsgShowOcean::_instantiateRef();
  message->setShow(show);
  message->setConfig(config);
  qenSendMessage(message.get());
}

IG_IMPLEMENT_CLASS(qenOceanManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenOceanManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(visible).def(true);
  IG_F(useWaves).def(true);
}

qenOceanManager* qenOceanManager::sm_manager = nullptr;

void qenOceanManager::registerToInsight() {
  Base::registerToInsight();
  sm_manager = this;
}

void qenOceanManager::unRegisterFromInsight() {
  if (sm_manager == this) sm_manager = nullptr;
  Base::unRegisterFromInsight();
}

}  // namespace Zez::Qen
