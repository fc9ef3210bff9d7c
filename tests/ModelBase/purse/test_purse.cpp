// Purses: spendable balance, reservations and their refusals.
#include "BaseKit/logging/qenFlogger.h"
#include "ModelBase/purse/qenPurse.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/ModelBase/LogText.h"
#include "tests/ModelBase/shared/SharedTestSupport.h"

namespace Zez::Qen {

class qenTestPurse : public qenPurse {
  IG_DECLARE_CLASS(qenTestPurse, qenPurse)
};
IG_IMPLEMENT_CLASS(qenTestPurse, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPurse)

// Keeps the event lines the purse records.
class qenTestPurseFlogOutput : public qenFlogOutputHandler {
  IG_DECLARE_CLASS(qenTestPurseFlogOutput, qenFlogOutputHandler)
 public:
  std::vector<std::string> lines;
  bool runQuery(const char* text, const char*) override {
    lines.emplace_back(text);
    return true;
  }
  bool runQuery(const char*) override { return true; }
  int escapeString(char* out, const char* text, int length) override {
    std::memcpy(out, text, static_cast<size_t>(length));
    out[length] = '\0';
    return length;
  }
};
IG_IMPLEMENT_CLASS(qenTestPurseFlogOutput, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPurseFlogOutput)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace purseTest {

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

TEST_F(Purse, NegativeAmountsAreRefusedEverywhereButInADeposit) {
  struct Case {
    const char* name;
    bool (qenPurse::*op)(double, const char*, const char*, int);
    const char* logged;
  };
  const Case cases[] = {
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
  EXPECT_FALSE(changed());

  // A negative deposit lowers the balance unchecked, below the reserve and below zero.
  EXPECT_TRUE(purse->deposit(-150, "T", "x", -1));
  EXPECT_EQ(purse->_balance, -50.0);
  EXPECT_EQ(purse->_reserved, 30.0);
  EXPECT_EQ(purse->getBalance(), 0.0);
  EXPECT_TRUE(changed());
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

// An event logger with two purse event types, one of them with an object id.
struct PurseFlogScope {
  PurseFlogScope() {
    dir.write("flog.ini", "[ServerInstance]\nclusterId=1\npuid=7\n[Flogger]\nuseFlogger=1\n");
    registry = createInsensitiveRegistry();
    registry->load(dir.file("flog.ini").c_str(), ".");
    logger = qenFlogger::_instantiateRef();
    igSmartPointer<qenFlogFieldTypeList> fields = qenFlogFieldTypeList::_instantiateRef();
    igSmartPointer<qenFlogTypeList> types = qenFlogTypeList::_instantiateRef();
    for (auto [name, withId] : {std::pair{"PurseTax", false}, std::pair{"PurseBid", true}}) {
      igSmartPointer<qenFlogType> t = qenFlogType::_instantiateRef();
      t->setName(name);
      t->setUsesObjectId(withId);
      t->setFlaggedFlog(true);
      types->appendUnsorted(t);
    }
    EXPECT_TRUE(logger->initTypes(types, fields));
    EXPECT_TRUE(logger->initFromNugget(registry));
    output = qenTestPurseFlogOutput::_instantiateRef();
    logger->setOutput(output);
  }
  ~PurseFlogScope() { logger->cleanup(); }
  TempDir dir;
  igSmartPointer<igRegistry> registry;
  igSmartPointer<qenFlogger> logger;
  igSmartPointer<qenTestPurseFlogOutput> output;
};

TEST_F(Purse, SuccessfulChangesAreRecordedUnderTheirTypeOnly) {
  PurseFlogScope flog;
  hold(100, 0);
  EXPECT_TRUE(purse->deposit(5, "PurseTax", "", -1));
  EXPECT_TRUE(purse->reserve(10, "PurseBid", "", 42));
  EXPECT_FALSE(purse->withdraw(500, "PurseTax", "", -1));  // refused: nothing recorded
  EXPECT_TRUE(purse->withdraw(1, "", "", -1));             // no type: nothing recorded
  EXPECT_TRUE(purse->unReserve(1, nullptr, nullptr, 42));
  ASSERT_EQ(flog.output->lines.size(), 2u) << LogCapture::dump();
  EXPECT_EQ(flog.output->lines[0].rfind("EXEC Flog_PurseTax ", 0), 0u) << flog.output->lines[0];
  EXPECT_NE(flog.output->lines[1].find(", 42"), std::string::npos) << flog.output->lines[1];
  purse->callPostReadFromDatabase();
  EXPECT_EQ(flog.output->lines.size(), 2u) << "a reload records nothing";
}

}  // namespace purseTest
