#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NetBase/util/Progress.h"

namespace progressTest {

class RecordingWindow : public CProgressWindow {
 public:
  void open() override { calls.push_back("open"); }
  void update() override { calls.push_back("update"); }
  void setStatus(const char* text) override { calls.push_back(std::string("status ") + text); }
  void setPosition(float position) override {
    char text[32];
    std::snprintf(text, sizeof text, "pos %.2f", position);
    calls.push_back(text);
  }
  void setFinished(bool current) override { calls.push_back(current ? "finished" : "inner finished"); }
  bool isBusy() override { return busy; }
  void whileBusy() override { calls.push_back("busy"); }
  void close() override { calls.push_back("close"); }

  std::vector<std::string> calls;
  bool busy = false;
};

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { CProgressWindow::g_pWindow = &window; }
  void TearDown() override { CProgressWindow::g_pWindow = nullptr; }
  RecordingWindow window;
};

TEST_F(ProgressTest, TwoHalvesReportZeroZeroHalfAndDoNotFinishAtExactlyOne) {
  {
    CProgress progress;
    progress.begin(0.5f);
    progress.begin(0.5f);
    progress.setStatus("step %d of %d", 2, 2);
  }
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"open", "pos 0.00", "pos 0.00", "pos 0.50", "status step 2 of 2", "close"}));
}

TEST_F(ProgressTest, NestedProgressMapsOntoItsParentsStep) {
  CProgress outer;
  outer.begin(0.5f);
  outer.begin(0.5f);
  window.calls.clear();
  {
    CProgress inner;
    inner.setValue(0.5f);
    inner.setValue(2.0f);
  }
  EXPECT_EQ(window.calls, (std::vector<std::string>{"pos 0.50", "pos 0.75", "finished"}));
  window.calls.clear();
  outer.begin(0.5f);  // passes 1.01
  EXPECT_EQ(window.calls, (std::vector<std::string>{"finished"}));
}

TEST_F(ProgressTest, ABusyWindowGetsOnlyTheBusyCall) {
  CProgress outer;
  window.calls.clear();
  window.busy = true;
  {
    CProgress inner;
    inner.begin(1.01f);
    window.busy = false;
    inner.begin(1.01f);  // finishes
    window.busy = true;
  }
  EXPECT_EQ(window.calls, (std::vector<std::string>{"busy", "busy", "finished", "inner finished"}));
}

TEST(Progress, WithoutAWindowOnlyTheChainIsKept) {
  ASSERT_EQ(CProgressWindow::g_pWindow, nullptr);
  CProgress outer;
  outer.begin(0.5f);
  outer.setValue(0.3f);
  outer.setStatus("nothing to show");
  { CProgress inner; }
  RecordingWindow late;
  CProgressWindow::g_pWindow = &late;
  {
    CProgress inner;  // still nested: no open
  }
  CProgressWindow::g_pWindow = nullptr;
  EXPECT_EQ(late.calls, (std::vector<std::string>{"pos 0.00"}));
}

}  // namespace progressTest
