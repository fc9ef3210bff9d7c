#include "Parley/chat/qenSharedStringKeyDesc.h"

#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSharedStringKeyDesc, Parley, IG_CONCRETE, IG_DEPENDS(qenStringKeyDesc))
void qenSharedStringKeyDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(desc).construct();
}

// The database packet takes the same bytes as the network's, so a server that stores the
// object reads its text back after a restart.
void qenSharedStringKeyDesc::preBuildPacket(CPackedData* packet, qenEnums::PacketType type,
                                            qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(packet, type, listener);
  if (packet == nullptr) return;
  if (!_desc) _desc = qenStringKeyDesc::_instantiateRef();
  _desc->pack(packet);
}

bool qenSharedStringKeyDesc::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool apply = qenSharedObject::preParsePacket(packet, type);
  if (packet == nullptr) return apply;
  if (!_desc) _desc = qenStringKeyDesc::_instantiateRef();
  _desc->unpack(packet);
  return apply;
}

}  // namespace Zez::Qen
