// The server-side life of a character apart from funds, skills and ships: the daily-mission reset,
// traitor reports with their cooldowns, loss cap and tax penalty, and the plain-text report
// administrators read.
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "ModelBase/config/qenNationalFactionSharedConfig.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igBitMask.h"

namespace Zez::Qen {

// --- initialisation ------------------------------------------------------------------------------

void qenCharacter::initializeCharacter() {
  // The descriptor's wire form carries no gender.
  if (_avatarDesc) _avatarDesc->setGender(_gender);
  if (_captainInfo) {
    _captainInfo->setFirstName(_dbFirstName);
    _captainInfo->setLastName(_dbLastName);
    _captainInfo->setFullName(_dbName);
    _captainInfo->setNation(_dbNation);
    _captainInfo->setCaptainID(getId());
    _captainInfo->setGender(_gender);
    _captainInfo->setDeclensionId(_declensionId);
    _captainInfo->setCareer(_career);
    _captainInfo->setLevel(_level);
    if (_avatarDesc && _captainInfo->getAvatarDesc()) _captainInfo->getAvatarDesc()->clone(_avatarDesc.get());
    _captainInfo->resetOrgInfo();
    _captainInfo->setLandmarkGoverned(_landmarkGoverned);
  }
  if (_garage) _garage->init(this);
  if (_skills && _skills->getContainerDescription() == nullptr) initSkillContainerDesc();
  if (isPlayer() && qenAdvancementManager::sm_instance)
    qenAdvancementManager::sm_instance->takeFreeSkills(buildRuleParam().get(), nullptr, nullptr);
  if (isPlayer() && _captainInfo) {
    if (const qenStringKeyManagerConfig* config = qenStringKeyManager::getConfig()) {
      _captainInfo->setAge(config->getPlayerAge());
      _captainInfo->setCharacterType(config->getPlayerCharType());
      _captainInfo->setHonor(config->getPlayerHonor());
    }
  }
  const std::pair<qenContainer*, const char*> described[] = {
      {_recipes.get(), "@qenContainerDescription:RecipeContainer"},
      {_accolades.get(), "@qenContainerDescription:AccoladeContainer"},
      {_rmtInventory.get(), "@qenContainerDescription:RMTContainer"},
      {_personalContainer.get(), "@qenContainerDescription:PersonalContainer"},
      {_tempSlotContainer.get(), "@qenContainerDescription:TempSlotContainer"},
      {_hiddenContainer.get(), "@qenContainerDescription:HiddenContainer"},
  };
  for (const auto& [container, key] : described) {
    if (container == nullptr || container->getContainerDescription() != nullptr) continue;
    if (auto* description = dynamic_cast<qenContainerDescription*>(getObjectFromKey(key)))
      container->setContainerDescription(description);
    createContainerPermissions();
  }
  initializeFactionStandings();
  if (_masterEffects) {
    _masterEffects->_isMasterContainer = true;
    _masterEffects->initialize();
  }
  if (_captainInfo) _captainInfo->_accolade = findCurrentAccolade();
}

// --- starting goods --------------------------------------------------------------------------------

void qenCharacter::takeStartingInventory() {
  const qenAdvancementManager* advancement = qenAdvancementManager::sm_instance.get();
  const qenInventoryUnitList* goods = advancement ? advancement->getStartingPersonalInventory(_career) : nullptr;
  if (goods == nullptr || !_personalContainer) return;
  const std::string name = getDisplayName().c_str();
  for (int i = 0; i < goods->getCount(); ++i) {
    const qenInventoryUnit* entry = goods->get(i);
    qenInventoryType* type = entry ? entry->getCargoType() : nullptr;
    if (type == nullptr) continue;
    const int32_t amount = entry->getCount();
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(amount, 1);
    const Error refused = _personalContainer->canAddItem(unit.get(), true);
    if (refused != ErrorCode::None) {
      NETBASE_LOG(LogSevError, Log::Login,
                  "Unable to add default inventory item %s to %s's personal container.  Error = %s", type->getNameKey(),
                  name.c_str(), Error_ValueToName(refused));
      continue;
    }
    if (!_personalContainer->addItem(CContainerFlogHelper("starting"), unit.get(), amount)) continue;
    const int slot = _personalContainer->findBestSlot(unit.get());
    if (slot == -1) continue;
    if (amount == 1)
      _personalContainer->equip(unit.get(), slot);
    else
      NETBASE_LOG(LogSevAssert, Log::Inventory, "Cannot equip a stack of %s.  Char=%s", type->getNameKey(),
                  name.c_str());
  }
}

void qenCharacter::loadAIInventory() {
  const std::string name = getDisplayName().c_str();
  igSmartPointer<qenAvatarConstants> constants = qenAvatarConstants::find(_avatarConstantsType.c_str());
  if (!constants) {
    NETBASE_LOG(LogSevError, Log::Avatar, "Could not find avatar constants %s for char %s",
                _avatarConstantsType.c_str(), name.c_str());
    return;
  }
  const char* text = constants->getAiInventory();
  if (text == nullptr || *text == '\0') return;
  igSmartPointer<qenInventoryUnitList> parsed = qenInventoryUnitList::_instantiateRef();
  qenInventoryType::parseInventory(text, parsed.get(), name.c_str());
  for (int i = 0; i < parsed->getCount(); ++i) {
    qenInventoryUnit* entry = parsed->get(i);
    qenInventoryType* type = entry ? entry->getCargoType() : nullptr;
    if (type == nullptr) continue;
    qenContainer* container = getContainer(type);
    if (container == nullptr && type->getCategory() == qenEnums::BURDEN && _tempSlotContainer) {
      // One burden at a time: the temporary slot holds it.
      if (_tempSlotContainer->getItemCount() != 0) {
        NETBASE_LOG(LogSevWarning, Log::Inventory, "loadAIInventory: Only one burden allowed for char=%s",
                    name.c_str());
        continue;
      }
      container = _tempSlotContainer.get();
    }
    if (container == nullptr) {
      NETBASE_LOG(LogSevWarning, Log::Inventory, "loadAIInventory: No container for %s char=%s", type->getNameKey(),
                  name.c_str());
      continue;
    }
    const Error refused = container->canAddItem(entry, true);
    if (refused != ErrorCode::None) {
      NETBASE_LOG(LogSevWarning, Log::Inventory, "loadAIInventory: Cannot auto-equip %s err=%s char=%s",
                  type->getNameKey(), Error_ValueToName(refused), name.c_str());
      continue;
    }
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(entry->getCount(), 1);
    container->addItem(CNPCContainerFlogHelper(), unit.get(), entry->getCount());
  }
  for (qenContainer* container : {_personalContainer.get(), _tempSlotContainer.get(), _accolades.get()})
    if (container != nullptr) container->autoEquip(nullptr);
}

// --- daily missions ------------------------------------------------------------------------------

bool qenCharacter::expireDailyMissions(int64_t serverReset) {
  return expireDailyMissions(serverReset, GetSecondsSinceEpoch());
}

bool qenCharacter::expireDailyMissions(int64_t serverReset, int64_t now) {
  const std::string name = getDisplayName().c_str();
  NETBASE_LOG(LogSevInfo, Log::DailyMissions,
              "Checking daily missions for %s.  Last reset time for this character: %" PRId64
              ".  Last server reset: %" PRId64,
              name.c_str(), _lastDailyMissionReset, serverReset);
  if (serverReset > 0 && _lastDailyMissionReset >= serverReset) {
    NETBASE_LOG(LogSevInfo, Log::DailyMissions,
                "expireDailyMissions - Ignoring. %s has already had old daily missions cleared", name.c_str());
    return false;
  }
  // A minute past the reset, so the same reset never clears the missions twice.
  _lastDailyMissionReset = (serverReset == 0 ? now : serverReset) + 60;
  markDirty();
  if (_flagSet && _flagSet->doesGroupHaveFlagsSet("daily_mission")) {
    _flagSet->clearAllGroupFlags("daily_mission");
    NETBASE_LOG(LogSevInfo, Log::DailyMissions,
                "expireDailyMissions - Resetting daily missions for %s.  Reset time: %" PRId64, name.c_str(),
                _lastDailyMissionReset);
    return true;
  }
  NETBASE_LOG(LogSevInfo, Log::DailyMissions, "expireDailyMissions - %s has no old daily missions to clear",
              name.c_str());
  return false;
}

// --- traitor reports -----------------------------------------------------------------------------

Error qenCharacter::canReportTraitors() const { return canReportTraitors(GetSecondsSinceEpoch()); }

Error qenCharacter::canReportTraitors(int64_t now) const {
  const qenNationalFactionSharedConfig* config = qenNationalFactionSharedConfig::getInstance();
  if (config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Faction,
                "qenCharacter::canReportTraitor doesn't have national faction shared config, assuming we can't report "
                "traitors.");
    return ErrorCode::Generic;
  }
  if (!config->getReportTraitorEnabled()) return ErrorCode::Disabled;
  if (_level < config->getReportTraitorMinLevel()) return ErrorCode::LevelTooLow;
  if (now - _lastReportTraitorTime < static_cast<int64_t>(config->getReportTraitorCooldownMinutes()) * 60)
    return ErrorCode::CooldownTimeNotOver;
  if (!config->canReportTraitors(getPlayerFactionReputation())) return ErrorCode::FactionRankTooLow;
  return ErrorCode::None;
}

