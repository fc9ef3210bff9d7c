// Levels and experience: the XP tables, skill points with the level, XP gains with their blocks and
// multipliers, free skills at a level up, the starting places, and loading the tables.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ports/governance/qenGovernanceConfig.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

namespace advancementManager {
constexpr const char* kConfigFile = "data\\advancement\\advancement.ini";
constexpr const char* kSkillsFolder = "data\\shared\\skills";

// Skill points gained between two levels (old excluded, new included) on levels of one parity
// from the start level; negative when the level falls.
int pointsBetween(int oldLevel, int newLevel, int startLevel, int parity, int perLevel) {
  if (oldLevel < startLevel && newLevel < startLevel) return 0;
  const int low = std::min(oldLevel, newLevel);
  const int high = std::max(oldLevel, newLevel);
  int count = 0;
  for (int level = low + 1; level <= high; ++level)
    if (level >= startLevel && level % 2 == parity) ++count;
  return (newLevel >= oldLevel ? count : -count) * perLevel;
}

void notify(qenCharacter* character, const char* key, const char* argument, int value) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  if (argument != nullptr) desc->addFormattedString(argument, "%d", value);
  ShowClientNotification{igSmartPointer<qenSharedObject>(character)}(key, desc.get(), nullptr);
}

bool blocked(const qenZoneObject* object, const char* blockType) {
  return object != nullptr && qenBlockingEffect::isBlockingEffect(*object, blockType);
}

bool isAvatar(const qenZoneObject* object) {
  return object != nullptr && object->getControlType() == qenEnums::ACTOR_AVATAR;
}

// A ship's level is its deed's level plus one; 0 when the object has no deed.
int shipLevel(const qenZoneObject* object) {
  const qenCombatantView* view = qenCombatantView::dynamicCast(object);
  const qenCombatantDeed* deed = view != nullptr ? view->getDeed() : nullptr;
  return deed != nullptr ? deed->getLevel() + 1 : 0;
}

std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The lines that carry data: blanks trimmed, empty and ';' lines left out.
std::vector<std::string> dataLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    if (!line.empty() && line[0] != ';') lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(trim(line.substr(start, comma - start)));
  fields.push_back(trim(line.substr(start)));
  return fields;
}

bool readInt(const std::string& text, int& out) { return qenString(text.c_str()).convert(out); }

// Rows of two integers; false on a bad row.
bool readIntPairs(const std::string& text, std::vector<int>& left, std::vector<int>& right) {
  for (const std::string& line : dataLines(text)) {
    const std::vector<std::string> fields = splitFields(line);
    int a = 0;
    int b = 0;
    if (fields.size() != 2 || !readInt(fields[0], a) || !readInt(fields[1], b)) return false;
    left.push_back(a);
    right.push_back(b);
  }
  return true;
}

bool consecutive(const std::vector<int>& column) {
  for (size_t i = 1; i < column.size(); ++i)
    if (static_cast<int64_t>(column[i]) != static_cast<int64_t>(column[i - 1]) + 1) return false;
  return true;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

igSmartPointer<igIntList> intList(const std::vector<int>& values) {
  igSmartPointer<igIntList> list = igSmartPointer<igIntList>::adopt(igIntList::_instantiate());
  for (int value : values) list->append(value);
  return list;
}

const char* const kNationFiles[kAdvancementNationLists] = {
    "data\\ship\\invalidLists\\invalid_england.txt", "data\\ship\\invalidLists\\invalid_spain.txt",
    "data\\ship\\invalidLists\\invalid_france.txt", "data\\ship\\invalidLists\\invalid_pirate.txt"};
const char* const kCareerFiles[kAdvancementCareerLists - 1] = {
    "data\\ship\\invalidLists\\invalid_navy.txt", "data\\ship\\invalidLists\\invalid_freetrader.txt",
    "data\\ship\\invalidLists\\invalid_privateer.txt", "data\\ship\\invalidLists\\invalid_cutthroat.txt",
    "data\\ship\\invalidLists\\invalid_buccaneer.txt"};
const char* const kFallbackFiles[kAdvancementCareerLists] = {
    "data\\advancement\\fallback_navy.csv",      "data\\advancement\\fallback_freetrader.csv",
    "data\\advancement\\fallback_privateer.csv", "data\\advancement\\fallback_cutthroat.csv",
    "data\\advancement\\fallback_buccaneer.csv", "data\\advancement\\fallback_citizen.csv"};
}  // namespace advancementManager

