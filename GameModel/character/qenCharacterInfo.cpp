#include "GameModel/character/qenCharacterInfo.h"

#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCharacterInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatarDesc))
void qenCharacterInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(avatarDesc).construct();
}

void qenCharacterInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenServerCharacterInfo::pack(data);
  if (_avatarDesc) {
    _avatarDesc->pack(data);
  } else {
    igSmartPointer<qenAvatarDesc> none = qenAvatarDesc::_instantiateRef();
    none->pack(data);
  }
}

void qenCharacterInfo::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenServerCharacterInfo::unpack(data);
  if (!_avatarDesc) _avatarDesc = qenAvatarDesc::_instantiateRef();
  _avatarDesc->unpack(data, true);
}

IG_IMPLEMENT_CLASS(qenCharacterInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenCharacterInfo))
IG_NO_FIELDS(qenCharacterInfoList)

}  // namespace Zez::Qen
