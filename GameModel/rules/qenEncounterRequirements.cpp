#include "GameModel/rules/qenEncounterRequirements.h"

#include <cstdint>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(ADHOC_TYPE)

namespace encounterRequirements {

// Keeps the current encounter's side of that name in `cache` unless one is kept already.
void resolve(igSmartPointer<qenEncounterSide>& cache, const igStringRef& name) {
  qenEncounter* encounter = qenEncounter::getInstance();
  if (encounter == nullptr || cache) return;
  cache = encounter->findEncounterSide(ruleText::textOf(name));
}

// Puts the prefix in front of the name and forgets the side it named. False for an unset prefix.
bool rename(igStringRef& name, igSmartPointer<qenEncounterSide>& cache, const char* prefix) {
  if (prefix == nullptr || *prefix == '\0') return false;
  name = (std::string(prefix) + ruleText::textOf(name)).c_str();
  cache = nullptr;
  return true;
}

double agentsOn(const qenEncounterSide* side) { return side ? side->countSideAgents(nullptr) : 0.0; }

const qenEncounterInfo* encounterInfo() {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  return rooms ? rooms->getInfo() : nullptr;
}

const char* zoneName() {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  return rooms ? ruleText::textOf(rooms->getZoneName()) : "";
}

const char* nameOf(igMetaEnum* meta, int32_t value) {
  const char* name = meta ? meta->getEnumName(value) : nullptr;
  return name ? name : "";
}

}  // namespace encounterRequirements

namespace er = encounterRequirements;

// --- two sides compared -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEncounterSideCompare, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterSide))
void qenReqEncounterSideCompare::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideNameA).def("");
  IG_F(sideNameB).def("");
  IG_F(sideA).transient();
  IG_F(sideB).transient();
}

void qenReqEncounterSideCompare::cacheSide() {
  er::resolve(_sideA, _sideNameA);
  er::resolve(_sideB, _sideNameB);
}

void qenReqEncounterSideCompare::prefixNames(const char* prefix) {
  if (!er::rename(_sideNameA, _sideA, prefix)) return;
  er::rename(_sideNameB, _sideB, prefix);
  cacheSide();
}

Error qenReqEncounterSideCompare::validate(const qenRuleParameters*) {
  cacheSide();
  return _sideA && _sideB ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqEncounterSideCompare::testInternal(const qenRuleParameters* parameters) {
  if (!_sideA || !_sideB) return ErrorCode::RequirementInvalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqEncounterSideCompare::getNumericValue(const qenRuleParameters*) const {
  return er::agentsOn(_sideA.get());
}

double qenReqEncounterSideCompare::getCompareConstant(const qenRuleParameters*) const {
  return er::agentsOn(_sideB.get());
}

igStringRef qenReqEncounterSideCompare::getDescriptionInternal() {
  return ruleText::text(qenString::format("Encounter side %s %s %s", ruleText::textOf(_sideNameA), getOperationString(),
                                          ruleText::textOf(_sideNameB)));
}

// --- one side counted -------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEncounterSideCount, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterSide))
void qenReqEncounterSideCount::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideName).def("");
  IG_F(sideCount).def(-1);
  IG_F(side).transient();
}

void qenReqEncounterSideCount::cacheSide() { er::resolve(_side, _sideName); }

void qenReqEncounterSideCount::prefixNames(const char* prefix) {
  if (er::rename(_sideName, _side, prefix)) cacheSide();
}

Error qenReqEncounterSideCount::validate(const qenRuleParameters*) {
  cacheSide();
  return _side && _sideCount != -1 ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqEncounterSideCount::testInternal(const qenRuleParameters* parameters) {
  if (!_side) return ErrorCode::RequirementInvalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqEncounterSideCount::getNumericValue(const qenRuleParameters*) const { return er::agentsOn(_side.get()); }

igStringRef qenReqEncounterSideCount::getDescriptionInternal() {
  return ruleText::text(
      qenString::format("Encounter side %s %s %d", ruleText::textOf(_sideName), getOperationString(), _sideCount));
}

// --- the actor's side -------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEncounterSide, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterSide))
void qenReqEncounterSide::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideName).def("");
  IG_F(side).transient();
}

void qenReqEncounterSide::cacheSide() { er::resolve(_side, _sideName); }

void qenReqEncounterSide::prefixNames(const char* prefix) {
  if (er::rename(_sideName, _side, prefix)) cacheSide();
}

Error qenReqEncounterSide::validate(const qenRuleParameters* parameters) {
  cacheSide();
  return _side && parameters != nullptr && parameters->getCharacter() != nullptr ? ErrorCode::None
                                                                                 : ErrorCode::RequirementInvalid;
}

Error qenReqEncounterSide::testInternal(const qenRuleParameters* parameters) {
  const qenCharacter* character = parameters ? parameters->getCharacter() : nullptr;
  const qenCaptainInfo* captain = character ? character->getCaptainInfo() : nullptr;
  if (!_side || captain == nullptr) return ErrorCode::RequirementInvalid;
  return captain->getSideId() == _side->getSideNameID() ? ErrorCode::None : ErrorCode::WrongSide;
}

