#pragma once
// The replicated motion of an avatar (a timestamped record whose packets carry the motion state
// after the stamp), and the motion state as an argument of the avatar's own state report.
#include "GameModel/character/avatar/CAvatarMotionData.h"
#include "GameModel/world/qenControlledZoneObject.h"

namespace Zez::Qen {

class qenAvatarMotion : public qenControlledMotion {
  IG_DECLARE_CLASS(qenAvatarMotion, qenControlledMotion)

 public:
  IG_FIELD(CAvatarMotionData, motionData);

  CAvatarMotionData& getMotionData() { return _motionData; }
  const CAvatarMotionData& getMotionData() const { return _motionData; }

  // The stamp, then the eleven motion values, in every packet type.
  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  // A stale update is read past but not applied; the answer is the stamp's verdict.
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
};

class qenAvatarMotionData : public igObject {
  IG_DECLARE_CLASS(qenAvatarMotionData, igObject)

 public:
  IG_FIELD(CAvatarMotionData, motionData);

  CAvatarMotionData& getMotionData() { return _motionData; }
  const CAvatarMotionData& getMotionData() const { return _motionData; }
  void pack(CPackedData* data) const { _motionData.pack(data); }
  void unpack(CPackedData* data, bool apply) { _motionData.unpack(data, apply); }
};

}  // namespace Zez::Qen
