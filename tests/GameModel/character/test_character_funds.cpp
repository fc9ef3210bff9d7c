// Money and skill points: additions, removals, reservations and releases over the currencies,
// their refusals, and the client notice of reward funds.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "CharacterTestSupport.h"
#include "GameModel/frame/GameModelCalls.h"
#include "NetBase/rpc/Rpc.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterFundsTest {

enum class Op { Add, Remove, Reserve, Release };

struct Balances {
  int32_t ship;
  int32_t avatar;
  int64_t gold;
  int64_t reserved;
};

void setBalances(qenCharacter* c, const Balances& b) {
  c->setShipSkillPoints(b.ship);
  c->setAvatarSkillPoints(b.avatar);
  c->setShipMoney(b.gold);
  c->setReservedMoney(b.reserved);
}

Balances balancesOf(const qenCharacter* c) {
  return {c->getShipSkillPoints(), c->getAvatarSkillPoints(), c->getShipMoney(), c->getReservedMoney()};
}

bool operator==(const Balances& a, const Balances& b) {
  return a.ship == b.ship && a.avatar == b.avatar && a.gold == b.gold && a.reserved == b.reserved;
}

std::ostream& operator<<(std::ostream& out, const Balances& b) {
  return out << "{ship " << b.ship << ", avatar " << b.avatar << ", gold " << b.gold << ", reserved " << b.reserved
             << "}";
}

Error run(qenCharacter* c, Op op, int64_t amount, qenEnums::CURRENCY_TYPE currency) {
  switch (op) {
    case Op::Add:
      return c->addFunds(amount, currency, "test");
    case Op::Remove:
      return c->removeFunds(amount, currency, "test");
    case Op::Reserve:
      return c->reserveFunds(amount, currency, "test");
    case Op::Release:
      return c->releaseFunds(amount, currency, "test");
  }
  return ErrorCode::Generic;
}

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

TEST_F(CharacterTest, FundsOverCurrenciesAmountsAndReservations) {
  using qenEnums::AVATAR_SKILL_POINTS;
  using qenEnums::FACTION_POINTS;
  using qenEnums::GOLD;
  using qenEnums::SHIP_SKILL_POINTS;
  struct Case {
    const char* name;
    Balances before;
    Op op;
    int64_t amount;
    qenEnums::CURRENCY_TYPE currency;
    Error error;
    Balances after;
    const char* logged;
  };
  const Balances start{10, 20, 100, 30};
  const std::vector<Case> cases = {
      {"add gold", start, Op::Add, 5'000'000'000, GOLD, ErrorCode::None, {10, 20, 5'000'000'100, 30}, nullptr},
      {"add ship points", start, Op::Add, 7, SHIP_SKILL_POINTS, ErrorCode::None, {17, 20, 100, 30}, nullptr},
      {"add avatar points", start, Op::Add, 7, AVATAR_SKILL_POINTS, ErrorCode::None, {10, 27, 100, 30}, nullptr},
      {"add nothing", start, Op::Add, 0, FACTION_POINTS, ErrorCode::None, start, nullptr},
      {"add negative", start, Op::Add, -3, GOLD, ErrorCode::BankNegativeValue, start,
       "Attempting to add negative amount -3(GOLD)  to character UNKNOWNbecause of insufficient funds"},
      {"add faction points", start, Op::Add, 3, FACTION_POINTS, ErrorCode::InvalidOperation, start,
       "Add funds not implemented type for currency types other then gold and skill points"},
      {"add points beyond 32 bits", start, Op::Add, kInt32Max, SHIP_SKILL_POINTS, ErrorCode::InvalidOperation, start,
       nullptr},
      {"add an amount wider than 32 bits",
       {0, 0, 0, 0},
       Op::Add,
       int64_t{1} << 32,
       AVATAR_SKILL_POINTS,
       ErrorCode::InvalidOperation,
       {0, 0, 0, 0},
       nullptr},
      {"add points up to the top",
       {0, 0, 0, 0},
       Op::Add,
       kInt32Max,
       AVATAR_SKILL_POINTS,
       ErrorCode::None,
       {0, static_cast<int32_t>(kInt32Max), 0, 0},
       nullptr},
      {"remove all available gold", start, Op::Remove, 70, GOLD, ErrorCode::None, {10, 20, 30, 30}, nullptr},
      {"remove reserved gold", start, Op::Remove, 80, GOLD, ErrorCode::BankSpendingInsufficient, start,
       "Attempting to remove 80(GOLD) with insufficient funds (70) from character  because of insufficient funds"},
      {"remove all ship points", start, Op::Remove, 10, SHIP_SKILL_POINTS, ErrorCode::None, {0, 20, 100, 30}, nullptr},
      {"remove one point too many", start, Op::Remove, 21, AVATAR_SKILL_POINTS, ErrorCode::BankSpendingInsufficient,
       start, nullptr},
      {"remove negative", start, Op::Remove, -1, SHIP_SKILL_POINTS, ErrorCode::BankNegativeValue, start,
       "Attempting to remove negative amount -1(SHIP_SKILL_POINTS)  to character  because of insufficient funds"},
      {"remove faction points", start, Op::Remove, 1, FACTION_POINTS, ErrorCode::BankSpendingInsufficient, start,
       "Attempt to getTotalWealth for an unknown fund type"},
      {"reserve the available gold", start, Op::Reserve, 70, GOLD, ErrorCode::None, {10, 20, 100, 100}, nullptr},
      {"reserve beyond the available gold", start, Op::Reserve, 71, GOLD, ErrorCode::BankSpendingInsufficient, start,
       nullptr},
      {"reserve negative", start, Op::Reserve, -5, GOLD, ErrorCode::BankNegativeValue, start,
       "Attempting to reserve negative amount -5(GOLD)  to character UNKNOWNbecause of insufficient funds"},
      {"reserve skill points", start, Op::Reserve, 5, SHIP_SKILL_POINTS, ErrorCode::InvalidOperation, start,
       "Reserve funds not implemented for currency types other than gold"},
      {"release the reserved gold", start, Op::Release, 30, GOLD, ErrorCode::None, {10, 20, 100, 0}, nullptr},
      {"release beyond the reserved gold", start, Op::Release, 31, GOLD, ErrorCode::BankSpendingInsufficient, start,
       nullptr},
      {"release negative", start, Op::Release, -5, GOLD, ErrorCode::BankNegativeValue, start,
       "Attempting to release negative amount -5(GOLD)  to character UNKNOWNbecause of insufficient funds"},
      {"release avatar points", start, Op::Release, 5, AVATAR_SKILL_POINTS, ErrorCode::InvalidOperation, start,
       "Release funds not implemented for currency types other than gold"},
  };
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setCaptainInfo(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setBalances(character.get(), c.before);
    character->makeClean(true);
    LogCapture::lines().clear();
    EXPECT_EQ(run(character.get(), c.op, c.amount, c.currency), c.error);
    EXPECT_EQ(balancesOf(character.get()), c.after);
    const bool changed = !(c.after == c.before);
    EXPECT_EQ(character->getFlag(SO_UpdateDirty), changed);
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged)) << log.dump();
    }
    if (c.error != ErrorCode::None) {
      EXPECT_GE(LogCapture::count(LogSevError), 1) << "a refusal is logged";
    }
  }
}

