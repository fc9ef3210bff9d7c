#pragma once
// Rules: a requirement list joined to a result list, applied when every requirement holds.
// Rules carry ids and live in numbered lists read from XML files, so that a caller can apply
// only the rules added since its last pass.
#include <cstdint>

#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRule : public igObject {
  IG_DECLARE_CLASS(qenRule, igObject)

 public:
  IG_FIELD(int32_t, id);
  IG_FIELD(igSmartPointer<qenRequirementList>, reqs);
  IG_FIELD(igSmartPointer<qenResultList>, results);

  IG_GETSET(id, Id)
  qenRequirementList* getReqs() const { return _reqs.get(); }
  void setReqs(qenRequirementList* reqs) { _reqs = reqs; }
  qenResultList* getResults() const { return _results.get(); }
  void setResults(qenResultList* results) { _results = results; }

  // Applies every result when all requirements hold; what the results answer is not passed on.
  void apply(qenRuleParameters* parameters) const;
};

class qenRuleList : public igTObjectList<qenRule> {
  IG_DECLARE_CLASS(qenRuleList, igTObjectList<qenRule>)

 public:
  IG_FIELD(int32_t, id);
  IG_FIELD(int32_t, idMax);  // computed after loading, never stored

  IG_GETSET(id, Id)
  IG_GETSET(idMax, IdMax)

  // Applies, in order, every rule whose id is above `lastId`, and answers the highest id, to be
  // passed as `lastId` next time. -2 applies nothing; -1 applies every rule of id 0 or more.
  int32_t apply(qenRuleParameters* parameters, int32_t lastId) const;
  // The rule list the file holds, with its highest id computed (-1 without rules); none when
  // nothing was read or the file holds another class.
  static igSmartPointer<qenRuleList> loadFromXML(const char* file);
};

class qenRuleListList : public igTObjectList<qenRuleList> {
  IG_DECLARE_CLASS(qenRuleListList, igTObjectList<qenRuleList>)
};

}  // namespace Zez::Qen
