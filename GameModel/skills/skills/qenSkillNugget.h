#pragma once
// Loads every skill type from the skill files at start-up and hands them to the advancement
// manager; skill types never travel as shared objects, both sides read their own files.
#include "ModelBase/statics/qenNamedStaticNugget.h"

namespace Zez::Qen {

class qenSkillNugget : public qenNoSendNamedStaticRemoteNugget {
  IG_DECLARE_CLASS(qenSkillNugget, qenNoSendNamedStaticRemoteNugget)

 public:
  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry* registry) override;

  // False, with the error logged, when two skills share a cooldown hash under different names.
  static bool checkCooldownCategories(const qenNamedStaticList* skills);
};

}  // namespace Zez::Qen