float qenCharacter::handleTraitorReport(qenCharacter* reporter, const char* text) {
  return handleTraitorReport(reporter, text, GetSecondsSinceEpoch());
}

float qenCharacter::handleTraitorReport(qenCharacter* reporter, const char* text, int64_t now) {
  const std::string traitorName = getDisplayName().c_str();
  if (reporter == nullptr) {
    NETBASE_LOG(LogSevError, Log::Faction,
                "qenCharacter::handleTraitorReport got NULL argument; ignoring traitor report of character %s",
                traitorName.c_str());
    return 0.0F;
  }
  const qenFactionManagerConfig* factions = qenFactionManager::currentConfig();
  const qenNationalFactionSharedConfig* national = qenNationalFactionSharedConfig::getInstance();
  if (factions == nullptr || national == nullptr) {
    NETBASE_LOG(LogSevError, Log::Faction,
                "qenCharacter::handleTraitorReport couldn't find faction manager config; ignoring traitor report of "
                "character %s",
                traitorName.c_str());
    return 0.0F;
  }
  const char* repFaction = factions->getPlayerRepFaction(getNation());
  const std::string reporterName = reporter->getDisplayName().c_str();
  if (repFaction == nullptr || *repFaction == '\0') {
    NETBASE_LOG(LogSevWarning, Log::Faction,
                "qenCharacter::handleTraitorReport got an unset string from getNationalFaction; ignoring report of %s "
                "by %s",
                traitorName.c_str(), reporterName.c_str());
    return 0.0F;
  }
  const float reporterPoints = reporter->getFactionPoints(repFaction);
  const float traitorPoints = getFactionPoints(repFaction);
  float loss = national->getPlayerRepFactionDeduction(reporterPoints);
  if (!(loss > 0.0F)) loss = 0.0F;

  // A traitor loses at most the cap within one limit period.
  const int64_t limit = static_cast<int64_t>(national->getReportTraitorLimitCooldownMinutes()) * 60;
  const float cap = static_cast<float>(national->getReportTraitorMaxFactionLoss());
  if (now - _playerFactionMaxRepLostTime <= limit) {
    loss = 0.0F;
    _playerFactionRepLossCount = 0.0F;
  } else {
    const float total = _playerFactionRepLossCount + loss;
    if (total <= cap) {
      _playerFactionRepLossCount = total;
    } else {
      loss = std::max(0.0F, cap - _playerFactionRepLossCount);
      _playerFactionMaxRepLostTime = now;
      _playerFactionRepLossCount = 0.0F;
    }
  }

  if (isPlayer() && g_pObjectManager != nullptr) {
    igSmartPointer<igStringObj> name = qenFlogger::prepareText(reporterName.c_str());
    igSmartPointer<igStringObj> said = qenFlogger::prepareText(text ? text : "");
    qenFlogger::flogf("reported_as_traitor", _id, "%d, '%s', %f, %f, %f, '%s'", reporter->_id,
                      name ? name->getString() : "", static_cast<double>(reporterPoints),
                      static_cast<double>(traitorPoints), static_cast<double>(loss), said ? said->getString() : "");
  }
  if (loss > 0.0F) awardFactionPoints(getFactionStanding(repFaction), -loss, false, "ReportTraitor");
  reporter->restartReportTraitorCooldown(now);
  _lastReportedAsTraitorTime = now;
  markDirty();
  return loss;
}

