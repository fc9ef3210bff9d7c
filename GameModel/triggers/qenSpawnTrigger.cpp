#include "GameModel/triggers/qenSpawnTrigger.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* qenSpawnTrigger::getPLACER_SELECTIONMetaEnum() {
  using enum PLACER_SELECTION;
  static const int32_t values[] = {NO_SELECTION, RANDOM, SEQUENTIAL, PLACER_SELECTION_MAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "PLACER_SELECTION", "NO_SELECTION, RANDOM, SEQUENTIAL, PLACER_SELECTION_MAX", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenSpawnTrigger, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenSpawnTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(side);
  IG_F(spawnTable);
  IG_F(avatarSpawn);
  IG_F(levelAdjustment).def(0);
  IG_F(levelAdjustmentMax).def(-1);
  IG_F(goal);
  IG_F(despawnOnDeactivate).def(false);
  IG_F(spawnInterval).def(0.0f);
  IG_F(maxPerSpawn).def(0);
  IG_F(desiredCount).def(0);
  IG_F(placerList).construct();
  IG_F(placerSelection).def(RANDOM);
  IG_F(rotationOverride).def(-1.0f);
  IG_F(defaultPersona);
  IG_F(defaultRole);
  IG_F(mappingTag);
  IG_F(eliminatedEvents).construct();
  IG_F(interactEvents).construct();
  IG_F(interactGreeting);
  IG_F(interactCompleteGreeting);
  IG_F(suppressMissions).def(false);
  IG_F(suppressMapIcon).def(false);
  IG_F(personaAdjectives).construct();
  IG_F(defaultStationType);
  IG_F(lootTable);
  IG_F(allowCollisions).def(false);
  IG_F(verifyNavMesh).def(true);
  IG_F(soundEffectName);
  IG_F(aiPersonalityShip);
  IG_F(aiPersonalityFort);
  IG_F(aiPersonalityAvatar);
  IG_F(aiPersonalitySailingMap);
  IG_F(spawnGroupName);
}

const char* qenSpawnTrigger::getStartPlacerName() const {
  const int32_t count = _placerList ? _placerList->getCount() : 0;
  if (count > 0) return _placerList->get(irand(0, count - 1));
  return _placerName.c_str();
}

bool qenSpawnTrigger::checkTriggerForPlacer(const char* roomName, qenRoomPlacer* placer) {
  if (!sameName(roomName, _placerRoom.c_str())) return false;
  const char* name = placerNameOf(placer);
  if (sameName(name, _placerName.c_str())) return true;
  if (!_placerList) return false;
  for (int32_t i = 0; i < _placerList->getCount(); ++i)
    if (sameName(name, _placerList->get(i))) return true;
  return false;
}

void qenSpawnTrigger::prefixNames(const char* prefix) {
  qenTrigger::prefixNames(prefix);
  if (prefix == nullptr || *prefix == '\0') return;
  _side = (std::string(prefix) + (_side.c_str() ? _side.c_str() : "")).c_str();
  if (_goal.c_str() != nullptr && *_goal.c_str() != '\0') _goal = (std::string(prefix) + _goal.c_str()).c_str();
  prefixStringsInList(prefix, _placerList.get(), 0);
  prefixStringsInList(prefix, _eliminatedEvents.get(), '!');
  prefixStringsInList(prefix, _interactEvents.get(), '!');
}

}  // namespace Zez::Qen
