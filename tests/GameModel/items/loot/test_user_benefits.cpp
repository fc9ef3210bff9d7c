// The benefit catalogue: read from "data\shared\userBenefits.xml" through its data-set steps
// (a feature, an unknown item key, a duplicate id), look-ups with and without a catalogue, the
// claim checks, and the claimable item's bytes, tagged and untagged.
#include <string>

#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/loot/qenUserBenefitManager.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace userBenefitsTest {

const char kCatalogue[] = R"(<qenUserBenefitDescList>
  <qenClaimableItemDesc>
    <id>7</id>
    <commentKey>claimRumComment</commentKey>
    <cargoStackSize>5</cargoStackSize>
    <cargoTypeKey>@qenInventoryType:rum</cargoTypeKey>
  </qenClaimableItemDesc>
  <qenClaimableItemDesc>
    <id>8</id>
    <cargoTypeKey>@qenInventoryType:nothing</cargoTypeKey>
  </qenClaimableItemDesc>
  <qenRegionGameFeatureDesc>
    <id>9</id>
    <defaultCount>2</defaultCount>
    <regionString>EU</regionString>
  </qenRegionGameFeatureDesc>
  <qenSpecialAccessGameFeatureDesc>
    <id>10</id>
    <accessString>beta</accessString>
  </qenSpecialAccessGameFeatureDesc>
  <qenIgnoredGameFeatureDesc>
    <id>7</id>
  </qenIgnoredGameFeatureDesc>
  <qenClaimableItemDesc>
    <id>11</id>
    <claimOnCreateChar>true</claimOnCreateChar>
    <canClaimInUI>false</canClaimInUI>
    <cargoTypeKey>@qenInventoryType:rum</cargoTypeKey>
  </qenClaimableItemDesc>
</qenUserBenefitDescList>
)";

// A game folder holding the catalogue file, one item type "rum" known by its key, and no
// catalogue installed; the installed one is put back afterwards.
class UserBenefitsTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(480, qenInventoryType::getClassMeta());
    rum->setName("rum");
    rum->setLocalId(qenNamedStatic::getLocalIdFromName("rum"));
    rum->addToManager(false);
    saved = qenUserBenefitManager::getInstance();
    if (saved) saved->cleanup();
    std::filesystem::create_directories(folder.file("data/shared"));
  }
  void TearDown() override {
    if (qenUserBenefitManager* installed = qenUserBenefitManager::getInstance()) installed->cleanup();
    if (saved) saved->initFromNugget(nullptr);
    rum = nullptr;  // before the object manager goes
    GameModelTest::TearDown();
  }

  // Builds, installs and prepares a catalogue from `text`; the answers of the three steps.
  igSmartPointer<qenUserBenefitManager> load(const std::string& text, bool* built, bool* prepared) {
    folder.write("data/shared/userBenefits.xml", text);
    GamePathScope scope(folder.path());
    igSmartPointer<qenUserBenefitManager> manager = qenUserBenefitManager::_instantiateRef();
    *built = manager->buildNuggetFromXML(nullptr);
    if (*built) {
      EXPECT_TRUE(manager->initFromNugget(nullptr));
      *prepared = manager->finalInit(nullptr);
    }
    return manager;
  }

  TempDir folder;
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  igSmartPointer<qenUserBenefitManager> saved;
};

