#include <gtest/gtest.h>

#include "UI/core/qenUIObjectManager.h"
#include "Vexil/app/qenSetSleepTime.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace setSleepTimeTest {

// A registered UI manager and the sleep time, both restored afterwards.
class SetSleepTime : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousManager = qenUIObjectManager::s_pInstance;
    _previousSleepTime = g_sleepTime;
    manager = qenUIObjectManager::_instantiateRef();
    qenUIObjectManager::s_pInstance = manager.get();
  }
  void TearDown() override {
    qenUIObjectManager::s_pInstance = _previousManager;
    g_sleepTime = _previousSleepTime;
  }

  LogCapture capture;
  igSmartPointer<qenUIObjectManager> manager;

 private:
  qenUIObjectManager* _previousManager = nullptr;
  int32_t _previousSleepTime = 0;
};

TEST_F(SetSleepTime, BoundOnlyWithTheDebugSwitch) {
  EXPECT_FALSE(qenUIObjectManager::createCommandBinding(qenSetSleepTime::getClassTypeSafe()));
  EXPECT_EQ(manager->findCommandBinding("setSleepTime"), nullptr);

  manager->getConfig()->setSdc(true);
  EXPECT_TRUE(qenUIObjectManager::createCommandBinding(qenSetSleepTime::getClassTypeSafe()));
  qenCommandLineBinding* command = manager->findCommandBinding("setsleeptime");
  ASSERT_NE(command, nullptr);
  EXPECT_STREQ(command->getName(), "setSleepTime");
  EXPECT_STREQ(command->getCategory(), "cmdcat_debug");
  EXPECT_FALSE(command->getConfirm());
  // The field defaults are the class's own; its base keeps empty ones.
  igSmartPointer<qenCommandLineBinding> base = qenCommandLineBinding::_instantiateRef();
  EXPECT_EQ(base->getName(), nullptr);
  EXPECT_STREQ(base->getCategory(), "cmdcat_builtin_generic");
}

TEST_F(SetSleepTime, StoresTheLeadingInteger) {
  struct Case {
    const char* args;
    int32_t stored;
  };
  const Case cases[] = {{"250", 250}, {" -7", -7}, {"12abc", 12}, {"abc", 0}, {"", 0}, {nullptr, 0}};
  igSmartPointer<qenSetSleepTime> command = qenSetSleepTime::_instantiateRef();
  for (const Case& c : cases) {
    g_sleepTime = -1;
    command->doCommand(c.args, nullptr);
    EXPECT_EQ(g_sleepTime, c.stored) << (c.args ? c.args : "(null)");
  }
  // Only the run itself is logged: nothing is printed.
  for (const CapturedLine& line : LogCapture::lines())
    EXPECT_EQ(line.text.rfind("Executing Command: /setSleepTime", 0), 0u) << line.text;
}

}  // namespace setSleepTimeTest
