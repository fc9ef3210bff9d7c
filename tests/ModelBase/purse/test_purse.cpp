// Purses: spendable balance, reservations and their refusals.
#include "ModelBase/purse/qenPurse.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/ModelBase/LogText.h"
#include "tests/ModelBase/shared/SharedTestSupport.h"

namespace Zez::Qen {

class qenTestPurse : public qenPurse {
  IG_DECLARE_CLASS(qenTestPurse, qenPurse)
};
IG_IMPLEMENT_CLASS(qenTestPurse, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenTestPurse)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace {

class Purse : public SharedObjectTest {
 protected:
  void SetUp() override {
    SharedObjectTest::SetUp();
    ASSERT_NE(qenSharedObject::registerClass(33, qenTestPurse::getClassTypeSafe(), qenEnums::Unknown_Server,
                                             qenEnums::Unknown_Server),
              nullptr);
    purse = makeManaged<qenTestPurse>(1);
  }
  void TearDown() override {
    purse = nullptr;
    SharedObjectTest::TearDown();
  }
  // A purse holding `balance` with `reserved` set aside, made clean.
  void hold(double balance, double reserved) {
    purse->_balance = balance;
    purse->_reserved = reserved;
    purse->setFlag(SO_UpdateDirty, false);
  }
  bool changed() const { return purse->getFlag(SO_UpdateDirty); }

  igSmartPointer<qenTestPurse> purse;
};

TEST_F(Purse, ReservedMoneyCannotBeSpentByOrdinaryWithdrawals) {
  hold(100, 0);
  EXPECT_TRUE(purse->reserve(100, nullptr, nullptr, -1));
  EXPECT_EQ(purse->getBalance(), 0.0);
  EXPECT_FALSE(purse->withdraw(0.01, nullptr, nullptr, -1));
  EXPECT_TRUE(purse->withdraw(0, nullptr, nullptr, -1));
  EXPECT_TRUE(purse->unReserve(100, "", "", -1));
  EXPECT_TRUE(purse->withdraw(100, nullptr, nullptr, -1)) << "exactly the spendable balance";
  EXPECT_EQ(purse->_balance, 0.0);
}

TEST_F(Purse, ReservationsStayWithinTheBalance) {
  hold(100, 60);
  EXPECT_FALSE(purse->reserve(41, nullptr, nullptr, -1));
  EXPECT_FALSE(changed());
  EXPECT_TRUE(purse->reserve(40, nullptr, nullptr, -1));
  EXPECT_TRUE(changed());
  EXPECT_TRUE(purse->withdrawReserved(60, nullptr, nullptr, -1));
  EXPECT_EQ(purse->_balance, 40.0);
  EXPECT_EQ(purse->getReserved(), 40.0);
  EXPECT_FALSE(purse->withdrawReserved(40.5, nullptr, nullptr, -1));
  EXPECT_FALSE(purse->unReserve(41, nullptr, nullptr, -1));

  hold(50, 80);  // as a stored purse may arrive
  EXPECT_FALSE(purse->withdrawReserved(60, nullptr, nullptr, -1)) << "more than the balance";

  hold(100, 30);
  EXPECT_TRUE(purse->unReserve(0, nullptr, nullptr, -1));
  EXPECT_TRUE(changed()) << "releasing nothing still marks the purse";
}

TEST_F(Purse, NegativeAmountsAreRefusedEverywhere) {
  struct Case {
    const char* name;
    bool (qenPurse::*op)(double, const char*, const char*, int);
    const char* logged;
  };
  const Case cases[] = {
      {"deposit", &qenPurse::deposit, "deposit: can't deposit a negative amount: -1.000000"},
      {"withdraw", &qenPurse::withdraw, "withdraw: can't withdraw a negative amount: -1.000000"},
      {"reserve", &qenPurse::reserve, "reserve: can't reserve a negative amount: -1.000000"},
      {"unReserve", &qenPurse::unReserve, "unReserve: can't unreserve a negative amount: -1.000000"},
      {"withdrawReserved", &qenPurse::withdrawReserved,
       "withdrawReserved: can't withdraw a negative amount: -1.000000"},
  };
  for (const Case& c : cases) {
    hold(100, 30);
    EXPECT_FALSE((purse.get()->*c.op)(-1, "T", "x", -1)) << c.name;
    EXPECT_EQ(purse->_balance, 100.0) << c.name;
    EXPECT_EQ(purse->_reserved, 30.0) << c.name;
    EXPECT_FALSE(changed()) << c.name;
    EXPECT_TRUE(LogCapture::contains(c.logged)) << LogCapture::dump();
  }
  EXPECT_FALSE(purse->deposit(std::nan(""), nullptr, nullptr, -1)) << "not a number";
  EXPECT_EQ(purse->_balance, 100.0);
}

TEST_F(Purse, DepositsAddAndMarkTheReplicatedFields) {
  hold(10, 0);
  EXPECT_TRUE(purse->deposit(2.5, "", nullptr, -1));
  EXPECT_EQ(purse->_balance, 12.5);
  EXPECT_TRUE(changed());
  const qenSharedMeta* meta = purse->getSharedMeta();
  bool balanceReplicated = false;
  for (int i = 0; i < meta->getFieldCount(); ++i)
    balanceReplicated = balanceReplicated || std::string(meta->getField(i)->getField()->getName()) == "_balance";
  EXPECT_TRUE(balanceReplicated);
}

TEST_F(Purse, AReloadReleasesTheReserve) {
  hold(100, 30);
  purse->callPostReadFromDatabase();
  EXPECT_EQ(purse->getReserved(), 0.0);
  EXPECT_EQ(purse->_balance, 100.0);
}

}  // namespace