// --- the running manager --------------------------------------------------------------------------

bool qenAdvancementManager::init() {
  sm_instance = qenAdvancementManager::_instantiateRef();
  return sm_instance->initInternal();
}

bool qenAdvancementManager::initInternal() {
  if (qenSoftEnum* categories = qenSoftEnum::findEnum("CooldownCategories")) s_cooldownCategories = categories;
  if (!_config) _config = qenAdvancementManagerConfig::_instantiateRef();
  igSmartPointer<igRegistry> registry = readRegistryWithLocal(GetFullPath(advancementManager::kConfigFile).c_str());
  if (!registry || !_config->readFromRegistry(registry.get(), "Advancement", false, false)) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Unable to load advancement manager config from %s",
                advancementManager::kConfigFile);
    return false;
  }
  const float distance = _config->_maxRewardDistance * 100.0f;
  _maxDistance2 = distance * distance;
  return true;
}

void qenAdvancementManager::postInit() {
  if (!_config) return;
  const std::pair<igStringRef*, qenInventoryUnitList*> careers[] = {
      {&_config->_startingPersonalInventoryString_Navy, _startingPersonalInventory_Navy.get()},
      {&_config->_startingPersonalInventoryString_Freetrader, _startingPersonalInventory_Freetrader.get()},
      {&_config->_startingPersonalInventoryString_Privateer, _startingPersonalInventory_Privateer.get()},
      {&_config->_startingPersonalInventoryString_Cutthroat, _startingPersonalInventory_Cutthroat.get()},
      {&_config->_startingPersonalInventoryString_Buccaneer, _startingPersonalInventory_Buccaneer.get()}};
  for (const auto& [text, list] : careers)
    if (list != nullptr) qenInventoryType::parseInventory(text->c_str(), list, "qenAdvancementManager");
}

void qenAdvancementManager::setSkills(qenNamedStaticList* skills) {
  if (skills == nullptr) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Could not read skills from directory %s",
                GetFullPath(advancementManager::kSkillsFolder).c_str());
    return;
  }
  _skills = skills;
}

// --- tables ----------------------------------------------------------------------------------------

int qenAdvancementManager::getMaxLevel() const {
  int maxLevel = (_levelXP ? _levelXP->getCount() : 0) - 1;
  if (g_pShipConfig && g_pShipConfig->getLevelCap() > 0 && g_pShipConfig->getLevelCap() < maxLevel)
    maxLevel = g_pShipConfig->getLevelCap();
  return maxLevel;
}

int qenAdvancementManager::getNextLevelXP(int level) const {
  // Below the table there is nothing to read.
  if (level < 0 || level >= getMaxLevel() || !_levelXP || level >= _levelXP->getCount() - 1) return 0;
  return _levelXP->get(level + 1);
}

int qenAdvancementManager::getXPReward(int levelDifference) const {
  if (levelDifference < _minimumDiff || !_reward || _reward->getCount() == 0) return 0;
  // Wide arithmetic: a table may start at any integer.
  const int64_t index = static_cast<int64_t>(levelDifference) - _minimumDiff;
  return _reward->get(index < _reward->getCount() ? static_cast<int32_t>(index) : _reward->getCount() - 1);
}

bool qenAdvancementManager::checkMaxRewardDistance(const igVec3f& a, const igVec3f& b) const {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < _maxDistance2;
}

