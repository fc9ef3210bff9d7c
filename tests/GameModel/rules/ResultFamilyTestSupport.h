#pragma once
// Helpers for the tests of the result families: a result that writes its number into a shared
// record when applied (so order and repeats show), and a list of such results.
#include <vector>

#include "GameModel/rules/qenResult.h"
#include "RuleTestSupport.h"

namespace Zez::Qen {

class qenRecordingResult : public qenResult {
  IG_DECLARE_CLASS(qenRecordingResult, qenResult)
 public:
  IG_FIELD(int32_t, number);
  std::vector<int>* record = nullptr;
  RESULT_TYPE type = RES_ZONE;
  Error validity = ErrorCode::None;
  RESULT_TYPE getResultType() const override { return type; }
  Error validate(const qenRuleParameters*) override { return validity; }
  Error apply(qenRuleParameters*) override {
    if (record != nullptr) record->push_back(_number);
    return ErrorCode::None;
  }
  igStringRef getDescription() override;
};

// A new instance held by a smart pointer (the pool's wrapper does not give members).
template <class T>
igSmartPointer<T> make() {
  igSmartPointer<T> made = T::_instantiateRef();
  return made;
}

// Results numbered 0 .. count-1 that record into `record`.
igSmartPointer<qenResultList> makeRecordingList(int count, std::vector<int>* record);
igSmartPointer<qenRecordingResult> makeRecordingResult(int number, std::vector<int>* record);

}  // namespace Zez::Qen
