#pragma once
// The client-side instance of a replicated zone object that the client shows and lets the
// player target. Its listening, targeting and icons come with the client's rooms.
#include "ModelBase/shared/qenObjectListener.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenZoneObjectInstance : public qenObjectListener {
  IG_DECLARE_CLASS(qenZoneObjectInstance, qenObjectListener)
};

}  // namespace Zez::Qen
