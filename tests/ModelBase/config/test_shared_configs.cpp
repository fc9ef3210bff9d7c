// The economy, chat and national faction configurations: their readings, their singletons and
// their rules.
#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "ModelBase/config/qenChatConfig.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/config/qenNationalFactionSharedConfig.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/ModelBase/LogText.h"

using namespace Zez;
using namespace Zez::Qen;

namespace sharedConfigsTest {

igSmartPointer<igRegistry> sharedConfigRegistry(const TempDir& dir, const std::string& text) {
  const std::string path = dir.file("server.ini");
  FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(text.c_str(), file);
  std::fclose(file);
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  registry->load(path.c_str(), ".");
  return registry;
}

// Each test starts and ends with no configuration installed.
class SharedConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { clearAll(); }
  void TearDown() override { clearAll(); }
  static void clearAll() {
    qenEconomyConfig::cleanup();
    qenChatConfig::cleanup();
    qenNationalFactionSharedConfig::cleanup();
  }
  LogCapture log;
  TempDir dir;
};

TEST_F(SharedConfigTest, EconomyTaxRatesByPortAndPayer) {
  igSmartPointer<qenEconomyConfig> config = qenEconomyConfig::_instantiateRef();
  EXPECT_EQ(config->getMaxSlots(), 10);
  EXPECT_EQ(config->getAuctionInfiniteCount(), 100000);
  for (int payer = qenEnums::ENGLAND; payer <= qenEnums::PIRATE; ++payer)
    for (int port = qenEnums::UNKNOWN_NATION; port <= qenEnums::DUTCH; ++port)
      EXPECT_EQ(config->getBaseTaxRate(static_cast<qenEnums::Nation>(payer), static_cast<qenEnums::Nation>(port)),
                0.0f);

  const float french[4] = {0.1f, 0.2f, 0.3f, 0.4f};
  const float unknown[4] = {0.5f, 0.6f, 0.7f, 0.8f};
  for (int i = 0; i < 4; ++i) {
    config->_frenchPortTaxRates[i] = french[i];
    config->_unknownPortTaxRates[i] = unknown[i];
  }
  EXPECT_FLOAT_EQ(config->getBaseTaxRate(qenEnums::SPAIN, qenEnums::FRANCE), 0.2f);
  EXPECT_FLOAT_EQ(config->getBaseTaxRate(qenEnums::PIRATE, qenEnums::FRANCE), 0.4f);
  EXPECT_FLOAT_EQ(config->getBaseTaxRate(qenEnums::SPAIN, qenEnums::DUTCH), 0.6f);
  EXPECT_FLOAT_EQ(config->getBaseTaxRate(qenEnums::ENGLAND, qenEnums::UNKNOWN_NATION), 0.5f);
  // A payer outside the player nations has no entry.
  EXPECT_EQ(config->getBaseTaxRate(qenEnums::DUTCH, qenEnums::FRANCE), 0.0f);
  EXPECT_EQ(config->getBaseTaxRate(qenEnums::UNKNOWN_NATION, qenEnums::FRANCE), 0.0f);
}

TEST_F(SharedConfigTest, EconomyReadsItsSectionOnceAndCanBeReplaced) {
  auto registry = sharedConfigRegistry(dir, "[Economy]\nmaxSlots = 4\nfrenchPortTaxRates = 0.1 0.2 0.3 0.4\n");
  ASSERT_TRUE(qenEconomyConfig::initFromRegistry(registry));
  const qenEconomyConfig* first = qenEconomyConfig::getInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->getName(), "Economy");
  EXPECT_EQ(first->getMaxSlots(), 4);

  auto other = sharedConfigRegistry(dir, "[Economy]\nmaxSlots = 9\n");
  EXPECT_TRUE(qenEconomyConfig::initFromRegistry(other));
  EXPECT_EQ(qenEconomyConfig::getInstance(), first);
  EXPECT_EQ(first->getMaxSlots(), 4);

  qenEconomyConfig::initialize(nullptr);
  EXPECT_EQ(qenEconomyConfig::getInstance(), nullptr);
  auto missing = sharedConfigRegistry(dir, "[Other]\nmaxSlots = 9\n");
  EXPECT_FALSE(qenEconomyConfig::initFromRegistry(missing));
  EXPECT_EQ(qenEconomyConfig::getInstance(), nullptr);

  igSmartPointer<qenEconomyConfig> received = qenEconomyConfig::_instantiateRef();
  qenEconomyConfig::initialize(received);
  EXPECT_EQ(qenEconomyConfig::getInstanceNonConst(), received.get());
}

