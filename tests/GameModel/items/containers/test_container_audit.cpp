// The audit records of container changes: which contexts write, the record's type and its text,
// and which containers keep no records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/containers/qenContainerFlogHelper.h"
#include "tests/GameModel/EventLogScope.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace containerAuditTest {

constexpr int kOwner = 7;

class ContainerAudit : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    addClass(421, qenContainerDescription::getClassMetaSafe());
    addClass(422, qenInventoryType::getClassMetaSafe());
    description = qenContainerDescription::_instantiateRef();
    description->setLocalId(12);
    description->setMaxCount(10);
    description->setMaxWeight(100);
    rum = qenInventoryType::_instantiateRef();
    rum->setName("Rum");
    rum->setLocalId(34);
    rum->setWeightPerUnit(2.0f);
    container = qenContainer::_instantiateRef();
    container->setLocalId(44);
    container->setParentId(5000);
    container->setContainerDescription(description.get());
    container->setMaxWeight(100);
    container->setContainerPermissions(qenContainerPermissions::create(kOwner, true).get());
    // Three in the hold: 6 of 100 weight and 1 of 10 stacks taken.
    container->addItem(CInternalContainerFlogHelper(), rum->createUnit(3, 1).get(), 3);
  }
  void TearDown() override {
    container = nullptr;
    rum = nullptr;
    description = nullptr;
    GameModelTest::TearDown();
  }
  std::string ids(const char* before) const { return std::string(before) + std::to_string(rum->getId()) + ", "; }

  igSmartPointer<qenContainerDescription> description;
  igSmartPointer<qenInventoryType> rum;
  igSmartPointer<qenContainer> container;
};

TEST_F(ContainerAudit, ARecordNamesTheReasonTheGoodsAndTheRoomLeftAfterTheChange) {
  EventLogScope events({"item_remove_trade", "item_add_claim", "item_add_starting", "item_starting"});
  const std::string where = std::to_string(description->getId()) + ", 5000, ";
  const std::string rumId = std::to_string(rum->getId());
  struct Row {
    const char* what;
    std::function<void()> change;
    std::string record;
  };
  const Row rows[] = {
      {"a trade's number leads the text",
       [&] { CTradeFlogHelper(31).flog(CContainerFlogHelper::TRANSACTION_REMOVE, container.get(), rum->getId(), 5); },
       "EXEC Flog_item_remove_trade, 7, 31, " + rumId + ", 5, " + where + "94, 9, 3, 44"},
      {"a claim's number follows the room left",
       [&] {
         CClaimContainerFlogHelper("claim", 12)
             .flog(CContainerFlogHelper::TRANSACTION_ADD, container.get(), rum->getId(), 3);
       },
       "EXEC Flog_item_add_claim, 7, " + rumId + ", 3, " + where + "94, 9, 12, 3, 44"},
      {"neither an addition nor a removal",
       [&] { CContainerFlogHelper("starting").flog(CContainerFlogHelper::TransactionType(2), container.get(), 99, 1); },
       "EXEC Flog_item_starting, 7, 99, 1, " + where + "94, 9, 0, 44"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    events.output->lines.clear();
    row.change();
    EXPECT_EQ(events.events(kOwner), std::vector<std::string>{row.record});
  }

  // Without limits the room left is negative.
  description->setMaxCount(-1);
  container->setMaxWeight(-1);
  events.output->lines.clear();
  CContainerFlogHelper("starting").flog(CContainerFlogHelper::TRANSACTION_ADD, container.get(), rum->getId(), 3);
  EXPECT_EQ(events.events(kOwner),
            std::vector<std::string>{"EXEC Flog_item_add_starting, 7, " + rumId + ", 3, " + where + "-7, -2, 3, 44"});
}

TEST_F(ContainerAudit, SilentContextsNpcContainersAndUnownedContainersWriteNothing) {
  EventLogScope events({"item_add_starting", "item_add_", "item_add_trade"});
  const auto add = [&](const CContainerFlogHelper& context) {
    context.flog(CContainerFlogHelper::TRANSACTION_ADD, container.get(), rum->getId(), 3);
  };
  add(CContainerFlogHelper(nullptr));
  add(CContainerFlogHelper(""));
  add(CContainerFlogHelperMock());
  add(CVolleyContainerFlogHelper());
  add(CSkillContainerFlogHelper());
  add(CTradeContainerFlogHelper());
  add(CHiddenContainerFlogHelper());
  add(CNPCContainerFlogHelper());
  add(CInternalContainerFlogHelper());
  EXPECT_FALSE(CNPCContainerFlogHelper().canFlog());
  EXPECT_TRUE(events.output->lines.empty());

  container->getContainerPermissions()->setOnPlayer(false);
  add(CContainerFlogHelper("starting"));
  add(CTradeFlogHelper(3));
  EXPECT_TRUE(events.output->lines.empty()) << "an NPC's container";

  container->setContainerPermissions(nullptr);
  add(CContainerFlogHelper("starting"));
  EXPECT_TRUE(events.output->lines.empty()) << "a container nobody owns";

  // A copied context writes as the original does.
  container->setContainerPermissions(qenContainerPermissions::create(kOwner, true).get());
  const CTradeFlogHelper trade(8);
  const CTradeFlogHelper copy = trade;
  add(copy);
  ASSERT_EQ(events.output->lines.size(), 1U);
  EXPECT_EQ(events.events(kOwner)[0].rfind("EXEC Flog_item_add_trade, 7, 8, ", 0), 0U) << events.events(kOwner)[0];
}

}  // namespace containerAuditTest
