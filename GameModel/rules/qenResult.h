#pragma once
// Rule-engine results as other game-model classes already carry them: the result base with its
// fields, chance and packed form, the ordered list of mixed results applied as a whole, and the
// parameters a rule runs with. The rule engine adds the result kinds, compilation for an outcome
// and the rest of the parameters.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

class CPackedData;

namespace Zez::Qen {

class qenCombatantView;
class qenCharacter;
class qenControlledZoneObject;
class qenEncounter;
class qenGameEffectContainer;
class qenRequirement;
class qenRuleParameters;
class qenSpawnTrigger;

// Which server carries a result out; RES_UNKNOWN as a filter takes every one.
enum RESULT_TYPE : int32_t { RES_UNKNOWN = -1, RES_MISSION = 0, RES_ZONE = 1 };
igMetaEnum* getRESULT_TYPEMetaEnum();
IG_META_ENUM_OF(RESULT_TYPE, getRESULT_TYPEMetaEnum)

// The outcome a result is compiled for.
enum RESULT_STATUS : int32_t { STATUS_ANY = 0, STATUS_SUCCESS = 1, STATUS_FAILURE = 2 };
igMetaEnum* getRESULT_STATUSMetaEnum();
IG_META_ENUM_OF(RESULT_STATUS, getRESULT_STATUSMetaEnum)

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenResult : public igObject {
  IG_DECLARE_CLASS(qenResult, igObject)

 public:
  IG_FIELD(bool, ownerOnly);
  IG_FIELD(RESULT_STATUS, status);
  IG_FIELD(igStringRef, qualifier);
  IG_FIELD(igStringRef, resultCategory);
  IG_FIELD(int32_t, priority);
  IG_FIELD(float, applyChance);
  IG_FIELD(bool, cppDebugMode);  // never stored or packed

  IG_GETSET(ownerOnly, OwnerOnly)
  IG_GETSET(status, Status)
  IG_GETSET(qualifier, Qualifier)
  IG_GETSET(resultCategory, ResultCategory)
  IG_GETSET(priority, Priority)
  IG_GET(applyChance, ApplyChance)
  IG_GET(cppDebugMode, CppDebugMode)

  // "Owner Only" or "Group".
  const char* getOwnerOnlyString() const;
  // "Any Completion", "Success" or "Failure"; empty for a status outside the three.
  const char* getStatusString() const;
  // Applies the result with its chance (one draw per call, whatever the chance) and answers
  // None: what the result itself answers is not passed on.
  Error checkApply(qenRuleParameters* parameters);

  // The kinds answer their own; the defaults here are the neutral ones.
  virtual RESULT_TYPE getResultType() const { return RES_UNKNOWN; }
  virtual Error copyRuleParams(qenRuleParameters*) { return ErrorCode::None; }
  virtual Error validate(const qenRuleParameters*) { return ErrorCode::None; }
  virtual igSmartPointer<qenRequirement> getIntrinsicRequirement();
  // The persistent fields of the whole class, base first.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
  virtual bool postObjectsInit() { return true; }
  virtual igStringRef getDescription() { return igStringRef(""); }
  virtual void prefixNames(const char*) {}
  virtual Error apply(qenRuleParameters*) { return ErrorCode::None; }
  virtual bool postLoadEncounter(qenEncounter*) { return true; }
};

// A result an equipped item carries, run on its wearer or on the wearer's target.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenProcResult : public qenResult {
  IG_DECLARE_CLASS(qenProcResult, qenResult)

 public:
  IG_FIELD(bool, runOnSelf);

  IG_GETSET(runOnSelf, RunOnSelf)
};

// Results in order. On the wire: a 16-bit count, then per result its class name as a packed
// string and the result's own pack.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenResultList : public igTObjectList<qenResult> {
  IG_DECLARE_CLASS(qenResultList, igTObjectList<qenResult>)

 public:
  virtual void pack(CPackedData* data) const;
  // Appends to what the list holds. An element whose class is not a result is skipped.
  virtual void unpack(CPackedData* data);
  // The first validation failure of the members of that type (logged), or None.
  virtual Error validate(const qenRuleParameters* parameters, RESULT_TYPE type) const;
  // All or nothing: when every member of that type validates, each is applied in order with its
  // chance and the answer is None; otherwise nothing is applied and the failure is the answer.
  virtual Error apply(qenRuleParameters* parameters, RESULT_TYPE type);
  virtual void prefixNames(const char* prefix);
  // Every result is told, even after a failure; true when all answered true.
  virtual bool postLoadEncounter(qenEncounter* encounter);
  // Stops at the first result that fails.
  bool callPostObjectsInit();
};

