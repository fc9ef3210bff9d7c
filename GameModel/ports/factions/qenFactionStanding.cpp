#include "GameModel/ports/factions/qenFactionStanding.h"

#include <algorithm>

#include "GameModel/ports/factions/qenFactionManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFactionStanding, GameModel, IG_CONCRETE, IG_DEPENDS(qenFaction))
void qenFactionStanding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(faction);
  IG_F(points).def(0.0F);
}

void qenFactionStanding::addFactionPoints(float points, const qenCharacter* character) {
  const float reputation = _faction ? _faction->getNationReputation(character) : 0.0F;
  setPoints(_points + reputation + points, character);
}

void qenFactionStanding::setPoints(float total, const qenCharacter* character) {
  const float reputation = _faction ? _faction->getNationReputation(character) : 0.0F;
  const qenFactionManagerConfig* config = qenFactionManager::currentConfig();
  if (config != nullptr)
    total = std::clamp(total, config->getMinFP(), std::max(config->getMinFP(), config->getMaxFP()));
  _points = total - reputation;
  markDirty();
}

IG_IMPLEMENT_CLASS(qenFactionStandingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenFactionStanding))
IG_NO_FIELDS(qenFactionStandingList)

qenFactionStanding* qenFactionStandingList::findFactionStanding(const char* name) const {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < getCount(); ++i) {
    qenFactionStanding* standing = get(i);
    if (standing == nullptr || !standing->getFaction()) continue;
    const char* factionName = standing->getFaction()->getName();
    if (factionName != nullptr && qplat::_stricmp(factionName, name) == 0) return standing;
  }
  return nullptr;
}

}  // namespace Zez::Qen
