#pragma once
// The drawn cursor of the UI manager and the cursor file's records.
#include <cstdint>

#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

class qenCursor : public qenUIObject {
  IG_DECLARE_CLASS(qenCursor, qenUIObject)

 public:
  // Hot spot within the cursor image.
  IG_FIELD(int8_t, hotX);
  IG_FIELD(int8_t, hotY);
  IG_GETSET(hotX, HotX)
  IG_GETSET(hotY, HotY)
};

// One cursor of the cursor file, named ("NORMAL" and so on) by its _name.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCursorInfo : public igNamedObject {
  IG_DECLARE_CLASS(qenCursorInfo, igNamedObject)

 public:
  IG_FIELD(igStringRef, imageName);
  IG_FIELD(int8_t, hotX);
  IG_FIELD(int8_t, hotY);
  IG_GETSET(imageName, ImageName)
  IG_GETSET(hotX, HotX)
  IG_GETSET(hotY, HotY)
};

class qenCursorInfoList : public igTObjectList<qenCursorInfo> {
  IG_DECLARE_CLASS(qenCursorInfoList, igTObjectList<qenCursorInfo>)
};

}  // namespace Zez::Qen