const char* qenAdvancementManager::xpGainFlogType(qenEnums::XP_SOURCE source) {
  switch (source) {
    case qenEnums::XP_SOURCE_KILL:
      return "xp_kill";
    case qenEnums::XP_SOURCE_MISSION:
    case qenEnums::XP_SOURCE_RESULT:
    case qenEnums::XP_SOURCE_PERCENT_RESULT:
      return "xp_mission";
    default:
      return "xp_admin";
  }
}

// --- levels and XP ----------------------------------------------------------------------------------

void qenAdvancementManager::notifyClientXpGained(qenCharacter* character, int xp) {
  if (xp >= 1) advancementManager::notify(character, "XPGained", "XP", xp);
}

void qenAdvancementManager::setLevel(qenCharacter* character, qenControlledZoneObject* zoneObject, int newLevel) {
  if (character == nullptr || !_config) return;
  const int oldLevel = character->getLevel();
  character->assignNewLevel(newLevel);
  const int shipPoints = advancementManager::pointsBetween(oldLevel, newLevel, _config->_shipSkillPointsStartLevel, 1,
                                                           _config->_shipSkillPointsPerLevel);
  const int avatarPoints = advancementManager::pointsBetween(oldLevel, newLevel, _config->_avatarSkillPointsStartLevel,
                                                             0, _config->_avatarSkillPointsPerLevel);
  for (const auto& [points, currency] :
       {std::pair{shipPoints, qenEnums::SHIP_SKILL_POINTS}, std::pair{avatarPoints, qenEnums::AVATAR_SKILL_POINTS}}) {
    if (points > 0) character->addFunds(points, currency, "levelup");
    if (points < 0) character->removeFunds(-points, currency, "leveldown");
  }
  if (character->isPlayer()) {
    igSmartPointer<qenProcArguments> arguments = qenProcArguments::_instantiateRef();
    arguments->setActorNom(character);
    qenProcManagerBase::runProcSafe("PostLevelChange", arguments.get());
    qenFlogger::flogf("level_gained", character->getLocalId(), "%d", newLevel);
  }
  if (newLevel <= oldLevel) return;
  qenEncounter* encounter = qenEncounter::getInstance();
  igSmartPointer<qenRuleParameters> parameters = encounter != nullptr ? encounter->buildRuleParam(zoneObject) : nullptr;
  if (!parameters)
    NETBASE_LOG(LogSevAssert, Log::Advancement, "Failed to build rule param for %s in qenAdvancementManager::setLevel",
                character->getDisplayName().c_str());
  advancementManager::notify(character, "LevelUp", "LEVEL", newLevel);
  if (shipPoints > 0) advancementManager::notify(character, "SkillPointsGained", "SKILLPOINTS", shipPoints);
  if (avatarPoints > 0) advancementManager::notify(character, "AvatarSkillPointsGained", "SKILLPOINTS", avatarPoints);
  if (!parameters) return;
  igSmartPointer<qenInventoryTypeList> avatarSkills = qenInventoryTypeList::_instantiateRef();
  igSmartPointer<qenInventoryTypeList> shipSkills = qenInventoryTypeList::_instantiateRef();
  takeFreeSkills(parameters.get(), avatarSkills.get(), shipSkills.get());
  for (const auto& [list, key] : {std::pair{avatarSkills.get(), "AvatarFreeSkillsGainedLevelUp"},
                                  std::pair{shipSkills.get(), "ShipFreeSkillsGainedLevelUp"}}) {
    if (list->getCount() == 0) continue;
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
    populateFreeSkillClientEventDesc(list, desc.get());
    ShowClientNotification{igSmartPointer<qenSharedObject>(character)}(key, desc.get(), nullptr);
  }
  encounter->postEventHelper("LevelUp", parameters->getZoneAgent(), 0.0f, nullptr);
}

