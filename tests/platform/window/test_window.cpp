#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <thread>

#include <signal.h>
#include <unistd.h>
#include <optional>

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

TEST(PlatformWindow, ACloseSignalEndsTheFrameSleepAtOnce) {
  qplat::installCloseSignals();
  // Pending before the sleep: no sleep at all.
  qplat::raiseCloseSignal();
  auto start = std::chrono::steady_clock::now();
  qplat::sleepUnlessCloseSignal(60000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  qplat::resetCloseSignal();

  // Sent from another thread while the main thread sleeps: the signal may reach either thread,
  // and either way the sleep ends long before its minute is up.
  std::thread sender([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(::getpid(), SIGTERM);
  });
  start = std::chrono::steady_clock::now();
  qplat::sleepUnlessCloseSignal(60000);
  const auto slept = std::chrono::steady_clock::now() - start;
  sender.join();
  EXPECT_TRUE(qplat::closeSignalPending());
  EXPECT_LT(slept, std::chrono::seconds(10));
  qplat::uninstallCloseSignals();
  qplat::resetCloseSignal();
}

TEST(PlatformWindow, AWindowKeepsTheIconOfTheClassRegisteredWhenItOpened) {
  const qplat::WindowClass* before = qplat::registeredWindowClass();
  const std::optional<qplat::WindowClass> saved = before ? std::optional<qplat::WindowClass>(*before) : std::nullopt;

  qplat::ResourceImage icon;
  icon.width = icon.height = 1;
  icon.rgba = {1, 2, 3, 255};
  qplat::registerWindowClass({"TestWindowClass", 0x28, icon});
  qplat::Window withIcon;
  ASSERT_TRUE(withIcon.open({0, 0, 320, 200, false}));
  ASSERT_TRUE(withIcon.getIcon().has_value());
  EXPECT_EQ(withIcon.getIcon()->rgba, icon.rgba);

  qplat::unregisterWindowClass("OtherClass");  // another name leaves it registered
  ASSERT_NE(qplat::registeredWindowClass(), nullptr);
  qplat::unregisterWindowClass("TestWindowClass");
  EXPECT_EQ(qplat::registeredWindowClass(), nullptr);
  qplat::Window without;
  ASSERT_TRUE(without.open({0, 0, 320, 200, false}));
  EXPECT_FALSE(without.getIcon().has_value());
  EXPECT_TRUE(withIcon.getIcon().has_value());  // kept from its class

  if (saved) qplat::registerWindowClass(*saved);
}
