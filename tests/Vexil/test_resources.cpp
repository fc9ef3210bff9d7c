#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Vexil/app/VexilGraphics.h"
#include "Vexil/app/VexilResources.h"
#include "platform/os/ModuleResources.h"
#include "platform/window/Window.h"

using namespace Zez::Qen;

namespace resourcesTest {

// Opaque pixels of a picture, and whether it has both dark and light ones (an outline and
// a fill, so it shows on any background).
struct ResourcePictureStats {
  int opaque = 0;
  bool dark = false;
  bool light = false;
};

ResourcePictureStats statsOf(const qplat::ResourceImage& image) {
  ResourcePictureStats stats;
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      const uint32_t pixel = image.pixel(x, y);
      if ((pixel & 0xFF) == 0) continue;
      ++stats.opaque;
      const uint32_t sum = (pixel >> 24) + ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF);
      if (sum < 3 * 64) stats.dark = true;
      if (sum > 3 * 150) stats.light = true;
    }
  }
  return stats;
}

TEST(ProgramResources, EveryCursorIsASanePictureOfItsOwn) {
  const std::vector<std::string> expected = {
      "CURSOR_ACTION_OFF",    "CURSOR_ACTION_ON",    "CURSOR_EXIT_OFF",     "CURSOR_EXIT_ON",
      "CURSOR_JOYSTICK",      "CURSOR_MOUSELOOK",    "CURSOR_MOUSELOOK2",   "CURSOR_NORMAL",
      "CURSOR_NORMAL_DEBUG",  "CURSOR_RESIZE_LL_UR", "CURSOR_RESIZE_UL_LR", "CURSOR_ROLLOVER",
      "CURSOR_SCROLL_ARROWS", "CURSOR_TALK_OFF",     "CURSOR_TALK_ON",      "CURSOR_WAIT"};
  EXPECT_EQ(std::vector<std::string>(programCursorNames().begin(), programCursorNames().end()), expected);

  std::set<std::vector<uint8_t>> pictures;
  for (const std::string& name : expected) {
    SCOPED_TRACE(name);
    const std::optional<qplat::ResourceImage> image = qplat::loadCursorResource(name);
    ASSERT_TRUE(image.has_value());
    EXPECT_GE(image->width, 8);
    EXPECT_GE(image->height, 8);
    EXPECT_LE(image->width, 32);
    EXPECT_LE(image->height, 32);
    ASSERT_EQ(image->rgba.size(), static_cast<size_t>(image->width * image->height * 4));
    // The hot spot lies on the drawn picture, not beside it.
    EXPECT_NE(image->pixel(image->hotX, image->hotY) & 0xFF, 0u) << "hot spot " << image->hotX << "," << image->hotY;
    const ResourcePictureStats stats = statsOf(*image);
    EXPECT_GE(stats.opaque, 30);
    EXPECT_LT(stats.opaque, image->width * image->height);
    EXPECT_TRUE(stats.dark);
    pictures.insert(image->rgba);
  }
  // No two cursors share a picture (an "on" differs from its "off").
  EXPECT_EQ(pictures.size(), expected.size());
}

TEST(ProgramResources, IconAndTextsAreFoundOnlyUnderTheirOwnKindAndId) {
  const std::optional<qplat::ResourceImage> icon = qplat::loadIconResource(kResourceWindowIcon);
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->height, 32);
  const ResourcePictureStats stats = statsOf(*icon);
  EXPECT_GT(stats.opaque, 32 * 32 / 2);
  EXPECT_TRUE(stats.dark);
  EXPECT_TRUE(stats.light);

  EXPECT_EQ(qplat::loadStringResource(kResourceInitErrorHead).value_or("").rfind("The game failed", 0), 0u);
  EXPECT_NE(qplat::loadStringResource(kResourceInitErrorTail).value_or("").find("(https://"), std::string::npos);

  // Windows resource names ignore letter case; nothing else is ignored.
  EXPECT_EQ(qplat::loadCursorResource("cursor_Normal")->rgba, qplat::loadCursorResource("CURSOR_NORMAL")->rgba);
  EXPECT_FALSE(qplat::loadCursorResource("CURSOR_NORMAL ").has_value());
  EXPECT_FALSE(qplat::loadCursorResource("NORMAL").has_value());
  EXPECT_FALSE(qplat::loadCursorResource("CURSOR_BUSY").has_value());
  EXPECT_FALSE(qplat::loadCursorResource(kResourceWindowIcon).has_value());
  EXPECT_FALSE(qplat::loadIconResource("107").has_value());
  EXPECT_FALSE(qplat::loadIconResource("CURSOR_NORMAL").has_value());
  EXPECT_FALSE(qplat::loadIconResource(108u).has_value());
  EXPECT_FALSE(qplat::loadStringResource(kResourceWindowIcon).has_value());
  EXPECT_FALSE(qplat::loadStringResource(112).has_value());
}

TEST(ProgramResources, TheWindowClassCarriesIconOneHundredSevenToItsWindows) {
  const qplat::WindowClass* before = qplat::registeredWindowClass();
  const std::optional<qplat::WindowClass> saved = before ? std::optional<qplat::WindowClass>(*before) : std::nullopt;

  registerWindowClass();
  const qplat::WindowClass* registered = qplat::registeredWindowClass();
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->name, "igWin32WindowClass");
  EXPECT_EQ(registered->styles, 0x28u);
  ASSERT_TRUE(registered->icon.has_value());
  EXPECT_EQ(registered->icon->rgba, qplat::loadIconResource(kResourceWindowIcon)->rgba);

  qplat::Window window;
  ASSERT_TRUE(window.open({10, 10, 640, 480, false}));
  ASSERT_TRUE(window.getIcon().has_value());
  EXPECT_EQ(window.getIcon()->rgba, registered->icon->rgba);
  window.close();

  qplat::unregisterWindowClass("igWin32WindowClass");
  if (saved) qplat::registerWindowClass(*saved);
}

}  // namespace resourcesTest
