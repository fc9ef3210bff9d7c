#include "libOrv/metrics/qenDiagnosticsMetrics.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMManagerMetric, Orv, IG_ABSTRACT | IG_NOT_PERSISTABLE)
void qenMManagerMetric::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lastTime).def(0u);
  IG_F(lastResult).def(0.0f);
  IG_F(manager);
}

// The metric manager, which registers metrics and groups, is not part of the client yet.
void qenMManagerMetric::registerAllManagerMetrics(qenMsgInfoManagerList* /*managers*/) {}

IG_IMPLEMENT_CLASS(qenMSharedObject, Orv, IG_ABSTRACT | IG_NOT_PERSISTABLE)
void qenMSharedObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sharedMetaIndex).def(0);
}

void qenMSharedObject::registerAllSharedObjectMetrics() {}

IG_IMPLEMENT_CLASS(qenMRpc, Orv, IG_ABSTRACT | IG_NOT_PERSISTABLE)
void qenMRpc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(rpcIndex).def(0);
}

void qenMRpc::registerAllRpcMetrics() {}

}  // namespace Zez::Qen
