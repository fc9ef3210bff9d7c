#include "GameModel/rules/qenFlagSet.h"

#include <vector>

#include "BaseKit/text/qenSoftEnum.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igBitMask.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace flagGroup {

using ruleText::isSet;
using ruleText::textOf;

}  // namespace flagGroup

// --- the group ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenFlagGroup, GameModel, IG_CONCRETE)
void qenFlagGroup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(bitMask).construct();
  IG_F(enumName);
  IG_F(enum);
}

void qenFlagGroup::init(qenSoftEnum* softEnum) {
  _enum = softEnum;
  _enumName = softEnum ? flagGroup::textOf(softEnum->getName()) : "";
  if (softEnum && _bitMask) _bitMask->setBitCount(softEnum->getEnumCount());
}

bool qenFlagGroup::getFlagValue(const char* flagName) const {
  const int number = _enum ? _enum->getEnumValue(flagName) : -1;
  if (number == -1) {
    if (_enum)
      NETBASE_LOG(LogSevWarning, Log::FlagSet, "Invalid get flag %s in group %s", flagName ? flagName : "",
                  getEnumName());
    return false;
  }
  return _bitMask && _bitMask->getBit(number);
}

void qenFlagGroup::setFlagValue(const char* flagName, bool value) {
  const int number = _enum ? _enum->getEnumValue(flagName) : -1;
  if (number == -1) {
    if (_enum)
      NETBASE_LOG(LogSevWarning, Log::FlagSet, "Invalid set flag %s in group %s", flagName ? flagName : "",
                  getEnumName());
    return;
  }
  if (!_bitMask || number / 32 >= _bitMask->getWordCount() || _bitMask->getBit(number) == value) return;
  _bitMask->setBit(number, value);
  markDirty();
}

bool qenFlagGroup::doesGroupHaveFlagsSet() const { return _bitMask && _bitMask->anySet(); }

void qenFlagGroup::clearAllFlags() {
  if (_bitMask) _bitMask->clearAll();
  markDirty();
}

int qenFlagGroup::getAbsoluteSetFlagCount() const { return _bitMask ? _bitMask->countSetBits() : 0; }

void qenFlagGroup::patchEnumPointer() {
  _enum = qenSoftEnum::findEnum(getEnumName());
  if (_enum) {
    if (_bitMask) _bitMask->setBitCount(_enum->getEnumCount());
    return;
  }
  // The name comes from a peer or a stored record: the line must not stop the process.
  NETBASE_LOG_DATA(LogSevFatal, Log::FlagSet, "Enum %s has gone missing and flag sets don't know how to cope.",
                   getEnumName());
}

void qenFlagGroup::postCreate() {
  qenSharedObject::postCreate();
  patchEnumPointer();
}

void qenFlagGroup::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  patchEnumPointer();
}

void qenFlagGroup::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(data, type, listener);
  if (data == nullptr) return;
  const int32_t count = _bitMask ? _bitMask->getWordCount() : 0;
  data->PutInt16(static_cast<int16_t>(count));
  std::vector<uint8_t> bytes(static_cast<size_t>(count) * 4u);
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t word = _bitMask->getWords()[i];
    for (int b = 0; b < 4; ++b) bytes[static_cast<size_t>(i) * 4u + static_cast<size_t>(b)] = (word >> (8 * b)) & 0xFF;
  }
  data->PutData(bytes.data(), static_cast<int>(bytes.size()));
}

bool qenFlagGroup::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool result = qenSharedObject::preParsePacket(data, type);
  if (data == nullptr) return result;
  const uint32_t count = data->GetUint16();
  std::vector<uint8_t> bytes(static_cast<size_t>(count) * 4u, 0u);
  if (data->checkBounds(static_cast<int>(bytes.size()))) {
    data->GetData(bytes.data(), static_cast<int>(bytes.size()));
  } else {
    // A block cut short reads as zero words, and the message counts as ended early.
    data->GetData(bytes.data(), static_cast<int>(bytes.size()));
    data->setGetIndex(data->size() + 1);
  }
  std::vector<uint32_t> words(count, 0u);
  for (uint32_t i = 0; i < count; ++i)
    for (int b = 0; b < 4; ++b) words[i] |= static_cast<uint32_t>(bytes[i * 4u + static_cast<uint32_t>(b)]) << (8 * b);
  if (_bitMask) _bitMask->setWords(words.data(), static_cast<int32_t>(count));
  return result;
}

// --- the list and the set ----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenFlagGroupList, GameModel, IG_CONCRETE, IG_DEPENDS(qenFlagGroup))
IG_NO_FIELDS(qenFlagGroupList)

IG_IMPLEMENT_CLASS(qenFlagSet, GameModel, IG_CONCRETE, IG_DEPENDS(qenFlagGroupList))
void qenFlagSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(groups).construct();
}

int qenFlagSet::getGroupCount() const { return _groups ? _groups->getCount() : 0; }

qenFlagGroup* qenFlagSet::getGroup(int index) const {
  return index >= 0 && index < getGroupCount() ? _groups->get(index) : nullptr;
}

