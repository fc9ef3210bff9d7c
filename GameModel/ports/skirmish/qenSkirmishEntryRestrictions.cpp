#include "GameModel/ports/skirmish/qenSkirmishEntryRestrictions.h"

#include "BaseKit/data/qenPackedObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkirmishEntryRestrictions, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedIntList))
void qenSkirmishEntryRestrictions::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxPlayersPerSide).def(2u);
  IG_F(maxPointsPerSide).def(0u);
  IG_F(minSides).def(2);
  IG_F(maxSides).def(4);
  IG_F(minCharLevel).def(1);
  IG_F(maxCharLevel).def(50);
  IG_F(minShipLevel).def(1);
  IG_F(maxShipLevel).def(50);
  IG_F(minShipSize).def(qenEnums::SMALL);
  IG_F(maxShipSize).def(qenEnums::HUGE);
  IG_F(ignoreList).construct();
  IG_F(cloneId).def(-1);
}

void qenSkirmishEntryRestrictions::pack(CPackedData* data) {
  if (data == nullptr) return;
  if (_cloneId == -1) {
    if (qenSharedMeta* classData = getClassSharedMeta(getClassTypeSafe())) _cloneId = classData->reserveNextId();
  }
  packOdlObject(this, data, nullptr);
  int32_t count = _ignoreList ? _ignoreList->getCount() : 0;
  if (count > kQenMaxPackedListCount) {
    NETBASE_LOG(LogSevAssert, Log::AI,
                "Too many ignored players in qenSkirmishEntryRestrictions::pack(); will be truncated");
    count = kQenMaxPackedListCount;
  }
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) data->PutInt32(_ignoreList->get(i));
}

void qenSkirmishEntryRestrictions::unpack(CPackedData* data) {
  if (data == nullptr) return;
  parseOdlObject(this, data, nullptr);
  if (!_ignoreList) _ignoreList = qenSharedIntList::_instantiateRef();
  const int32_t count = data->GetUint16();
  // A count longer than the packet stops at its end instead of appending zeros.
  for (int32_t i = 0; i < count && data->GetGetIndex() < data->size(); ++i) _ignoreList->append(data->GetInt32());
  _ignoreList->markDirty();
}

}  // namespace Zez::Qen