void qenCharacter::restartReportTraitorCooldown() { restartReportTraitorCooldown(GetSecondsSinceEpoch()); }

void qenCharacter::restartReportTraitorCooldown(int64_t now) {
  _lastReportTraitorTime = now;
  markDirty();
}

void qenCharacter::clearReportTraitorCooldown() {
  _lastReportTraitorTime = 0;
  markDirty();
}

void qenCharacter::clearPlayerFactionMaxRepLostTimerAndCounter() {
  _playerFactionRepLossCount = 0.0F;
  _playerFactionMaxRepLostTime = 0;
  markDirty();
}

float qenCharacter::getTaxRatePenalty(qenEnums::Nation nation) const {
  if (nation != getNation()) return 0.0F;
  const qenNationalFactionSharedConfig* config = qenNationalFactionSharedConfig::getInstance();
  if (config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Faction,
                "qenCharacter::getTaxRate: couldn't find the national faction shared config. Unable to compute traitor "
                "tax rate penalty.");
    return 0.0F;
  }
  if (!config->getReportTraitorEnablePenalties()) return 0.0F;
  return config->getTaxIncreaseForPlayerRep(getPlayerFactionReputation());
}

// --- the report ----------------------------------------------------------------------------------

namespace characterReport {

class ReportWriter {
 public:
  explicit ReportWriter(qenStringBuffer& buffer) : _buffer(buffer) {}