qenFlagGroup* qenFlagSet::findGroup(const qenSoftEnum* softEnum) const {
  for (int i = 0; i < getGroupCount(); ++i)
    if (qenFlagGroup* group = _groups->get(i); group && group->getEnum() == softEnum) return group;
  return nullptr;
}

bool qenFlagSet::getFlagValue(const char* enumName, const char* flagName) const {
  qenSoftEnum* softEnum = qenSoftEnum::findEnum(enumName);
  if (softEnum == nullptr) {
    NETBASE_LOG(LogSevError, Log::FlagSet, "Unable to find flag set enum %s in get", enumName ? enumName : "");
    return false;
  }
  const qenFlagGroup* group = findGroup(softEnum);
  return group && group->getFlagValue(flagName);
}

void qenFlagSet::setFlagValue(const char* enumName, const char* flagName, bool value) {
  qenSoftEnum* softEnum = qenSoftEnum::findEnum(enumName);
  if (softEnum == nullptr) {
    NETBASE_LOG(LogSevError, Log::FlagSet, "Unable to find flag set enum %s in set", enumName ? enumName : "");
    return;
  }
  qenFlagGroup* group = findGroup(softEnum);
  if (group == nullptr) {
    // Clearing never makes a group.
    if (!value || !_groups) return;
    igSmartPointer<qenFlagGroup> made = qenFlagGroup::_instantiateRef();
    made->init(softEnum);
    made->addToDatabase(-1);
    _groups->append(made.get(), false);
    _groups->markDirty();
    group = made.get();
  }
  group->setFlagValue(flagName, value);
}

bool qenFlagSet::doesGroupHaveFlagsSet(const char* enumName) const {
  qenSoftEnum* softEnum = qenSoftEnum::findEnum(enumName);
  if (softEnum == nullptr) {
    NETBASE_LOG(LogSevError, Log::FlagSet, "Unable to find flag set enum %s in set", enumName ? enumName : "");
    return false;
  }
  const qenFlagGroup* group = findGroup(softEnum);
  return group && group->doesGroupHaveFlagsSet();
}

void qenFlagSet::clearAllGroupFlags(const char* enumName) {
  qenSoftEnum* softEnum = qenSoftEnum::findEnum(enumName);
  if (softEnum == nullptr) {
    NETBASE_LOG(LogSevError, Log::FlagSet, "Unable to find flag set enum %s in set", enumName ? enumName : "");
    return;
  }
  if (qenFlagGroup* group = findGroup(softEnum)) group->clearAllFlags();
}

// --- the rule kinds ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqFlagSet, GameModel, IG_CONCRETE)
void qenReqFlagSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flagGroup);
  IG_F(flag);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqFlagSet::validate(const qenRuleParameters* parameters) {
  if (!flagGroup::isSet(_flagGroup) || !flagGroup::isSet(_flag)) return ErrorCode::RequirementInvalid;
  if (parameters == nullptr || parameters->getFlagSet() == nullptr) return ErrorCode::NoFlagSet;
  return ErrorCode::None;
}

Error qenReqFlagSet::testInternal(const qenRuleParameters* parameters) {
  const qenFlagSet* flags = parameters ? parameters->getFlagSet() : nullptr;
  if (flags == nullptr) return ErrorCode::NoFlagSet;
  return flags->getFlagValue(flagGroup::textOf(_flagGroup), flagGroup::textOf(_flag)) ? ErrorCode::None
                                                                                      : ErrorCode::FlagUnset;
}

igStringRef qenReqFlagSet::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("Flag %s.%s", flagGroup::textOf(_flagGroup), flagGroup::textOf(_flag))));
}

void qenReqFlagSet::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description != nullptr)
    description->addFormattedStringKey("REQVALUE", "%s_%s", flagGroup::textOf(_flagGroup), flagGroup::textOf(_flag));
}

IG_IMPLEMENT_CLASS(qenResFlagSet, GameModel, IG_CONCRETE)
void qenResFlagSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flagGroup);
  IG_F(flag);
  IG_F(flagValue).def(true);
}

Error qenResFlagSet::validate(const qenRuleParameters* parameters) {
  if (!flagGroup::isSet(_flagGroup) || !flagGroup::isSet(_flag)) return ErrorCode::RequirementInvalid;
  if (parameters == nullptr || parameters->getFlagSet() == nullptr) return ErrorCode::NoFlagSet;
  return ErrorCode::None;
}

Error qenResFlagSet::apply(qenRuleParameters* parameters) {
  if (qenFlagSet* flags = parameters ? parameters->getFlagSet() : nullptr)
    flags->setFlagValue(flagGroup::textOf(_flagGroup), flagGroup::textOf(_flag), _flagValue);
  return ErrorCode::None;
}

igStringRef qenResFlagSet::getDescription() {
  return igStringRef(static_cast<const char*>(qenString::format(
      "Set flag %s.%s to %s", flagGroup::textOf(_flagGroup), flagGroup::textOf(_flag), _flagValue ? "true" : "false")));
}

}  // namespace Zez::Qen
