#pragma once
// The evaluation context every requirement test and result application receives: who acts, on
// what, in which situation. Callers take one from the pool (qenRuleParametersCache), fill what
// they know and drop it; the pool clears it for the next evaluation. Servers derive richer
// contexts and answer the hook block, which answers nothing here.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez {
inline namespace Core {
class igStringRefList;
}
}  // namespace Zez

namespace Zez::Qen {

class qenAvatar;
class qenBatterySelection;
class qenCharacter;
class qenCombatant;
class qenCombatantView;
class qenControlledZoneObject;
class qenEconStructure;
class qenEndlessQuest;
class qenFlagSet;
class qenGameEffectContainer;
class qenMissionCharacter;
class qenMissionContainer;
class qenMissionStage;
class qenMyCombatantConstants;
class qenOSShipView;
class qenPersona;
class qenShipView;
class qenSpawnTrigger;
class qenStationInstance;
class qenTrigger;
class qenVictoryParameter;
class qenZoneAgent;
class qenZoneAliasList;
class qenZoneObject;
class qenPropertyRegistry;

// The situation a rule is evaluated in: normal play, a shop list, a help page, equipping by
// itself.
enum REQ_CONTEXT : int32_t {
  NORMAL_CONTEXT = 0,
  SHOP_CONTEXT = 1,
  HELPDOC_CONTEXT = 2,
  AUTO_EQUIP_CONTEXT = 3,
  REQ_CONTEXT_COUNT = 4
};
igMetaEnum* getREQ_CONTEXTMetaEnum();
IG_META_ENUM_OF(REQ_CONTEXT, getREQ_CONTEXTMetaEnum)

class qenRuleParameters : public igObject {
  IG_DECLARE_CLASS(qenRuleParameters, igObject)

 public:
  static constexpr uint32_t kNoRoom = 0xFFFFFFFF;

  IG_FIELD(igSmartPointer<qenMissionContainer>, missions);
  IG_FIELD(igSmartPointer<qenMissionCharacter>, missionCharacter);
  IG_FIELD(igSmartPointer<qenZoneAliasList>, zoneAliases);
  IG_FIELD(igSmartPointer<qenCharacter>, character);
  IG_FIELD(igSmartPointer<qenCombatant>, combatant);
  IG_FIELD(igSmartPointer<qenCombatantView>, combatantView);
  IG_FIELD(igSmartPointer<qenAvatar>, avatar);
  IG_FIELD(igSmartPointer<qenMissionStage>, activeMission);
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(igSmartPointer<qenEndlessQuest>, endlessQuest);
  IG_FIELD(REQ_CONTEXT, reqContext);
  IG_FIELD(igSmartPointer<qenStationInstance>, station);
  IG_FIELD(uint32_t, roomID);
  IG_FIELD(igSmartPointer<qenControlledZoneObject>, controlledObj);
  IG_FIELD(igSmartPointer<qenTrigger>, trigger);
  IG_FIELD(igSmartPointer<qenZoneObject>, targetObj);
  IG_FIELD(uint32_t, targetRoomID);
  IG_FIELD(bool, isAI);
  IG_FIELD(qenEnums::AIStateType, aiState);
  IG_FIELD(bool, aiArmed);
  IG_FIELD(igSmartPointer<qenBatterySelection>, batterySelection);
  IG_FIELD(igSmartPointer<qenBatterySelection>, usableBatteries);
  IG_FIELD(igSmartPointer<qenEconStructure>, structure);
  IG_FIELD(bool, applySkillSelfEffects);
  IG_FIELD(bool, applySkillSelfResults);
  IG_FIELD(float, penaltyPaid);
  IG_FIELD(igSmartPointer<igStringRefList>, resultQualifierNameList);
  IG_FIELD(igSmartPointer<qenMyCombatantConstants>, myCombatantConstants);
  IG_FIELD(igSmartPointer<qenPersona>, persona);
  IG_FIELD(igSmartPointer<igStringRefList>, adjectives);
  IG_FIELD(igSmartPointer<qenVictoryParameter>, victoryParam);
  IG_FIELD(int32_t, count);
  IG_FIELD(float, taxRate);
  IG_FIELD(float, goldMult);
  IG_FIELD(float, laborMult);

  qenRuleParameters();
  qenRuleParameters(const qenRuleParameters& other);
  ~qenRuleParameters() override;
  qenRuleParameters& operator=(const qenRuleParameters&) = delete;

