#pragma once
// Game effects: the container of the effects on a controlled object (replicated with it) and the
// template effects are made from.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenGameEffectContainer : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffectContainer, qenSharedObject)
};

class qenGameEffectTemplate : public igObject {
  IG_DECLARE_CLASS(qenGameEffectTemplate, igObject)
};

}  // namespace Zez::Qen
