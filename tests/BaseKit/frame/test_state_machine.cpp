#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "BaseKit/frame/qenCriticalSection.h"
#include "BaseKit/frame/qenStateMachine.h"
#include "tests/support/LogCapture.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

std::vector<std::string>& stateTestEvents() {
  static std::vector<std::string> events;
  return events;
}

class qenTestState : public qenState {
  IG_DECLARE_CLASS(qenTestState, qenState)
 public:
  void begin() override { stateTestEvents().push_back("begin " + std::to_string(_id)); }
  void end() override { stateTestEvents().push_back("end " + std::to_string(_id)); }
  void update(float) override { stateTestEvents().push_back("update " + std::to_string(_id)); }
};
IG_IMPLEMENT_CLASS(qenTestState, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestState)

// Makes a state for every id but 0.
class qenTestStateMachine : public qenStateMachine {
  IG_DECLARE_CLASS(qenTestStateMachine, qenStateMachine)
 public:
  igSmartPointer<qenState> createState(int32_t id) override {
    if (id == 0) return nullptr;
    igSmartPointer<qenTestState> state = qenTestState::_instantiateRef();
    state->init(id);
    return state;
  }
};
IG_IMPLEMENT_CLASS(qenTestStateMachine, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestStateMachine)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace stateMachineTest {

using Events = std::vector<std::string>;

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { stateTestEvents().clear(); }
  void TearDown() override { stateTestEvents().clear(); }
  static Events take() { return std::exchange(stateTestEvents(), {}); }

  LogCapture log;
  igSmartPointer<qenTestStateMachine> machine = qenTestStateMachine::_instantiateRef();
};

TEST_F(StateMachineTest, PushPausesAndPopResumesTheStateBelow) {
  EXPECT_EQ(machine->getCurrentStateID(), -1);
  machine->pushState(1);
  machine->pushState(2);
  EXPECT_EQ(machine->getCurrentStateID(), 2);
  EXPECT_EQ(machine->getStateCount(), 2);
  machine->update(0.1f);
  machine->popState();
  EXPECT_EQ(take(), (Events{"begin 1", "end 1", "begin 2", "update 2", "end 2", "begin 1"}));
  EXPECT_EQ(machine->getCurrentStateID(), 1);
  machine->popState();  // the base state stays
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(machine->getStateCount(), 1);
  EXPECT_TRUE(LogCapture::contains("Tried to pop the base state from a state machine."));
}

TEST_F(StateMachineTest, SetReplacesOnlyTheTopAndFlushEndsTopFirst) {
  machine->setState(1);  // on an empty machine: created and begun
  EXPECT_EQ(take(), (Events{"begin 1"}));
  machine->pushState(2);
  take();
  machine->setState(3);
  EXPECT_EQ(take(), (Events{"end 2", "begin 3"}));
  EXPECT_EQ(machine->getStateCount(), 2);
  machine->setStateResume(4);
  EXPECT_EQ(take(), (Events{"end 3", "begin 4"}));
  machine->restartCurrentState();
  EXPECT_EQ(take(), (Events{"end 4", "begin 4"}));
  machine->flushStates();
  EXPECT_EQ(take(), (Events{"end 4", "end 1"}));
  EXPECT_EQ(machine->getCurrentStateID(), -1);
  machine->update(1.0f);
  machine->restartCurrentState();
  EXPECT_TRUE(take().empty());
}

TEST_F(StateMachineTest, AStateThatCannotBeMadeLeavesTheMachineAsDocumented) {
  machine->pushState(1);
  machine->pushState(2);
  take();
  machine->pushState(0);  // previous state paused, nothing pushed
  EXPECT_EQ(take(), (Events{"end 2"}));
  EXPECT_EQ(machine->getStateCount(), 2);
  machine->setState(0);  // previous state ended and removed
  EXPECT_EQ(take(), (Events{"end 2"}));
  EXPECT_EQ(machine->getCurrentStateID(), 1);
  EXPECT_EQ(machine->getStateCount(), 1);
}

TEST(CriticalSection, IsRecursiveAndRefusesOtherThreadsWhileHeld) {
  qenCriticalSection section;
  section.Enter();
  EXPECT_TRUE(section.TryEnter());  // the owner may enter again
  std::atomic<bool> otherGot{true};
  std::thread([&] {
    otherGot = section.TryEnter();
    if (otherGot) section.Leave();
  }).join();
  EXPECT_FALSE(otherGot);
  section.Leave();
  section.Leave();
  {
    qenScopedLock scoped(&section);
    std::thread([&] {
      otherGot = section.TryEnter();
      if (otherGot) section.Leave();
    }).join();
    EXPECT_FALSE(otherGot);
  }
  std::thread([&] {
    otherGot = section.TryEnter();
    if (otherGot) section.Leave();
  }).join();
  EXPECT_TRUE(otherGot);
  qenScopedLock nothing(nullptr);  // a null section is fine
}

}  // namespace stateMachineTest
