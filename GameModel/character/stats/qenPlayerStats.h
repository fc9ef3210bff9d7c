#pragma once
// Placeholder: a player's statistics, declared so that the character can hold them. The
// statistics' own counters and operations replace this file.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenPlayerStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenPlayerStats, qenSharedObject)
};

}  // namespace Zez::Qen
