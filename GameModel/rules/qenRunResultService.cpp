#include "GameModel/rules/qenRunResultService.h"

#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRunResultService, GameModel, IG_CONCRETE)
void qenRunResultService::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(serviceDesc).def("");
  IG_F(optionDetail).def("");
  IG_F(optionType).def(OPTION_INFO);
  IG_F(optionCategory).def(OPTION_CAT_OTHER);
  IG_F(optionBehavior).def(OPTION_B_REINTERACT);
  IG_F(result);
}

void qenRunResultService::compileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) {
  if (menu == nullptr) return;
  igSmartPointer<qenProcArguments> arguments = qenProcArguments::_instantiateRef();
  arguments->setActorNom(parameters != nullptr ? parameters->getControlledObj() : nullptr);
  arguments->setActorDat(menu->getObject());
  arguments->setResult(_result.get());
  menu->addHyperlinkOption(_optionType, _optionCategory, _optionBehavior, _serviceDesc.c_str(), _optionDetail.c_str(),
                           "RunResult", arguments.get(), nullptr, 0);
}

}  // namespace Zez::Qen
