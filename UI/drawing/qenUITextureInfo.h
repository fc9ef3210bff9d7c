#pragma once
// One named image region of a UI texture and the list of them, and the texture binding that
// counts the regions using it.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

// A texture of the UI; it knows how many texture infos hold it, so the texture manager can
// tell a texture used only by its images from one the game holds elsewhere.
class qenUITextureBindAttr : public igTextureBindAttr {
  IG_DECLARE_CLASS(qenUITextureBindAttr, igTextureBindAttr)

 public:
  IG_FIELD(int32_t, infoRefCount);
  IG_GET(infoRefCount, InfoRefCount)
  void incrementInfoRefCount() { ++_infoRefCount; }
  void decrementInfoRefCount() { --_infoRefCount; }
};

// V runs from 1 at a texture's top row to 0 at its bottom row, so _v is above _v2 for an image
// stored upright.
class qenUITextureInfo : public igObject {
  IG_DECLARE_CLASS(qenUITextureInfo, igObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, file);  // exactly as passed to the manager's getTexture
  IG_FIELD(float, u);
  IG_FIELD(float, v);
  IG_FIELD(float, u2);  // -1 in _u2 or _v2: both come from the size on first use
  IG_FIELD(float, v2);
  IG_FIELD(int32_t, width);  // as stored in the texture (a rotated image lies on its side)
  IG_FIELD(int32_t, height);
  IG_FIELD(igSmartPointer<qenUITextureBindAttr>, texture);
  IG_FIELD(bool, rotated);
  IG_FIELD(bool, uTile);
  IG_FIELD(bool, vTile);

  IG_GETSET(name, Name)
  IG_GET(file, File)
  void setFile(const char* file) { _file = file; }
  IG_GETSET(u, U)
  IG_GETSET(v, V)
  IG_GETSET(u2, U2)
  IG_GETSET(v2, V2)
  IG_GETSET(rotated, Rotated)
  IG_GETSET(uTile, UTile)
  IG_GETSET(vTile, VTile)
  int32_t getStoredWidth() const { return _width; }
  int32_t getStoredHeight() const { return _height; }
  void setStoredSize(int32_t width, int32_t height) {
    _width = width;
    _height = height;
  }
  // The size as shown: a rotated image swaps its stored width and height.
  int32_t getWidth() const { return _rotated ? _height : _width; }
  int32_t getHeight() const { return _rotated ? _width : _height; }
  // The texture, loaded through the texture manager on first use.
  qenUITextureBindAttr* getTexture();
  // The texture held now, without loading.
  qenUITextureBindAttr* getTextureHeld() const { return _texture.get(); }
  void getUVs(float& u, float& v, float& u2, float& v2);

  virtual void setTexture(qenUITextureBindAttr* texture);
  void userRelease() override;
  // A copy holds the texture too.
  void userCopyFrom(const igObject* source, igCopyMap* map) override;
};

class qenUITextureInfoList : public igTObjectList<qenUITextureInfo> {
  IG_DECLARE_CLASS(qenUITextureInfoList, igTObjectList<qenUITextureInfo>)
};

}  // namespace Zez::Qen
