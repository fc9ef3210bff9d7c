#include "GameModel/rules/qenReqCompound.h"

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenReqCompound, GameModel, IG_ABSTRACT, IG_DEPENDS(qenRequirementList))
void qenReqCompound::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(reqList).construct();
  IG_F(failureDisplayReq).transient();
}

REQUIREMENT_TYPE qenReqCompound::getRequirementType() const {
  REQUIREMENT_TYPE running = REQ_UNKNOWN;
  for (int32_t i = 0; i < _reqList->getCount(); ++i) {
    const qenRequirement* member = _reqList->get(i);
    if (member == nullptr) continue;
    const REQUIREMENT_TYPE type = member->getRequirementType();
    if (running == REQ_UNKNOWN) {
      running = type;
    } else if (type != running) {
      return REQ_UNKNOWN;
    }
  }
  return running;
}

Error qenReqCompound::validate(const qenRuleParameters*) {
  return getRequirementType() == REQ_UNKNOWN ? Error(ErrorCode::RequirementMismatch) : Error(ErrorCode::None);
}

void qenReqCompound::pack(CPackedData* data) const {
  qenRequirement::pack(data);
  _reqList->pack(data);
}

void qenReqCompound::unpack(CPackedData* data) {
  qenRequirement::unpack(data);
  _reqList->unpack(data);
}

bool qenReqCompound::postObjectsInit() { return _reqList->callPostObjectsInit(); }

void qenReqCompound::prefixNames(const char* prefix) { _reqList->prefixNames(prefix); }

igSmartPointer<qenStringKeyDesc> qenReqCompound::getLocalizedDescription(const qenRuleParameters* parameters,
                                                                         Error error, const char* prefix) {
  const char* key = _displayKey.c_str();
  if ((key == nullptr || key[0] == '\0') && _failureDisplayReq)
    return _failureDisplayReq->getLocalizedDescription(parameters, error, prefix);
  return qenRequirement::getLocalizedDescription(parameters, error, prefix);
}

igStringRef qenReqCompound::getDescriptionInternal() {
  igStringRef members = _reqList->getDescription(true);
  return igStringRef(
      static_cast<const char*>(qenString::format("%s(%s)", getCompoundName(), members.c_str() ? members.c_str() : "")));
}

Error qenReqCompound::evaluate(qenRequirement* member, const qenRuleParameters* parameters) {
  const Error invalid = member->validate(parameters);
  return invalid != ErrorCode::None ? invalid : member->test(parameters);
}

void qenReqCompound::noteFailure(qenRequirement* member) {
  qenRequirement* candidate = member->getFailureDisplayReq();
  if (candidate == nullptr) return;
  if (!_failureDisplayReq || _failureDisplayReq->getFailureDisplayPriority() < candidate->getFailureDisplayPriority())
    _failureDisplayReq = candidate;
}

IG_IMPLEMENT_CLASS(qenReqAnd, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqAnd)

Error qenReqAnd::testInternal(const qenRuleParameters* parameters) {
  _failureDisplayReq = nullptr;
  Error first = ErrorCode::None;
  for (int32_t i = 0; i < _reqList->getCount(); ++i) {
    qenRequirement* member = _reqList->get(i);
    if (member == nullptr) continue;
    const Error verdict = evaluate(member, parameters);
    if (verdict == ErrorCode::None) continue;
    if (first == ErrorCode::None) first = verdict;
    noteFailure(member);
  }
  return first;
}

IG_IMPLEMENT_CLASS(qenReqOr, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqOr)

Error qenReqOr::testInternal(const qenRuleParameters* parameters) {
  _failureDisplayReq = nullptr;
  Error last = ErrorCode::None;
  for (int32_t i = 0; i < _reqList->getCount(); ++i) {
    qenRequirement* member = _reqList->get(i);
    if (member == nullptr) continue;
    const Error verdict = evaluate(member, parameters);
    if (verdict == ErrorCode::None) return ErrorCode::None;
    noteFailure(member);
    last = verdict;
  }
  return last;
}

IG_IMPLEMENT_CLASS(qenReqXor, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqXor)

Error qenReqXor::testInternal(const qenRuleParameters* parameters) {
  _failureDisplayReq = nullptr;
  const int32_t count = _reqList->getCount();
  if (count == 0) return ErrorCode::Generic;
  int32_t passing = 0;
  Error last = ErrorCode::None;
  for (int32_t i = 0; i < count; ++i) {
    qenRequirement* member = _reqList->get(i);
    if (member == nullptr) continue;
    const Error verdict = evaluate(member, parameters);
    if (verdict == ErrorCode::None) {
      ++passing;
      continue;
    }
    noteFailure(member);
    last = verdict;
  }
  if (passing == 1) return ErrorCode::None;
  if (passing == count) return ErrorCode::Generic;
  return last;
}

// --- the replicated holder ------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSharedRequirements, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenSharedRequirements::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(reqList).construct();
}

Error qenSharedRequirements::testZone(qenCharacter* character, qenCombatantView* view) {
  igSmartPointer<qenRuleParameters> context = qenRuleParametersCache::createContext();
  context->setCharacter(character);
  context->setControlledObj(view);
  context->setTargetObj(view != nullptr ? view->getTarget() : nullptr);
  return _reqList->test(context.get(), REQ_ZONE);
}

void qenSharedRequirements::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(data, type, listener);
  if (type != qenEnums::PACKET_UPDATE) _reqList->pack(data);
}

bool qenSharedRequirements::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  if (!qenSharedObject::preParsePacket(data, type)) return false;
  if (type != qenEnums::PACKET_UPDATE) _reqList->unpack(data);
  return true;
}

}  // namespace Zez::Qen