TEST_F(CharacterTest, WealthAndAvailabilityByCurrency) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  setBalances(character.get(), {-4, 6, 100, 30});
  EXPECT_EQ(character->getTotalWealth(qenEnums::SHIP_SKILL_POINTS), -4);
  EXPECT_EQ(character->getTotalWealth(qenEnums::AVATAR_SKILL_POINTS), 6);
  EXPECT_EQ(character->getTotalWealth(qenEnums::GOLD), 100);
  EXPECT_EQ(character->getAvailableFunds(qenEnums::GOLD), 70);
  EXPECT_EQ(character->getAvailableFunds(qenEnums::SHIP_SKILL_POINTS), -4);
  EXPECT_EQ(character->getTotalWealth(qenEnums::INFLUENCE), 0);
  EXPECT_TRUE(log.contains("Attempt to getTotalWealth for an unknown fund type"));
}

TEST_F(CharacterTest, RewardFundsNotifyTheClientOnlyWhenAdded) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setLocalId(3);
  igSmartPointer<qenTestCharacterListener> listener = qenTestCharacterListener::_instantiateRef();
  character->addListener(listener);
  listener->packets.clear();

  struct Case {
    int64_t amount;
    qenEnums::CURRENCY_TYPE currency;
    bool notify;
    Error error;
    const char* key;  // the notice's event, or null for none
    const char* argument;
  };
  const std::vector<Case> cases = {
      {25, qenEnums::SHIP_SKILL_POINTS, true, ErrorCode::None, "SkillPointsGained", "SKILLPOINTS"},
      {4, qenEnums::AVATAR_SKILL_POINTS, true, ErrorCode::None, "AvatarSkillPointsGained", "SKILLPOINTS"},
      {5'000'000'001, qenEnums::GOLD, true, ErrorCode::None, "AddRewardGold", "GOLD"},
      {25, qenEnums::GOLD, false, ErrorCode::None, nullptr, nullptr},
      {0, qenEnums::GOLD, true, ErrorCode::None, nullptr, nullptr},
      {-5, qenEnums::GOLD, true, ErrorCode::BankNegativeValue, nullptr, nullptr},
      {5, qenEnums::RMT_POINTS, true, ErrorCode::InvalidOperation, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " of " + std::to_string(c.currency));
    listener->packets.clear();
    EXPECT_EQ(character->addRewardFunds(c.amount, c.currency, "quest", c.notify), c.error);
    if (c.key == nullptr) {
      EXPECT_TRUE(listener->packets.empty());
      continue;
    }
    ASSERT_EQ(listener->packets.size(), 1u);
    const std::string& bytes = listener->packets[0];
    CPackedData reader(bytes.data(), static_cast<int>(bytes.size()));
    reader.GetUint8();
    EXPECT_EQ(reader.GetUint32(), 0xAD9D0A3Du);
    EXPECT_EQ(reader.GetString(), c.key);
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
    desc->unpack(&reader);
    igSmartPointer<qenStringKeyDesc> expected = qenStringKeyDesc::_instantiateRef();
    expected->addFormattedString(c.argument, "%d", static_cast<int32_t>(c.amount));
    CPackedData a;
    CPackedData b;
    desc->pack(&a);
    expected->pack(&b);
    EXPECT_EQ(bytesOf(a), bytesOf(b)) << "the amount in its low 32 bits, as decimal text";
    EXPECT_EQ(reader.GetInt64(), int64_t{-1}) << "no zone object";
  }
}

}  // namespace characterFundsTest
