#pragma once
// The record of an ad hoc battle, which a battle marker hands to the mission server by value.
// Here: its sides, start time, player-versus-player flag and group-strength limits, which
// reinforcement reads; the rest of the record and the battle logic come with the battle code.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/ships/views/qenBattleSide.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/shared/qenSharedObject.h"

class CPackedData;

namespace Zez::Qen {

class qenZoneObject;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAdHocInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenAdHocInfo, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenBattleSideList>, sides);  // travels after the fields, not among them
  IG_FIELD(int64_t, startTime);                        // seconds since 1970; -1 none
  IG_FIELD(bool, pvp);
  IG_FIELD(bool, 1v1);  // one player on each of exactly two sides
  IG_FIELD(int32_t, initialGSLimit);
  IG_FIELD(int32_t, finalGSLimit);

  qenBattleSideList* getSides() const { return _sides.get(); }
  void setSides(qenBattleSideList* sides) { _sides = sides; }
  IG_GETSET(startTime, StartTime)
  IG_GETSET(pvp, Pvp)
  IG_GET(1v1, 1v1)
  IG_GETSET(initialGSLimit, InitialGSLimit)
  IG_GETSET(finalGSLimit, FinalGSLimit)

  bool isPvP() const { return _pvp; }
  // The side of that nation, or none.
  qenBattleSide* getSide(qenEnums::Nation nation) const;
  // Now is at or past the start plus the running combat configuration's start timer (45 seconds
  // without one).
  bool battleStartTimerExpired() const;
  bool battleStartTimerExpired(int64_t duration) const;
  // Starting from 0: each side's strength replaces a running 0, else the smaller one stays.
  int getLowestGroupStrength() const;
  // Once the start timer ran out: the limit becomes the strongest side's group strength.
  void setFinalGSLimit();
  // Whether the captain of `object` may join the battle now, on `side` (-1: any). Here only the
  // "AdHoc" block refuses; the battle code adds its own checks.
  virtual bool playerCanJoin(const qenZoneObject* object, int side) const;

  // The fields that carry the packing mark, in declaration order.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
};
using w_qenAdHocInfoRef = qenRpcByContents<qenAdHocInfo, "qenAdHocInfoRef">;

}  // namespace Zez::Qen
