#include "UI/drawing/qenUITextureInfo.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUITextureInfo, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUITextureInfo)

IG_IMPLEMENT_CLASS(qenUITextureInfoList, UI, IG_CONCRETE | IG_ELEMENT(qenUITextureInfo))
IG_NO_FIELDS(qenUITextureInfoList)

IG_IMPLEMENT_CLASS(qenUITextureBindAttr, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUITextureBindAttr)

}  // namespace Zez::Qen
