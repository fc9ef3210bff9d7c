#include "GameModel/items/economy/qenEconStructure.h"

#include <algorithm>
#include <cinttypes>

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace econStructure {

// a - b on the low 32 bits, as the stored deadlines are compared with 32-bit spans.
int32_t lowDifference(int64_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a)) -
                              static_cast<uint32_t>(static_cast<uint64_t>(b)));
}

void logNoDeed(const char* operation) {
  NETBASE_LOG(LogSevAssert, Log::Economy, "No deed type in qenEconStructure::%s", operation);
}

}  // namespace econStructure

igMetaEnum* qenEconStructure::getStatusTypeMetaEnum() {
  static const int32_t values[] = {ACTIVE, BUSY, CONSTRUCTING, SHUTTERED};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("StatusType", "ACTIVE, BUSY, CONSTRUCTING, SHUTTERED", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenEconStructure, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconStructureDeedType))
void qenEconStructure::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(deedType);
  IG_F(resetDeadline).def(int64_t{0});
  IG_F(resetTotalTime).def(0);
  IG_F(upkeepDeadline).def(int64_t{-1});
  IG_F(laborDate).def(int64_t{0});
  IG_F(constructionDeadline).def(int64_t{0});
  IG_F(structureID).def(-1);
}

void qenEconStructure::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  qenSharedObject::fillFieldList(classData);
  // The deed type is static data every peer has: sent as a reference, never as a child.
  if (classData->getField(k_deedType) != nullptr) classData->setFieldAsChild(k_deedType, false);
  if (qenSharedMetaField* id = classData->getField(k_structureID)) id->setSendInPackets(false);
}

// --- status ---------------------------------------------------------------------------------------

qenEconStructure::StatusType qenEconStructure::getStatus(int64_t time) const {
  if (time < _constructionDeadline) return CONSTRUCTING;
  if (_upkeepDeadline != -1 && time > _upkeepDeadline) return SHUTTERED;
  if (time < _resetDeadline) return BUSY;
  return ACTIVE;
}

qenEconStructure::StatusType qenEconStructure::getStatus() const { return getStatus(GetSecondsSinceEpoch()); }

int32_t qenEconStructure::getTimeUntilShuttered() const {
  if (_upkeepDeadline < 0) return -1;
  const int64_t left = _upkeepDeadline - GetSecondsSinceEpoch();
  return left > 0 ? static_cast<int32_t>(left) : 0;
}

void qenEconStructure::getResetTimes(int* elapsed, int* total) const {
  const int32_t since = econStructure::lowDifference(GetSecondsSinceEpoch(), _resetDeadline) + _resetTotalTime;
  if (elapsed != nullptr) *elapsed = since > 0 ? since : 0;
  if (total != nullptr) *total = _resetTotalTime;
}

void qenEconStructure::setResetDeadline(int64_t deadline, int totalTime) {
  if (totalTime < 1) return;
  _resetDeadline = deadline;
  _resetTotalTime = totalTime;
  markDirty();
}

// --- from the deed --------------------------------------------------------------------------------

const char* qenEconStructure::getNameKey() const { return _deedType ? _deedType->getStructureNameKey() : nullptr; }

const char* qenEconStructure::getIcon() const {
  if (_deedType) return _deedType->getStructureIcon();
  econStructure::logNoDeed("getIcon");
  return "";
}

int qenEconStructure::getSlotsUsed() const {
  if (_deedType) return _deedType->getSlotsUsed();
  econStructure::logNoDeed("getSlotsUsed");
  return 0;
}

float qenEconStructure::getRecipeLaborMult() const {
  if (_deedType) return _deedType->getRecipeLaborMult();
  econStructure::logNoDeed("getRecipeLaborMult");
  return 0.0f;
}

int32_t qenEconStructure::getMaxStoredLabor(const qenRuleParameters* parameters) const {
  if (_deedType) return _deedType->getMaxStoredLabor(parameters);
  econStructure::logNoDeed("getMaxStoredLabor");
  return 0;
}

