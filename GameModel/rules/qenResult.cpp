#include "GameModel/rules/qenResult.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "GameModel/rules/qenRequirement.h"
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
    case STATUS_ANY:
      return "Any Completion";
    case STATUS_SUCCESS:
      return "Success";
    case STATUS_FAILURE:
      return "Failure";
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

igStringRef qenResult::describeWithTail(const char* head) const {
  return igStringRef(static_cast<const char*>(
      qenString::format("%s. %s, %s, %s, Pri %d", head ? head : "", getOwnerOnlyString(), getStatusString(),
                        _qualifier.c_str() ? _qualifier.c_str() : "", _priority)));
}

bool qenResult::checkStatus(bool success) const {
  switch (_status) {
    case STATUS_ANY:
      return true;
    case STATUS_SUCCESS:
      return success;
    case STATUS_FAILURE:
      return !success;
  }
  return false;
}

namespace result {

bool isSet(const igStringRef& text) { return text.c_str() != nullptr && text.c_str()[0] != '\0'; }

}  // namespace result

bool qenResult::checkQualifier(uint32_t id) const {
  return result::isSet(_qualifier) && makeStringID(_qualifier.c_str()) == id;
}

bool qenResult::checkCategory(uint32_t id) const {
  return result::isSet(_resultCategory) && makeStringID(_resultCategory.c_str()) == id;
}

igSmartPointer<qenRequirement> qenResult::getIntrinsicRequirement() { return nullptr; }

void qenResult::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }

void qenResult::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

// --- lists ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResultList, GameModel, IG_CONCRETE | IG_ELEMENT(qenResult))
IG_NO_FIELDS(qenResultList)

namespace resultList {

bool matches(const qenResult* result, RESULT_TYPE type) {
  return result != nullptr && (type == RES_UNKNOWN || result->getResultType() == type);
}

// How deep the lists being read on this thread nest.
thread_local int32_t t_readDepth = 0;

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
  struct Depth {
    Depth() { ++resultList::t_readDepth; }
    ~Depth() { --resultList::t_readDepth; }
  } depth;
  if (resultList::t_readDepth > kMaxNesting) {
    NETBASE_LOG(LogSevError, Log::Result, "Result lists nested deeper than %d; the packet is dropped", kMaxNesting);
    data->setReadErrorFlag();
    return;
  }
  igMetaObject* resultMeta = qenResult::getClassMetaSafe();
  const int32_t count = data->GetUint16();
  for (int32_t i = 0; i < count && !data->getReadErrorFlag(); ++i) {
    const std::string className = data->GetString();
    igMetaObject* meta = qenMetaMap::findMeta(className.c_str());
    // An element's length is not on the wire, so one that cannot be read leaves the rest out of
    // step; and a peer must not get to build objects of other classes.
    if (data->getReadErrorFlag() || meta == nullptr || !meta->isOfType(resultMeta)) {
      NETBASE_LOG(LogSevError, Log::Result, "Result list names %s, not a result; the packet is dropped",
                  className.c_str());
      data->setReadErrorFlag();
      return;
    }
    igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(meta->createInstance());
    qenResult* result = qenResult::dynamicCast(made.get());
    if (result == nullptr) {
      NETBASE_LOG(LogSevError, Log::Result, "Cannot create result %s; the packet is dropped", className.c_str());
      data->setReadErrorFlag();
      return;
    }
    result->unpack(data);
    append(result);
  }
}

Error qenResultList::copyRuleParams(qenRuleParameters* parameters, RESULT_TYPE type) {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenResult* result = get(i);
    if (!resultList::matches(result, type)) continue;
    const Error copied = result->copyRuleParams(parameters);
    NETBASE_LOG(LogSevInfo, Log::Result, "Copy rule params (%s): %s", Error_ValueToName(copied),
                resultList::describe(result));
    if (copied != ErrorCode::None) return copied;
  }
  return ErrorCode::None;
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

void qenResultList::compileResults(qenResultList* destination, const qenMissionQualifierList* qualifiers, bool success,
                                   bool ignoreStatus) const {
  if (destination == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenResult* result = get(i);
    if (result == nullptr || !(ignoreStatus || result->checkStatus(success))) continue;
    const char* qualifier = result->getQualifier();
    const bool needsQualifier = qualifier != nullptr && qualifier[0] != '\0';
    if (needsQualifier && (qualifiers == nullptr || !qualifiers->checkQualifier(qualifier))) continue;
    destination->append(result);
  }
  // Results already in the destination take part in the pruning too.
  for (int32_t i = destination->getCount() - 1; i >= 0; --i) {
    qenResult* result = destination->get(i);
    if (result == nullptr) continue;
    const char* category = result->getResultCategory();
    if (category == nullptr || category[0] == '\0') continue;
    if (result->getPriority() < destination->findHighestPriority(category)) destination->remove(i);
  }
}

int32_t qenResultList::findHighestPriority(const char* category) const {
  const uint32_t id = makeStringID(category);
  int32_t highest = 0;
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenResult* result = get(i);
    if (result != nullptr && result->checkCategory(id) && result->getPriority() > highest)
      highest = result->getPriority();
  }
  return highest;
}

void qenResultList::copyMatching(qenResultList* destination, RESULT_TYPE type) const {
  if (destination == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i)
    if (resultList::matches(get(i), type)) destination->append(get(i));
}

void qenResultList::copyOwnerOnly(qenResultList* destination, bool ownerOnly) const {
  if (destination == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i)
    if (get(i) != nullptr && get(i)->getOwnerOnly() == ownerOnly) destination->append(get(i));
}

void qenResultList::addIntrinsicRequirements(qenRequirementList* requirements) const {
  if (requirements == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i) {
    if (get(i) == nullptr) continue;
    igSmartPointer<qenRequirement> intrinsic = get(i)->getIntrinsicRequirement();
    if (intrinsic) requirements->append(intrinsic.get());
  }
}

igStringRef qenResultList::getDescription() const {
  std::string text;
  for (int32_t i = 0; i < getCount(); ++i) {
    if (get(i) == nullptr) continue;
    if (!text.empty()) text += "\r\n";
    text += resultList::describe(get(i));
  }
  return igStringRef(text.c_str());
}

bool qenResultList::save(const char* file) { return writeObjectToXML(this, file); }

igSmartPointer<qenResultList> qenResultList::load(const char* file) {
  igSmartPointer<igObject> read = readObjectFromXML(file, false);
  return igSmartPointer<qenResultList>(qenResultList::dynamicCast(read.get()));
}

}  // namespace Zez::Qen