void qenAdvancementManager::addXP(qenCharacter* character, qenControlledZoneObject* zoneObject, int xp,
                                  qenEnums::XP_SOURCE source, const qenInfluenceConfig* influenceConfig) {
  if (character == nullptr) return;
  if (influenceConfig == nullptr && qenGovernanceConfig::getInstance() != nullptr)
    influenceConfig = qenGovernanceConfig::getInstance()->getInfluenceConfig();
  if (xp == 0) return;
  const float multiplier = character->_generalXPMult;
  if (xp > 0 && multiplier != 1.0f && !advancementManager::blocked(zoneObject, "CollectBonusXP"))
    xp = static_cast<int>(std::ceil(static_cast<float>(xp) * multiplier));
  if (advancementManager::blocked(zoneObject, "CollectXP")) {
    NETBASE_LOG(LogSevInfo, Log::Advancement, "Blocking %d XP from %s", xp, character->getDisplayName().c_str());
    return;
  }
  const int level = character->getLevel();
  int total = std::max(0, character->getXP() + xp);
  const int maxLevel = getMaxLevel();
  const int next = getNextLevelXP(level);
  const qenCaptainInfo* captain = character->getCaptainInfo();
  const char* society = captain != nullptr ? captain->getOrgName(qenEnums::ORG_SOCIETY) : nullptr;
  if (society != nullptr && society[0] != '\0' && influenceConfig != nullptr &&
      level >= influenceConfig->getMinLevelForInfluenceFromXp()) {
    const int need = next != 0 ? next : getNextLevelXP(level - 1);
    // A table without a requirement at this level gives no share to divide by.
    if (need > 0) {
      const double amount = static_cast<double>(xp) / need * 100.0 * influenceConfig->getInfluenceXpMult();
      addSocietyInfluence(character->getId(), society, amount);
      NETBASE_LOG(LogSevInfo, Log::Influence, "%s gained %g influence for society %s.",
                  character->getDisplayName().c_str(), amount, society);
    }
  }
  notifyClientXpGained(character, xp);
  if (source != qenEnums::XP_SOURCE_KILL && source != qenEnums::XP_SOURCE_MISSION &&
      source != qenEnums::XP_SOURCE_RESULT && source != qenEnums::XP_SOURCE_PERCENT_RESULT)
    NETBASE_LOG(LogSevError, Log::Advancement, "Unknown XP source in addXP");
  qenFlogger::flogf(xpGainFlogType(source), character->getLocalId(), "%d, %g", xp, 0.0);
  if (level >= maxLevel) return;
  if (total >= next) {
    total -= next;
    if (level + 1 == maxLevel) total = 0;
    setLevel(character, zoneObject, level + 1);
  }
  character->assignNewXP(total);
}

void qenAdvancementManager::addPercentXP(qenCharacter* character, qenControlledZoneObject* zoneObject, float percent,
                                         qenEnums::XP_SOURCE source, int missionLevel) {
  if (character == nullptr || !_config) return;
  if (missionLevel >= 0) {
    NETBASE_LOG(LogSevInfo, Log::Advancement, "addPercentXP: using mission level %d", missionLevel);
  } else {
    NETBASE_LOG(LogSevInfo, Log::Advancement, "addPercentXP: using player level %d", character->getLevel());
  }
  const int level = missionLevel >= 0 ? missionLevel : character->getLevel();
  const int need = getNextLevelXP(level);
  if (need == 0) return;
  const int xp = static_cast<int>(_config->_standardXPPercent * percent * static_cast<float>(need) + 0.5f);
  if (xp > 0) addXP(character, zoneObject, xp, source, nullptr);
}

