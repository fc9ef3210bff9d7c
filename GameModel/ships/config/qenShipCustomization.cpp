#include "GameModel/ships/config/qenShipCustomization.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenShipCustomization, GameModel, IG_CONCRETE)
void qenShipCustomization::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flagPattern);
  IG_F(sailPattern);
}

void qenShipCustomization::setSettings(const qenShipCustomizationNP* settings) {
  if (settings == nullptr) return;
  _flagPattern = settings->getFlagPattern();
  _sailPattern = settings->getSailPattern();
  markDirty();
}

IG_IMPLEMENT_CLASS(qenShipCustomizationNP, GameModel, IG_CONCRETE)
void qenShipCustomizationNP::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flagPattern);
  IG_F(sailPattern);
}

void qenShipCustomizationNP::copyFrom(const qenShipCustomization* customization) {
  if (customization == nullptr) return;
  _flagPattern = customization->getFlagPattern();
  _sailPattern = customization->getSailPattern();
}

}  // namespace Zez::Qen
