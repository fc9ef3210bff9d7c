#include "GameModel/rules/qenRequirement.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(REQUIREMENT_TYPE, REQ_UNKNOWN, REQ_MISSION, REQ_ZONE)
QEN_ENUMS_META_ENUM(REQUIREMENT_DISPLAY, REQ_PURCHASE, REQ_PURCHASE_DISPLAY_ONLY, REQ_FAILURE_DISPLAY)

IG_IMPLEMENT_CLASS(qenRequirement, GameModel, IG_ABSTRACT)
void qenRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(negated).def(false);
  IG_F(displayKey);
  IG_F(displaySetting).def(REQ_PURCHASE_DISPLAY_ONLY);
  IG_F(failureDisplayPriority).def(0);
  IG_F(cppDebugMode).def(false).transient();
}

namespace requirement {

const char* textOf(const igStringRef& text) { return text.c_str() ? text.c_str() : ""; }

bool isSet(const char* text) { return text != nullptr && text[0] != '\0'; }

}  // namespace requirement

Error qenRequirement::test(const qenRuleParameters* parameters) {
  const Error verdict = _negated ? testNegatedInternal(parameters) : testInternal(parameters);
  NETBASE_LOG(LogSevDetail, Log::Requirement, "Tested (return=%s): %s", Error_ValueToName(verdict),
              requirement::textOf(getDescription()));
  return verdict;
}

Error qenRequirement::validateAndTest(const qenRuleParameters* parameters) {
  const Error invalid = validate(parameters);
  if (invalid == ErrorCode::None) return test(parameters);
  NETBASE_LOG(LogSevInfo, Log::Requirement, "Validate for %s failed (%s): %s", getMeta()->getName(),
              Error_ValueToName(invalid), requirement::textOf(getDescription()));
  return invalid;
}

Error qenRequirement::testNegatedInternal(const qenRuleParameters* parameters) {
  return testInternal(parameters) == ErrorCode::None ? getNegatedError() : Error(ErrorCode::None);
}

bool qenRequirement::testInContext(const qenRuleParameters* parameters) const {
  switch (_displaySetting) {
    case REQ_PURCHASE:
    case REQ_FAILURE_DISPLAY:
      return true;
    case REQ_PURCHASE_DISPLAY_ONLY: {
      // Shown but not tested in a shop list or on a help page.
      const REQ_CONTEXT context = parameters ? parameters->getReqContext() : NORMAL_CONTEXT;
      return context == NORMAL_CONTEXT || context == AUTO_EQUIP_CONTEXT;
    }
  }
  return false;
}

bool qenRequirement::displayStringOnSuccess(const qenRuleParameters* parameters) const {
  const bool helpPage = parameters != nullptr && parameters->getReqContext() == HELPDOC_CONTEXT;
  return (getHelpDoc() || !helpPage) &&
         (_displaySetting == REQ_PURCHASE || _displaySetting == REQ_PURCHASE_DISPLAY_ONLY);
}

Error qenRequirement::check(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions, igBoolList* passed,
                            const char* prefix) {
  Error verdict = ErrorCode::None;
  if (testInContext(parameters)) verdict = validateAndTest(parameters);
  if (descriptions != nullptr) {
    if (verdict == ErrorCode::None && (!displayStringOnSuccess(parameters) || passed == nullptr))
      return ErrorCode::None;
    igSmartPointer<qenStringKeyDesc> description = getLocalizedDescription(parameters, verdict, prefix);
    if (description) descriptions->append(description.get());
  }
  if (passed != nullptr) passed->append(verdict == ErrorCode::None);
  return verdict;
}

igStringRef qenRequirement::getDescription() {
  igStringRef inner = getDescriptionInternal();
  if (!_negated) return inner;
  return igStringRef((std::string("NOT ") + requirement::textOf(inner)).c_str());
}

uint32_t qenRequirement::getHash() const { return getTypeHash(qenRequirement::getClassMetaSafe()); }

igStringRef qenRequirement::getBaseKey() {
  return igStringRef((std::string("requirements^") + getMeta()->getName()).c_str());
}

igStringRef qenRequirement::getKeyModifier() { return igStringRef(_negated ? "_NOT" : ""); }

igStringRef qenRequirement::getTextKey() {
  if (requirement::isSet(_displayKey.c_str())) return _displayKey;
  return igStringRef((std::string(requirement::textOf(getBaseKey())) + requirement::textOf(getKeyModifier())).c_str());
}

igSmartPointer<qenStringKeyDesc> qenRequirement::getLocalizedDescription(const qenRuleParameters* parameters, Error,
                                                                         const char*) {
  igStringRef key = getTextKey();
  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::create(key.c_str(), true, false);
  igSmartPointer<qenSOMadlibParameters> actor = qenSOMadlibParameters::_instantiateRef();
  actor->calculateParameters(parameters ? parameters->getCharacter() : static_cast<const qenCharacter*>(nullptr));
  description->addMadlib("ACTOR", actor.get());
  addLocalizedArgs(description.get(), parameters);
  return description;
}

void qenRequirement::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }

void qenRequirement::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

// --- the list ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenRequirementList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRequirement))
IG_NO_FIELDS(qenRequirementList)

