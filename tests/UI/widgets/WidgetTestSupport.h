#pragma once
// Images for widget tests: the texture manager for one test (made when there is none, put away
// after), with images of given sizes made in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "UI/drawing/qenUITextureManager.h"
#include "platform/engine/image/igImage.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"

namespace widgettest {

class TextureScope {
 public:
  TextureScope() : _hadTextures(Zez::Qen::qenUITextureManager::getInstance() != nullptr) {
    if (!_hadTextures) Zez::Qen::qenUITextureManager::init();
  }
  ~TextureScope() {
    if (!_hadTextures) Zez::Qen::qenUITextureManager::cleanup();
  }
  TextureScope(const TextureScope&) = delete;
  TextureScope& operator=(const TextureScope&) = delete;

  void addImage(const std::string& name, int32_t w, int32_t h) {
    ASSERT_TRUE(Zez::Qen::qenUITextureManager::getInstance()->addImage(
        uidrawingtest::makeTexture(w, h, Zez::IG_IMAGE_FORMAT_RGBA_8888), name.c_str(), name.c_str(), false));
  }
  // The scrollbar's default images: a 10 x 10 thumb and 12 x 15 step buttons.
  void addScrollImages() {
    addImage("SCROLL_THUMB", 10, 10);
    addImage("SCROLL_UP", 12, 15);
    addImage("SCROLL_DOWN", 12, 15);
  }

 private:
  bool _hadTextures;
};

}  // namespace widgettest