bool qenEconStructure::canStoreLabor(const qenRuleParameters* parameters) const {
  if (_deedType) return _deedType->getMaxStoredLabor(parameters) > 0;
  econStructure::logNoDeed("canStoreLabor");
  return false;
}

bool qenEconStructure::matchesCategory(const char* category) const {
  return _deedType && _deedType->matchesCategory(category);
}

bool qenEconStructure::requiresCategory(const char* category) const {
  if (!_deedType || category == nullptr) return false;
  const char* required = _deedType->getConstructionStructureReq();
  return isSet(required) && qplat::_stricmp(required, category) == 0;
}

// --- where it stands ------------------------------------------------------------------------------

qenCharPortPresence* qenEconStructure::getPortPresence() const {
  const qenSharedObject* list = getParent();
  return list ? qenCharPortPresence::dynamicCast(list->getParent()) : nullptr;
}

const char* qenEconStructure::getPortName() const {
  const qenCharPortPresence* presence = getPortPresence();
  const char* name = presence ? presence->getPortName() : nullptr;
  return name ? name : "";
}

bool qenEconStructure::isInCurrentPort() const {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  const char* landmark = info ? info->getLandmarkName() : nullptr;
  return isSet(landmark) && qplat::_stricmp(landmark, getPortName()) == 0;
}

bool qenEconStructure::hasFullAccess(const qenRuleParameters* parameters) const {
  const qenCharPortPresence* presence = getPortPresence();
  const qenContainer* storage = presence ? presence->getPortStorage() : nullptr;
  return storage != nullptr && storage->checkOperation(parameters, qenEnums::CONTOP_ADDITEM) == ErrorCode::None;
}

Error qenEconStructure::canPayUpkeep(const qenRuleParameters* parameters) const {
  const qenEconResources* upkeep = _deedType ? _deedType->getUpkeepResources() : nullptr;
  if (econStructureDeedType::isEmptyCost(upkeep)) return ErrorCode::StructureNoUpkeep;
  if (!hasFullAccess(parameters)) return ErrorCode::PresenceNotInPort;
  return econStructureDeedType::ownsCost(upkeep, parameters);
}

Error qenEconStructure::canDemolish(const qenRuleParameters* parameters) const {
  const qenCharPortPresence* presence = getPortPresence();
  const qenContainer* storage = presence ? presence->getPortStorage() : nullptr;
  const qenCharacter* character = parameters ? parameters->getCharacter() : nullptr;
  if (storage == nullptr || character == nullptr) return ErrorCode::InvalidOperation;
  if (character->getLocalId() != storage->getOwnerID()) return ErrorCode::ItemNotOwned;
  const igStringRefList* categories = _deedType ? _deedType->getStructureCategories() : nullptr;
  for (int i = 0; categories != nullptr && i < categories->getCount(); ++i)
    if (isCategoryRequired(presence->getStructureList(), categories->get(i))) return ErrorCode::StructureRequired;
  return ErrorCode::None;
}

bool qenEconStructure::isCategoryRequired(const qenEconStructureList* list, const char* category) const {
  if (list == nullptr) return false;
  const qenEconStructure* requirer = nullptr;
  for (int i = 0; i < list->getCount() && requirer == nullptr; ++i) {
    const qenEconStructure* other = list->get(i);
    if (other != nullptr && other != this && other->requiresCategory(category)) requirer = other;
  }
  if (requirer == nullptr) return false;
  for (int i = 0; i < list->getCount(); ++i) {
    const qenEconStructure* other = list->get(i);
    if (other != nullptr && other != this && other != requirer && other->matchesCategory(category)) return false;
  }
  return true;
}

// --- labour ---------------------------------------------------------------------------------------

int64_t qenEconStructure::laborReferenceTime(int64_t time) const {
  switch (getStatus(time)) {
    case CONSTRUCTING:
      return _constructionDeadline;
    case SHUTTERED:
      return _upkeepDeadline;
    default:
      return time;
  }
}

int32_t qenEconStructure::calcStoredLabor(int64_t time, const qenRuleParameters* parameters) const {
  const int32_t cap = getMaxStoredLabor(parameters);
  if (cap < 1) return 0;
  const StatusType status = getStatus(time);
  if (status == CONSTRUCTING) return 0;
  const int64_t reference = status == SHUTTERED ? _upkeepDeadline : time;
  return std::min(static_cast<int32_t>(reference - _laborDate), cap);
}

