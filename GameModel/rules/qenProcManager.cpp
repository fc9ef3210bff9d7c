#include "GameModel/rules/qenProcManager.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenProcArguments, GameModel, IG_CONCRETE)
void qenProcArguments::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(actorNom);
  IG_F(actorAcc);
  IG_F(actorDat);
  IG_F(value).def(0.0);
  IG_F(string).def("");
  IG_F(result);
}

IG_IMPLEMENT_CLASS(qenAwardFactionProcArgs, GameModel, IG_CONCRETE, IG_DEPENDS(qenFaction))
void qenAwardFactionProcArgs::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(faction);
  IG_F(points).def(0.0f);
  IG_F(applyToGroup).def(false);
}

void qenAwardFactionProcArgs::setFaction(qenFaction* faction) { _faction = faction; }

IG_IMPLEMENT_CLASS(qenProcManagerBase, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenProcManagerBase)

bool qenProcManagerBase::runProcSafe(const char* name, qenProcArguments* arguments) {
  // Held while it runs: the procedure may install another manager.
  igSmartPointer<qenProcManagerBase> manager = s_instance;
  if (!manager) return false;
  return manager->runProc(name, arguments);
}

// --- faction award ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAwardFaction, GameModel, IG_CONCRETE, IG_DEPENDS(qenFaction))
void qenResAwardFaction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factionName).def("");
  IG_F(points).def(1.0f);
  IG_F(faction).transient();
}

void qenResAwardFaction::setFaction(qenFaction* faction) { _faction = faction; }

Error qenResAwardFaction::validate(const qenRuleParameters* parameters) {
  const qenFactionManager* factions = qenFactionManager::sm_manager.get();
  _faction = factions != nullptr ? factions->findFaction(_factionName.c_str()) : nullptr;
  if (!_faction) return ErrorCode::RequirementInvalid;
  if (parameters == nullptr || parameters->getCharacter() == nullptr) return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenResAwardFaction::apply(qenRuleParameters* parameters) {
  igSmartPointer<qenAwardFactionProcArgs> arguments = qenAwardFactionProcArgs::_instantiateRef();
  qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character != nullptr) arguments->setActorNom(character->_objectListener.get());
  arguments->setFaction(_faction.get());
  const int32_t count = parameters != nullptr ? parameters->getCount() : 0;
  arguments->setPoints(static_cast<float>(count) * _points);
  arguments->setApplyToGroup(!_ownerOnly);
  qenProcManagerBase::runProcSafe("AwardFaction", arguments.get());
  return ErrorCode::None;
}

igStringRef qenResAwardFaction::getDescription() {
  const char* name = _factionName.c_str();
  return describeWithTail(static_cast<const char*>(qenString::format(
      "Award %.2f Faction Points for %s", static_cast<double>(_points), name != nullptr ? name : "")));
}

// --- proc results -----------------------------------------------------------------------------------

QEN_ENUM_DEFINE_META(ProcType)

IG_IMPLEMENT_CLASS(qenProcResult, GameModel, IG_CONCRETE)
void qenProcResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(minVolleySize).def(0);
  IG_F(batteryType).def(qenEnums::NO_GUNSTYLE);
  IG_F(weaponType).def(qenEnums::WEAPON_TYPE_ANY);
  IG_F(weaponSubType).def(qenEnums::WEAPON_SUB_TYPE_ANY);
  IG_F(procType).def(OnHitTarget);
  IG_F(runOnSelf).def(false);
}

void qenProcResult::pack(CPackedData* data) const {
  if (data == nullptr) return;
  // Bytes on the wire: larger values wrap.
  data->PutInt8(static_cast<int8_t>(_minVolleySize));
  data->PutInt8(static_cast<int8_t>(_batteryType));
  data->PutInt8(static_cast<int8_t>(_procType));
  data->PutBool(_runOnSelf);
  qenResultListResult::pack(data);
}

void qenProcResult::unpack(CPackedData* data) {
  if (data == nullptr) return;
  _minVolleySize = data->GetInt8();
  _batteryType = static_cast<qenEnums::GUNSTYLE>(data->GetInt8());
  _procType = static_cast<ProcType>(data->GetInt8());
  _runOnSelf = data->GetBool();
  qenResultListResult::unpack(data);
}

igStringRef qenProcResult::getDescription() {
  const bool onHit = _procType == OnHitTarget || _procType == OnHitTargetPerShot;
  const bool perShot = _procType == OnHitTargetPerShot || _procType == OnHitSelfPerShot;
  igStringRef list = _results ? _results->getDescription() : igStringRef("NO RESULT");
  return igStringRef(static_cast<const char*>(
      qenString::format("%.2f%% chance %s%s of running on %s: %s", static_cast<double>(_applyChance) * 100.0,
                        onHit ? "on hit" : "on getting hit", perShot ? " (per shot)" : "",
                        _runOnSelf ? "self" : "target", list.c_str() ? list.c_str() : "")));
}

}  // namespace Zez::Qen