TEST_F(UserBenefitsTest, TheCatalogueLoadsInFileOrderAndAnUnknownItemKeyFailsOnlyThePreparation) {
  bool built = false, prepared = true;
  igSmartPointer<qenUserBenefitManager> manager = load(kCatalogue, &built, &prepared);
  ASSERT_TRUE(built) << log.dump();
  EXPECT_FALSE(prepared);
  EXPECT_EQ(qenUserBenefitManager::getInstance(), manager.get());
  EXPECT_EQ(manager->getBenefitList()->getCount(), 6);
  EXPECT_EQ(log.count("qenClaimableItemDesc id=8 has invalid cargo type @qenInventoryType:nothing"), 1) << log.dump();

  // Every description was prepared, those after the failing one included.
  qenClaimableItemDesc* first = qenUserBenefitManager::findClaimableDesc(7);
  qenClaimableItemDesc* last = qenUserBenefitManager::findClaimableDesc(11);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(first->getCargoType(), rum.get());
  EXPECT_EQ(last->getCargoType(), rum.get());
  EXPECT_EQ(qenUserBenefitManager::findClaimableDesc(8)->getCargoType(), nullptr);

  // Fields left out keep their defaults.
  EXPECT_EQ(first->getCargoStackSize(), 5);
  EXPECT_TRUE(first->canClaimInUI());
  EXPECT_FALSE(first->getClaimOnCreateChar());
  EXPECT_EQ(first->getDefaultCount(), -1);
  EXPECT_EQ(last->getCargoStackSize(), 1);
  EXPECT_FALSE(last->canClaimInUI());
  EXPECT_TRUE(last->getClaimOnCreateChar());
  EXPECT_STREQ(last->getCommentKey(), "");
  EXPECT_STREQ(first->getCommentStringDesc()->getFormat(), "claimRumComment");
  EXPECT_TRUE(first->getCommentStringDesc()->getIsKey());

  // The first description of an id wins; a feature is found, but not as claimable.
  EXPECT_EQ(qenUserBenefitManager::findDesc(7), first);
  auto* region = qenRegionGameFeatureDesc::dynamicCast(qenUserBenefitManager::findDesc(9));
  ASSERT_NE(region, nullptr);
  EXPECT_STREQ(region->getRegionString(), "EU");
  EXPECT_EQ(region->getDefaultCount(), 2);
  EXPECT_FALSE(region->isClaimable());
  EXPECT_EQ(qenUserBenefitManager::findClaimableDesc(9), nullptr);
  auto* access = qenSpecialAccessGameFeatureDesc::dynamicCast(qenUserBenefitManager::findDesc(10));
  ASSERT_NE(access, nullptr);
  EXPECT_STREQ(access->getAccessString(), "beta");
  EXPECT_EQ(qenUserBenefitManager::findDesc(12), nullptr);

  // Without a catalogue every look-up answers none.
  manager->cleanup();
  EXPECT_EQ(qenUserBenefitManager::getInstance(), nullptr);
  EXPECT_EQ(qenUserBenefitManager::findDesc(7), nullptr);
  EXPECT_EQ(qenUserBenefitManager::findClaimableDesc(7), nullptr);
}

TEST_F(UserBenefitsTest, AMissingOrForeignFileFailsTheBuildWithAnEmptyCatalogue) {
  const char* const texts[] = {"", "<qenInventoryType><name>rum</name></qenInventoryType>", "<qenUserBenefitDescList"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    log.clear();
    bool built = true, prepared = true;
    igSmartPointer<qenUserBenefitManager> manager = load(text, &built, &prepared);
    EXPECT_FALSE(built);
    EXPECT_EQ(manager->getBenefitList()->getCount(), 0);
    EXPECT_EQ(log.count("Unable to read field type file data\\shared\\userBenefits.xml"), 1) << log.dump();
    EXPECT_EQ(qenUserBenefitManager::getInstance(), nullptr);
  }
}

