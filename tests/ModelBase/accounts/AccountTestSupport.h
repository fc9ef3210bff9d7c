#pragma once
// The account classes registered beside the shared-object test classes, and a clock the test
// sets by hand.
#include <cstdint>

#include "ModelBase/accounts/qenAccountClock.h"
#include "tests/ModelBase/shared/SharedTestSupport.h"

// Class numbers: account 40, login statistics 41, character info 42, character info list 43.
class AccountTest : public SharedObjectTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  static int64_t& clockNow();

 private:
  Zez::Qen::qenAccountClock::Source previousClock = nullptr;
};
