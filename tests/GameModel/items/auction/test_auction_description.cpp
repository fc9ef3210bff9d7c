// Auction house descriptions: read once from the shared data file, never sent, found by name;
// the listing fee over a table of totals.
#include <filesystem>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/auction/qenAuctionDescription.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace auctionDescriptionTest {

class AuctionDescriptionTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(460, qenAuctionDescription::getClassMetaSafe(), true);
    std::filesystem::create_directories(dir.path() + "/data/shared");
  }
  void TearDown() override {
    qenAuctionDescription::cleanup();
    GameModelTest::TearDown();
  }
  void writeDescriptions(const std::string& entries) {
    dir.write("data/shared/auctionDescs.xml", "<qenNamedStaticList>\n" + entries + "</qenNamedStaticList>\n");
  }

  TempDir dir;
};

TEST_F(AuctionDescriptionTest, TheFileIsReadOnceAndItsDescriptionsAreFoundButNeverSent) {
  GamePathScope game(dir.path());
  writeDescriptions(
      "<qenAuctionDescription><name>Kingston</name><expiration>3600</expiration>"
      "<listingFeeMult>0.05</listingFeeMult><nameKey>kingstonAuction</nameKey><portStorage>true</portStorage>"
      "<listingQuantityMax>500</listingQuantityMax></qenAuctionDescription>\n"
      "<qenAuctionDescription><name>Nassau</name></qenAuctionDescription>\n");
  ASSERT_TRUE(qenAuctionDescription::readFromDisk()) << LogCapture::dump();

  const qenAuctionDescription* kingston = qenAuctionDescription::find("Kingston");
  ASSERT_NE(kingston, nullptr);
  EXPECT_EQ(kingston->getExpiration(), 3600);
  EXPECT_FLOAT_EQ(kingston->getListingFeeMult(), 0.05f);
  EXPECT_STREQ(kingston->getNameKey(), "kingstonAuction");
  EXPECT_TRUE(kingston->getPortStorage());
  EXPECT_EQ(kingston->getListingQuantityMax(), 500);
  EXPECT_EQ(kingston->getListingLimit(), 3) << "a field the entry leaves out keeps its default";
  const qenAuctionDescription* nassau = qenAuctionDescription::find("Nassau");
  ASSERT_NE(nassau, nullptr);
  EXPECT_STREQ(nassau->getNameKey(), "auctionName");
  for (const qenAuctionDescription* house : {kingston, nassau}) EXPECT_TRUE(house->getFlag(SO_DoNotSend));
  EXPECT_EQ(qenAuctionDescription::find("Tortuga"), nullptr);
  EXPECT_EQ(qenAuctionDescription::find(nullptr), nullptr);

  // A second call keeps what is loaded, even when the file has changed meanwhile.
  writeDescriptions("<qenAuctionDescription><name>Havana</name></qenAuctionDescription>\n");
  EXPECT_TRUE(qenAuctionDescription::readFromDisk());
  EXPECT_EQ(qenAuctionDescription::getDescriptions()->getCount(), 2);

  qenAuctionDescription::cleanup();
  EXPECT_EQ(qenAuctionDescription::getDescriptions(), nullptr);
  ASSERT_TRUE(qenAuctionDescription::readFromDisk());
  EXPECT_EQ(qenAuctionDescription::getDescriptions()->getCount(), 1);
  EXPECT_NE(qenAuctionDescription::find("Havana"), nullptr);
}

TEST_F(AuctionDescriptionTest, AFileThatGivesNothingLoadsNothingAndSaysWhere) {
  GamePathScope game(dir.path());
  EXPECT_FALSE(qenAuctionDescription::readFromDisk()) << "no file";
  const CapturedLine* line = LogCapture::line("Could not read auction descriptions: ");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->severity, LogSevError);
  EXPECT_EQ(line->category, Log::Auction);
  EXPECT_NE(line->text.find("auctionDescs.xml"), std::string::npos);

  dir.write("data/shared/auctionDescs.xml", "<qenAuctionDescription><name>Alone</name></qenAuctionDescription>");
  EXPECT_FALSE(qenAuctionDescription::readFromDisk()) << "not a list";
  EXPECT_EQ(qenAuctionDescription::getDescriptions(), nullptr);
}

// The fee is the multiplier's share rounded up, except that a fraction below 0.011 is dropped,
// and never below 1.
TEST_F(AuctionDescriptionTest, TheListingFeeOverATableOfTotals) {
  igSmartPointer<qenAuctionDescription> house = qenAuctionDescription::_instantiateRef();
  const struct {
    float mult;
    int64_t total;
    int64_t fee;
  } cases[] = {
      {0.01f, 0, 1},
      {0.01f, 100, 1},
      {0.01f, 101, 1},
      {0.01f, 102, 2},
      {0.01f, 1001, 10},
      {0.01f, 1002, 11},
      {0.01f, 12345, 124},
      {0.01f, -5000, 1},
      {0.01f, INT64_MIN, 1},
      {0.05f, 2000000000LL * 100000000LL, 10000000149011612LL},
      {0.01f, 10000000000000019LL, 99999997764826LL},  // double precision would give one more
      {0.0f, 1000000, 1},
      {2.0f, 10, 20},
      {1.0e30f, INT64_MAX, INT64_MAX},
  };
  for (const auto& c : cases) {
    house->_listingFeeMult = c.mult;
    EXPECT_EQ(house->calcListingFee(c.total), c.fee) << c.mult << " of " << c.total;
  }
}

TEST_F(AuctionDescriptionTest, OnlyTypesThatMayBeAuctionedAreValid) {
  igSmartPointer<qenAuctionDescription> house = qenAuctionDescription::_instantiateRef();
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  rum->_tradable = true;
  rum->_canAuction = true;
  EXPECT_TRUE(house->isValidAuctionType(rum.get()));
  rum->_canAuction = false;
  EXPECT_FALSE(house->isValidAuctionType(rum.get()));
  rum->_canAuction = true;
  rum->_tradable = false;
  EXPECT_FALSE(house->isValidAuctionType(rum.get()));
  EXPECT_FALSE(house->isValidAuctionType(nullptr));
}

}  // namespace auctionDescriptionTest
