#include "GameModel/rooms/qenRoomInfo.h"

#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoomInfo, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenPlacerDeltaList, qenExtraPlacerPacketList, qenSoundDeltaList, qenParticleDeltaList))
void qenRoomInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roomFile).def("");
  IG_F(roomInfoFile).def("");
  IG_F(roomName).def("");
  IG_F(roomTitle).def("");
  IG_F(musicThemeOverride).def("");
  IG_F(silenceMusic).def(false);
  IG_F(roomStringID).def(0u);
  // Packed by the record itself, after its own fields.
  IG_F(placerDeltas).construct().transient();
  IG_F(placerAdds).construct().transient();
  IG_F(soundDeltas).construct().transient();
  IG_F(particleDeltas).construct().transient();
}

void qenRoomInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  packOdlObject(this, data, nullptr);
  for (const qenPacketObjectList* list : {static_cast<const qenPacketObjectList*>(_placerDeltas.get()),
                                          static_cast<const qenPacketObjectList*>(_placerAdds.get()),
                                          static_cast<const qenPacketObjectList*>(_soundDeltas.get()),
                                          static_cast<const qenPacketObjectList*>(_particleDeltas.get())}) {
    // A list is only missing on a record built by hand; it still takes its place as empty.
    if (list != nullptr)
      list->pack(data);
    else
      data->PutUint16(0);
  }
}

void qenRoomInfo::unpack(CPackedData* data) {
  if (data == nullptr) return;
  parseOdlObject(this, data, nullptr);
  if (!_placerDeltas) _placerDeltas = qenPlacerDeltaList::_instantiateRef();
  if (!_placerAdds) _placerAdds = qenExtraPlacerPacketList::_instantiateRef();
  if (!_soundDeltas) _soundDeltas = qenSoundDeltaList::_instantiateRef();
  if (!_particleDeltas) _particleDeltas = qenParticleDeltaList::_instantiateRef();
  _placerDeltas->unpack(data);
  _placerAdds->unpack(data);
  _soundDeltas->unpack(data);
  _particleDeltas->unpack(data);
}

IG_IMPLEMENT_CLASS(qenRoomInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenRoomInfo))
IG_NO_FIELDS(qenRoomInfoList)

void qenRoomInfoList::pack(CPackedData* data) const {
  if (data == nullptr || !packHead(data, "qenPacketObjectList")) return;
  const int32_t count = getCount();
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const qenRoomInfo* info = get(i);
    if (info != nullptr) info->pack(data);
  }
}

void qenRoomInfoList::unpack(CPackedData* data) {
  if (data == nullptr) return;
  removeAll();
  parseOdlObject(this, data, getMeta());
  const int32_t count = data->GetUint16();
  // A peer's count does not size the work: reading stops where the body ends.
  for (int32_t i = 0; i < count && data->GetGetIndex() < data->size() && !data->getReadErrorFlag(); ++i) {
    igSmartPointer<qenRoomInfo> info = qenRoomInfo::_instantiateRef();
    info->unpack(data);
    append(info.get());
  }
}

}  // namespace Zez::Qen
