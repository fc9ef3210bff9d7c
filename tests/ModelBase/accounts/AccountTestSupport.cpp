#include "tests/ModelBase/accounts/AccountTestSupport.h"

#include "ModelBase/accounts/qenAccount.h"

using namespace Zez;
using namespace Zez::Qen;

int64_t& AccountTest::clockNow() {
  static int64_t now = 0;
  return now;
}

namespace accountTestSupport {
int64_t accountTestClock() { return AccountTest::clockNow(); }
}  // namespace accountTestSupport

using namespace accountTestSupport;

void AccountTest::SetUp() {
  SharedObjectTest::SetUp();
  clockNow() = 1000;
  previousClock = qenAccountClock::setSource(&accountTestClock);
  const auto none = qenEnums::Unknown_Server;
  ASSERT_NE(qenSharedObject::registerClass(40, qenAccount::getClassTypeSafe(), none, none), nullptr);
  ASSERT_NE(qenSharedObject::registerClass(41, qenLoginStats::getClassTypeSafe(), none, none), nullptr);
  ASSERT_NE(qenSharedObject::registerClass(42, qenAccountCharInfo::getClassTypeSafe(), none, none), nullptr);
  ASSERT_NE(qenSharedObject::registerClass(43, qenAccountCharInfoList::getClassTypeSafe(), none, none), nullptr);
}

void AccountTest::TearDown() {
  qenAccountClock::setSource(previousClock);
  SharedObjectTest::TearDown();
}