void qenAdvancementManager::awardKillXP(qenCharacter* victim, qenZoneObject* victimObject, const igVec3f& killPosition,
                                        qenCharacterUnsharedList* victors, qenZoneObjectList* victorObjects,
                                        int levelAdjust, qenEnums::ZONE_TYPE zoneType) {
  if (victim == nullptr || victors == nullptr || victorObjects == nullptr || !_config) return;
  const int count = victors->getCount();
  if (count != victorObjects->getCount()) {
    NETBASE_LOG(LogSevAssert, Log::Advancement,
                "list of victor character and victor zone objects are different lengths");
    return;
  }
  if (count == 1 && (victors->get(0) == nullptr || !victors->get(0)->isPlayer())) return;

  int eligibleCount = 0;
  for (int i = 0; i < count; ++i) {
    const qenZoneObject* object = victorObjects->get(i);
    if (object != nullptr && checkMaxRewardDistance(object->getPosition(), killPosition) &&
        !advancementManager::blocked(object, "ReceiveXP"))
      ++eligibleCount;
  }
  const float increment = _config->_groupRewardIncrement;
  const float groupFactor = 1.0f - increment + increment * static_cast<float>(eligibleCount);

  float victimFactor = 1.0f;
  if (advancementManager::isAvatar(victimObject)) {
    const qenAvatar* avatar = qenAvatar::dynamicCast(victimObject);
    if (avatar != nullptr && avatar->getCombatConstants() != nullptr)
      victimFactor = avatar->getCombatConstants()->getXpGainedScalar();
  }
  const bool victimIsShip = victimObject != nullptr && victimObject->getControlType() == qenEnums::ACTOR_SHIP;
  const int victimLevel = victim->getLevel();
  const int baseReward = getXPReward(victimLevel - levelAdjust);

  for (int i = 0; i < count; ++i) {
    qenCharacter* victor = victors->get(i);
    qenZoneObject* object = victorObjects->get(i);
    if (victor == nullptr || object == nullptr) continue;
    if (advancementManager::blocked(object, "ReceiveXP")) continue;
    if (victor->isPlayer() && victim->isPlayer() && victimIsShip && object->getControlType() == qenEnums::ACTOR_SHIP &&
        advancementManager::blocked(object, "ReceivePvPXP"))
      continue;
    const int victorLevel = victor->getLevel();
    const bool avatar = advancementManager::isAvatar(object);
    int sailedLevel = victorLevel;
    float factor = victimFactor;
    if (!avatar) {
      if (const int level = advancementManager::shipLevel(object); level > 0) sailedLevel = level;
      const auto* controlled = qenControlledZoneObject::dynamicCast(object);
      if (zoneType == qenEnums::ZONE_MISSION && controlled != nullptr &&
          controlled->getMyCombatantConstants() != nullptr &&
          controlled->getMyCombatantConstants()->getCombatConsts() != nullptr)
        factor *= controlled->getMyCombatantConstants()->getShipMissionXpMult();
    }
    if (!checkMaxRewardDistance(object->getPosition(), killPosition)) continue;
    // Always at least 1 here: this victor is in range and not blocked.
    const int sharers = std::max(eligibleCount, 1);
    const bool eligible = baseReward > 0;
    const int averageLevel = static_cast<int>(std::floor(static_cast<float>(sailedLevel + victorLevel) * 0.5f + 0.5f));
    float reward = static_cast<float>(getXPReward(victimLevel - averageLevel));
    if (victim->isPlayer()) reward *= _config->_PvPReward;
    int xp = static_cast<int>(reward * groupFactor / static_cast<float>(sharers) * factor);
    const int limit = _config->_aboveAverageXPLimit;
    if (xp > limit) xp = std::max(limit, std::min({xp, static_cast<int>(reward + 0.5f), baseReward}));
    if (eligible && xp > 0)
      addXP(victor, qenControlledZoneObject::dynamicCast(object), xp, qenEnums::XP_SOURCE_KILL, nullptr);
    victor->awardKillFactionPoints(victim, xp <= 0);
    victor->makeClean(true);
  }
}

int qenAdvancementManager::findMaxGroupLevel(qenCharacterUnsharedList* characters, qenZoneObjectList* objects) const {
  int best = 0;
  for (int i = 0; objects != nullptr && i < objects->getCount(); ++i)
    if (!advancementManager::isAvatar(objects->get(i)))
      best = std::max(best, advancementManager::shipLevel(objects->get(i)));
  if (best > 0) return best;
  for (int i = 0; characters != nullptr && i < characters->getCount(); ++i)
    if (characters->get(i) != nullptr) best = std::max(best, characters->get(i)->getLevel());
  return best;
}

