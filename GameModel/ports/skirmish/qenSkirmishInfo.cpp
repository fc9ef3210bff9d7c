#include "GameModel/ports/skirmish/qenSkirmishInfo.h"

#include <cstdint>
#include <vector>

#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkirmishInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenSkirmishBattleSideList, qenTweaker))
void qenSkirmishInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounter);
  IG_F(skirmishSides).construct().transient();
  IG_F(encounterInst).def(-1).transient();
  IG_F(underwayID).def(int64_t{-1});
  IG_F(tweaker).transient();
  IG_F(active).def(false);
}

bool qenSkirmishInfo::findPlayer(int64_t characterId) const {
  for (int i = 0; _skirmishSides && i < _skirmishSides->getCount(); ++i) {
    const qenSkirmishBattleSide* side = _skirmishSides->get(i);
    if (side != nullptr && side->findPlayer(characterId) != nullptr) return true;
  }
  return false;
}

namespace skirmishInfo {

// A tag that does not match, or a read past the end (which untyped packets do not flag).
bool readFailed(const CPackedData* data) { return data->getReadErrorFlag() || data->GetGetIndex() > data->size(); }

}  // namespace skirmishInfo

void qenSkirmishInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  packOdlObject(this, data, nullptr);
  // The count says exactly how many teams follow: empty slots are left out.
  std::vector<const qenSkirmishBattleSide*> sides;
  for (int i = 0; _skirmishSides && i < _skirmishSides->getCount() && sides.size() < INT16_MAX; ++i) {
    if (const qenSkirmishBattleSide* side = _skirmishSides->get(i)) sides.push_back(side);
  }
  data->PutInt16(static_cast<int16_t>(sides.size()));
  for (const qenSkirmishBattleSide* side : sides) side->pack(data);
}

void qenSkirmishInfo::unpack(CPackedData* data) {
  if (data == nullptr) return;
  parseOdlObject(this, data, nullptr);
  if (!_skirmishSides) _skirmishSides = qenSkirmishBattleSideList::_instantiateRef();
  const int count = data->GetInt16();
  // A cut or corrupt packet stops at the first failed read.
  for (int i = 0; i < count && !skirmishInfo::readFailed(data); ++i) {
    igSmartPointer<qenSkirmishBattleSide> side = qenSkirmishBattleSide::_instantiateRef();
    side->unpack(data);
    if (skirmishInfo::readFailed(data)) break;
    _skirmishSides->append(side.get(), true);
  }
}

}  // namespace Zez::Qen
