#pragma once
// The container of the skills a character has learnt.
#include "GameModel/items/qenContainer.h"

namespace Zez::Qen {

class qenSkillContainer : public qenContainer {
  IG_DECLARE_CLASS(qenSkillContainer, qenContainer)
};

}  // namespace Zez::Qen
