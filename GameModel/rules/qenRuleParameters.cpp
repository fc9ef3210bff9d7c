#include "GameModel/rules/qenRuleParameters.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/qenStationInstance.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/missions/qenEndlessQuest.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/missions/qenMissionContainer.h"
#include "GameModel/missions/qenVictoryParameter.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/triggers/qenTrigger.h"
#include "GameModel/world/qenZoneAlias.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(REQ_CONTEXT, NORMAL_CONTEXT, SHOP_CONTEXT, HELPDOC_CONTEXT, AUTO_EQUIP_CONTEXT, REQ_CONTEXT_COUNT)

IG_IMPLEMENT_CLASS(qenRuleParameters, GameModel, IG_CONCRETE)
void qenRuleParameters::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missions);
  IG_F(missionCharacter);
  IG_F(zoneAliases);
  IG_F(character);
  IG_F(combatant);
  IG_F(combatantView);
  IG_F(avatar);
  IG_F(activeMission);
  IG_F(landmarkName).def("");
  IG_F(endlessQuest);
  IG_F(reqContext).def(NORMAL_CONTEXT);
  IG_F(station);
  IG_F(roomID).def(kNoRoom);
  IG_F(controlledObj);
  IG_F(trigger);
  IG_F(targetObj);
  IG_F(targetRoomID).def(kNoRoom);
  IG_F(isAI).def(false);
  IG_F(aiState).def(qenEnums::AI_STATE_UNKNOWN);
  IG_F(aiArmed).def(false);
  IG_F(batterySelection).construct();
  IG_F(usableBatteries).construct();
  IG_F(structure);
  IG_F(applySkillSelfEffects).def(true);
  IG_F(applySkillSelfResults).def(true);
  IG_F(penaltyPaid).def(0.0f);
  IG_F(resultQualifierNameList).construct();
  IG_F(myCombatantConstants);
  IG_F(persona);
  IG_F(adjectives).construct();
  IG_F(victoryParam);
  IG_F(count).def(1);
  IG_F(taxRate).def(0.0f);
  IG_F(goldMult).def(1.0f);
  IG_F(laborMult).def(1.0f);
}

qenRuleParameters::qenRuleParameters() = default;

// Object fields share the source's objects; the created ones too, as the source's own.
qenRuleParameters::qenRuleParameters(const qenRuleParameters& other)
    : igObject(other),
      _missions(other._missions),
      _missionCharacter(other._missionCharacter),
      _zoneAliases(other._zoneAliases),
      _character(other._character),
      _combatant(other._combatant),
      _combatantView(other._combatantView),
      _avatar(other._avatar),
      _activeMission(other._activeMission),
      _landmarkName(other._landmarkName),
      _endlessQuest(other._endlessQuest),
      _reqContext(other._reqContext),
      _station(other._station),
      _roomID(other._roomID),
      _controlledObj(other._controlledObj),
      _trigger(other._trigger),
      _targetObj(other._targetObj),
      _targetRoomID(other._targetRoomID),
      _isAI(other._isAI),
      _aiState(other._aiState),
      _aiArmed(other._aiArmed),
      _batterySelection(other._batterySelection),
      _usableBatteries(other._usableBatteries),
      _structure(other._structure),
      _applySkillSelfEffects(other._applySkillSelfEffects),
      _applySkillSelfResults(other._applySkillSelfResults),
      _penaltyPaid(other._penaltyPaid),
      _resultQualifierNameList(other._resultQualifierNameList),
      _myCombatantConstants(other._myCombatantConstants),
      _persona(other._persona),
      _adjectives(other._adjectives),
      _victoryParam(other._victoryParam),
      _count(other._count),
      _taxRate(other._taxRate),
      _goldMult(other._goldMult),
      _laborMult(other._laborMult) {}

qenRuleParameters::~qenRuleParameters() = default;