  // --- plain accessors; an object setter takes its reference before it drops the old one ---
  qenMissionContainer* getMissions() const { return _missions.get(); }
  void setMissions(qenMissionContainer* missions);
  qenMissionCharacter* getMissionCharacter() const { return _missionCharacter.get(); }
  void setMissionCharacter(qenMissionCharacter* missionCharacter);
  qenZoneAliasList* getZoneAliases() const { return _zoneAliases.get(); }
  void setZoneAliases(qenZoneAliasList* aliases);
  qenCharacter* getCharacter() const { return _character.get(); }
  void setCharacter(qenCharacter* character);
  qenCombatant* getCombatant() const { return _combatant.get(); }
  void setCombatant(qenCombatant* combatant);
  qenCombatantView* getCombatantView() const { return _combatantView.get(); }
  void setCombatantView(qenCombatantView* view);
  qenAvatar* getAvatar() const { return _avatar.get(); }
  void setAvatar(qenAvatar* avatar);
  qenMissionStage* getActiveMission() const { return _activeMission.get(); }
  void setActiveMission(qenMissionStage* stage);
  const char* getLandmarkName() const { return _landmarkName.c_str(); }
  void setLandmarkName(const char* name) { _landmarkName = name; }
  qenEndlessQuest* getEndlessQuest() const { return _endlessQuest.get(); }
  void setEndlessQuest(qenEndlessQuest* quest);
  REQ_CONTEXT getReqContext() const { return _reqContext; }
  void setReqContext(REQ_CONTEXT context) { _reqContext = context; }
  qenStationInstance* getStation() const { return _station.get(); }
  void setStation(qenStationInstance* station);
  // The string id of the controlled object's room entry name, or kNoRoom.
  uint32_t getRoomID() const { return _roomID; }
  qenControlledZoneObject* getControlledObj() const { return _controlledObj.get(); }
  qenTrigger* getTrigger() const { return _trigger.get(); }
  void setTrigger(qenTrigger* trigger);
  qenZoneObject* getTargetObj() const { return _targetObj.get(); }
  uint32_t getTargetRoomID() const { return _targetRoomID; }
  bool getIsAI() const { return _isAI; }
  void setIsAI(bool isAI) { _isAI = isAI; }
  qenEnums::AIStateType getAiState() const { return _aiState; }
  void setAiState(qenEnums::AIStateType state) { _aiState = state; }
  bool getAiArmed() const { return _aiArmed; }
  void setAiArmed(bool armed) { _aiArmed = armed; }
  // The batteries the player chose, and those still usable in this evaluation; both always exist.
  qenBatterySelection* getBatterySelection() const { return _batterySelection.get(); }
  qenBatterySelection* getUsableBatteries() const { return _usableBatteries.get(); }
  qenEconStructure* getStructure() const { return _structure.get(); }
  void setStructure(qenEconStructure* structure);
  bool getApplySkillSelfEffects() const { return _applySkillSelfEffects; }
  void setApplySkillSelfEffects(bool apply) { _applySkillSelfEffects = apply; }
  bool getApplySkillSelfResults() const { return _applySkillSelfResults; }
  void setApplySkillSelfResults(bool apply) { _applySkillSelfResults = apply; }
  float getPenaltyPaid() const { return _penaltyPaid; }
  void setPenaltyPaid(float penalty) { _penaltyPaid = penalty; }
  igStringRefList* getResultQualifierNameList() const { return _resultQualifierNameList.get(); }
  qenMyCombatantConstants* getMyCombatantConstants() const { return _myCombatantConstants.get(); }
  void setMyCombatantConstants(qenMyCombatantConstants* constants);
  igStringRefList* getAdjectives() const { return _adjectives.get(); }
  qenVictoryParameter* getVictoryParam() const { return _victoryParam.get(); }
  void setVictoryParam(qenVictoryParameter* victory);
  int32_t getCount() const { return _count; }
  void setCount(int32_t count) { _count = count; }
  float getTaxRate() const { return _taxRate; }
  void setTaxRate(float rate) { _taxRate = rate; }
  float getGoldMult() const { return _goldMult; }
  void setGoldMult(float mult) { _goldMult = mult; }
  float getLaborMult() const { return _laborMult; }
  void setLaborMult(float mult) { _laborMult = mult; }
  void setPersona(qenPersona* persona);