TEST_F(SharedConfigTest, ChatLinesAreMeasuredInCharacters) {
  EXPECT_FALSE(qenChatConfig::checkMaxChat("hello")) << "no configuration installed";
  igSmartPointer<qenChatConfig> config = qenChatConfig::_instantiateRef();
  EXPECT_STREQ(config->getDefaultSocWarehouseDesc(), "@qenSharedContainerDescription:SocietyPortContainerSmall");
  EXPECT_TRUE(config->getLanguageRestrictions());
  qenChatConfig::initialize(config.get());

  std::string twoByte;
  for (int i = 0; i < 300; ++i) twoByte += "\xC3\xA9";
  const struct {
    std::string text;
    bool fits;
  } cases[] = {
      {std::string(300, 'a'), true},
      {std::string(301, 'a'), false},
      {twoByte, true},
      {twoByte + "a", false},
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(qenChatConfig::checkMaxChat(c.text.c_str()), c.fits) << c.text.size();
}

TEST_F(SharedConfigTest, ChatReadsTheSectionOfItsClassOnce) {
  auto registry = sharedConfigRegistry(dir, "[qenChatConfig]\ngroupMaxCount = 6\n");
  ASSERT_TRUE(qenChatConfig::initialize(registry.get()));
  igSmartPointer<qenChatConfig> first = qenChatConfig::getInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getGroupMaxCount(), 6);
  auto other = sharedConfigRegistry(dir, "[qenChatConfig]\ngroupMaxCount = 2\n");
  EXPECT_TRUE(qenChatConfig::initialize(other.get()));
  EXPECT_EQ(qenChatConfig::getInstance(), first);
  EXPECT_EQ(first->getGroupMaxCount(), 6);

  qenChatConfig::cleanup();
  EXPECT_EQ(qenChatConfig::getInstance(), nullptr);
  auto missing = sharedConfigRegistry(dir, "[Chat]\ngroupMaxCount = 2\n");
  EXPECT_FALSE(qenChatConfig::initialize(missing.get()));
  EXPECT_EQ(qenChatConfig::getInstance(), nullptr);
}