void qenAdvancementManager::populateFreeSkillClientEventDesc(qenInventoryTypeList* skills,
                                                             qenStringKeyDesc* desc) const {
  if (desc == nullptr) return;
  const int count = skills != nullptr ? skills->getCount() : 0;
  const int shown = std::min(count, 10);
  for (int k = 1; k <= shown; ++k) {
    const qenInventoryType* skill = skills->get(k - 1);
    const std::string skillName = "SKILL" + std::to_string(k);
    const std::string separator = "SEP" + std::to_string(k);
    desc->addStringKey(skillName.c_str(), skill != nullptr ? skill->getNameKey() : "null_string");
    desc->addStringKey(separator.c_str(), k < shown ? "free_skills_level_up_sep" : "null_string");
  }
  desc->addFormattedString("COUNT", "%d", count);
}

// --- starting places --------------------------------------------------------------------------------

const char* qenAdvancementManager::getStartingLocus(qenEnums::Nation nation) const {
  switch (nation) {
    case qenEnums::ENGLAND:
      return _config->_startingLocusEngland.c_str();
    case qenEnums::SPAIN:
      return _config->_startingLocusSpain.c_str();
    case qenEnums::FRANCE:
      return _config->_startingLocusFrance.c_str();
    case qenEnums::PIRATE:
      return _config->_startingLocusPirate.c_str();
    default:
      return _config->_defaultSpawnLocus.c_str();
  }
}

const char* qenAdvancementManager::getStartingReturnLocus(qenEnums::Nation nation) const {
  switch (nation) {
    case qenEnums::ENGLAND:
      return _config->_startingReturnLocusEngland.c_str();
    case qenEnums::SPAIN:
      return _config->_startingReturnLocusSpain.c_str();
    case qenEnums::FRANCE:
      return _config->_startingReturnLocusFrance.c_str();
    case qenEnums::PIRATE:
      return _config->_startingReturnLocusPirate.c_str();
    default:
      return _config->_defaultSpawnLocus.c_str();
  }
}

const char* qenAdvancementManager::getStartingLandmark(qenEnums::Nation nation) const {
  switch (nation) {
    case qenEnums::ENGLAND:
      return _config->_startingLandmarkEngland.c_str();
    case qenEnums::SPAIN:
      return _config->_startingLandmarkSpain.c_str();
    case qenEnums::FRANCE:
      return _config->_startingLandmarkFrance.c_str();
    case qenEnums::PIRATE:
      return _config->_startingLandmarkPirate.c_str();
    default:
      return "";
  }
}

// --- loading -----------------------------------------------------------------------------------------

bool qenAdvancementNugget::readRewardTable(const std::string& text) {
  std::vector<int> differences;
  std::vector<int> rewards;
  if (!advancementManager::readIntPairs(text, differences, rewards)) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Could not parse xp reward table");
    return false;
  }
  if (!advancementManager::consecutive(differences)) {
    NETBASE_LOG(LogSevError, Log::Advancement,
                "XP rewared table has out-of-order or missing values in the left column");
    return false;
  }
  _minimumDiff = differences.empty() ? 0 : differences[0];
  _reward = advancementManager::intList(rewards);
  return true;
}

bool qenAdvancementNugget::readLevelTable(const std::string& text) {
  std::vector<int> levels;
  std::vector<int> xp;
  if (!advancementManager::readIntPairs(text, levels, xp)) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Could not parse level XP table");
    return false;
  }
  if (!advancementManager::consecutive(levels)) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Level/XP table has missing or out-or-order entries");
    return false;
  }
  _levelXP = advancementManager::intList(xp);
  return true;
}

igSmartPointer<igStringRefList> qenAdvancementNugget::readNameList(const std::string& text) {
  igSmartPointer<igStringRefList> names = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
  for (const std::string& line : advancementManager::dataLines(text)) names->append(line.c_str());
  return names;
}

