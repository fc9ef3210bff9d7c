#include "GameModel/character/qenAdvancement.h"

#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/skills/qenSkillType.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace advancement {
bool listHolds(const igStringRefList* list, const char* name) {
  for (int32_t i = 0; i < list->getCount(); ++i)
    if (const char* entry = list->get(i); entry && name && qplat::_stricmp(entry, name) == 0) return true;
  return false;
}
const char* enumName(igMetaEnum* meta, int value) {
  const char* name = meta->getEnumName(value);
  return name ? name : "";
}
}  // namespace advancement

IG_IMPLEMENT_CLASS(qenAdvancementManagerConfig, GameModel, IG_CONCRETE)
void qenAdvancementManagerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(PvPReward).def(0.0f);
  IG_F(groupRewardIncrement).def(0.0f);
  IG_F(maxRewardDistance).def(0.0f);
  IG_F(shipSkillPointsStartLevel).def(3);
  IG_F(shipSkillPointsPerLevel).def(1);
  IG_F(startingShipSkillPoints).def(1);
  IG_F(avatarSkillPointsStartLevel).def(4);
  IG_F(avatarSkillPointsPerLevel).def(1);
  IG_F(startingAvatarSkillPoints).def(1);
  IG_F(opposingNationTradePenalty).def(100.0f);
  IG_F(initialMoneyAmount).def(int64_t{1500});
  IG_F(standardXPPercent).def(0.2f);
  IG_F(aboveAverageXPLimit).def(100);
  IG_F(maxAOERange).def(5000.0f);
  IG_F(defaultSpawnLocus).def("P_Pi_MaHrbr|Main|Exit_Main_01");
  IG_F(startingLocusPirate).def("");
  IG_F(startingLocusEngland).def("");
  IG_F(startingLocusFrance).def("");
  IG_F(startingLocusSpain).def("");
  IG_F(startingReturnLocusPirate).def("");
  IG_F(startingReturnLocusEngland).def("");
  IG_F(startingReturnLocusFrance).def("");
  IG_F(startingReturnLocusSpain).def("");
  IG_F(startingLandmarkPirate).def("");
  IG_F(startingLandmarkEngland).def("");
  IG_F(startingLandmarkFrance).def("");
  IG_F(startingLandmarkSpain).def("");
  IG_F(initialGarageShip1).def("");
  IG_F(initialGarageShip2).def("");
  IG_F(initialGarageShip3).def("");
  IG_F(startingPersonalInventoryString_Navy).def("");
  IG_F(startingPersonalInventoryString_Freetrader).def("");
  IG_F(startingPersonalInventoryString_Privateer).def("");
  IG_F(startingPersonalInventoryString_Cutthroat).def("");
  IG_F(startingPersonalInventoryString_Buccaneer).def("");
  IG_F(generalXPMult).def(1.0f);
  IG_F(lootRerollProbMod).def(0.0f);
  IG_F(groupLootRerollIncrement).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenAdvancementManager, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenAdvancementManagerConfig, qenInventoryUnitList))
void qenAdvancementManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct();
  IG_F(minimumDiff).def(0);
  IG_F(reward);
  IG_F(levelXP);
  IG_F(maxDistance2).def(0.0f);
  IG_F(skills).transient();
  IG_F(startingPersonalInventory_Navy).construct();
  IG_F(startingPersonalInventory_Freetrader).construct();
  IG_F(startingPersonalInventory_Privateer).construct();
  IG_F(startingPersonalInventory_Cutthroat).construct();
  IG_F(startingPersonalInventory_Buccaneer).construct();
}

IG_IMPLEMENT_CLASS(qenAdvancementNugget, GameModel, IG_CONCRETE)
void qenAdvancementNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(minimumDiff).def(0);
  IG_F(reward).construct();
  IG_F(levelXP).construct();
}