TEST_F(SharedConfigTest, FactionDeductionFollowsTheFiveBands) {
  igSmartPointer<qenNationalFactionSharedConfig> config = qenNationalFactionSharedConfig::_instantiateRef();
  const struct {
    float rep;
    float loss;
  } cases[] = {{-10000.f, 50.f}, {-4500.f, 50.f}, {-2500.f, 75.f}, {-500.f, 100.f}, {0.f, 100.f},
               {500.f, 100.f},   {2750.f, 125.f}, {5000.f, 150.f}, {10000.f, 150.f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(config->getPlayerRepFactionDeduction(c.rep), c.loss) << c.rep;
  EXPECT_EQ(logLinesContaining("error in lerp logic"), 0);

  // A middle multiplier above the maximum is reported, and still applied.
  config->_reportTraitorMidFactionMult = 2.0f;
  EXPECT_FLOAT_EQ(config->getPlayerRepFactionDeduction(0.f), 200.f);
  EXPECT_EQ(logLinesContaining("error in lerp logic"), 1) << LogCapture::dump();
}

TEST_F(SharedConfigTest, FactionPenaltiesByReputation) {
  igSmartPointer<qenNationalFactionSharedConfig> config = qenNationalFactionSharedConfig::_instantiateRef();
  using Rep = qenEnums::FACTION_REP;
  using Question = bool (qenNationalFactionSharedConfig::*)(Rep) const;
  const struct {
    Question question;
    Rep lowestAllowed;
  } questions[] = {
      {&qenNationalFactionSharedConfig::canParticipateInUnrest, qenEnums::FR_DISLIKED},
      {&qenNationalFactionSharedConfig::canParticipateInGroups, qenEnums::FR_DISLIKED},
      {&qenNationalFactionSharedConfig::dontForcePvpFlag, qenEnums::FR_DISLIKED},
      {&qenNationalFactionSharedConfig::canParticipateInSocieties, qenEnums::FR_LOATHED},
      {&qenNationalFactionSharedConfig::canParticipateInNonLocalChat, qenEnums::FR_LOATHED},
      {&qenNationalFactionSharedConfig::canReportTraitors, qenEnums::FR_LOATHED},
      {&qenNationalFactionSharedConfig::dontForceHatedIFF, qenEnums::FR_LOATHED},
  };
  for (bool penalties : {true, false}) {
    config->_reportTraitorEnablePenalties = penalties;
    for (const auto& q : questions) {
      EXPECT_TRUE((config.get()->*q.question)(qenEnums::FR_UNKNOWN));
      for (int rep = qenEnums::FR_HATED; rep <= qenEnums::FR_CELEBRATED; ++rep)
        EXPECT_EQ((config.get()->*q.question)(static_cast<Rep>(rep)), !penalties || rep >= q.lowestAllowed)
            << rep << " penalties " << penalties;
    }
  }
  config->_reportTraitorEnablePenalties = true;
  EXPECT_FLOAT_EQ(config->getTaxIncreaseForPlayerRep(qenEnums::FR_HATED), 0.8f);
  EXPECT_FLOAT_EQ(config->getTaxIncreaseForPlayerRep(qenEnums::FR_LOATHED), 0.5f);
  EXPECT_FLOAT_EQ(config->getTaxIncreaseForPlayerRep(qenEnums::FR_DISLIKED), 0.2f);
  EXPECT_EQ(config->getTaxIncreaseForPlayerRep(qenEnums::FR_NEUTRAL), 0.0f);
  EXPECT_EQ(config->getTaxIncreaseForPlayerRep(qenEnums::FR_UNKNOWN), 0.0f);
  config->_reportTraitorEnablePenalties = false;
  EXPECT_EQ(config->getTaxIncreaseForPlayerRep(qenEnums::FR_HATED), 0.0f);
}

TEST_F(SharedConfigTest, FactionServerSideKeepsAnInstanceEvenWhenReadingFails) {
  auto registry = sharedConfigRegistry(dir, "[NationalFactionSharedConfig]\nreportTraitorMinLevel = 35\n");
  ASSERT_TRUE(qenNationalFactionSharedConfig::initServerSide(registry));
  const qenNationalFactionSharedConfig* first = qenNationalFactionSharedConfig::getInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getReportTraitorMinLevel(), 35);
  EXPECT_STREQ(first->getName(), "NationalFactionSharedConfig");

  auto missing = sharedConfigRegistry(dir, "[Other]\n");
  EXPECT_FALSE(qenNationalFactionSharedConfig::initServerSide(missing));
  EXPECT_TRUE(LogCapture::contains("Error in NationalFactionSharedConfig section of server ini")) << LogCapture::dump();
  ASSERT_NE(qenNationalFactionSharedConfig::getInstance(), nullptr);
  EXPECT_EQ(qenNationalFactionSharedConfig::getInstance()->getReportTraitorMinLevel(), 20);

  igSmartPointer<qenNationalFactionSharedConfig> received = qenNationalFactionSharedConfig::_instantiateRef();
  qenNationalFactionSharedConfig::initClientSide(received);
  EXPECT_EQ(qenNationalFactionSharedConfig::getInstance(), received.get());
  qenNationalFactionSharedConfig::initClientSide(nullptr);
  EXPECT_EQ(qenNationalFactionSharedConfig::getInstance(), received.get());
}

}  // namespace sharedConfigsTest
