#pragma once
// Economic structures a character builds in a port. A structure's state is never stored: it
// follows from comparing the wall clock with the deadlines it keeps. While it stands it stores
// labour, one unit per second, up to its deed's cap; recipes spend it.
#include <cstdint>

#include "GameModel/items/economy/qenEconStructureDeedType.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCharPortPresence;
class qenEconStructureList;

// One structure a character built in a port.
class qenEconStructure : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconStructure, qenSharedObject)

 public:
  enum StatusType : int32_t { ACTIVE = 0, BUSY = 1, CONSTRUCTING = 2, SHUTTERED = 3 };
  static igMetaEnum* getStatusTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(StatusType*) { return getStatusTypeMetaEnum(); }

  IG_FIELD(igSmartPointer<qenEconStructureDeedType>, deedType);
  IG_FIELD(int64_t, resetDeadline);
  IG_FIELD(int32_t, resetTotalTime);
  IG_FIELD(int64_t, upkeepDeadline);  // -1: no upkeep, never shutters
  IG_FIELD(int64_t, laborDate);       // stored labour = labour reference time - this
  IG_FIELD(int64_t, constructionDeadline);
  IG_FIELD(int32_t, structureID);  // number within its presence; never sent

  // None of these marks the structure dirty.
  IG_GETSET(deedType, DeedType)
  IG_GET(upkeepDeadline, UpkeepDeadline)
  IG_GET(constructionDeadline, ConstructionDeadline)
  IG_GET(laborDate, LaborDate)
  IG_SET(laborDate, LaborDate)
  IG_GET(resetDeadline, ResetDeadline)
  IG_GET(resetTotalTime, ResetTotalTime)
  IG_GETSET(structureID, StructureID)

  // --- status -----------------------------------------------------------------------------------
  StatusType getStatus(int64_t time) const;
  StatusType getStatus() const;
  bool isActive() const { return getStatus() == ACTIVE; }
  // -1 without an upkeep deadline; else the seconds left, 0 once it has passed.
  int32_t getTimeUntilShuttered() const;
  // The seconds since the reset period began (0 when not above 0) and its length.
  void getResetTimes(int* elapsed, int* total) const;
  // Ignored for a total time below 1.
  void setResetDeadline(int64_t deadline, int totalTime);

  // --- from the deed (an assert is logged when the structure has none) --------------------------
  const char* getNameKey() const;  // null without a deed, and no log
  const char* getIcon() const;
  virtual int getSlotsUsed() const;
  float getRecipeLaborMult() const;
  int32_t getMaxStoredLabor(const qenRuleParameters* parameters) const;
  bool canStoreLabor(const qenRuleParameters* parameters) const;
  // Whether its deed type provides the category (letter case ignored); false without a deed.
  bool matchesCategory(const char* category) const;
  // Whether its deed needs another structure of the category (letter case ignored).
  bool requiresCategory(const char* category) const;

  // --- where it stands --------------------------------------------------------------------------
  qenCharPortPresence* getPortPresence() const;
  const char* getPortName() const;
  bool isInCurrentPort() const;
  // The storage of its presence accepts items from the parameters' character.
  bool hasFullAccess(const qenRuleParameters* parameters) const;
  Error canPayUpkeep(const qenRuleParameters* parameters) const;
  Error canDemolish(const qenRuleParameters* parameters) const;

  // --- labour -----------------------------------------------------------------------------------
  int32_t getStoredLabor(const qenRuleParameters* parameters) const;
  // Spends `amount` of the stored labour; false, changing nothing, when less is stored.
  bool useLabor(int amount, const qenRuleParameters* parameters);
  // The structure holds `labor` at `time`.
  void setLabor(int labor, int64_t time);

  // --- deadlines (set by the servers) -----------------------------------------------------------
  // Construction ends `duration` after `now`, with the deed's initial labour stored by then.
  void setConstructionTime(int64_t duration, int64_t now);
  // -1 clears the upkeep deadline; else it lies `upkeepTime` after now (after construction while
  // constructing); a shuttered structure keeps its labour.
  void setUpkeepTime(int upkeepTime, const qenRuleParameters* parameters);
  // One upkeep payment: the deadline moves one span of the deed later (from now when shuttered).
  void addUpkeepTime(const qenRuleParameters* parameters);

  void fillFieldList(qenSharedMeta* classData) override;

 protected:
  int32_t calcStoredLabor(int64_t time, const qenRuleParameters* parameters) const;
  // Whether another structure of the list needs the category and no third one provides it.
  bool isCategoryRequired(const qenEconStructureList* list, const char* category) const;

 private:
  // The construction deadline while constructing, the upkeep deadline while shuttered, else `time`.
  int64_t laborReferenceTime(int64_t time) const;
};
using w_qenEconStructureRef = qenRpcById<qenEconStructure, "qenEconStructureRef">;

// The structures of one presence.
class qenEconStructureList : public qenSharedObjectList<qenEconStructure> {
  IG_DECLARE_CLASS(qenEconStructureList, qenSharedObjectList<qenEconStructure>)

 public:
  // Drops null entries and structures without a deed type.
  void postReadFromDatabase() override;
};

}  // namespace Zez::Qen
