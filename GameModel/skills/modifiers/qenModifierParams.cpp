#include "GameModel/skills/modifiers/qenModifierParams.h"

#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

void qenModifierParams::applyModifiersToConstants(qenMyCombatantConstants* constants, const char* modifierString,
                                                  const char* categoryName) {
  if (constants == nullptr || modifierString == nullptr || *modifierString == '\0' || categoryName == nullptr ||
      *categoryName == '\0') {
    return;
  }
  // No stacking category is loaded in this build of the model, so none can be found.
  NETBASE_LOG(LogSevError, Log::Generic, "Unable to find stacking category %s.", categoryName);
}

}  // namespace Zez::Qen
