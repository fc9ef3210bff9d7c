#include <gtest/gtest.h>

#include <vector>

#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Keyboard.h"

namespace keyboardInputTests {

struct KeyboardFixture : ::testing::Test {
  void SetUp() override {
    qplat::resetKeyboardState();
    qplat::setForegroundWindow(this);
    qplat::setTickSource([this] { return tick; });
  }
  void TearDown() override {
    qplat::resetKeyboardState();
    qplat::setForegroundWindow(nullptr);
    qplat::setTickSource(nullptr);
    qplat::clearPendingKeyText();
    qplat::BufferedKeyboard::failCreation(false);
  }
  uint32_t tick = 1000;
};

TEST_F(KeyboardFixture, KeyStateCarriesDownAndToggleBitsAndTheClockIsInjectable) {
  qplat::setKeyDown(qplat::VK_SHIFT, true);
  EXPECT_LT(qplat::GetKeyState(qplat::VK_SHIFT), 0);
  EXPECT_LT(qplat::GetAsyncKeyState(qplat::VK_SHIFT), 0);
  qplat::setKeyDown(qplat::VK_NUMLOCK, true);
  qplat::setKeyDown(qplat::VK_NUMLOCK, true);  // a repeat does not toggle again
  qplat::setKeyDown(qplat::VK_NUMLOCK, false);
  EXPECT_EQ(qplat::GetKeyState(qplat::VK_NUMLOCK), 1);
  uint8_t table[256];
  qplat::GetKeyboardState(table);
  EXPECT_EQ(table[qplat::VK_SHIFT], 0x80);
  EXPECT_EQ(table[qplat::VK_NUMLOCK], 0x01);
  qplat::setKeyDown(qplat::VK_NUMLOCK, true);
  EXPECT_EQ(qplat::GetKeyState(qplat::VK_NUMLOCK) & 1, 0);
  tick = 77;
  EXPECT_EQ(qplat::GetTickCount(), 77u);
}

TEST_F(KeyboardFixture, ScanCodesMapToUsVirtualKeys) {
  const struct {
    uint32_t scan, vk;
  } cases[] = {{0x1E, 'A'},
               {0x02, '1'},
               {0x0B, '0'},
               {0x1C, qplat::VK_RETURN},
               {0x2A, qplat::VK_SHIFT},
               {0x36, qplat::VK_SHIFT},
               {0x1D, qplat::VK_CONTROL},
               {0x38, qplat::VK_MENU},
               {0x47, qplat::VK_HOME},
               {0x52, qplat::VK_INSERT},
               {157, qplat::VK_CONTROL},
               {184, qplat::VK_MENU},
               {0xC8, qplat::VK_UP},
               {0x3B, qplat::VK_F1},
               {0x58, qplat::VK_F1 + 11},
               {0x00, 0},
               {0x7F, 0},
               {300, 0}};
  for (const auto& c : cases) EXPECT_EQ(qplat::MapVirtualKeyA(c.scan, 1), c.vk) << c.scan;
  EXPECT_EQ(qplat::MapVirtualKeyA('A', 0), 0x1Eu);
  EXPECT_EQ(qplat::MapVirtualKeyA(0x1E, 2), 0u);
}

TEST_F(KeyboardFixture, ToUnicodeAnswersOnlyForThePressBeingHandled) {
  char16_t buffer[4] = {};
  qplat::setPendingKeyText('E', 0x12, u"\u00e9");
  EXPECT_EQ(qplat::ToUnicodeEx('E', 0x12, nullptr, buffer, 4, 0, qplat::GetKeyboardLayout(0)), 1);
  EXPECT_EQ(buffer[0], u'\u00e9');
  EXPECT_EQ(qplat::ToUnicodeEx('F', 0x21, nullptr, buffer, 4, 0, nullptr), 0);
  qplat::clearPendingKeyText();
  EXPECT_EQ(qplat::ToUnicodeEx('E', 0x12, nullptr, buffer, 4, 0, nullptr), 0);
  qplat::setKeyboardLayoutCount(2);
  EXPECT_EQ(qplat::GetKeyboardLayoutList(0, nullptr), 2);
  qplat::setKeyboardLayoutCount(1);
}

TEST_F(KeyboardFixture, BufferKeepsOrderThroughOverflowAndReportsIt) {
  auto keyboard = qplat::BufferedKeyboard::create();
  ASSERT_TRUE(keyboard);
  EXPECT_EQ(qplat::BufferedKeyboard::current(), keyboard.get());
  ASSERT_EQ(keyboard->Acquire(), qplat::DI_OK);
  for (uint32_t i = 0; i < 40; ++i) keyboard->keyEvent(static_cast<uint8_t>(2 + i), i % 2 == 0, 100 + i);
  std::vector<qplat::DIDEVICEOBJECTDATA> events(32);
  uint32_t count = 32;
  EXPECT_EQ(keyboard->GetDeviceData(events.data(), &count), qplat::DI_BUFFEROVERFLOW);
  ASSERT_EQ(count, 32u);
  for (uint32_t i = 0; i < 32; ++i) {
    EXPECT_EQ(events[i].dwOfs, 2 + i);
    EXPECT_EQ(events[i].dwData, i % 2 == 0 ? 0x80u : 0u);
    EXPECT_EQ(events[i].dwTimeStamp, 100 + i);
    if (i) EXPECT_GT(events[i].dwSequence, events[i - 1].dwSequence);
  }
  count = 32;
  EXPECT_EQ(keyboard->GetDeviceData(events.data(), &count), qplat::DI_OK);
  EXPECT_EQ(count, 0u);
}

TEST_F(KeyboardFixture, FocusLossAnswersInputLostThenNotAcquiredUntilReacquired) {
  auto keyboard = qplat::BufferedKeyboard::create();
  ASSERT_EQ(keyboard->Acquire(), qplat::DI_OK);
  keyboard->keyEvent(0x1E, true, 5);
  keyboard->focusChanged(false);
  qplat::DIDEVICEOBJECTDATA e;
  uint32_t count = 1;
  EXPECT_EQ(keyboard->GetDeviceData(&e, &count), qplat::DIERR_INPUTLOST);
  EXPECT_EQ(keyboard->Acquire(), qplat::DIERR_NOTACQUIRED);  // not in the foreground
  count = 1;
  EXPECT_EQ(keyboard->GetDeviceData(&e, &count), qplat::DIERR_NOTACQUIRED);
  keyboard->keyEvent(0x1F, true, 6);  // typed elsewhere: not ours
  keyboard->focusChanged(true);
  ASSERT_EQ(keyboard->Acquire(), qplat::DI_OK);
  count = 1;
  EXPECT_EQ(keyboard->GetDeviceData(&e, &count), qplat::DI_OK);
  EXPECT_EQ(count, 0u);
  // A read without a buffer flushes everything.
  keyboard->keyEvent(0x20, true, 7);
  keyboard->keyEvent(0x20, false, 8);
  count = qplat::INFINITE_COUNT;
  EXPECT_EQ(keyboard->GetDeviceData(nullptr, &count), qplat::DI_OK);
  EXPECT_EQ(count, 2u);
  qplat::BufferedKeyboard::failCreation(true);
  EXPECT_FALSE(qplat::BufferedKeyboard::create());
}

}  // namespace keyboardInputTests
