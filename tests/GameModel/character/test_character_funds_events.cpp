// The structured events of funds changes: one per change of a player's funds, named after the
// change and its reason, with the character's id, the amount and the new balance.
#include <string>
#include <vector>

#include "BaseKit/logging/qenFlogger.h"
#include "CharacterTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

// Keeps the event lines instead of running them.
class qenTestFundsEventOutput : public qenFlogOutputHandler {
  IG_DECLARE_CLASS(qenTestFundsEventOutput, qenFlogOutputHandler)

 public:
  std::vector<std::string> lines;
  bool runQuery(const char* text, const char*) override {
    lines.emplace_back(text);
    return true;
  }
  bool runQuery(const char*) override { return true; }
  int escapeString(char* out, const char*, int) override {
    *out = '\0';
    return 0;
  }
};
IG_IMPLEMENT_CLASS(qenTestFundsEventOutput, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenTestFundsEventOutput)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace {

// A logger that knows the funds events and keeps what they write; the process's logger is
// withdrawn again afterwards.
struct FundsEventScope {
  FundsEventScope() {
    logger = qenFlogger::_instantiateRef();
    igSmartPointer<qenFlogTypeList> types = qenFlogTypeList::_instantiateRef();
    for (const char* name : {"money_gained_loot", "money_lost_loot", "skillpoints_gained_loot",
                             "avatarskillpoints_lost_loot", "money_reserved_loot", "money_released_loot"}) {
      igSmartPointer<qenFlogType> type = qenFlogType::_instantiateRef();
      type->setName(name);
      type->setUsesObjectId(true);
      types->appendUnsorted(type.get());
    }
    igSmartPointer<qenFlogFieldTypeList> fields = qenFlogFieldTypeList::_instantiateRef();
    EXPECT_TRUE(logger->initTypes(types, fields));
    igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
    logger->initFromNugget(registry);
    logger->_config->setUseFlogger(true);
    output = qenTestFundsEventOutput::_instantiateRef();
    logger->setOutput(output);
  }
  ~FundsEventScope() { logger->cleanup(); }

  // Each line from its object id on: the command and the time before it vary.
  std::vector<std::string> events(int objectId) const {
    std::vector<std::string> result;
    const std::string id = ", " + std::to_string(objectId) + ", ";
    for (const std::string& line : output->lines) {
      const size_t space = line.find(' ');
      const size_t at = line.find(id);
      result.push_back(line.substr(0, space) + line.substr(space, line.find(' ', space + 1) - space) +
                       (at == std::string::npos ? std::string(" ?") : line.substr(at)));
    }
    return result;
  }

  igSmartPointer<qenFlogger> logger;
  igSmartPointer<qenTestFundsEventOutput> output;
};

}  // namespace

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
