#pragma once
// Results that hold a list of further results and decide how much of it runs: all of it, a
// number of random entries, one entry by weight, all of it when requirements pass, and the kinds
// that name a wider target (a spawn group, an area, a remote mission), whose targeting is the
// zone servers' work: here they run the list on the context they are given.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenResult.h"

namespace Zez::Qen {

class qenRequirementList;

// Runs its whole list. On the wire only the list travels: the base result fields arrive at
// their defaults.
class qenResultListResult : public qenResult {
  IG_DECLARE_CLASS(qenResultListResult, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenResultList>, results);

  qenResultList* getResults() const { return _results.get(); }
  void setResults(qenResultList* results) { _results = results; }

  // The entries' common side; RES_UNKNOWN for none, or (logged) for entries of both sides.
  RESULT_TYPE getResultType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  void pack(CPackedData* data) const override;
  // Appends to the list.
  void unpack(CPackedData* data) override;
  // Always true, whatever the entries answer.
  bool postObjectsInit() override;
  void prefixNames(const char* prefix) override;
  bool postLoadEncounter(qenEncounter* encounter) override;
  igStringRef getDescription() override;

  // An embedded list's wire form, for every kind that carries one: a missing list travels as an
  // empty one; reading makes the list when missing and appends to it.
  static void packList(const qenResultList* list, CPackedData* data);
  static void packList(const qenRequirementList* list, CPackedData* data);
  static void unpackList(igSmartPointer<qenResultList>& list, CPackedData* data);
  static void unpackList(igSmartPointer<qenRequirementList>& list, CPackedData* data);
};

// Runs `_count` entries picked at random, with or without repeats. Not a list result: a type
// test for one does not match it.
class qenRandomResultList : public qenResult {
  IG_DECLARE_CLASS(qenRandomResultList, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenResultList>, results);
  IG_FIELD(bool, allowRepeats);
  IG_FIELD(int32_t, count);

  qenResultList* getResults() const { return _results.get(); }
  void setResults(qenResultList* results) { _results = results; }
  IG_GETSET(allowRepeats, AllowRepeats)
  IG_GETSET(count, Count)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // Repeats whenever the count exceeds the entries; every pick goes through the entry's chance.
  Error apply(qenRuleParameters* parameters) override;
  // int32 count, bool repeats, then the list.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  bool postObjectsInit() override;
  void prefixNames(const char* prefix) override;
  bool postLoadEncounter(qenEncounter* encounter) override;
  igStringRef getDescription() override;
};

// An entry of a weighted list: its weight never travels.
class qenWeightedResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenWeightedResult, qenResultListResult)

 public:
  IG_FIELD(float, weight);
  IG_GETSET(weight, Weight)

  igStringRef getDescription() override;
};

// Runs exactly one entry, picked by weight. The weighting is checked once (first validation or
// post-initialisation); later changes to the list are not seen.
class qenWeightedRandomResultList : public qenResultListResult {
  IG_DECLARE_CLASS(qenWeightedRandomResultList, qenResultListResult)

 public:
  IG_FIELD(bool, listValid);      // computed, never stored
  IG_FIELD(bool, listValidated);  // computed, never stored
  IG_FIELD(float, totalWeight);   // computed, never stored

  bool getListValid() const { return _listValid; }
  bool getListValidated() const { return _listValidated; }
  float getTotalWeight() const { return _totalWeight; }

  // Every entry a weighted entry of positive weight, and a positive total.
  void validateResults();
  Error validate(const qenRuleParameters* parameters) override;
  // The first entry whose running sum reaches the draw; its own chance is not consulted.
  Error apply(qenRuleParameters* parameters) override;
  bool postObjectsInit() override;
  igStringRef getDescription() override;
};

// Runs its list only when its requirements pass; a failure is not an error.
class qenPickyResultListResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenPickyResultListResult, qenResultListResult)

 public:
  IG_FIELD(igSmartPointer<qenRequirementList>, reqList);
  qenRequirementList* getReqList() const { return _reqList.get(); }

  RESULT_TYPE getResultType() const override;
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  // The requirement list, then the result list.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

class qenSpawnGroupResultListResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenSpawnGroupResultListResult, qenResultListResult)

 public:
  IG_FIELD(igStringRef, spawnGroupName);  // never travels
  IG_GETSET(spawnGroupName, SpawnGroupName)

  igStringRef getDescription() override;
};

class qenAOEResultListResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenAOEResultListResult, qenResultListResult)

 public:
  IG_FIELD(qenEnums::SKILL_TARGET, targetType);
  IG_FIELD(float, rangeM);
  IG_FIELD(bool, checkParticipant);
  IG_FIELD(bool, checkLineOfSight);
  IG_FIELD(float, arc);
  IG_FIELD(float, arcOffset);

  qenEnums::SKILL_TARGET getTargetType() const { return _targetType; }
  float getRangeM() const { return _rangeM; }
  bool getCheckParticipant() const { return _checkParticipant; }
  bool getCheckLineOfSight() const { return _checkLineOfSight; }
  float getArc() const { return _arc; }
  float getArcOffset() const { return _arcOffset; }

  // The list, then the six targeting values.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  igStringRef getDescription() override;
};

class qenRemoteMissionResultListResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenRemoteMissionResultListResult, qenResultListResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
};

}  // namespace Zez::Qen
