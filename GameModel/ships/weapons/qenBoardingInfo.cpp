#include "GameModel/ships/weapons/qenBoardingInfo.h"

#include <algorithm>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBoardingInfo, GameModel, IG_CONCRETE)
void qenBoardingInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(waves).def(0);
  IG_F(totalWaves).def(0);
  IG_F(boarderCount).def(0);
  IG_F(totalBoarders).def(0);
  IG_F(sideID).def(0);
}

IG_IMPLEMENT_CLASS(qenBoardingInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenBoardingInfo))
IG_NO_FIELDS(qenBoardingInfoList)

void qenBoardingInfo::send() {
  markDirty();
  makeClean(false);
}

void qenBoardingInfo::addWaves(int32_t count) {
  _waves += count;
  _totalWaves += count;
  send();
}

void qenBoardingInfo::removeWaves(int32_t count) {
  _waves -= std::min(count, _waves);
  send();
}

void qenBoardingInfo::setBoarderCount(int32_t count) {
  if (count == _boarderCount) return;
  _boarderCount = count;
  send();
}

void qenBoardingInfo::useWave(int32_t count) {
  _boarderCount = count;
  removeWaves(1);
}

}  // namespace Zez::Qen
