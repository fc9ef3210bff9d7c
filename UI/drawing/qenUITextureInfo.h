#pragma once
// One image region of a UI texture and the list of them, and the texture binding that counts
// the regions using it. Only the class names exist yet, so appearances and progress bars can
// refer to them.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUITextureInfo : public igObject {
  IG_DECLARE_CLASS(qenUITextureInfo, igObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUITextureInfoList : public igTObjectList<qenUITextureInfo> {
  IG_DECLARE_CLASS(qenUITextureInfoList, igTObjectList<qenUITextureInfo>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUITextureBindAttr : public igTextureBindAttr {
  IG_DECLARE_CLASS(qenUITextureBindAttr, igTextureBindAttr)
};

}  // namespace Zez::Qen
