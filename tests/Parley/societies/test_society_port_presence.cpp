// A society's warehouses by port: presences made with the first warehouse of a port and kept
// when emptied, descriptions replaced in place, overrides forgotten with their warehouse, the
// display names, which look-ups mark the maps dirty, and the stored record of the whole index.
#include <functional>
#include <string>
#include <vector>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModelTestSupport.h"
#include "Parley/ParleyLibrary.h"
#include "Parley/societies/qenSocietyPortContainerDescription.h"
#include "Parley/societies/qenSocietyPortPresence.h"
#include "platform/phrasekit/Kv7.h"
#include "tests/BaseKit/text/StringKeyFixture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace societyPortPresenceTest {

using Access = qenEnums::CONTAINER_ACCESS;
constexpr int kHarbour = 0x2A;
constexpr int kCove = 7;

std::vector<int> idsOf(const igSmartPointer<qenPackedIntList>& list) {
  std::vector<int> out;
  if (!list) return out;
  for (int i = 0; i < list->getCount(); ++i) out.push_back(list->get(i));
  return out;
}

TEST(SocietyPortPresenceRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libParley_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenSocietyPortPresenceMap::getClassMetaSafe,
       "qenSocietyPortPresenceMap",
       "qenSharedObject",
       false,
       {"_overrides:igObjectRefMetaField"}},
      {&qenSocietyPortPresence::getClassMetaSafe,
       "qenSocietyPortPresence",
       "qenSharedObject",
       false,
       {"_descriptions:igObjectRefMetaField"}},
      {&qenSocietyPortContainerDescriptionMap::getClassMetaSafe,
       "qenSocietyPortContainerDescriptionMap",
       "qenSharedObject",
       false,
       {}},
      {&qenSocietyPortContainerDescription::getClassMetaSafe,
       "qenSocietyPortContainerDescription",
       "qenSharedObject",
       false,
       {"_name:igStringMetaField", "_deedID:igLongMetaField"}},
      {&qenSocietyPortContainersEvent::getClassMetaSafe,
       "qenSocietyPortContainersEvent",
       "qenSharedEvent",
       false,
       {"_landmarkID:igIntMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  igSmartPointer<qenSocietyPortContainerDescription> description =
      qenSocietyPortContainerDescription::_instantiateRef();
  EXPECT_STREQ(description->getName(), "");
  EXPECT_EQ(description->getDeedID(), -1);
  igSmartPointer<qenSocietyPortPresenceMap> map = qenSocietyPortPresenceMap::_instantiateRef();
  ASSERT_NE(map->getOverrides(), nullptr) << "a society starts with an empty overrides list";
  EXPECT_EQ(map->getOverrides()->getCount(), 0);
  EXPECT_EQ(map->size(), 0u);

  igSmartPointer<qenSocietyPortContainersEvent> event = qenSocietyPortContainersEvent::create(0x2A);
  EXPECT_EQ(event->getEvent(), 33);
  EXPECT_EQ(event->getLandmarkID(), 42);
}

class SocietyPortPresence : public GameModelTest {
 protected:
  void SetUp() override {
    libParley_arkRegister();  // before the fixture's meta map, so that files can name the classes
    GameModelTest::SetUp();
    const struct {
      int dbId;
      igMetaObject* meta;
    } classes[] = {
        {350, qenInventoryType::getClassMetaSafe()},
        {418, qenSocietyPortContainerOverrides::getClassMetaSafe()},
        {419, qenSocietyPortContainerOverridesList::getClassMetaSafe()},
        {430, qenSocietyPortPresenceMap::getClassMetaSafe()},
        {431, qenSocietyPortPresence::getClassMetaSafe()},
        {432, qenSocietyPortContainerDescriptionMap::getClassMetaSafe()},
        {433, qenSocietyPortContainerDescription::getClassMetaSafe()},
    };
    for (const auto& c : classes) ASSERT_NE(addClass(c.dbId, c.meta), nullptr) << c.meta->getName();
    map = qenSocietyPortPresenceMap::_instantiateRef();
  }
  void TearDown() override {
    map = nullptr;
    GameModelTest::TearDown();
  }
  // Warehouses 9, -5 and 3 in the harbour, 11 in the cove.
  void buildFour() {
    map->addContainer(kHarbour, 9, "Hold", -1);
    map->addContainer(kHarbour, -5, "Loft", -1);
    map->addContainer(kCove, 11, "Shed", -1);
    map->addContainer(kHarbour, 3, "", -1);
  }

  igSmartPointer<qenSocietyPortPresenceMap> map;
};

TEST_F(SocietyPortPresence, WarehousesInSeveralPortsAreFoundByPortAndById) {
  buildFour();
  EXPECT_EQ(idsOf(map->getPortContainerIDList(kHarbour)), (std::vector<int>{-5, 3, 9}));
  EXPECT_EQ(idsOf(map->getPortContainerIDList(kCove)), (std::vector<int>{11}));
  igSmartPointer<qenPackedIntList> none = map->getPortContainerIDList(99);
  ASSERT_NE(none, nullptr) << "a port without a presence answers an empty list";
  EXPECT_EQ(none->getCount(), 0);

  const struct {
    int containerId;
    int landmark;
  } landmarks[] = {{9, kHarbour}, {-5, kHarbour}, {11, kCove}, {-1, -1}, {1234, -1}};
  for (const auto& c : landmarks) EXPECT_EQ(map->getContainerLandmark(c.containerId), c.landmark) << c.containerId;

  EXPECT_EQ(LogCapture::count("Creating new port presence for landmark ID 0X2A."), 1) << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyPortPresenceMap::addContainer: Creating new society container named 'Shed' at landmark ID 0X7."));
  qenSocietyPortPresence* harbour = map->findPortPresence(kHarbour);
  ASSERT_NE(harbour, nullptr);
  EXPECT_EQ(harbour->getParent(), map.get());
  EXPECT_NE(harbour->getLocalId(), -1) << "a new presence is added to the database";
  const qenSocietyPortContainerDescription* hold = map->getDescription(kHarbour, 9);
  ASSERT_NE(hold, nullptr);
  EXPECT_STREQ(hold->getName(), "Hold");
  EXPECT_EQ(hold->getParent(), harbour->getDescriptions());
  EXPECT_NE(hold->getLocalId(), -1);

  qenSocietyPortContainerMap all;
  map->buildContainerMap(all);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_STREQ(all[11]->getName(), "Shed");
  EXPECT_EQ(all[9].get(), hold);
}

TEST_F(SocietyPortPresence, AddingAWarehouseIdAgainUpdatesItsDescriptionInPlace) {
  map->addContainer(kHarbour, 9, "First", 5);
  const qenSocietyPortContainerDescription* before = map->getDescription(kHarbour, 9);
  map->addContainer(kHarbour, 9, "Second", 6);
  EXPECT_EQ(map->getDescription(kHarbour, 9), before);
  EXPECT_STREQ(before->getName(), "Second");
  EXPECT_EQ(before->getDeedID(), 6);
  EXPECT_EQ(idsOf(map->getPortContainerIDList(kHarbour)), std::vector<int>{9});
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyPortContainerDescriptionMap::addDescription: Attempting to add container ID 0X9 with name 'Second', "
      "which is already tracked in the container description map, replacing prior description 'First'."))
      << LogCapture::dump();
  EXPECT_EQ(LogCapture::count("already has port presence for landmark ID"), 0) << "the presence was found first";
}

