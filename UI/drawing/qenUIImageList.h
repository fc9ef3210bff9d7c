#pragma once
// The images cut out of larger texture files: one entry per named image with its rectangle,
// its flipped variants and its tiling.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenUIPushButton;

class qenUIImageEntry : public igObject {
  IG_DECLARE_CLASS(qenUIImageEntry, igObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, nameFH);  // flipped horizontally
  IG_FIELD(igStringRef, nameFV);  // flipped vertically
  IG_FIELD(igStringRef, nameFB);  // flipped both ways
  IG_FIELD(igStringRef, file);    // the texture file holding the image
  // The rectangle in the texture, pixels.
  IG_FIELD(int32_t, top);
  IG_FIELD(int32_t, left);
  IG_FIELD(int32_t, bottom);
  IG_FIELD(int32_t, right);
  IG_FIELD(bool, rotated);  // stored rotated by a quarter turn
  IG_FIELD(bool, uTile);
  IG_FIELD(bool, vTile);
  IG_FIELD(igSmartPointer<qenUIPushButton>, UIObject);  // run-time association

  IG_GETSET(name, Name)
  IG_GETSET(file, File)
  IG_GET(UIObject, UIObject)
  void setUIObject(qenUIPushButton* button);
};

class qenUIImageList : public igTObjectList<qenUIImageEntry> {
  IG_DECLARE_CLASS(qenUIImageList, igTObjectList<qenUIImageEntry>)
};

}  // namespace Zez::Qen
