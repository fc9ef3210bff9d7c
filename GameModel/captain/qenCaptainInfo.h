#pragma once
// The identity of the captain of a controlled object, replicated with it.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCaptainInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenCaptainInfo, qenSharedObject)
};

}  // namespace Zez::Qen