TEST_F(SocietyPortPresence, RemovingAWarehouseForgetsItsOverridesAndKeepsTheEmptiedPresence) {
  buildFour();
  for (int role : {-1, 0, 1}) {
    map->setOverride(role, 9, qenEnums::CONTAINER_ACCESS_WITHDRAW);
    map->setOverride(role, 3, qenEnums::CONTAINER_ACCESS_VIEW);
  }
  EXPECT_TRUE(
      LogCapture::contains("qenSocietyPortPresenceMap::setOverride: Setting access override for role index 1 "
                           "on container ID 0X9 to CONTAINER_ACCESS_WITHDRAW."));
  EXPECT_EQ(map->getMaximumOverride(0), qenEnums::CONTAINER_ACCESS_WITHDRAW);

  map->removeContainer(kHarbour, 9);
  for (int role : {-1, 0, 1}) {
    SCOPED_TRACE(role);
    EXPECT_EQ(map->getAccess(role, 9, qenEnums::CONTAINER_ACCESS_HIDDEN), qenEnums::CONTAINER_ACCESS_HIDDEN);
    EXPECT_EQ(map->getAccess(role, 3, qenEnums::CONTAINER_ACCESS_HIDDEN), qenEnums::CONTAINER_ACCESS_VIEW);
  }
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyPortPresenceMap::removeContainer: Removing society container ID 0X9 at landmark ID 0X2A."));

  map->removeContainer(kCove, 11);
  ASSERT_NE(map->findPortPresence(kCove), nullptr) << "an emptied presence stays";
  EXPECT_EQ(map->getPortContainerIDList(kCove)->getCount(), 0);
  EXPECT_EQ(map->getContainerLandmark(11), -1);

  LogCapture::clear();
  map->removeContainer(99, 3);
  map->removeContainer(kHarbour, 77);
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyPortPresenceMap::removeContainer: Could not find port presence for landmark ID 0X63 when removing "
      "society container ID 0X3, ignoring."))
      << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyPortContainerDescriptionMap::removeDescription: Could not find container ID 0X4D to remove, "
      "ignoring."));
  EXPECT_EQ(idsOf(map->getPortContainerIDList(kHarbour)), (std::vector<int>{-5, 3}));
  EXPECT_EQ(map->getDescription(99, 3), nullptr);
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyPortPresenceMap::getDescription: Could not find port presence for landmark ID 0X63 when getting "
      "description for society container ID 0X3."));
  EXPECT_EQ(map->getDescription(kHarbour, 77), nullptr);
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyPortContainerDescriptionMap::getDescription: Could not find container ID 0X4D, returning a NULL "
      "society container decription."));
}

