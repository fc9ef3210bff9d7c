#include "GameModel/rules/qenResultListResult.h"

#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/rules/qenRequirement.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace resultListResult {

const char* text(const igStringRef& ref) { return ref.c_str() ? ref.c_str() : ""; }

igStringRef ref(const qenString& formatted) { return igStringRef(static_cast<const char*>(formatted)); }

// The list's description, or the stand-in for a missing list.
std::string describeList(const qenResultList* list) {
  if (list == nullptr) return "NO RESULTS";
  return text(list->getDescription());
}

template <class List>
void packList(const List* list, CPackedData* data) {
  if (data == nullptr) return;
  if (list != nullptr) {
    list->pack(data);
  } else {
    data->PutUint16(0);
  }
}

template <class List>
void unpackList(igSmartPointer<List>& list, CPackedData* data) {
  if (data == nullptr) return;
  if (!list) list = List::_instantiateRef();
  list->unpack(data);
}

Error validateList(qenResultList* list, const qenRuleParameters* parameters) {
  return list != nullptr ? list->validate(parameters, RES_UNKNOWN) : ErrorCode::None;
}

Error applyList(qenResultList* list, qenRuleParameters* parameters) {
  return list != nullptr ? list->apply(parameters, RES_UNKNOWN) : ErrorCode::None;
}

bool postObjectsInit(qenResultList* list) {
  if (list != nullptr) list->callPostObjectsInit();
  return true;
}

void prefixNames(qenResultList* list, const char* prefix) {
  if (list != nullptr) list->prefixNames(prefix);
}

bool postLoadEncounter(qenResultList* list, qenEncounter* encounter) {
  return list != nullptr ? list->postLoadEncounter(encounter) : true;
}

}  // namespace resultListResult

// --- the whole list ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResultListResult, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenResultListResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(results).construct();
}

RESULT_TYPE qenResultListResult::getResultType() const {
  RESULT_TYPE merged = RES_UNKNOWN;
  for (int32_t i = 0; _results && i < _results->getCount(); ++i) {
    const qenResult* entry = _results->get(i);
    const RESULT_TYPE type = entry != nullptr ? entry->getResultType() : RES_UNKNOWN;
    if (type == RES_UNKNOWN || type == merged) continue;
    if (merged != RES_UNKNOWN) {
      NETBASE_LOG(LogSevAssert, Log::Result, "A result list has mis-matched zone/mission results.");
      return RES_UNKNOWN;
    }
    merged = type;
  }
  return merged;
}

Error qenResultListResult::validate(const qenRuleParameters* parameters) {
  return resultListResult::validateList(_results.get(), parameters);
}

Error qenResultListResult::apply(qenRuleParameters* parameters) {
  return resultListResult::applyList(_results.get(), parameters);
}

void qenResultListResult::packList(const qenResultList* list, CPackedData* data) {
  resultListResult::packList(list, data);
}

void qenResultListResult::packList(const qenRequirementList* list, CPackedData* data) {
  resultListResult::packList(list, data);
}

void qenResultListResult::unpackList(igSmartPointer<qenResultList>& list, CPackedData* data) {
  resultListResult::unpackList(list, data);
}

void qenResultListResult::unpackList(igSmartPointer<qenRequirementList>& list, CPackedData* data) {
  resultListResult::unpackList(list, data);
}

void qenResultListResult::pack(CPackedData* data) const { packList(_results.get(), data); }

void qenResultListResult::unpack(CPackedData* data) { unpackList(_results, data); }

bool qenResultListResult::postObjectsInit() { return resultListResult::postObjectsInit(_results.get()); }

void qenResultListResult::prefixNames(const char* prefix) { resultListResult::prefixNames(_results.get(), prefix); }

bool qenResultListResult::postLoadEncounter(qenEncounter* encounter) {
  return resultListResult::postLoadEncounter(_results.get(), encounter);
}

igStringRef qenResultListResult::getDescription() {
  return igStringRef(resultListResult::describeList(_results.get()).c_str());
}

// --- random picks -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenRandomResultList, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenRandomResultList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(results).construct();
  IG_F(allowRepeats).def(true);
  IG_F(count).def(1);
}

Error qenRandomResultList::validate(const qenRuleParameters* parameters) {
  return resultListResult::validateList(_results.get(), parameters);
}

