#pragma once
// Named procedures a host process supplies: the arguments of one call, the manager that runs a
// procedure by name (installed by the host; this library installs none), the faction award that
// runs one, and the proc result that weapon hits trigger (carried and described here).
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenResultListResult.h"

namespace Zez::Qen {

class qenFaction;

// The actors follow a sentence's cases: who does it, to what, for or at what.
class qenProcArguments : public igObject {
  IG_DECLARE_CLASS(qenProcArguments, igObject)

 public:
  IG_FIELD(igSmartPointer<igObject>, actorNom);
  IG_FIELD(igSmartPointer<igObject>, actorAcc);
  IG_FIELD(igSmartPointer<igObject>, actorDat);
  IG_FIELD(double, value);
  IG_FIELD(igStringRef, string);
  IG_FIELD(igSmartPointer<qenResult>, result);

  igObject* getActorNom() const { return _actorNom.get(); }
  void setActorNom(igObject* actor) { _actorNom = actor; }
  igObject* getActorAcc() const { return _actorAcc.get(); }
  void setActorAcc(igObject* actor) { _actorAcc = actor; }
  igObject* getActorDat() const { return _actorDat.get(); }
  void setActorDat(igObject* actor) { _actorDat = actor; }
  IG_GETSET(value, Value)
  IG_GETSET(string, String)
  qenResult* getResult() const { return _result.get(); }
  void setResult(qenResult* result) { _result = result; }
};

class qenAwardFactionProcArgs : public qenProcArguments {
  IG_DECLARE_CLASS(qenAwardFactionProcArgs, qenProcArguments)

 public:
  IG_FIELD(igSmartPointer<qenFaction>, faction);
  IG_FIELD(float, points);
  IG_FIELD(bool, applyToGroup);

  qenFaction* getFaction() const { return _faction.get(); }
  void setFaction(qenFaction* faction);
  IG_GETSET(points, Points)
  IG_GETSET(applyToGroup, ApplyToGroup)
};

class qenProcManagerBase : public igObject {
  IG_DECLARE_CLASS(qenProcManagerBase, igObject)

 public:
  static qenProcManagerBase* getInstance() { return s_instance.get(); }
  static void setInstance(qenProcManagerBase* manager) { s_instance = manager; }
  // Runs the procedure on the installed manager; with none installed nothing runs and the
  // answer is false. Every caller goes through here.
  static bool runProcSafe(const char* name, qenProcArguments* arguments);

  // The base accepts every procedure and does nothing.
  virtual bool runProc(const char*, qenProcArguments*) { return true; }

 private:
  static inline igSmartPointer<qenProcManagerBase> s_instance;
};

// Awards faction points through the host's "AwardFaction" procedure: the context's count times
// `_points`, to the character's group unless owner-only.
class qenResAwardFaction : public qenResult {
  IG_DECLARE_CLASS(qenResAwardFaction, qenResult)

 public:
  IG_FIELD(igStringRef, factionName);
  IG_FIELD(float, points);
  IG_FIELD(igSmartPointer<qenFaction>, faction);  // found again at every validation; never stored

  IG_GETSET(factionName, FactionName)
  IG_GETSET(points, Points)
  qenFaction* getFaction() const { return _faction.get(); }
  void setFaction(qenFaction* faction);

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Looks the faction up again; RequirementInvalid without it or without a character.
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

QEN_ENUM(ProcType, OnHitTarget = 0, OnHitTargetPerShot = 1, OnHitSelf = 2, OnHitSelfPerShot = 3, PROCTYPE_MAX = 4)

// A chance to run a list when a shot hits the target or the owner is hit; which hits trigger it
// is the combat servers' decision.
class qenProcResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenProcResult, qenResultListResult)

 public:
  IG_FIELD(int32_t, minVolleySize);
  IG_FIELD(qenEnums::GUNSTYLE, batteryType);
  IG_FIELD(qenEnums::AVATAR_WEAPON_TYPE, weaponType);         // never travels
  IG_FIELD(qenEnums::AVATAR_WEAPON_SUB_TYPE, weaponSubType);  // never travels
  IG_FIELD(ProcType, procType);
  IG_FIELD(bool, runOnSelf);

  int32_t getMinVolleySize() const { return _minVolleySize; }
  qenEnums::GUNSTYLE getBatteryType() const { return _batteryType; }
  qenEnums::AVATAR_WEAPON_TYPE getWeaponType() const { return _weaponType; }
  qenEnums::AVATAR_WEAPON_SUB_TYPE getWeaponSubType() const { return _weaponSubType; }
  ProcType getProcType() const { return _procType; }
  bool getRunOnSelf() const { return _runOnSelf; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Three signed bytes (volley size, battery type, proc type), the self flag, then the list.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
