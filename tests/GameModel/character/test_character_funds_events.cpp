// The structured events of funds changes: one per change of a player's funds, named after the
// change and its reason, with the character's id, the amount and the new balance.
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "tests/GameModel/EventLogScope.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterFundsEventsTest {

// The funds events the tests write.
struct FundsEventScope : EventLogScope {
  FundsEventScope()
      : EventLogScope({"money_gained_loot", "money_lost_loot", "skillpoints_gained_loot", "avatarskillpoints_lost_loot",
                       "money_reserved_loot", "money_released_loot"}) {}
};

TEST_F(CharacterTest, APlayersFundsChangesAreRecordedAsEventsNamedByChangeAndReason) {
  FundsEventScope scope;
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setLocalId(42);
  character->setPid(1);
  character->setShipMoney(5'000'000'000);
  character->setShipSkillPoints(3);
  character->setAvatarSkillPoints(9);

  ASSERT_EQ(character->addFunds(20, qenEnums::GOLD, "loot"), ErrorCode::None);
  ASSERT_EQ(character->removeFunds(5, qenEnums::GOLD, "loot"), ErrorCode::None);
  ASSERT_EQ(character->addFunds(2, qenEnums::SHIP_SKILL_POINTS, "loot"), ErrorCode::None);
  ASSERT_EQ(character->removeFunds(4, qenEnums::AVATAR_SKILL_POINTS, "loot"), ErrorCode::None);
  ASSERT_EQ(character->reserveFunds(15, qenEnums::GOLD, "loot"), ErrorCode::None);
  ASSERT_EQ(character->releaseFunds(10, qenEnums::GOLD, "loot"), ErrorCode::None);
  ASSERT_EQ(character->removeFunds(1, qenEnums::SHIP_SKILL_POINTS, "unknown"), ErrorCode::None);
  EXPECT_EQ(scope.events(42), (std::vector<std::string>{
                                  "EXEC Flog_money_gained_loot, 42, 20, 5000000020",
                                  "EXEC Flog_money_lost_loot, 42, 5, 5000000015",
                                  "EXEC Flog_skillpoints_gained_loot, 42, 2, 5",
                                  "EXEC Flog_avatarskillpoints_lost_loot, 42, 4, 5",
                                  "EXEC Flog_money_reserved_loot, 42, 15, 15",
                                  "EXEC Flog_money_released_loot, 42, 10, 5",
                              }));
  EXPECT_TRUE(log.contains("Skipping unknown flog type skillpoints_lost_unknown")) << log.dump();

  // A non-player's funds change without events; refusals write none either.
  scope.output->lines.clear();
  character->setPid(-1);
  ASSERT_EQ(character->addFunds(20, qenEnums::GOLD, "loot"), ErrorCode::None);
  character->setPid(1);
  ASSERT_EQ(character->removeFunds(int64_t{1} << 40, qenEnums::GOLD, "loot"), ErrorCode::BankSpendingInsufficient);
  EXPECT_TRUE(scope.output->lines.empty());
}

}  // namespace characterFundsEventsTest
