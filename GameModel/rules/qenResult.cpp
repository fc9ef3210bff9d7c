#include "GameModel/rules/qenResult.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(RESULT_TYPE, RES_UNKNOWN, RES_MISSION, RES_ZONE)
QEN_ENUMS_META_ENUM(RESULT_STATUS, STATUS_ANY, STATUS_SUCCESS, STATUS_FAILURE)

IG_IMPLEMENT_CLASS(qenResult, GameModel, IG_ABSTRACT)
void qenResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ownerOnly).def(false);
  IG_F(status).def(STATUS_ANY);
  IG_F(qualifier);
  IG_F(resultCategory);
  IG_F(priority).def(1);
  IG_F(applyChance).def(1.0f);
  IG_F(cppDebugMode).def(false).transient();
}

const char* qenResult::getOwnerOnlyString() const { return _ownerOnly ? "Owner Only" : "Group"; }

const char* qenResult::getStatusString() const {
  switch (_status) {
    case STATUS_ANY: return "Any Completion";
    case STATUS_SUCCESS: return "Success";
    case STATUS_FAILURE: return "Failure";
  }
  return "";
}

Error qenResult::checkApply(qenRuleParameters* parameters) {
  if (!(_applyChance > 0.0f)) apply(parameters);
  // Drawn in every case, so the generator advances by one per call.
  const float draw = frand();
  if (_applyChance > draw) apply(parameters);
  return ErrorCode::None;
}

igSmartPointer<qenRequirement> qenResult::getIntrinsicRequirement() { return nullptr; }

void qenResult::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }

void qenResult::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

// --- lists ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenProcResult, GameModel, IG_CONCRETE)
void qenProcResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(runOnSelf).def(false);
}

IG_IMPLEMENT_CLASS(qenResultList, GameModel, IG_CONCRETE | IG_ELEMENT(qenResult))
IG_NO_FIELDS(qenResultList)

namespace resultList {

bool matches(const qenResult* result, RESULT_TYPE type) {
  return result != nullptr && (type == RES_UNKNOWN || result->getResultType() == type);
}

const char* describe(qenResult* result) {
  static thread_local igStringRef text;
  text = result->getDescription();
  return text.c_str() ? text.c_str() : "";
}

}  // namespace resultList

void qenResultList::pack(CPackedData* data) const {
  if (data == nullptr) return;
  int32_t count = 0;
  for (int32_t i = 0; i < getCount(); ++i) count += get(i) != nullptr ? 1 : 0;
  if (!packedCountFits(count, "qenResultList")) return;
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenResult* result = get(i);
    if (result == nullptr) continue;
    data->PutString(result->getMeta()->getName());
    result->pack(data);
  }
}

void qenResultList::unpack(CPackedData* data) {
  if (data == nullptr) return;
  igMetaObject* resultMeta = qenResult::getClassMetaSafe();
  const int32_t count = data->GetUint16();
  // The peer's count does not size the work: reading stops where the body ends.
  for (int32_t i = 0; i < count && data->GetGetIndex() < data->size(); ++i) {
    const std::string className = data->GetString();
    igMetaObject* meta = qenMetaMap::findMeta(className.c_str());
    // Only results are built: a peer does not get to make objects of any other class.
    if (meta == nullptr || !meta->isOfType(resultMeta) || meta->isAbstract()) continue;
    igObject* made = meta->createInstance();
    qenResult* result = qenResult::dynamicCast(made);
    if (result == nullptr) {
      if (made != nullptr) made->release();
      continue;
    }
    result->unpack(data);
    append(result);
    result->release();
  }
}

Error qenResultList::validate(const qenRuleParameters* parameters, RESULT_TYPE type) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenResult* result = get(i);
    if (!resultList::matches(result, type)) continue;
    const Error invalid = result->validate(parameters);
    if (invalid == ErrorCode::None) continue;
    NETBASE_LOG(LogSevInfo, Log::Result, "Validate for %s failed (%s): %s", result->getMeta()->getName(),
                Error_ValueToName(invalid), resultList::describe(result));
    return invalid;
  }
  return ErrorCode::None;
}

Error qenResultList::apply(qenRuleParameters* parameters, RESULT_TYPE type) {
  const Error invalid = validate(parameters, type);
  if (invalid != ErrorCode::None) return invalid;
  for (int32_t i = 0; i < getCount(); ++i) {
    // Held while it runs: a result may change the list that holds it.
    igSmartPointer<qenResult> result(get(i));
    if (!resultList::matches(result.get(), type)) continue;
    const Error applied = result->checkApply(parameters);
    NETBASE_LOG(LogSevInfo, Log::Result, "Applied %s (%s): %s", result->getMeta()->getName(),
                Error_ValueToName(applied), resultList::describe(result.get()));
  }
  return ErrorCode::None;
}

void qenResultList::prefixNames(const char* prefix) {
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenResult* result = get(i)) result->prefixNames(prefix);
}

bool qenResultList::postLoadEncounter(qenEncounter* encounter) {
  bool all = true;
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenResult* result = get(i)) all = result->postLoadEncounter(encounter) && all;
  return all;
}

bool qenResultList::callPostObjectsInit() {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenResult* result = get(i);
    if (result != nullptr && !result->postObjectsInit()) return false;
  }
  return true;
}

}  // namespace Zez::Qen
