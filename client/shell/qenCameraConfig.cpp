#include "client/shell/qenCameraConfig.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCameraConstraints, Client, IG_CONCRETE)
IG_NO_FIELDS(qenCameraConstraints)

IG_IMPLEMENT_CLASS(qenCameraConfig, Client, IG_CONCRETE, IG_DEPENDS(qenCameraConstraints))
void qenCameraConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(currentConstraints).transient();
}

qenCameraConstraints* qenCameraConfig::getConstraints(int32_t type) const {
  return type >= 0 && type < CONSTRAINTS_LAST ? _constraints[type].get() : nullptr;
}

void qenCameraConfig::setConstraints(int32_t type, qenCameraConstraints* constraints) {
  if (type >= 0 && type < CONSTRAINTS_LAST) _constraints[type] = constraints;
}

}  // namespace Zez::Qen
