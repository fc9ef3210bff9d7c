#pragma once
// Named groups of flags kept on a character (among them the daily missions' group).
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenFlagSet : public qenSharedObject {
  IG_DECLARE_CLASS(qenFlagSet, qenSharedObject)
};

}  // namespace Zez::Qen