TEST_F(UserBenefitsTest, ClaimChecksAskTheItemTypeThenTheCharactersContainer) {
  bool built = false, prepared = true;
  igSmartPointer<qenUserBenefitManager> manager = load(kCatalogue, &built, &prepared);
  ASSERT_TRUE(built);
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenClaimableItem> item = qenClaimableItem::_instantiateRef();
  item->init(qenUserBenefitManager::findClaimableDesc(7), 2);
  EXPECT_EQ(item->checkQualifiedForClaim(parameters.get()), ErrorCode::None) << "no purchase requirements";
  EXPECT_EQ(item->checkAddClaimStack(parameters.get()), ErrorCode::NoCharacter);
  parameters->setCharacter(fresh<qenCharacter>().get());
  EXPECT_EQ(item->checkAddClaimStack(parameters.get()), ErrorCode::NoContainer);
  EXPECT_EQ(item->getID(), 7);
  EXPECT_EQ(item->getStackSize(), 5);
  EXPECT_EQ(item->getCargoType(), rum.get());

  // Without an item type, and without a description at all.
  item->init(qenUserBenefitManager::findClaimableDesc(8), -1);
  EXPECT_EQ(item->checkQualifiedForClaim(parameters.get()), ErrorCode::UnknownType);
  EXPECT_EQ(item->checkAddClaimStack(parameters.get()), ErrorCode::UnknownType);
  item->init(nullptr, -1);
  EXPECT_EQ(item->checkAddClaimStack(parameters.get()), ErrorCode::UnknownType);
  EXPECT_EQ(item->getID(), -1);
  EXPECT_EQ(item->getCommentStringDesc(), nullptr);
}

// The bytes after the packet's own header byte.
std::string packed(const qenClaimableItem* item, bool tagged) {
  CPackedData packet;
  packet.setDebug(tagged);
  item->pack(&packet);
  return std::string(packet.data(), packet.size()).substr(1);
}

TEST_F(UserBenefitsTest, AClaimableItemTravelsAsItsCountThenItsDescriptionsId) {
  bool built = false, prepared = true;
  igSmartPointer<qenUserBenefitManager> manager = load(kCatalogue, &built, &prepared);
  ASSERT_TRUE(built);
  igSmartPointer<qenClaimableItem> item = qenClaimableItem::_instantiateRef();
  item->init(qenUserBenefitManager::findClaimableDesc(11), -1);
  EXPECT_EQ(packed(item.get(), false), std::string("\xFF\xFF\xFF\xFF\x0B\x00\x00\x00", 8));
  // Tagged, the plain fields go as one block behind 'h' and its length, the id behind 'e'.
  EXPECT_EQ(packed(item.get(), true), std::string("h\x04\x00\x00\x00\xFF\xFF\xFF\xFF"
                                                  "e\x0B\x00\x00\x00",
                                                  14));

  struct Case {
    int32_t id;
    qenClaimableItemDesc* expected;
  };
  const Case cases[] = {
      {11, qenUserBenefitManager::findClaimableDesc(11)},
      {9, nullptr},   // a feature's id
      {99, nullptr},  // unknown
      {-1, nullptr},  // sent without one
  };
  for (bool tagged : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "id " << c.id << (tagged ? ", tagged" : ""));
      CPackedData out;
      out.setDebug(tagged);
      igSmartPointer<qenClaimableItem> sent = qenClaimableItem::_instantiateRef();
      sent->setAvailableCount(3);
      sent->qenCustomPackObject::pack(&out);
      out.PutInt32(c.id);
      CPackedData in(out.data(), static_cast<int>(out.size()));
      in.setDebug(tagged);
      igSmartPointer<qenClaimableItem> read = qenClaimableItem::_instantiateRef();
      read->init(qenUserBenefitManager::findClaimableDesc(7), -1);
      read->unpack(&in);
      EXPECT_EQ(read->getAvailableCount(), 3);
      EXPECT_EQ(read->getDesc(), c.expected);
      EXPECT_FALSE(in.getReadErrorFlag());
    }
  }

  // Without a description: an assert line and -1, which reads back as none.
  log.clear();
  igSmartPointer<qenClaimableItem> bare = qenClaimableItem::_instantiateRef();
  bare->setAvailableCount(4);
  const std::string bytes = std::string(1, '\0') + packed(bare.get(), false);
  EXPECT_EQ(bytes.substr(1), std::string("\x04\x00\x00\x00\xFF\xFF\xFF\xFF", 8));
  EXPECT_EQ(log.count("qenClaimableItem::pack: No desc defined"), 1);
}

}  // namespace userBenefitsTest
