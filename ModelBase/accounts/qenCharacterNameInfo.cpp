#include "ModelBase/accounts/qenCharacterNameInfo.h"

#include "BaseKit/data/qenPackedObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCharacterNameInfo, ModelBase, IG_CONCRETE)
void qenCharacterNameInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dbName).def("");
  IG_F(markedUpFullName).def("");
}

void qenCharacterNameInfo::pack(CPackedData* data) const {
  packOdlObject(this, data, qenCharacterNameInfo::getClassMetaSafe());
}

void qenCharacterNameInfo::unpack(CPackedData* data) {
  parseOdlObject(this, data, qenCharacterNameInfo::getClassMetaSafe());
}

}  // namespace Zez::Qen
