#pragma once
// An interaction service whose one menu option runs a result through the procedure "RunResult".
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenInteractService.h"
#include "GameModel/rules/qenResult.h"

namespace Zez::Qen {

class qenRunResultService : public qenInteractService {
  IG_DECLARE_CLASS(qenRunResultService, qenInteractService)

 public:
  IG_FIELD(igStringRef, serviceDesc);
  IG_FIELD(igStringRef, optionDetail);
  IG_FIELD(OPTION_TYPE, optionType);
  IG_FIELD(OPTION_CATEGORY, optionCategory);
  IG_FIELD(OPTION_BEHAVIOR, optionBehavior);
  IG_FIELD(igSmartPointer<qenResult>, result);

  IG_GETSET(serviceDesc, ServiceDesc)
  IG_GETSET(optionDetail, OptionDetail)
  IG_GETSET(optionType, OptionType)
  IG_GETSET(optionCategory, OptionCategory)
  IG_GETSET(optionBehavior, OptionBehavior)
  qenResult* getResult() const { return _result.get(); }
  void setResult(qenResult* result) { _result = result; }

  // One hyperlink that names "RunResult" with this service's result in its arguments.
  void compileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) override;
};

}  // namespace Zez::Qen