  void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0U, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    _buffer.append(text.c_str());
  }

  // The local-time text of `ctime` without its line feed.
  static std::string time(int64_t seconds) {
    const time_t value = static_cast<time_t>(seconds);
    char text[32] = {};
    if (ctime_r(&value, text) == nullptr) return "";
    return std::string(text, 24);
  }

  template <class E>
  static const char* name(E value) {
    const char* text = igMetaEnumOf(static_cast<E*>(nullptr))->getEnumName(value);
    return text ? text : "";
  }

  void empty(const char* indent) { line("%s<Empty>\n", indent); }

  void container(const qenContainer* container, const char* indent) {
    if (container == nullptr || container->getItemCount() == 0) return empty(indent);
    for (int i = 0; i < container->getItemCount(); ++i) {
      const qenInventoryUnit* unit = container->getItem(i);
      const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
      line("%sName: %s, Count: %d\n", indent, type ? type->getNameKey() : "", unit ? unit->getCount() : 0);
    }
  }

  void ship(const qenCombatant* ship, const char* title, const char* indent) {
    if (ship == nullptr) return;
    line("%s-- %s --\n", indent, title);
    line("%sShip Type: %s\n", indent, text(ship->getDeedName()));
    line("%sShip Name: %s\n", indent, text(ship->getCombatantName()));
    line("%sShip Lives: %d\n", indent, ship->getLives());
    line("%sShip State: %s\n", indent, name(ship->getState()));
    line("%sFallback Ship: %s\n", indent, ship->getIsFallbackShip() ? "True" : "False");
    line("%sDockyard Port: %s\n", indent, text(ship->getGarageLocation()));
    const igVec2f position = ship->getDbPos();
    line("%sShip Position: (%f, %f)\n", indent, static_cast<double>(position.x), static_cast<double>(position.y));
    line("%sShip Heading: %f\n", indent, static_cast<double>(heading(ship->getDbDirection())));
    if (const qenShipCustomization* looks = ship->getShipCustomization()) {
      line("%sFlag Pattern: %s\n", indent, text(looks->getFlagPattern()));
      line("%sSail Pattern: %s\n", indent, text(looks->getSailPattern()));
    }
    line("%sCargo on Ship:\n", indent);
    container(ship->getInventory(), (std::string(indent) + "\t").c_str());
  }

  void garage(const qenGarage* garage, const char* indent) {
    // A dockyard without ships says nothing: a character without ships has an empty section.
    if (garage == nullptr || (garage->getCombatantCount() == 0 && !garage->getValetCombatant())) return;
    line("%s-- Dockyard Info --\n", indent);
    line("%sCurrent Dockyard Location: %s\n", indent, text(garage->getCurrentLocation()));
    line("%sNum Dockyard Slots: %d\n", indent, garage->getSlotCount());
    ship(garage->getValetCombatant(), "Mission Docked Ship", indent);
    for (int i = 0; i < garage->getCombatantCount(); ++i) ship(garage->peekCombatant(i), "Docked Ship", indent);
  }

