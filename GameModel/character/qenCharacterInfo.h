#pragma once
// The summary of one character that the login servers send for the character-selection screen:
// the server record's fields and the appearance, packed one after the other; and the list of
// them that the listing and selection calls carry.
#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "ModelBase/accounts/qenServerCharacterInfo.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

class qenCharacterInfo : public qenServerCharacterInfo {
  IG_DECLARE_CLASS(qenCharacterInfo, qenServerCharacterInfo)

 public:
  IG_FIELD(igSmartPointer<qenAvatarDesc>, avatarDesc);

  qenAvatarDesc* getAvatarDesc() const { return _avatarDesc.get(); }
  void setAvatarDesc(qenAvatarDesc* desc) { _avatarDesc = desc; }

  // The persistent fields in order, then the appearance.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

class qenCharacterInfoList : public qenTCustomPackObjectList<qenCharacterInfo> {
  IG_DECLARE_CLASS(qenCharacterInfoList, qenTCustomPackObjectList<qenCharacterInfo>)

 public:
  virtual int getCharacterCount() const { return getCount(); }
};
using w_qenCharacterInfoListRef = qenRpcByContents<qenCharacterInfoList, "qenCharacterInfoListRef">;

}  // namespace Zez::Qen