int32_t qenEconStructure::getStoredLabor(const qenRuleParameters* parameters) const {
  return calcStoredLabor(GetSecondsSinceEpoch(), parameters);
}

bool qenEconStructure::useLabor(int amount, const qenRuleParameters* parameters) {
  const int64_t now = GetSecondsSinceEpoch();
  const int32_t stored = calcStoredLabor(now, parameters);
  if (stored < amount) {
    const char* name = getNameKey();
    NETBASE_LOG(LogSevAssert, Log::Economy,
                "qenEconStructure::useLabor: Structure %s has %d stored labor, not enough for %d request",
                name ? name : "(null)", stored, amount);
    return false;
  }
  // From the labour reference time, so that what remains is right in every state.
  setLabor(stored - amount, now);
  return true;
}

void qenEconStructure::setLabor(int labor, int64_t time) {
  _laborDate = laborReferenceTime(time) - labor;
  markDirty();
}

// --- deadlines ------------------------------------------------------------------------------------

void qenEconStructure::setConstructionTime(int64_t duration, int64_t now) {
  _constructionDeadline = now + duration;
  setLabor(_deedType ? _deedType->getInitialStoredLabor() : 0, now);
  markDirty();
}

void qenEconStructure::setUpkeepTime(int upkeepTime, const qenRuleParameters* parameters) {
  const int64_t now = GetSecondsSinceEpoch();
  const StatusType status = getStatus(now);
  if (upkeepTime == -1) {
    if (status == SHUTTERED) {
      const int32_t stored = calcStoredLabor(now, parameters);
      _upkeepDeadline = -1;
      setLabor(stored, now);
    } else {
      _upkeepDeadline = -1;
    }
    markDirty();
    return;
  }
  switch (status) {
    case CONSTRUCTING:
      _upkeepDeadline = _constructionDeadline + upkeepTime;
      break;
    case SHUTTERED: {
      const int32_t stored = calcStoredLabor(now, parameters);
      _upkeepDeadline = now + upkeepTime;
      setLabor(stored, now);
      break;
    }
    default:
      _upkeepDeadline = now + upkeepTime;
      break;
  }
  markDirty();
}

void qenEconStructure::addUpkeepTime(const qenRuleParameters* parameters) {
  if (!_deedType) {
    econStructure::logNoDeed("addUpkeepTime");
    return;
  }
  int32_t span = _deedType->getUpkeepTimeSpan();
  const int64_t now = GetSecondsSinceEpoch();
  // Without a deadline there is no time left to carry over.
  if (_upkeepDeadline != -1) {
    switch (getStatus(now)) {
      case ACTIVE:
      case BUSY:
        span += econStructure::lowDifference(_upkeepDeadline, now);
        break;
      case CONSTRUCTING:
        span += econStructure::lowDifference(_upkeepDeadline, _constructionDeadline);
        break;
      case SHUTTERED:
        break;
    }
  }
  setUpkeepTime(span, parameters);
}

// --- the list -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEconStructureList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconStructure),
                   IG_DEPENDS(qenEconStructure))
IG_NO_FIELDS(qenEconStructureList)

void qenEconStructureList::postReadFromDatabase() {
  qenSharedObjectList<qenEconStructure>::postReadFromDatabase();
  for (int i = getCount() - 1; i >= 0; --i) {
    igSmartPointer<qenEconStructure> structure = get(i);
    if (!structure) {
      NETBASE_LOG(LogSevError, Log::Economy, "qenEconStructureList: Deleting NULL structure %d", i);
      remove(i, false);
      continue;
    }
    if (structure->getDeedType() == nullptr) {
      NETBASE_LOG(LogSevError, Log::Economy,
                  "qenEconStructureList: Deleting structure %d with NULL deed type. id=0x%" PRIx64, i,
                  static_cast<uint64_t>(structure->getId()));
      remove(find(structure.get()), true);
      markDirty();
    }
  }
}

}  // namespace Zez::Qen
