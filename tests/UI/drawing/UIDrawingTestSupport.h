#pragma once
// Images, textures and texture infos made in memory for the drawing tests, and the shared unit
// quads for one test.
#include <cstdint>

#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "platform/engine/image/igImage.h"

namespace uidrawingtest {

using Zez::igSmartPointer;

inline igSmartPointer<Zez::igImage> makeImage(int32_t w, int32_t h, int32_t format) {
  igSmartPointer<Zez::igImage> image = Zez::igImage::_instantiateRef();
  image->setWidth(w);
  image->setHeight(h);
  image->setFormat(format);
  image->allocateMemory(1);
  return image;
}

inline igSmartPointer<Zez::igTextureAttr> makeTexture(int32_t w, int32_t h, int32_t format) {
  igSmartPointer<Zez::igTextureAttr> texture = Zez::igTextureAttr::_instantiateRef();
  texture->setImage(makeImage(w, h, format), 0);
  return texture;
}

// An info over the whole of its own texture (V from 1 at the top to 0 at the bottom).
inline igSmartPointer<Zez::Qen::qenUITextureInfo> makeInfo(int32_t w, int32_t h, int32_t format, bool uTile = false,
                                                           bool vTile = false) {
  igSmartPointer<Zez::Qen::qenUITextureInfo> info = Zez::Qen::qenUITextureInfo::_instantiateRef();
  info->setName("TEST");
  info->setU(0.0f);
  info->setV(1.0f);
  info->setU2(1.0f);
  info->setV2(0.0f);
  info->setStoredSize(w, h);
  info->setUTile(uTile);
  info->setVTile(vTile);
  igSmartPointer<Zez::Qen::qenUITextureBindAttr> bind = Zez::Qen::qenUITextureBindAttr::_instantiateRef();
  bind->setTexture(makeTexture(w, h, format));
  info->setTexture(bind);
  return info;
}

// The shared unit quads for one test.
class SharedQuadsScope {
 public:
  SharedQuadsScope() { Zez::Qen::qenUIAppearance::init(); }
  ~SharedQuadsScope() { Zez::Qen::qenUIAppearance::cleanup(); }
  SharedQuadsScope(const SharedQuadsScope&) = delete;
  SharedQuadsScope& operator=(const SharedQuadsScope&) = delete;
};

}  // namespace uidrawingtest