bool qenAdvancementManager::isValidCombatant(const char* shipName, qenEnums::Nation nation,
                                             qenEnums::CAREER career) const {
  if (nation == qenEnums::UNKNOWN_NATION) return false;
  const igStringRefList* nationList =
      nation >= 0 && nation < kAdvancementNationLists ? _invalidCombatantListsNation[nation].get() : nullptr;
  if (nationList == nullptr) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Missing invalid combatant list for nation %s",
                advancement::enumName(qenEnums::getNationMetaEnum(), nation));
    return false;
  }
  if (advancement::listHolds(nationList, shipName)) return false;
  if (career > qenEnums::CAREER_BUCCANEER) return false;
  const igStringRefList* careerList = career >= 0 ? _invalidCombatantListsCareer[career].get() : nullptr;
  if (careerList == nullptr) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Missing invalid combatant list for career %s",
                advancement::enumName(qenEnums::getCAREERMetaEnum(), career));
    return false;
  }
  return !advancement::listHolds(careerList, shipName);
}

const char* qenAdvancementManager::getStartingShip(qenEnums::CAREER career, int level) const {
  if (career < 0 || career >= kAdvancementCareerLists || level < 0) {
    NETBASE_LOG(LogSevAssert, Log::Advancement, "Unable to get starting ship for career %s, level %d",
                advancement::enumName(qenEnums::getCAREERMetaEnum(), career), level);
    return nullptr;
  }
  const igStringRefList* ships = _startingShips[career].get();
  if (ships == nullptr || ships->getCount() == 0) return nullptr;
  return ships->get(level < ships->getCount() ? level : ships->getCount() - 1);
}

void qenAdvancementManager::getSkillPointsForLevel(int level, int* avatarPoints, int* shipPoints) const {
  int avatar = 0;
  int ship = 0;
  if (_config) {
    avatar = _config->_startingAvatarSkillPoints;
    ship = _config->_startingShipSkillPoints;
    for (int i = 2; i <= level; ++i) {
      if (i % 2 == 1 && i >= _config->_shipSkillPointsStartLevel) ship += _config->_shipSkillPointsPerLevel;
      if (i % 2 == 0 && i >= _config->_avatarSkillPointsStartLevel) avatar += _config->_avatarSkillPointsPerLevel;
    }
  }
  if (avatarPoints != nullptr) *avatarPoints = avatar;
  if (shipPoints != nullptr) *shipPoints = ship;
}

void qenAdvancementManager::takeFreeSkills(qenRuleParameters* parameters, qenInventoryTypeList* avatarSkillsTaken,
                                           qenInventoryTypeList* shipSkillsTaken) {
  qenCharacter* character = parameters ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return;
  qenSkillContainer* held = character->getSkills();
  for (int32_t i = 0; _skills && i < _skills->getCount(); ++i) {
    auto* skill = qenSkillType::dynamicCast(_skills->get(i));
    if (skill == nullptr || !skill->isFreeSkill(character)) continue;
    if (held != nullptr && held->findByType(skill) != nullptr) continue;
    if (skill->canPurchase(parameters) != ErrorCode::None) continue;
    NETBASE_LOG(LogSevDetail, Log::Skills, "%s is acquiring free skill %s", character->getDisplayName().c_str(),
                skill->getName() ? skill->getName() : "");
    character->addSkill(skill);
    qenInventoryTypeList* taken = skill->getAvatarSkill() ? avatarSkillsTaken : shipSkillsTaken;
    if (taken != nullptr) taken->append(skill);
  }
  character->makeClean(true);
}

qenInventoryUnitList* qenAdvancementManager::getStartingPersonalInventory(qenEnums::CAREER career) const {
  switch (career) {
    case qenEnums::CAREER_NAVY:
      return _startingPersonalInventory_Navy.get();
    case qenEnums::CAREER_FREETRADER:
      return _startingPersonalInventory_Freetrader.get();
    case qenEnums::CAREER_PRIVATEER:
      return _startingPersonalInventory_Privateer.get();
    case qenEnums::CAREER_CUTTHROAT:
      return _startingPersonalInventory_Cutthroat.get();
    case qenEnums::CAREER_BUCCANEER:
      return _startingPersonalInventory_Buccaneer.get();
    default:
      NETBASE_LOG(LogSevAssert, Log::Advancement,
                  "Unexpected career type in qenAdvancementManager::getStartingPersonalInventory.");
      return nullptr;
  }
}

}  // namespace Zez::Qen
