#pragma once
// A faction players earn standing with, known by name.
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenFaction : public qenNamedStatic {
  IG_DECLARE_CLASS(qenFaction, qenNamedStatic)

 public:
  // Shown in the reputation window and carried by the captains that represent the faction.
  IG_FIELD(igStringRef, shortName);
  IG_GETSET(shortName, ShortName)
};

}  // namespace Zez::Qen