TEST_F(SocietyPortPresence, OnlyTheWritableLookUpsMarkTheMapsDirty) {
  buildFour();
  qenSocietyPortContainerDescriptionMap* descriptions = map->findPortPresence(kHarbour)->getDescriptions();
  const qenSocietyPortPresenceMap& constMap = *map;
  const qenSocietyPortContainerDescriptionMap& constDescriptions = *descriptions;
  const struct {
    const char* name;
    std::function<void()> lookUp;
    bool marksPresences;
    bool marksDescriptions;
  } cases[] = {
      {"findPortPresence", [&] { map->findPortPresence(kHarbour); }, true, false},
      {"findPortPresence of a missing port", [&] { EXPECT_EQ(map->findPortPresence(99), nullptr); }, true, false},
      {"getDescription", [&] { map->getDescription(kHarbour, 9); }, true, true},
      {"const findPortPresence", [&] { constMap.findPortPresence(99); }, false, false},
      {"const getDescription", [&] { constMap.getDescription(kHarbour, 9); }, false, false},
      {"getPortContainerIDList", [&] { constMap.getPortContainerIDList(kHarbour); }, false, false},
      {"getContainerLandmark", [&] { constMap.getContainerLandmark(3); }, false, false},
      {"const buildContainerMap",
       [&] {
         qenSocietyPortContainerMap out;
         constMap.buildContainerMap(out);
       },
       false, false},
      {"descriptions' const getDescription", [&] { constDescriptions.getDescription(9); }, false, false},
      {"descriptions' getDescription", [&] { descriptions->getDescription(9); }, false, true},
  };
  for (const auto& c : cases) {
    map->setFlag(SO_UpdateDirty, false);
    descriptions->setFlag(SO_UpdateDirty, false);
    c.lookUp();
    EXPECT_EQ(map->getFlag(SO_UpdateDirty), c.marksPresences) << c.name;
    EXPECT_EQ(descriptions->getFlag(SO_UpdateDirty), c.marksDescriptions) << c.name;
  }
}

