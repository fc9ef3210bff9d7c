#pragma once
// What the login server tells a client about nations with the character list: the nation to
// suggest for a new character and which player nations are under-populated.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenNationInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenNationInfo, qenCustomPackObject)

 public:
  static constexpr int kPlayerNationCount = qenEnums::PLAYER_NATION_MAX;

  IG_FIELD(qenEnums::Nation, defaultNation);
  IG_FIELD_ARRAY(bool, underPopulatedNations, kPlayerNationCount);

  IG_GETSET(defaultNation, DefaultNation)
  // `nation` is a player nation, 0 to 3.
  bool getUnderPopulatedNation(qenEnums::Nation nation) const { return _underPopulatedNations[nation]; }
  void setUnderPopulatedNation(qenEnums::Nation nation, bool flag) { _underPopulatedNations[nation] = flag; }
};
using w_qenNationInfoRef = qenRpcByContents<qenNationInfo, "qenNationInfoRef">;

}  // namespace Zez::Qen