  // The stored direction is a heading's (sin h, cos h); the report shows h in radians.
  static float heading(const igVec2f& direction) { return std::atan2(direction.x, direction.y); }

  static const char* text(const char* value) { return value ? value : ""; }

 private:
  qenStringBuffer& _buffer;
};

}  // namespace characterReport

void qenCharacter::generateReport(qenStringBuffer& buffer, const qenRuleParameters*) const {
  characterReport::ReportWriter w(buffer);
  using R = characterReport::ReportWriter;
  w.line("Zone Character\n");
  w.line("--------------\n");
  w.line("\tCharacter Status: %s\n", R::name(_dbCharStatus));
  w.line("\tActivity:\n");
  w.line("\t\tCreation Time: %s\n", R::time(static_cast<int64_t>(_creationTime)).c_str());
  w.line("\t\tLast Logout Time: %s\n", R::time(_lastLogoutTime).c_str());
  w.line("\tIdentity:\n");
  w.line("\t\tFirst Name: %s\n", _dbFirstName.c_str());
  w.line("\t\tLast Name: %s\n", _dbLastName.c_str());
  w.line("\t\tStarting Nation: %s\n", R::name(_startingNation));
  w.line("\t\tCurrent Nation: %s\n", R::name(_dbNation));
  w.line("\t\tGender: %s\n", R::name(_gender));
  w.line("\t\tCareer: %s\n", R::name(_career));
  w.line("\tGeneral Stats:\n");
  w.line("\t\tXP: %d\n", _XP);
  w.line("\t\tLevel: %d\n", _level);
  w.line("\t\tCapture Deed: %s\n", _capturedDeed.c_str());
  w.line("\t\tAvatar Skill Points: %d\n", _avatarSkillPoints);
  w.line("\t\tShip Skill Points: %d\n", _shipSkillPoints);
  w.line("\tLocation:\n");
  w.line("\t\tCurrent Zone Name: %s\n", _zoneName.c_str());
  w.line("\t\tCurrent Zone ID: %d\n", _zoneInst);
  w.line("\t\tCurrent Room Name: %s\n", _roomName.c_str());
  w.line("\t\tCurrent Room Location: (%f, %f, %f)\n", static_cast<double>(_loc.x), static_cast<double>(_loc.y),
         static_cast<double>(_loc.z));
  w.line("\t\tCurrent Room Heading: %f\n", static_cast<double>(_yRotation));
  w.line("\t\tAt Landmark: %s\n", _landmarkName.c_str());
  w.line("\t\tOpen Sea Position: (%f, %f, %f)\n", static_cast<double>(_zoneX), static_cast<double>(_zoneY),
         static_cast<double>(_zoneZ));
  w.line("\t\tEncounter Underway ID: %" PRId64 "\n", _underwayID);
  w.line("\t\tReturn Zone Name: %s\n", _returnZoneName.c_str());
  w.line("\t\tReturn Zone ID: %d\n", _returnZoneInst);
  w.line("\t\tReturn Room Name: %s\n", _returnRoomName.c_str());
  w.line("\t\tReturn Placer Name: %s\n", _returnPlacerName.c_str());
  w.line("\t\tReturn Room Location: (%f, %f, %f)\n", static_cast<double>(_returnLoc.x),
         static_cast<double>(_returnLoc.y), static_cast<double>(_returnLoc.z));
  w.line("\t\tReturn Room Heading: %f\n", static_cast<double>(_returnYRotation));
  w.line("\t\tReturn Encounter Underway ID: %" PRId64 "\n", _returnUnderwayID);

  w.line("\tFaction Standings:\n");
  if (!_factionStandings || _factionStandings->getCount() == 0) {
    w.empty("\t\t");
  } else {
    for (int i = 0; i < _factionStandings->getCount(); ++i) {
      const qenFactionStanding* standing = _factionStandings->get(i);
      const qenFaction* faction = standing ? standing->getFaction() : nullptr;
      if (faction == nullptr) continue;
      w.line("%s%s - %.1f points\n", "\t\t", faction->getShortName(), static_cast<double>(standing->getPoints()));
    }
  }

  w.line("\tInventory:\n");
  const std::pair<const char*, const qenContainer*> inventory[] = {
      {"\t\tSkills:\n", _skills.get()},          {"\t\tRecipes:\n", _recipes.get()},
      {"\t\tAccolades:\n", _accolades.get()},    {"\t\tPersonal Cargo:\n", _personalContainer.get()},
      {"\t\tRMT Items:\n", _rmtInventory.get()},
  };
  for (const auto& [title, container] : inventory) {
    w.line("%s", title);
    w.container(container, "\t\t\t");
  }

  w.line("\tShips:\n");
  w.ship(_combatant.get(), "Current Ship", "\t\t");
  w.garage(_garage.get(), "\t\t");

  w.line("\tEconomy:\n");
  if (!_portPresenceList || _portPresenceList->getCount() == 0) {
    w.empty("\t\t");
  } else {
    for (int i = 0; i < _portPresenceList->getCount(); ++i) {
      const qenCharPortPresence* presence = _portPresenceList->get(i);
      if (presence == nullptr) continue;
      w.line("%s-- %s --\n", "\t\t", presence->getPortName());
      w.line("%sPort Storage:\n", "\t\t\t");
      w.container(presence->getPortStorage(), "\t\t\t");
      w.line("%sStructures:\n", "\t\t\t");
      const qenEconStructureList* structures = presence->getStructureList();
      for (int s = 0; structures != nullptr && s < structures->getCount(); ++s) {
        const qenEconStructure* structure = structures->get(s);
        const qenEconStructureDeedType* deed = structure ? structure->getDeedType() : nullptr;
        if (deed == nullptr) continue;
        w.line("%s-- %s --\n", "\t\t\t", deed->getStructureNameKey());
        w.line("%sConstruction Date: %s\n", "\t\t\t", R::time(structure->getConstructionDeadline()).c_str());
      }
    }
  }
  w.line("\t\tAuction Pickups:\n");
  bool anyPickup = false;
  for (int i = 0; _auctionPickups && i < _auctionPickups->getCount(); ++i) {
    const qenAuctionPickup* pickup = _auctionPickups->get(i);
    const qenInventoryType* type = pickup ? pickup->getCargoType() : nullptr;
    if (type == nullptr) continue;
    anyPickup = true;
    w.line("%sCargo Type: %s, ", "\t\t\t", type->getNameKey());
    w.line("Count: %d, ", pickup->getCount());
    w.line("Creation Date: %s, ", R::time(pickup->getCreationDate()).c_str());
    w.line("Location: %d\n", pickup->getLocation());
  }
  if (!anyPickup) w.line("%s<None>\n", "\t\t\t");

  w.line("\tFlag Set:\n");
  bool anyGroup = false;
  for (int g = 0; _flagSet && g < _flagSet->getGroupCount(); ++g) {
    const qenFlagGroup* group = _flagSet->getGroup(g);
    const qenSoftEnum* values = group ? group->getEnum() : nullptr;
    if (values == nullptr || values->getEnumCount() == 0) continue;
    anyGroup = true;
    w.line("%s%s:\n", "\t\t", group->getEnumName());
    for (int n = 0; n < values->getEnumCount(); ++n)
      if (group->getBitMask() && group->getBitMask()->getBit(n)) w.line("%s\t%s\n", "\t\t", values->getEnumName(n));
  }
  if (!anyGroup) w.empty("\t\t");

  w.line("\tEffects:\n");
  if (!_masterEffects || _masterEffects->getEffectCount() == 0) {
    w.empty("\t\t");
  } else {
    for (int i = 0; i < _masterEffects->getEffectCount(); ++i)
      w.line("%s%s\n", "\t\t", _masterEffects->getEffect(i)->getName());
  }

  w.line("\tZone Property Registry:\n");
  if (!_properties || _properties->getCount() == 0) {
    w.empty("\t\t");
  } else {
    for (int i = 0; i < _properties->getCount(); ++i) {
      const qenProperty* property = _properties->get(i);
      if (property == nullptr) continue;
      w.line("%sName: %s, ", "\t\t", property->getPropertyName());
      w.line("Value: %d, ", property->getPropertyValue());
      w.line("Date: %s\n", R::time(property->getDate()).c_str());
    }
  }

  w.line("\tLoad Rules:\n");
  if (getIdListCount() == 0) {
    w.empty("\t\t");
  } else {
    for (int i = 0; i < getIdListCount(); ++i)
      w.line("%sList #%d -> Last Rule ID Run: %d\n", "\t\t", i + 1, _mpListIdToIdLastRuleChecked->get(i));
  }
  w.line("\n");
}

}  // namespace Zez::Qen
