#pragma once
// Rule-engine results as other game-model classes already carry them: an abstract result that
// packs itself, a list of mixed results, and the parameters a rule runs with. The rule engine
// adds the requirements, the result kinds and applying them.
#include "BaseKit/data/qenPackedContainers.h"

namespace Zez::Qen {

class qenResult : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenResult, qenCustomPackObject)
};

// Results of mixed kinds, each packed after the string id of its class name.
class qenResultList : public qenTPolyPackObjectList<qenResult> {
  IG_DECLARE_CLASS(qenResultList, qenTPolyPackObjectList<qenResult>)
};

class qenRuleParameters : public igObject {
  IG_DECLARE_CLASS(qenRuleParameters, igObject)
};

}  // namespace Zez::Qen