// The context a rule is evaluated in. The rule engine adds the rest of its fields; these are
// the ones the world side reads.
// The situation a rule is evaluated in: normal play, a shop list, a help page, equipping by
// itself.
enum REQ_CONTEXT : int32_t {
  NORMAL_CONTEXT = 0, SHOP_CONTEXT = 1, HELPDOC_CONTEXT = 2, AUTO_EQUIP_CONTEXT = 3, REQ_CONTEXT_COUNT = 4
};
igMetaEnum* getREQ_CONTEXTMetaEnum();
IG_META_ENUM_OF(REQ_CONTEXT, getREQ_CONTEXTMetaEnum)

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRuleParameters : public igObject {
  IG_DECLARE_CLASS(qenRuleParameters, igObject)

 public:
  static constexpr uint32_t kNoRoom = 0xFFFFFFFF;

  REQ_CONTEXT getReqContext() const { return _reqContext; }
  void setReqContext(REQ_CONTEXT context) { _reqContext = context; }
  // The controlled object when it is a combatant view, else none.
  qenCombatantView* getControlledCombatantView() const;
  // The batteries the player chose, and those still usable in this evaluation; both always exist.
  qenBatterySelection* getBatterySelection() const { return _batterySelection.get(); }
  qenBatterySelection* getUsableBatteries() const { return _usableBatteries.get(); }
  bool getBatterySelected(int32_t index) const;
  void setBatterySelected(int32_t index, bool selected);
  bool getBatteryUsable(int32_t index) const;
  void setBatteryUsable(int32_t index, bool usable);
  // Copies the selection's mask into both.
  void setSelectedBatteries(const qenBatterySelection* selection);
  void resetUsableBatteries();

  qenControlledZoneObject* getControlledObj() const;
  // Also takes the room id of the object's room when it is in one; otherwise the room id stays.
  void setControlledObj(qenControlledZoneObject* object);
  // The string id of the controlled object's room entry name, or kNoRoom.
  uint32_t getRoomID() const { return _roomID; }
  // The controlled object's effect container, or none.
  qenGameEffectContainer* getEffectContainer() const;
  qenEnums::AIStateType getAiState() const { return _aiState; }
  void setAiState(qenEnums::AIStateType state) { _aiState = state; }
  bool getAiArmed() const { return _aiArmed; }
  void setAiArmed(bool armed) { _aiArmed = armed; }

  // The character the rule is evaluated for (a counted reference), or none.
  qenCharacter* getCharacter() const;
  void setCharacter(qenCharacter* character);

  // Server contexts answer these; here there is no spawn and no room prefix.
  virtual qenSpawnTrigger* getSpawnTrigger() const { return nullptr; }
  virtual const char* getRoomPrefix() const { return ""; }

 private:
  igSmartPointer<igObject> _controlledObj;  // always a controlled zone object
  igSmartPointer<igObject> _character;      // always a character
  uint32_t _roomID = kNoRoom;
  qenEnums::AIStateType _aiState = qenEnums::AI_STATE_UNKNOWN;
  bool _aiArmed = false;
  REQ_CONTEXT _reqContext = NORMAL_CONTEXT;
  igSmartPointer<qenBatterySelection> _batterySelection = qenBatterySelection::_instantiateRef();
  igSmartPointer<qenBatterySelection> _usableBatteries = qenBatterySelection::_instantiateRef();
};

// Hands out fresh evaluation contexts.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRuleParametersCache : public igObject {
  IG_DECLARE_CLASS(qenRuleParametersCache, igObject)

 public:
  // The process's cache, made on first use.
  static qenRuleParametersCache* getInstance();
  virtual igSmartPointer<qenRuleParameters> createObject();

  static igSmartPointer<qenRuleParametersCache> s_pInstance;
};

}  // namespace Zez::Qen