  // --- the situation ---
  bool isNormalContext() const { return _reqContext == NORMAL_CONTEXT; }
  // A help page lists like a shop.
  bool isShopContext() const { return _reqContext == SHOP_CONTEXT || _reqContext == HELPDOC_CONTEXT; }
  bool isHelpContext() const { return _reqContext == HELPDOC_CONTEXT; }
  bool isAutoEquipContext() const { return _reqContext == AUTO_EQUIP_CONTEXT; }

  // --- actor and target ---
  // Also keeps the avatar, the combatant view (with its combatant) and the room id in step.
  void setControlledObj(qenControlledZoneObject* object);
  // Each answers the object only when it is of that class.
  qenCombatantView* getControlledCombatantView() const;
  qenShipView* getControlledShipView() const;
  qenOSShipView* getControlledOSShipView() const;
  qenAvatar* getControlledAvatar() const;
  qenControlledZoneObject* getTargetControlledObject() const;
  qenCombatantView* getTargetCombatantView() const;
  qenShipView* getTargetShipView() const;
  qenOSShipView* getTargetOSShipView() const;
  qenAvatar* getTargetAvatar() const;

  // --- through the character ---
  // ORG_GROUP or ORG_SOCIETY; -1 without a character or captain information.
  int64_t getOrgID(qenEnums::OrgType type) const;
  int64_t getGroupID() const { return getOrgID(qenEnums::ORG_GROUP); }
  int64_t getSocietyID() const { return getOrgID(qenEnums::ORG_SOCIETY); }
  // The personal container first, then the ship's hold.
  bool canEquip(qenEnums::EQUIP_LOCATION location) const;

  // --- batteries ---
  bool getBatterySelected(int32_t index) const;
  void setBatterySelected(int32_t index, bool selected);
  bool getBatteryUsable(int32_t index) const;
  void setBatteryUsable(int32_t index, bool usable);
  // Copies the selection's mask into both.
  void setSelectedBatteries(const qenBatterySelection* selection);
  void resetUsableBatteries();

  // --- dirty marks ---
  void cleanCharacterAndZoneObjects();
  void cleanTarget();

  // --- the hook block: server contexts answer these; here nothing is there ---
  virtual igObject* getMissionPlayer() const { return nullptr; }
  virtual igObject* getMissionPlayer() { return nullptr; }
  virtual qenZoneAgent* getZoneAgent() const { return nullptr; }
  virtual qenZoneAgent* getZoneAgent() { return nullptr; }
  virtual igObject* getZonePlayer() const { return nullptr; }
  virtual igObject* getZonePlayer() { return nullptr; }
  virtual igObject* getZoneAI() const { return nullptr; }
  virtual igObject* getZoneAI() { return nullptr; }
  // Also takes the room id of the target's room when it is in one; otherwise the id stays.
  virtual void setTargetObj(qenZoneObject* object);
  virtual void setTargetZoneAgent(qenZoneAgent*) {}
  virtual int32_t getTargetZoneAgentCount() { return 0; }
  virtual qenZoneAgent* getTargetZoneAgent(int32_t) const { return nullptr; }
  virtual qenZoneAgent* getTargetZoneAgent(int32_t) { return nullptr; }
  virtual qenPersona* getPersona() const { return _persona.get(); }
  virtual qenPersona* getPersona() { return _persona.get(); }
  virtual qenSpawnTrigger* getSpawnTrigger() const { return nullptr; }
  virtual qenSpawnTrigger* getSpawnTrigger() { return nullptr; }
  // The controlled object's effect container, or none.
  virtual qenGameEffectContainer* getEffectContainer() const;
  virtual qenGameEffectContainer* getEffectContainer();
  virtual const char* getZoneName() const { return ""; }
  virtual const char* getRoomPrefix() const { return ""; }
  virtual bool hasPrivilege(const char*) { return false; }
  // The character's flag set, or none.
  virtual qenFlagSet* getFlagSet() const;
  // The character's registry of that type (character, housing, real-money, account), or none.
  virtual qenPropertyRegistry* getRegistry(qenEnums::PROPREG_TYPE type) const;
  // The character's stored nation, or -1.
  virtual qenEnums::Nation getNation() const;
  // Every field back to its default; the four created objects stay and are emptied.
  virtual void clear();
};

class qenRuleParametersList : public igTObjectList<qenRuleParameters> {
  IG_DECLARE_CLASS(qenRuleParametersList, igTObjectList<qenRuleParameters>)
};

}  // namespace Zez::Qen