Error qenRandomResultList::apply(qenRuleParameters* parameters) {
  const Error invalid = validate(parameters);
  if (invalid != ErrorCode::None) return invalid;
  const int32_t entries = _results ? _results->getCount() : 0;
  if (entries == 0) {
    // No entry to pick from: nothing runs.
    if (_count > 0) NETBASE_LOG(LogSevWarning, Log::Result, "Random result list has no results to pick from");
    return ErrorCode::None;
  }
  const bool repeats = _allowRepeats || _count > entries;
  std::vector<bool> used(static_cast<size_t>(entries), false);
  for (int32_t pick = 0; pick < _count; ++pick) {
    int32_t index = irand(0, entries - 1);
    if (!repeats) {
      while (used[static_cast<size_t>(index)]) index = irand(0, entries - 1);
      used[static_cast<size_t>(index)] = true;
    }
    // Held while it runs: an entry may change the list that holds it.
    igSmartPointer<qenResult> entry(_results->get(index));
    if (!entry) continue;
    const Error applied = entry->checkApply(parameters);
    NETBASE_LOG(LogSevInfo, Log::Result, "Applied %s (%s): %s", entry->getMeta()->getName(), Error_ValueToName(applied),
                resultListResult::text(entry->getDescription()));
  }
  return ErrorCode::None;
}

void qenRandomResultList::pack(CPackedData* data) const {
  if (data == nullptr) return;
  data->PutInt32(_count);
  data->PutBool(_allowRepeats);
  qenResultListResult::packList(_results.get(), data);
}

void qenRandomResultList::unpack(CPackedData* data) {
  if (data == nullptr) return;
  _count = data->GetInt32();
  _allowRepeats = data->GetBool();
  qenResultListResult::unpackList(_results, data);
}

bool qenRandomResultList::postObjectsInit() { return resultListResult::postObjectsInit(_results.get()); }

void qenRandomResultList::prefixNames(const char* prefix) { resultListResult::prefixNames(_results.get(), prefix); }

bool qenRandomResultList::postLoadEncounter(qenEncounter* encounter) {
  return resultListResult::postLoadEncounter(_results.get(), encounter);
}

igStringRef qenRandomResultList::getDescription() {
  return resultListResult::ref(qenString::format("Execute %d of %d results, %s repeats", _count,
                                                 _results ? _results->getCount() : 0,
                                                 _allowRepeats ? "allowing" : "without"));
}

// --- weighted picks ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenWeightedResult, GameModel, IG_CONCRETE)
void qenWeightedResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weight).def(1.0f);
}

igStringRef qenWeightedResult::getDescription() {
  return resultListResult::ref(qenString::format("Weight %f: %s", static_cast<double>(_weight),
                                                 resultListResult::describeList(_results.get()).c_str()));
}

IG_IMPLEMENT_CLASS(qenWeightedRandomResultList, GameModel, IG_CONCRETE, IG_DEPENDS(qenWeightedResult))
void qenWeightedRandomResultList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(listValid).def(false).transient();
  IG_F(listValidated).def(false).transient();
  IG_F(totalWeight).def(0.0f).transient();
}

void qenWeightedRandomResultList::validateResults() {
  if (_listValidated) return;
  _totalWeight = 0.0f;
  _listValid = true;
  for (int32_t i = 0; _results && i < _results->getCount(); ++i) {
    const qenWeightedResult* entry = qenWeightedResult::dynamicCast(_results->get(i));
    if (entry == nullptr || !(entry->getWeight() > 0.0f)) {
      _listValid = false;
      break;
    }
    _totalWeight += entry->getWeight();
  }
  if (!(_totalWeight > 0.0f)) _listValid = false;
  _listValidated = true;
}

Error qenWeightedRandomResultList::validate(const qenRuleParameters* parameters) {
  validateResults();
  if (!_listValid) return ErrorCode::ResultInvalid;
  return qenResultListResult::validate(parameters);
}

Error qenWeightedRandomResultList::apply(qenRuleParameters* parameters) {
  const float chance = frand(0.0f, _totalWeight);
  float sum = 0.0f;
  for (int32_t i = 0; _results && i < _results->getCount(); ++i) {
    igSmartPointer<qenWeightedResult> entry(qenWeightedResult::dynamicCast(_results->get(i)));
    // A foreign entry only gets here when the list changed after validation.
    if (!entry) continue;
    sum += entry->getWeight();
    if (sum < chance) continue;
    const Error invalid = entry->validate(parameters);
    if (invalid == ErrorCode::None) return entry->apply(parameters);
    NETBASE_LOG(LogSevAssert, Log::Result,
                "qenWeightedRandomResultList::apply: Selected random weighted resultlist but that list did not "
                "validate! Error was %s",
                Error_ValueToName(invalid));
    return ErrorCode::ResultInvalid;
  }
  NETBASE_LOG(LogSevAssert, Log::Result,
              "qenWeightedRandomResultList::apply: Was unable to select a valid result list to apply. Random chance "
              "= %f, Total weight = %f.",
              static_cast<double>(chance), static_cast<double>(_totalWeight));
  return ErrorCode::Generic;
}

