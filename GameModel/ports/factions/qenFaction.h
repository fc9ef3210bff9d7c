#pragma once
// A faction players earn standing with, known by name.
#include <map>
#include <string>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenCharacter;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFaction : public qenNamedStatic {
  IG_DECLARE_CLASS(qenFaction, qenNamedStatic)

 public:
  // Shown when points are awarded.
  IG_FIELD(igStringRef, fullName);
  // Shown in the reputation window and carried by the captains that represent the faction.
  IG_FIELD(igStringRef, shortName);
  IG_FIELD(qenEnums::Nation, nation);
  // Off for factions whose standings never move.
  IG_FIELD(bool, updateStanding);
  // A nation's own faction: only that nation's characters earn standing with it.
  IG_FIELD(bool, isNationalFaction);

  IG_GETSET(shortName, ShortName)
  IG_GETSET(fullName, FullName)
  IG_GETSET(nation, Nation)
  IG_GETSET(updateStanding, UpdateStanding)
  IG_GETSET(isNationalFaction, IsNationalFaction)

  // The reputation the character's nation gives it with this faction; no faction carries
  // nation reputations here, so 0.
  float getNationReputation(const qenCharacter*) const { return 0.0F; }
  // How killing a captain of the named faction counts towards this one; 0 for an unknown
  // relation.
  float getFactionRelationAwardMult(const char* factionName) const;
  void setFactionRelationAwardMult(const char* factionName, float mult);

 private:
  std::map<std::string, float> _relationAwardMults;
};

}  // namespace Zez::Qen
