#include "UI/drawing/qenUITextureInfo.h"

#include "UI/drawing/qenUITextureManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUITextureBindAttr, UI, IG_CONCRETE)
void qenUITextureBindAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(infoRefCount).def(0);
}

IG_IMPLEMENT_CLASS(qenUITextureInfo, UI, IG_CONCRETE, IG_DEPENDS(qenUITextureBindAttr))
void qenUITextureInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
  IG_F(file);
  IG_F(u).def(0.0f);
  IG_F(v).def(0.0f);
  IG_F(u2).def(0.0f);
  IG_F(v2).def(0.0f);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(texture);
  IG_F(rotated).def(false);
  IG_F(uTile).def(false);
  IG_F(vTile).def(false);
}

qenUITextureBindAttr* qenUITextureInfo::getTexture() {
  if (!_texture) {
    if (qenUITextureManager* manager = qenUITextureManager::getInstance()) {
      igSmartPointer<qenUITextureBindAttr> loaded = manager->getTexture(_file);
      setTexture(loaded);
    }
  }
  return _texture.get();
}

void qenUITextureInfo::getUVs(float& u, float& v, float& u2, float& v2) {
  if (_u2 == -1.0f || _v2 == -1.0f) {
    qenUITextureBindAttr* bind = getTexture();
    igTextureAttr* texture = bind ? bind->getTexture() : nullptr;
    igImage* image = texture ? texture->getImage(0) : nullptr;
    // Without an image of some size nothing can be derived; the stored values stay.
    if (image && image->getWidth() > 0 && image->getHeight() > 0) {
      _u2 = static_cast<float>(_width) / static_cast<float>(image->getWidth()) + _u;
      _v2 = static_cast<float>(_height) / static_cast<float>(image->getHeight()) + _v;
    }
  }
  u = _u;
  v = _v;
  u2 = _u2;
  v2 = _v2;
}

void qenUITextureInfo::setTexture(qenUITextureBindAttr* texture) {
  igSmartPointer<qenUITextureBindAttr> hold(texture);
  if (_texture) _texture->decrementInfoRefCount();
  _texture = texture;
  if (_texture) _texture->incrementInfoRefCount();
}

void qenUITextureInfo::userRelease() {
  if (_texture) _texture->decrementInfoRefCount();
  _texture = nullptr;
  igObject::userRelease();
}

void qenUITextureInfo::userCopyFrom(const igObject* source, igCopyMap* map) {
  igObject::userCopyFrom(source, map);
  if (_texture) _texture->incrementInfoRefCount();
}

IG_IMPLEMENT_CLASS(qenUITextureInfoList, UI, IG_CONCRETE | IG_ELEMENT(qenUITextureInfo))
IG_NO_FIELDS(qenUITextureInfoList)

}  // namespace Zez::Qen