bool qenWeightedRandomResultList::postObjectsInit() {
  if (_results) _results->callPostObjectsInit();
  validateResults();
  return qenResultListResult::postObjectsInit();
}

igStringRef qenWeightedRandomResultList::getDescription() {
  return resultListResult::ref(
      qenString::format("Random weighted result list: %s", resultListResult::describeList(_results.get()).c_str()));
}

// --- guarded by requirements ------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPickyResultListResult, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenPickyResultListResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(reqList).construct();
}

RESULT_TYPE qenPickyResultListResult::getResultType() const {
  RESULT_TYPE merged = qenResultListResult::getResultType();
  for (int32_t i = 0; _reqList && i < _reqList->getCount(); ++i) {
    const qenRequirement* requirement = _reqList->get(i);
    const REQUIREMENT_TYPE type = requirement != nullptr ? requirement->getRequirementType() : REQ_UNKNOWN;
    if (type == REQ_UNKNOWN) continue;
    const RESULT_TYPE side = type == REQ_MISSION ? RES_MISSION : RES_ZONE;
    if (merged == RES_UNKNOWN) {
      merged = side;
    } else if (merged != side) {
      NETBASE_LOG(LogSevAssert, Log::Result,
                  "A picky result list has mis-matched zone/mission requirements and results.");
      return RES_UNKNOWN;
    }
  }
  return merged;
}

Error qenPickyResultListResult::validate(const qenRuleParameters* parameters) {
  if (_reqList) {
    const Error invalid = _reqList->validate(parameters, REQ_UNKNOWN);
    if (invalid != ErrorCode::None) return invalid;
  }
  return qenResultListResult::validate(parameters);
}

Error qenPickyResultListResult::apply(qenRuleParameters* parameters) {
  const Error failed = _reqList ? _reqList->test(parameters, REQ_UNKNOWN) : ErrorCode::None;
  if (failed == ErrorCode::None) return qenResultListResult::apply(parameters);
  NETBASE_LOG(LogSevInfo, Log::Result, "Requirements on picky result list failed (%s): %s", Error_ValueToName(failed),
              resultListResult::text(_reqList->getDescription(false)));
  NETBASE_LOG(LogSevInfo, Log::Result, "So not doing results: %s",
              resultListResult::describeList(_results.get()).c_str());
  return ErrorCode::None;
}

void qenPickyResultListResult::pack(CPackedData* data) const {
  packList(_reqList.get(), data);
  qenResultListResult::pack(data);
}

void qenPickyResultListResult::unpack(CPackedData* data) {
  if (data == nullptr) return;
  unpackList(_reqList, data);
  if (data->getReadErrorFlag()) return;
  qenResultListResult::unpack(data);
}

// --- targeting kinds --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSpawnGroupResultListResult, GameModel, IG_CONCRETE)
void qenSpawnGroupResultListResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(spawnGroupName).def("");
}

igStringRef qenSpawnGroupResultListResult::getDescription() {
  return resultListResult::ref(qenString::format("Apply results to NPCs in Spawn Group '%s': %s",
                                                 resultListResult::text(_spawnGroupName),
                                                 resultListResult::describeList(_results.get()).c_str()));
}

IG_IMPLEMENT_CLASS(qenAOEResultListResult, GameModel, IG_CONCRETE)
void qenAOEResultListResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(targetType).def(qenEnums::TARGET_EVERYONE);
  IG_F(rangeM).def(0.0f);
  IG_F(checkParticipant).def(true);
  IG_F(checkLineOfSight).def(false);
  IG_F(arc).def(0.0f);
  IG_F(arcOffset).def(0.0f);
}

void qenAOEResultListResult::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenResultListResult::pack(data);
  data->PutInt32(_targetType);
  data->PutFloat(_rangeM);
  data->PutBool(_checkParticipant);
  data->PutBool(_checkLineOfSight);
  data->PutFloat(_arc);
  data->PutFloat(_arcOffset);
}

void qenAOEResultListResult::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenResultListResult::unpack(data);
  if (data->getReadErrorFlag()) return;
  _targetType = static_cast<qenEnums::SKILL_TARGET>(data->GetInt32());
  _rangeM = data->GetFloat();
  _checkParticipant = data->GetBool();
  _checkLineOfSight = data->GetBool();
  _arc = data->GetFloat();
  _arcOffset = data->GetFloat();
}

igStringRef qenAOEResultListResult::getDescription() {
  return igStringRef(("Apply results to agents within range" + resultListResult::describeList(_results.get())).c_str());
}

IG_IMPLEMENT_CLASS(qenRemoteMissionResultListResult, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRemoteMissionResultListResult)

}  // namespace Zez::Qen
