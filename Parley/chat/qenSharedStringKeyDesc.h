#pragma once
// One localised text description as a replicated object, so that a record written on a server
// carries text each client renders in its own language. The description is not a shared field:
// the object writes it into each of its packets itself, the database record included.
#include "BaseKit/text/qenStringKeyDesc.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenSharedStringKeyDesc : public qenSharedObject {
  IG_DECLARE_CLASS(qenSharedStringKeyDesc, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, desc);

  qenStringKeyDesc* getDesc() const { return _desc.get(); }
  // No dirty mark.
  void setDesc(qenStringKeyDesc* description) { _desc = description; }

  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
};

}  // namespace Zez::Qen
