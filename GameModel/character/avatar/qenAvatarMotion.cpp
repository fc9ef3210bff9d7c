#include "GameModel/character/avatar/qenAvatarMotion.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarMotion, GameModel, IG_CONCRETE)
void qenAvatarMotion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(motionData);
}

void qenAvatarMotion::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenControlledMotion::preBuildPacket(packet, type, listener);
  _motionData.pack(packet);
}

bool qenAvatarMotion::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool accepted = qenControlledMotion::preParsePacket(packet, type);
  _motionData.unpack(packet, accepted);
  return accepted;
}

IG_IMPLEMENT_CLASS(qenAvatarMotionData, GameModel, IG_CONCRETE)
void qenAvatarMotionData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(motionData);
}

}  // namespace Zez::Qen
