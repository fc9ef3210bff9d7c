#pragma once
// The drawn cursor of the UI manager and the cursor file's records.
#include <cstdint>

#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/window/WindowServices.h"

namespace Zez::Qen {

class qenCursor : public qenUIObject {
  IG_DECLARE_CLASS(qenCursor, qenUIObject)

 public:
  // Hot spot within the cursor image.
  IG_FIELD(int8_t, hotX);
  IG_FIELD(int8_t, hotY);
  IG_GETSET(hotX, HotX)
  IG_GETSET(hotY, HotY)

  // Both offsets, kept as 8-bit values.
  virtual void setHotspot(int32_t x, int32_t y) {
    _hotX = static_cast<int8_t>(x);
    _hotY = static_cast<int8_t>(y);
  }
};

// One cursor of the cursor file, named ("NORMAL" and so on) by its _name.
class qenCursorInfo : public igNamedObject {
  IG_DECLARE_CLASS(qenCursorInfo, igNamedObject)

 public:
  // The system cursor made from the image (none without a display); released when the record
  // goes or its fields are reset, never saved.
  IG_FIELD(qplat::CursorHandle, handle);
  IG_FIELD(igStringRef, imageName);
  IG_FIELD(int8_t, hotX);
  IG_FIELD(int8_t, hotY);
  IG_GETSET(imageName, ImageName)
  IG_GETSET(hotX, HotX)
  IG_GETSET(hotY, HotY)
  qplat::HCURSOR getHandle() const { return _handle.get(); }
  void setHandle(qplat::HCURSOR handle) { _handle.reset(handle); }
};

class qenCursorInfoList : public igTObjectList<qenCursorInfo> {
  IG_DECLARE_CLASS(qenCursorInfoList, igTObjectList<qenCursorInfo>)
};

}  // namespace Zez::Qen
