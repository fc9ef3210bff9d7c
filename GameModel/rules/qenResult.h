#pragma once
// Rule-engine results as other game-model classes already carry them: an abstract result that
// packs itself, a list of mixed results applied in order, and the parameters a rule runs with.
// The rule engine adds the requirements, the result kinds, chances and descriptions.
#include "BaseKit/data/qenPackedContainers.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenRuleParameters;

// Which server carries a result out; RES_UNKNOWN as a filter takes every one.
enum RESULT_TYPE : int32_t { RES_UNKNOWN = -1, RES_MISSION = 0, RES_ZONE = 1 };

class qenResult : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenResult, qenCustomPackObject)

 public:
  virtual RESULT_TYPE getResultType() const { return RES_UNKNOWN; }
  // Whether the parameters hold what the result needs.
  virtual Error validate(const qenRuleParameters*) { return ErrorCode::None; }
  // The action.
  virtual Error apply(qenRuleParameters*) { return ErrorCode::None; }
};

// Results of mixed kinds, each packed after the string id of its class name.
class qenResultList : public qenTPolyPackObjectList<qenResult> {
  IG_DECLARE_CLASS(qenResultList, qenTPolyPackObjectList<qenResult>)

 public:
  // The first validation failure of the members of that type, or None.
  Error validate(const qenRuleParameters* parameters, RESULT_TYPE type) const;
  // All or nothing: when every member of that type validates, each is applied in order and
  // the answer is None; otherwise nothing is applied and the failure is the answer.
  Error apply(qenRuleParameters* parameters, RESULT_TYPE type);
};

class qenRuleParameters : public igObject {
  IG_DECLARE_CLASS(qenRuleParameters, igObject)
};

}  // namespace Zez::Qen
