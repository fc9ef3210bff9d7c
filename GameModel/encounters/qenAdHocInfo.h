#pragma once
// The record of an ad hoc battle, which a battle marker hands to the mission server by value.
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/shared/qenSharedObject.h"

class CPackedData;

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAdHocInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenAdHocInfo, qenSharedObject)

 public:
  // The fields that carry the packing mark, in declaration order.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
};
using w_qenAdHocInfoRef = qenRpcByContents<qenAdHocInfo, "qenAdHocInfoRef">;

}  // namespace Zez::Qen
