#pragma once
// The per-instance set-up of an encounter. It crosses between processes only as the set-up
// record of an encounter load, written by its own pack and read back by unpack.
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igObject.h"

class CPackedData;

namespace Zez::Qen {

class qenTweaker : public igObject {
  IG_DECLARE_CLASS(qenTweaker, igObject)

 public:
  // The fields that carry the packing mark, in declaration order.
  void pack(CPackedData* data) const;
  void unpack(CPackedData* data);
};
using w_qenTweakerRef = qenRpcByContents<qenTweaker, "qenTweakerRef">;

}  // namespace Zez::Qen