namespace requirementList {

bool matches(const qenRequirement* member, REQUIREMENT_TYPE type) {
  return member != nullptr && (type == REQ_UNKNOWN || member->getRequirementType() == type);
}

// How deep the lists being read on this thread nest.
thread_local int32_t t_readDepth = 0;

}  // namespace requirementList

Error qenRequirementList::test(const qenRuleParameters* parameters, REQUIREMENT_TYPE type) {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRequirement* member = get(i);
    if (!requirementList::matches(member, type)) continue;
    const Error failed = member->validateAndTest(parameters);
    if (failed != ErrorCode::None) return failed;
  }
  return ErrorCode::None;
}

Error qenRequirementList::validate(const qenRuleParameters* parameters, REQUIREMENT_TYPE type) {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRequirement* member = get(i);
    if (!requirementList::matches(member, type)) continue;
    const Error invalid = member->validate(parameters);
    if (invalid != ErrorCode::None) return invalid;
  }
  return ErrorCode::None;
}

Error qenRequirementList::check(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions,
                                igBoolList* passed, const char* prefix) {
  Error first = ErrorCode::None;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRequirement* member = get(i);
    // The mission server decides its own members.
    if (member == nullptr || member->getRequirementType() == REQ_MISSION) continue;
    const Error failed = member->check(parameters, descriptions, passed, prefix);
    if (failed == ErrorCode::None) continue;
    if (passed == nullptr) return failed;
    if (first == ErrorCode::None) first = failed;
  }
  return first;
}

void qenRequirementList::copyMatching(qenRequirementList* destination, REQUIREMENT_TYPE type) const {
  if (destination == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i)
    if (requirementList::matches(get(i), type)) destination->append(get(i));
}

bool qenRequirementList::callPostObjectsInit() {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRequirement* member = get(i);
    if (member != nullptr && !member->postObjectsInit()) return false;
  }
  return true;
}

igStringRef qenRequirementList::getDescription(bool shortForm) {
  std::string text;
  const int32_t count = getCount();
  for (int32_t i = 0; i < count; ++i) {
    qenRequirement* member = get(i);
    if (member == nullptr || (shortForm && member->omitFromShortList())) continue;
    text += requirement::textOf(member->getDescription());
    if (i != count - 1) text += shortForm ? "; " : "\r\n";
  }
  return igStringRef(text.c_str());
}

void qenRequirementList::prefixNames(const char* prefix) {
  if (!requirement::isSet(prefix)) return;
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenRequirement* member = get(i)) member->prefixNames(prefix);
}

uint32_t qenRequirementList::getHash() const {
  uint32_t hash = getTypeHash(qenRequirementList::getClassMetaSafe());
  for (int32_t i = 0; i < getCount(); ++i)
    if (const qenRequirement* member = get(i)) hash ^= member->getHash();
  return hash;
}

void qenRequirementList::pack(CPackedData* data) const {
  if (data == nullptr) return;
  int32_t count = 0;
  for (int32_t i = 0; i < getCount(); ++i) count += get(i) != nullptr ? 1 : 0;
  if (!packedCountFits(count, "qenRequirementList")) return;
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenRequirement* member = get(i);
    if (member == nullptr) continue;
    // A substitute travels under the shared class it stands for, so every peer can build it.
    igMetaObject* meta = member->getMeta();
    igMetaObject* shared = meta->getStandsFor();
    data->PutString((shared != nullptr ? shared : meta)->getName());
    member->pack(data);
  }
}

void qenRequirementList::unpack(CPackedData* data) {
  if (data == nullptr) return;
  struct Depth {
    Depth() { ++requirementList::t_readDepth; }
    ~Depth() { --requirementList::t_readDepth; }
  } depth;
  if (requirementList::t_readDepth > kMaxNesting) {
    NETBASE_LOG(LogSevError, Log::Requirement, "Requirement lists nested deeper than %d; the packet is dropped",
                kMaxNesting);
    data->setReadErrorFlag();
    return;
  }
  igMetaObject* requirementMeta = qenRequirement::getClassMetaSafe();
  const int32_t count = data->GetUint16();
  for (int32_t i = 0; i < count && !data->getReadErrorFlag(); ++i) {
    const std::string className = data->GetString();
    igMetaObject* meta = qenMetaMap::findMeta(className.c_str());
    // A member's length is not on the wire, so one that cannot be read leaves the rest out of
    // step; and a peer must not get to build objects of other classes.
    if (data->getReadErrorFlag() || meta == nullptr || !meta->isOfType(requirementMeta)) {
      NETBASE_LOG(LogSevError, Log::Requirement, "Requirement list names %s, not a requirement; the packet is dropped",
                  className.c_str());
      data->setReadErrorFlag();
      return;
    }
    igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(meta->createInstance());
    qenRequirement* member = qenRequirement::dynamicCast(made.get());
    if (member == nullptr) {
      NETBASE_LOG(LogSevError, Log::Requirement, "Cannot create requirement %s; the packet is dropped",
                  className.c_str());
      data->setReadErrorFlag();
      return;
    }
    member->unpack(data);
    append(member);
  }
}

}  // namespace Zez::Qen
