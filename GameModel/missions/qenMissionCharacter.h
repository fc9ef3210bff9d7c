#pragma once
// The mission-side record of one character, as the evaluation context holds it. The mission
// subsystem completes it (missions, aliases, cast, patrons, registries, purse).
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMissionCharacter : public qenSharedObject {
  IG_DECLARE_CLASS(qenMissionCharacter, qenSharedObject)
};

}  // namespace Zez::Qen
