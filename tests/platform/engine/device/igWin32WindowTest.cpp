#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/device/igWin32Window.h"

using namespace Zez;

namespace win32WindowTest {

struct Seen {
  uint32_t message;
  uintptr_t wParam;
};
std::vector<Seen> g_seen;
bool g_keepCloses = true;

intptr_t recordingProc(HWND, uint32_t message, uintptr_t wParam, intptr_t, bool* keep) {
  g_seen.push_back({message, wParam});
  if (message == WM_CLOSE) *keep = g_keepCloses;
  if (message != WM_SETCURSOR) return 0;
  *keep = false;  // handled here: the window's own handling would answer 0
  return 1;
}

TEST(igWin32WindowTest, TheCallbackSeesEachMessageFirstAndItsFlagDecidesTheDefault) {
  auto window = igSmartPointer<igWin32Window>::adopt(igWin32Window::_instantiate());
  window->_width = 800;
  window->_height = 600;
  ASSERT_TRUE(window->open());
  ASSERT_NE(window->getVisualContext(), nullptr);
  EXPECT_FALSE(window->isVisible());
  window->setMessageCallback(&recordingProc);
  g_seen.clear();
  EXPECT_EQ(window->sendMessage(WM_SETCURSOR, 0, 0), 1);
  // A size message the callback leaves alone resizes the window.
  window->sendMessage(WM_SIZE, SIZE_RESTORED, (480 << 16) | 640);
  int32_t w = 0, h = 0;
  window->getSize(w, h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // A close the callback keeps for itself leaves the window open.
  g_keepCloses = false;
  window->sendMessage(WM_CLOSE, 0, 0);
  EXPECT_TRUE(window->isOpen());
  g_keepCloses = true;
  // Posted messages wait for the pump and come in order.
  ASSERT_TRUE(PostMessageA(window->getNativeHandle(), WM_KEYDOWN, 65, 0));
  ASSERT_TRUE(PostMessageA(window->getNativeHandle(), WM_CLOSE, 0, 0));
  EXPECT_EQ(g_seen.size(), 3u);
  EXPECT_EQ(window->pumpMessages(), 2);
  ASSERT_EQ(g_seen.size(), 5u);
  EXPECT_EQ(g_seen[3].message, uint32_t{WM_KEYDOWN});
  EXPECT_EQ(g_seen[3].wParam, 65u);
  EXPECT_FALSE(window->isOpen());
  EXPECT_FALSE(PostMessageA(window->getNativeHandle(), WM_CLOSE, 0, 0));  // no longer open
  EXPECT_FALSE(PostMessageA(nullptr, WM_CLOSE, 0, 0));
}

TEST(igWin32WindowTest, VideoModesFollowTheDeviceProfile) {
  auto window = igSmartPointer<igWin32Window>::adopt(igWin32Window::_instantiate());
  ASSERT_TRUE(window->open());
  auto* context = igDxVisualContext::dynamicCast(window->getVisualContext());
  ASSERT_NE(context, nullptr);
  ASSERT_TRUE(window->setVideoMode2(true, 1024, 768, 32, 60, 1.0f));
  EXPECT_TRUE(window->getVideoMode());
  EXPECT_FALSE(context->getPresentParameters().windowed);
  EXPECT_EQ(context->getPresentParameters().backBufferWidth, 1024);
  igDeviceProfile windowed;
  windowed.windowedOnly = true;
  context->setDeviceProfile(windowed);
  EXPECT_FALSE(window->setVideoMode(true, 800, 600, 32));
  EXPECT_TRUE(window->setVideoMode(false, 800, 600, 32));
  EXPECT_FALSE(window->setVideoMode(false, 0, 600, 32));
}

}  // namespace win32WindowTest