igStringRef qenReqEncounterSide::getDescriptionInternal() {
  return ruleText::text(qenString::format("Is on encounter side %s", ruleText::textOf(_sideName)));
}

// --- ad hoc battles ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqAdHocType, GameModel, IG_CONCRETE)
void qenReqAdHocType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_type", k_type).def(qenEnums::ZONE_ADHOC);
  IG_F(adhocType).def(ADHOC_UNKNOWN);
}

Error qenReqAdHocType::validate(const qenRuleParameters* parameters) {
  const Error zone = qenReqEncounterType::validate(parameters);
  if (zone != ErrorCode::None) return zone;
  return _adhocType != ADHOC_UNKNOWN ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqAdHocType::testInternal(const qenRuleParameters* parameters) {
  const Error zone = qenReqEncounterType::testInternal(parameters);
  if (zone != ErrorCode::None) return zone;
  const qenEncounterInfo* info = er::encounterInfo();
  if (info == nullptr) return ErrorCode::EncounterInvalidType;
  return info->getPvP() == (_adhocType == ADHOC_PVP) ? ErrorCode::None : ErrorCode::EncounterInvalidType;
}

igStringRef qenReqAdHocType::getDescriptionInternal() {
  return ruleText::text(qenString::format("Ah-hoc type is %s", er::nameOf(getADHOC_TYPEMetaEnum(), _adhocType)));
}

void qenReqAdHocType::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const std::string key = std::string("Location_") + er::nameOf(getADHOC_TYPEMetaEnum(), _adhocType);
  description->addStringKey("ZONE_TYPE", key.c_str());
}

// --- difficulty -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEncounterDifficulty, GameModel, IG_CONCRETE)
void qenReqEncounterDifficulty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(difficulty).def(0);
}

Error qenReqEncounterDifficulty::validate(const qenRuleParameters*) {
  const qenEncounterInfo* info = er::encounterInfo();
  return info != nullptr && info->getDifficulty() >= 0 ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqEncounterDifficulty::testInternal(const qenRuleParameters* parameters) {
  if (er::encounterInfo() == nullptr) return ErrorCode::RequirementInvalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqEncounterDifficulty::getNumericValue(const qenRuleParameters*) const {
  const qenEncounterInfo* info = er::encounterInfo();
  return info ? info->getDifficulty() : -1.0;
}

igStringRef qenReqEncounterDifficulty::getDescriptionInternal() {
  return ruleText::text(qenString::format("Difficulty %s %d", getOperationString(), _difficulty));
}

void qenReqEncounterDifficulty::addLocalizedArgs(qenStringKeyDesc* description,
                                                 const qenRuleParameters* parameters) const {
  qenNumericRequirement::addLocalizedArgs(description, parameters);
  const qenEncounterInfo* info = er::encounterInfo();
  if (description == nullptr || info == nullptr) return;
  description->addFormattedStringKey("Difficulty", "W_Mission_Difficulty_Level%d", info->getDifficulty() + 1);
}

// --- age --------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEncounterAge, GameModel, IG_CONCRETE)
void qenReqEncounterAge::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(age).def(0.0f);
}

Error qenReqEncounterAge::validate(const qenRuleParameters*) {
  return qenEnums::determineZoneType(er::zoneName()) != qenEnums::ZONE_UNKNOWN ? ErrorCode::None
                                                                               : ErrorCode::RequirementInvalid;
}

double qenReqEncounterAge::getNumericValue(const qenRuleParameters*) const {
  const qenEncounterInfo* info = er::encounterInfo();
  return getGlobalTime() - (info ? info->getStartTime() : 0.0f);
}

igStringRef qenReqEncounterAge::getDescriptionInternal() {
  return ruleText::text(qenString::format("Encounter is no more than %.1f second old", _age));
}

void qenReqEncounterAge::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  description->addTimePeriod("REQVALUE", static_cast<int64_t>(_age), false);
}

// --- encounter-specific ships -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEncounterCombatant, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqEncounterCombatant)

Error qenReqEncounterCombatant::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getCharacter() != nullptr ? ErrorCode::None : ErrorCode::Generic;
}

Error qenReqEncounterCombatant::testInternal(const qenRuleParameters* parameters) {
  const qenCharacter* character = parameters ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return ErrorCode::Generic;
  return character->hasEncounterCombatant() && !qenControlledZoneObject::inSkirmish() ? ErrorCode::None
                                                                                      : ErrorCode::Generic;
}

igStringRef qenReqEncounterCombatant::getDescriptionInternal() { return igStringRef("Has a encounter-specific ship"); }

// --- carried for the servers ------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqVictoryRank, GameModel, IG_CONCRETE)
void qenReqVictoryRank::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(rank).def(RANK_DEFAULT);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

igStringRef qenReqVictoryRank::getDescriptionInternal() {
  return ruleText::text(qenString::format("rank(nation:%s) %s %d", er::nameOf(qenEnums::getNationMetaEnum(), _nation),
                                          getOperationString(), static_cast<int>(_rank)));
}

IG_IMPLEMENT_CLASS(qenReqCanRespawn, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqCanRespawn)

}  // namespace Zez::Qen