// igSmartPointer assignment takes the new reference before it drops the old one, so setting the
// object already held is safe.
void qenRuleParameters::setMissions(qenMissionContainer* missions) { _missions = missions; }
void qenRuleParameters::setMissionCharacter(qenMissionCharacter* missionCharacter) {
  _missionCharacter = missionCharacter;
}
void qenRuleParameters::setZoneAliases(qenZoneAliasList* aliases) { _zoneAliases = aliases; }
void qenRuleParameters::setCharacter(qenCharacter* character) { _character = character; }
void qenRuleParameters::setCombatant(qenCombatant* combatant) { _combatant = combatant; }
void qenRuleParameters::setCombatantView(qenCombatantView* view) { _combatantView = view; }
void qenRuleParameters::setAvatar(qenAvatar* avatar) { _avatar = avatar; }
void qenRuleParameters::setActiveMission(qenMissionStage* stage) { _activeMission = stage; }
void qenRuleParameters::setEndlessQuest(qenEndlessQuest* quest) { _endlessQuest = quest; }
void qenRuleParameters::setStation(qenStationInstance* station) { _station = station; }
void qenRuleParameters::setTrigger(qenTrigger* trigger) { _trigger = trigger; }
void qenRuleParameters::setStructure(qenEconStructure* structure) { _structure = structure; }
void qenRuleParameters::setMyCombatantConstants(qenMyCombatantConstants* constants) {
  _myCombatantConstants = constants;
}
void qenRuleParameters::setVictoryParam(qenVictoryParameter* victory) { _victoryParam = victory; }
void qenRuleParameters::setPersona(qenPersona* persona) { _persona = persona; }

// --- actor and target ------------------------------------------------------------------------------

namespace ruleParameters {

uint32_t roomIdOf(const qenZoneObject* object, uint32_t current) {
  if (object == nullptr || object->getRoom() == nullptr) return current;
  return makeStringID(object->getRoom()->getEntryName());
}

}  // namespace ruleParameters

void qenRuleParameters::setControlledObj(qenControlledZoneObject* object) {
  igSmartPointer<qenControlledZoneObject> held(object);
  _controlledObj = object;
  _avatar = qenAvatar::dynamicCast(object);
  qenCombatantView* view = qenCombatantView::dynamicCast(object);
  _combatantView = view;
  if (view != nullptr) _combatant = view->getCombatantData();
  _roomID = ruleParameters::roomIdOf(object, _roomID);
}

void qenRuleParameters::setTargetObj(qenZoneObject* object) {
  _targetObj = object;
  _targetRoomID = ruleParameters::roomIdOf(object, _targetRoomID);
}

qenCombatantView* qenRuleParameters::getControlledCombatantView() const {
  return qenCombatantView::dynamicCast(_controlledObj.get());
}
qenShipView* qenRuleParameters::getControlledShipView() const { return qenShipView::dynamicCast(_controlledObj.get()); }
qenOSShipView* qenRuleParameters::getControlledOSShipView() const {
  return qenOSShipView::dynamicCast(_controlledObj.get());
}
qenAvatar* qenRuleParameters::getControlledAvatar() const { return qenAvatar::dynamicCast(_controlledObj.get()); }
qenControlledZoneObject* qenRuleParameters::getTargetControlledObject() const {
  return qenControlledZoneObject::dynamicCast(_targetObj.get());
}
qenCombatantView* qenRuleParameters::getTargetCombatantView() const {
  return qenCombatantView::dynamicCast(_targetObj.get());
}
qenShipView* qenRuleParameters::getTargetShipView() const { return qenShipView::dynamicCast(_targetObj.get()); }
qenOSShipView* qenRuleParameters::getTargetOSShipView() const { return qenOSShipView::dynamicCast(_targetObj.get()); }
qenAvatar* qenRuleParameters::getTargetAvatar() const { return qenAvatar::dynamicCast(_targetObj.get()); }

// --- through the character ---------------------------------------------------------------------------

qenEnums::Nation qenRuleParameters::getNation() const {
  return _character ? _character->getDbNation() : qenEnums::UNKNOWN_NATION;
}

qenPropertyRegistry* qenRuleParameters::getRegistry(qenEnums::PROPREG_TYPE type) const {
  if (!_character) return nullptr;
  switch (type) {
    case qenEnums::PR_CHARACTER:
      return _character->getProperties();
    case qenEnums::PR_HOUSING:
      return _character->getHousingProperties();
    case qenEnums::PR_RMT:
      return _character->getRmtProperties();
    case qenEnums::PR_ACCOUNT:
      return _character->getAccountProperties();
    default:
      return nullptr;
  }
}

