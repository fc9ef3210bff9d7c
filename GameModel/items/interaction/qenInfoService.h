#pragma once
// An interaction service that offers a line of information in an NPC's menu.
#include "GameModel/missions/qenInteractService.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenInfoService : public qenInteractService {
  IG_DECLARE_CLASS(qenInfoService, qenInteractService)

 public:
  // Its option comes with its fields; none yet.
  void compileServiceInteract(qenRuleParameters*, qenInteractMenu*) override {}
};

}  // namespace Zez::Qen
