#include "GameModel/rules/qenBountyRequirements.h"

#include <cstring>

#include "BaseKit/text/qenString.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/missions/qenVictoryParameter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace bountyRequirements {

using ruleText::text;
using ruleText::textOf;

const qenVictoryParameter* victoryOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getVictoryParam() : nullptr;
}

Error validWhen(bool valid) { return valid ? ErrorCode::None : ErrorCode::RequirementInvalid; }

Error passWhen(bool passed) { return passed ? ErrorCode::None : ErrorCode::Generic; }

const char* enumName(igMetaEnum* meta, int value) { return textOf(meta ? meta->getEnumName(value) : nullptr); }

}  // namespace bountyRequirements

namespace bountyReq = bountyRequirements;

// --- the adjective order ----------------------------------------------------------------------------------

bool adjectiveOrdersBefore(const char* a, const char* b) {
  return std::strcmp(bountyReq::textOf(a), bountyReq::textOf(b)) < 0;
}

bool insertAdjectiveSorted(igStringRefList* list, const igStringRef& adjective) {
  if (list == nullptr) return false;
  // The first place whose entry does not order before the new text.
  int32_t lo = 0, hi = list->getCount();
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (adjectiveOrdersBefore(list->get(mid), adjective.c_str())) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo < list->getCount() && !adjectiveOrdersBefore(adjective.c_str(), list->get(lo))) return false;
  list->insert(lo, adjective);
  return true;
}

bool findAdjectiveSorted(const igStringRefList* list, const igStringRef& adjective) {
  if (list == nullptr || list->getCount() == 0) return false;
  const char* key = adjective.c_str();
  auto same = [&](int32_t index) {
    return std::strcmp(bountyReq::textOf(list->get(index)), bountyReq::textOf(key)) == 0;
  };
  int32_t lo = 0, hi = list->getCount() - 1;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (same(mid)) return true;
    if (adjectiveOrdersBefore(list->get(mid), key)) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // The loop leaves one candidate unexamined (or none when it crossed); lo is always in range.
  return same(lo);
}

// --- adjective ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqBountyAdjective, GameModel, IG_CONCRETE)
void qenReqBountyAdjective::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(adjective).def("");
}

Error qenReqBountyAdjective::validate(const qenRuleParameters* parameters) {
  return bountyReq::validWhen(ruleText::isSet(_adjective) && bountyReq::victoryOf(parameters));
}

Error qenReqBountyAdjective::testInternal(const qenRuleParameters* parameters) {
  return bountyReq::passWhen(parameters && findAdjectiveSorted(parameters->getAdjectives(), _adjective));
}

igStringRef qenReqBountyAdjective::getDescriptionInternal() {
  return bountyReq::text(qenString::format("Adj=%s", bountyReq::textOf(_adjective)));
}

// --- faction -------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqBountyFaction, GameModel, IG_CONCRETE)
void qenReqBountyFaction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factionName).def("");
}

Error qenReqBountyFaction::validate(const qenRuleParameters* parameters) {
  return bountyReq::validWhen(ruleText::isSet(_factionName) && bountyReq::victoryOf(parameters));
}

Error qenReqBountyFaction::testInternal(const qenRuleParameters* parameters) {
  const qenPersona* persona = parameters ? parameters->getPersona() : nullptr;
  return bountyReq::passWhen(
      persona && qplat::_stricmp(bountyReq::textOf(persona->getFactionName()), bountyReq::textOf(_factionName)) == 0);
}

igStringRef qenReqBountyFaction::getDescriptionInternal() {
  return bountyReq::text(qenString::format("Faction=%s", bountyReq::textOf(_factionName)));
}

// --- nation --------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqBountyNation, GameModel, IG_CONCRETE)
void qenReqBountyNation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

Error qenReqBountyNation::validate(const qenRuleParameters* parameters) {
  return bountyReq::validWhen(_nation != qenEnums::UNKNOWN_NATION && bountyReq::victoryOf(parameters));
}

Error qenReqBountyNation::testInternal(const qenRuleParameters* parameters) {
  const qenVictoryParameter* victory = bountyReq::victoryOf(parameters);
  return bountyReq::passWhen(victory && victory->getNation() == _nation);
}

igStringRef qenReqBountyNation::getDescriptionInternal() {
  return bountyReq::text(qenString::format("Nation=%s", bountyReq::enumName(qenEnums::getNationMetaEnum(), _nation)));
}

// --- player --------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqBountyPlayer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqBountyPlayer)

Error qenReqBountyPlayer::validate(const qenRuleParameters* parameters) {
  return bountyReq::validWhen(bountyReq::victoryOf(parameters) != nullptr);
}

Error qenReqBountyPlayer::testInternal(const qenRuleParameters* parameters) {
  const qenVictoryParameter* victory = bountyReq::victoryOf(parameters);
  return bountyReq::passWhen(victory && victory->getIsPlayer());
}

igStringRef qenReqBountyPlayer::getDescriptionInternal() { return igStringRef("Player"); }

// --- actor type ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqBountyActorType, GameModel, IG_CONCRETE)
void qenReqBountyActorType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(controlType).def(qenEnums::ACTOR_NONE);
}

Error qenReqBountyActorType::validate(const qenRuleParameters* parameters) {
  return bountyReq::validWhen(bountyReq::victoryOf(parameters) != nullptr);
}

Error qenReqBountyActorType::testInternal(const qenRuleParameters* parameters) {
  const qenVictoryParameter* victory = bountyReq::victoryOf(parameters);
  return bountyReq::passWhen(victory && victory->getControlType() == _controlType);
}

igStringRef qenReqBountyActorType::getDescriptionInternal() {
  return bountyReq::text(
      qenString::format("ControlType=%s", bountyReq::enumName(qenEnums::getACTOR_TYPEMetaEnum(), _controlType)));
}

// --- levels --------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqBountyPlayerLevel, GameModel, IG_CONCRETE)
void qenReqBountyPlayerLevel::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(level).def(1);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqBountyPlayerLevel::validate(const qenRuleParameters* parameters) {
  return bountyReq::validWhen(bountyReq::victoryOf(parameters) && _level >= 1);
}

double qenReqBountyPlayerLevel::getNumericValue(const qenRuleParameters* parameters) const {
  const qenVictoryParameter* victory = bountyReq::victoryOf(parameters);
  return victory ? victory->getLevel() : 0;
}

igStringRef qenReqBountyPlayerLevel::getDescriptionInternal() {
  return bountyReq::text(qenString::format("Player level %s %d", getOperationString(), _level));
}

IG_IMPLEMENT_CLASS(qenReqBountyShipLevel, GameModel, IG_CONCRETE)
void qenReqBountyShipLevel::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(level).def(1);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqBountyShipLevel::validate(const qenRuleParameters* parameters) {
  return bountyReq::validWhen(bountyReq::victoryOf(parameters) && _level >= 1);
}

double qenReqBountyShipLevel::getNumericValue(const qenRuleParameters* parameters) const {
  const qenVictoryParameter* victory = bountyReq::victoryOf(parameters);
  return victory ? victory->getShipLevel() : 0;
}

igStringRef qenReqBountyShipLevel::getDescriptionInternal() {
  return bountyReq::text(qenString::format("Ship level %s %d", getOperationString(), _level));
}

}  // namespace Zez::Qen