qenFlagSet* qenRuleParameters::getFlagSet() const { return _character ? _character->getFlagSet() : nullptr; }

qenGameEffectContainer* qenRuleParameters::getEffectContainer() const {
  return _controlledObj ? _controlledObj->getEffectContainer() : nullptr;
}

qenGameEffectContainer* qenRuleParameters::getEffectContainer() { return std::as_const(*this).getEffectContainer(); }

int64_t qenRuleParameters::getOrgID(qenEnums::OrgType type) const {
  if (!_character || _character->getCaptainInfo() == nullptr) return -1;
  return _character->getCaptainInfo()->getOrgID(type);
}

bool qenRuleParameters::canEquip(qenEnums::EQUIP_LOCATION location) const {
  if (!_character) return false;
  if (qenContainer* personal = _character->getPersonalContainer()) {
    qenContainerDescription* description = personal->getContainerDescription();
    if (description != nullptr && description->canEquip(location)) return true;
  }
  if (qenCombatant* combatant = _character->getCombatant()) {
    qenContainer* hold = combatant->getInventory();
    qenContainerDescription* description = hold ? hold->getContainerDescription() : nullptr;
    if (description != nullptr && description->canEquip(location)) return true;
  }
  return false;
}

// --- batteries -----------------------------------------------------------------------------------------

bool qenRuleParameters::getBatterySelected(int32_t index) const { return _batterySelection->getSelected(index); }

void qenRuleParameters::setBatterySelected(int32_t index, bool selected) {
  _batterySelection->setSelected(index, selected);
}

bool qenRuleParameters::getBatteryUsable(int32_t index) const { return _usableBatteries->getSelected(index); }

void qenRuleParameters::setBatteryUsable(int32_t index, bool usable) { _usableBatteries->setSelected(index, usable); }

void qenRuleParameters::setSelectedBatteries(const qenBatterySelection* selection) {
  const uint32_t mask = selection ? selection->getSelectedBatteries() : 0u;
  _batterySelection->setSelectedBatteries(mask);
  _usableBatteries->setSelectedBatteries(mask);
}

void qenRuleParameters::resetUsableBatteries() {
  _usableBatteries->setSelectedBatteries(_batterySelection->getSelectedBatteries());
}

// --- dirty marks and clearing -----------------------------------------------------------------------------

void qenRuleParameters::cleanCharacterAndZoneObjects() {
  if (_character) _character->makeClean(false);
  if (_controlledObj) _controlledObj->makeClean(false);
}

void qenRuleParameters::cleanTarget() {
  if (_targetObj) _targetObj->makeClean(false);
}

void qenRuleParameters::clear() {
  _missions = nullptr;
  _missionCharacter = nullptr;
  _zoneAliases = nullptr;
  _character = nullptr;
  _combatant = nullptr;
  _combatantView = nullptr;
  _avatar = nullptr;
  _activeMission = nullptr;
  _landmarkName = "";
  _endlessQuest = nullptr;
  _reqContext = NORMAL_CONTEXT;
  _station = nullptr;
  _roomID = kNoRoom;
  _controlledObj = nullptr;
  _trigger = nullptr;
  _targetObj = nullptr;
  _targetRoomID = kNoRoom;
  _isAI = false;
  _aiState = qenEnums::AI_STATE_UNKNOWN;
  _aiArmed = false;
  _batterySelection->setSelectedBatteries(0);
  _usableBatteries->setSelectedBatteries(0);
  _structure = nullptr;
  _applySkillSelfEffects = true;
  _applySkillSelfResults = true;
  _penaltyPaid = 0.0f;
  _resultQualifierNameList->setCount(0);
  _myCombatantConstants = nullptr;
  _persona = nullptr;
  _adjectives->setCount(0);
  _victoryParam = nullptr;
  _count = 1;
  _taxRate = 0.0f;
  _goldMult = 1.0f;
  _laborMult = 1.0f;
}

IG_IMPLEMENT_CLASS(qenRuleParametersList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRuleParameters))
IG_NO_FIELDS(qenRuleParametersList)

}  // namespace Zez::Qen
