#pragma once
// The names under which missions are offered, as one server asks the mission server which
// missions to offer for them. The set packs itself: its only field never goes through the
// generic packing, which writes nothing for it.
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRefList.h"

class CPackedData;

namespace Zez::Qen {

class qenMissionSeedInfo : public igObject {
  IG_DECLARE_CLASS(qenMissionSeedInfo, igObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, missionSeeds);

  igStringRefList* getMissionSeeds() const { return _missionSeeds.get(); }

  // Appends the name unless the same text is already held.
  void addSeed(const char* name);
  // Whether a held name equals `name` ignoring letter case.
  bool findMissionSeed(const char* name) const;

  // The generic packing (nothing), then a 16-bit count and the names in order.
  virtual void pack(CPackedData* data) const;
  // Replaces the held names with those read, duplicates included.
  virtual void unpack(CPackedData* data);
};

using w_qenMissionSeedInfoRef = qenRpcByContents<qenMissionSeedInfo, "qenMissionSeedInfoRef">;

}  // namespace Zez::Qen
