#include "GameModel/ports/factions/qenFaction.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFaction, GameModel, IG_CONCRETE)
void qenFaction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fullName).def("");
  IG_F(shortName).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(updateStanding).def(true);
  IG_F(isNationalFaction).def(false);
}

float qenFaction::getFactionRelationAwardMult(const char* factionName) const {
  if (factionName == nullptr) return 0.0F;
  const auto found = _relationAwardMults.find(factionName);
  return found == _relationAwardMults.end() ? 0.0F : found->second;
}

void qenFaction::setFactionRelationAwardMult(const char* factionName, float mult) {
  if (factionName != nullptr) _relationAwardMults[factionName] = mult;
}

}  // namespace Zez::Qen
