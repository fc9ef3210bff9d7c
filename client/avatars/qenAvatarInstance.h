#pragma once
// The client instance of a replicated avatar. Its motion, appearance and actions come with the
// client's avatars.
#include "client/ships/qenControlledObjectInstance.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAvatarInstance : public qenControlledObjectInstance {
  IG_DECLARE_CLASS(qenAvatarInstance, qenControlledObjectInstance)
};

}  // namespace Zez::Qen
