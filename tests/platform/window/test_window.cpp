#include <gtest/gtest.h>

#include <csignal>

#include "platform/window/Window.h"

TEST(PlatformWindow, OpensOnlyWithAPositiveSizeAndFullScreenWhenAllowed) {
  qplat::Window window;
  EXPECT_FALSE(window.open({0, 0, 0, 768, false}));
  EXPECT_FALSE(window.open({0, 0, 1024, -1, false}));
  EXPECT_FALSE(window.open({0, 0, 1024, 768, true}));
  qplat::Window::setFullScreenAllowed(true);
  EXPECT_TRUE(window.open({0, 0, 1024, 768, true}));
  qplat::Window::setFullScreenAllowed(false);
  EXPECT_TRUE(window.isOpen());
  EXPECT_FALSE(window.isVisible());
  window.setVideoMode(false, -1, -1);
  EXPECT_FALSE(window.getPlacement().fullScreen);
  EXPECT_EQ(window.getPlacement().width, 1024);
}

TEST(PlatformWindow, APostedCloseOrACloseSignalClosesItAtTheNextPump) {
  qplat::Window window;
  ASSERT_TRUE(window.open({10, 10, 640, 480, false}));
  window.pumpEvents();
  EXPECT_TRUE(window.isOpen());
  window.postClose();
  EXPECT_TRUE(window.isOpen());
  window.pumpEvents();
  EXPECT_FALSE(window.isOpen());

  ASSERT_TRUE(window.open({10, 10, 640, 480, false}));
  qplat::installCloseSignals();
  std::raise(SIGTERM);
  EXPECT_TRUE(qplat::closeSignalPending());
  window.pumpEvents();
  EXPECT_FALSE(window.isOpen());
  qplat::uninstallCloseSignals();
  qplat::resetCloseSignal();
}
