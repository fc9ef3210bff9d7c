#include "GameModel/encounters/qenBattleParticipants.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPlayerLocationMapping, GameModel, IG_CONCRETE)
void qenPlayerLocationMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characterID).def(int64_t{-1});
  IG_F(placerName).def("");
  IG_F(position).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(heading).def(0.0f);
  IG_F(level).def(0);
  IG_F(shipLevel).def(0);
  IG_F(groupID).def(int64_t{-1});
  IG_F(postAdHocPvPFlag).def(false);
  IG_F(autoJoin).def(false);
  IG_F(autoJoinPromptActive).def(false);
}

IG_IMPLEMENT_CLASS(qenPlayerLocationMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPlayerLocationMapping))
IG_NO_FIELDS(qenPlayerLocationMappingList)

qenPlayerLocationMapping* qenPlayerLocationMappingList::findMapping(int64_t characterId) const {
  for (int i = 0; i < getCount(); ++i) {
    qenPlayerLocationMapping* mapping = qenPlayerLocationMapping::dynamicCast(getUntyped(i));
    if (mapping != nullptr && mapping->getCharacterID() == characterId) return mapping;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenAISpawn, GameModel, IG_CONCRETE)
void qenAISpawn::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(side).def(nullptr);
  IG_F(deedType).def(nullptr);
  IG_F(persona).def(nullptr);
  IG_F(firstName).def(nullptr);
  IG_F(lastName).def(nullptr);
  IG_F(shipLevel).def(1);
  IG_F(avatarLevel).def(1);
  IG_F(personaAdjectives).construct();
  IG_F(defaultStationType).def("");
  IG_F(avatarType).def(nullptr);
  IG_F(room).def(nullptr);
  IG_F(position).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(heading).def(-1.0f);
  IG_F(placerName).def("");
  IG_F(allowCollisions).def(false);
  IG_F(aiPersonalityShip).def("");
  IG_F(aiPersonalityFort).def("");
  IG_F(aiPersonalityAvatar).def("");
  IG_F(aiPersonalitySailingMap).def("");
}

IG_IMPLEMENT_CLASS(qenAISpawnList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAISpawn))
IG_NO_FIELDS(qenAISpawnList)

}  // namespace Zez::Qen