TEST_F(SocietyPortPresence, TheStoredRecordCarriesEveryPresenceAndDescription) {
  buildFour();
  map->addToDatabase(-1);
  CPackedData record;
  map->buildDatabasePacket(&record, true);
  CPackedData reading(record.data(), static_cast<int>(record.size()));
  igSmartPointer<qenSharedObject> read = qenSharedObject::createFromDatabase(&reading, true, false);
  auto* copy = qenSocietyPortPresenceMap::dynamicCast(read.get());
  ASSERT_NE(copy, nullptr) << LogCapture::dump();
  EXPECT_EQ(reading.GetGetIndex(), reading.size()) << "nothing is left unread";
  const qenSocietyPortPresenceMap& c = *copy;
  EXPECT_EQ(idsOf(c.getPortContainerIDList(kHarbour)), (std::vector<int>{-5, 3, 9}));
  EXPECT_EQ(idsOf(c.getPortContainerIDList(kCove)), std::vector<int>{11});
  const qenSocietyPortContainerDescription* shed = c.getDescription(kCove, 11);
  ASSERT_NE(shed, nullptr);
  EXPECT_STREQ(shed->getName(), "Shed");
  EXPECT_EQ(c.findPortPresence(kCove)->getParent(), copy);
  ASSERT_NE(c.getOverrides(), nullptr);
}

using WarehouseStrings = StringKeyScope;

TEST_F(SocietyPortPresence, AWarehouseShowsItsNameOrTheDefaultNameOfItsDeed) {
  WarehouseStrings strings;
  igSmartPointer<qenInventoryType> namedDeed = qenInventoryType::_instantiateRef();
  namedDeed->setName("WarehouseDeed");
  namedDeed->setLocalId(qenNamedStatic::getLocalIdFromName("WarehouseDeed"));
  namedDeed->addToManager(false);
  igSmartPointer<qenInventoryType> plainDeed = qenInventoryType::_instantiateRef();
  plainDeed->setName("CrateDeed");
  plainDeed->setLocalId(qenNamedStatic::getLocalIdFromName("CrateDeed"));
  plainDeed->addToManager(false);
  buildFour();  // the presence (not an inventory type) has an id of its own

  const struct {
    const char* name;
    int64_t deedId;
    const char* format;
    bool isKey;
  } cases[] = {
      {"Hold", namedDeed->getId(), "Hold", false},
      {"", namedDeed->getId(), "societyWarehouse_DefaultName_WarehouseDeed", true},
      {"", plainDeed->getId(), "societyWarehouse_DefaultName", true},
      {"", -1, "societyWarehouse_DefaultName", true},
      {"", map->findPortPresence(kHarbour)->getId(), "societyWarehouse_DefaultName", true},
  };
  for (const auto& c : cases) {
    igSmartPointer<qenSocietyPortContainerDescription> description =
        qenSocietyPortContainerDescription::_instantiateRef();
    description->setName(c.name);
    description->setDeedID(c.deedId);
    igSmartPointer<qenStringKeyDesc> shown = description->getNameDesc();
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.deedId));
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->getFormat(), c.format);
    EXPECT_EQ(shown->getIsKey(), c.isKey);
  }
  EXPECT_STREQ(qenSocietyPortContainerDescription::getDefaultNameKey(nullptr), "societyWarehouse_DefaultName");
  EXPECT_STREQ(qenSocietyPortContainerDescription::getDefaultNameKey(namedDeed.get()),
               "societyWarehouse_DefaultName_WarehouseDeed");
}

}  // namespace societyPortPresenceTest
