#pragma once
// The replicated figures of one side of a boarding action: waves left and granted, boarders in
// the fight and their limit. The counting operations send at once; the plain setters do not.
#include <cstdint>

#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenBoardingInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenBoardingInfo, qenSharedObject)

 public:
  IG_FIELD(int32_t, waves);
  IG_FIELD(int32_t, totalWaves);
  IG_FIELD(int32_t, boarderCount);
  IG_FIELD(int32_t, totalBoarders);  // a wave is full while the boarder count equals it
  IG_FIELD(int32_t, sideID);

  IG_GETSET(waves, Waves)
  IG_GETSET(totalWaves, TotalWaves)
  IG_GET(boarderCount, BoarderCount)
  IG_GETSET(totalBoarders, TotalBoarders)
  IG_GETSET(sideID, SideID)

  void addWaves(int32_t count);
  // Never below 0 for a positive count; the granted total stays.
  void removeWaves(int32_t count);
  // Sends only a count that differs from the present one.
  void setBoarderCount(int32_t count);
  // One wave spent with `count` boarders in the fight, sent in one update.
  void useWave(int32_t count);

 private:
  void send();
};

class qenBoardingInfoList : public igTObjectList<qenBoardingInfo> {
  IG_DECLARE_CLASS(qenBoardingInfoList, igTObjectList<qenBoardingInfo>)
};

}  // namespace Zez::Qen