igSmartPointer<igStringRefList> qenAdvancementNugget::readStartingShips(const std::string& text,
                                                                        const char* path) const {
  const int rows = _levelXP ? _levelXP->getCount() : 0;
  igSmartPointer<igStringRefList> ships = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
  ships->setCount(rows);
  int rowNumber = 0;
  for (const std::string& line : advancementManager::dataLines(text)) {
    ++rowNumber;
    const std::vector<std::string> fields = advancementManager::splitFields(line);
    if (fields.size() != 2) {
      NETBASE_LOG(LogSevError, Log::Advancement,
                  "Row %i in the CSV file '%s' does not have the correct number of fields", rowNumber, path);
      return nullptr;
    }
    const int level = std::atoi(fields[0].c_str());
    // A level outside the table would write outside the list.
    if (level < 0 || level >= rows) {
      NETBASE_LOG(LogSevError, Log::Advancement, "Row %i in the CSV file '%s' has level %d outside the level table",
                  rowNumber, path, level);
      continue;
    }
    for (int entry = level; entry < rows; ++entry) ships->set(entry, igStringRef(fields[1].c_str()));
  }
  return ships;
}

bool qenAdvancementNugget::buildNuggetFromXML(igRegistry*) {
  qenAdvancementManager::init();
  std::string text;
  const std::string rewardPath = GetFullPath("data\\advancement\\xpReward.csv");
  if (!advancementManager::readFile(rewardPath, text)) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Could not load xp reward table from %s ", rewardPath.c_str());
    return false;
  }
  if (!readRewardTable(text)) return false;
  const std::string levelPath = GetFullPath("data\\advancement\\xpLevel.csv");
  if (!advancementManager::readFile(levelPath, text)) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Could not load level XP table from %s", levelPath.c_str());
    return false;
  }
  if (!readLevelTable(text)) return false;
  for (int i = 0; i < kAdvancementNationLists; ++i)
    _invalidCombatantListsNation[i] =
        advancementManager::readFile(GetFullPath(advancementManager::kNationFiles[i]), text) ? readNameList(text)
                                                                                             : nullptr;
  for (int i = 0; i < kAdvancementCareerLists - 1; ++i)
    _invalidCombatantListsCareer[i] =
        advancementManager::readFile(GetFullPath(advancementManager::kCareerFiles[i]), text) ? readNameList(text)
                                                                                             : nullptr;
  for (int i = 0; i < kAdvancementCareerLists; ++i) {
    const std::string path = GetFullPath(advancementManager::kFallbackFiles[i]);
    if (!advancementManager::readFile(path, text)) {
      NETBASE_LOG(LogSevError, Log::Advancement, "Could not read CSV file '%s'", path.c_str());
      _startingShips[i] = nullptr;
      continue;
    }
    _startingShips[i] = readStartingShips(text, path.c_str());
  }
  return true;
}

void qenAdvancementNugget::copyDataToManager(qenAdvancementManager* manager) const {
  if (manager == nullptr) return;
  manager->_minimumDiff = _minimumDiff;
  manager->_reward = _reward;
  manager->_levelXP = _levelXP;
  for (int i = 0; i < kAdvancementNationLists; ++i)
    manager->_invalidCombatantListsNation[i] = _invalidCombatantListsNation[i];
  for (int i = 0; i < kAdvancementCareerLists; ++i) {
    manager->_invalidCombatantListsCareer[i] = _invalidCombatantListsCareer[i];
    manager->_startingShips[i] = _startingShips[i];
  }
}

bool qenAdvancementNugget::postBuildInitFromNugget(igRegistry*) {
  copyDataToManager(qenAdvancementManager::sm_instance.get());
  return true;
}

bool qenAdvancementNugget::initFromNugget(igRegistry*) {
  qenAdvancementManager::init();
  copyDataToManager(qenAdvancementManager::sm_instance.get());
  return true;
}

}  // namespace Zez::Qen
