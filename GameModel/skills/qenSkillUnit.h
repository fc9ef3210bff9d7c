#pragma once
// A skill a character owns: an inventory unit whose type is its skill type.
#include "GameModel/items/qenContainer.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

class qenSkillUnit : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenSkillUnit, qenInventoryUnit)
};
using w_qenSkillUnitRef = qenRpcById<qenSkillUnit, "qenSkillUnitRef">;

}  // namespace Zez::Qen
