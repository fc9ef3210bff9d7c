// Economic structures, their deeds and a character's presence in a port: the classes' shapes, a
// structure's states and labour on the wall clock, upkeep, demolishing, loading, numbering, and
// the deed's configured values, building conditions, use and packets.
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/config/qenPreferences.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenPortRequirements.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/EpochSource.h"
#include "NetBase/util/SharedTools.h"
#include "rules/PortRuleTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

namespace Zez::Qen {

// Keeps the client events that a deed's use sends, as "<event> <chat override>".
class qenEconTestEventReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenEconTestEventReceiver, qenMessageReceiver)

 public:
  std::vector<std::string>* order = nullptr;
  igSmartPointer<qenMsgShowClientEvent> last;
  void messageHandler(qenMessage* message) override {
    auto* event = qenMsgShowClientEvent::dynamicCast(message);
    if (event == nullptr) return;
    last = event;
    if (order) order->push_back(std::string("event ") + event->getEvent());
  }
};
IG_IMPLEMENT_CLASS(qenEconTestEventReceiver, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenEconTestEventReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace econStructureTest {

constexpr int64_t kBase = 1'700'000'000;
constexpr int64_t kDay = 86400;
int64_t fixedSeconds() { return kBase; }

TEST(EconStructureRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenCharPortPresence::getClassMetaSafe,
       "qenCharPortPresence",
       "qenSharedObject",
       false,
       {"_portName:igStringMetaField", "_portStorage:igObjectRefMetaField", "_containerID:igIntMetaField",
        "_structureList:igObjectRefMetaField", "_nextEconStructureID:igIntMetaField"}},
      {&qenCharPortPresenceList::getClassMetaSafe, "qenCharPortPresenceList", "qenSharedStupidObjectList", false, {}},
      {&qenEconStructure::getClassMetaSafe,
       "qenEconStructure",
       "qenSharedObject",
       false,
       {"_deedType:igObjectRefMetaField", "_resetDeadline:igLongMetaField", "_resetTotalTime:igIntMetaField",
        "_upkeepDeadline:igLongMetaField", "_laborDate:igLongMetaField", "_constructionDeadline:igLongMetaField",
        "_structureID:igIntMetaField"}},
      {&qenEconStructureList::getClassMetaSafe, "qenEconStructureList", "qenSharedStupidObjectList", false, {}},
      {&qenEconStructureDeedType::getClassMetaSafe,
       "qenEconStructureDeedType",
       "qenInventoryType",
       false,
       {"_structureNameKey:igStringMetaField", "_structureIcon:igStringMetaField",
        "_structureCategories:igObjectRefMetaField", "_slotsUsed:igCharMetaField", "_recipeLaborMult:igFloatMetaField",
        "_upkeepTimeSpan:igIntMetaField", "_maxStoredLabor:igIntMetaField", "_portResourceReqs:igObjectRefMetaField",
        "_constructionTime:igIntMetaField", "_constructionResources:igObjectRefMetaField",
        "_constructionOutput:igObjectRefMetaField", "_constructionStructureReq:igStringMetaField",
        "_upkeepResources:igObjectRefMetaField", "_initialStoredLabor:igIntMetaField",
        "_results:igObjectRefMetaField"}},
      {&qenSocWarehouseDeedType::getClassMetaSafe,
       "qenSocWarehouseDeedType",
       "qenEconStructureDeedType",
       false,
       {"_containerDesc:igObjectRefMetaField", "_containerDescKey:igStringMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class EconStructureTest : public PortRuleTest {
 protected:
  void SetUp() override {
    PortRuleTest::SetUp();
    setSecondsSinceEpochSource(&fixedSeconds);
    savedOffset = GetSecondsSinceEpoch() - kBase;
    at(kBase);
    savedConfig = qenEconomyConfig::getInstanceNonConst();
    config = qenEconomyConfig::_instantiateRef();
    qenEconomyConfig::initialize(config.get());
    deedMeta = addClass(445, qenEconStructureDeedType::getClassMetaSafe());
    addClass(446, qenSocWarehouseDeedType::getClassMetaSafe());
    structureMeta = addClass(447, qenEconStructure::getClassMetaSafe());
    presenceMeta = addClass(448, qenCharPortPresence::getClassMetaSafe());
    addClass(449, qenEconStructureList::getClassMetaSafe());
    addClass(407, qenContainerDescription::getClassMetaSafe());
  }
  void TearDown() override {
    qenEconomyConfig::initialize(savedConfig.get());
    SetSecondsSinceEpoch(kBase + savedOffset);
    setSecondsSinceEpochSource(nullptr);
    PortRuleTest::TearDown();
  }

  static void at(int64_t time) { SetSecondsSinceEpoch(time); }

  // A deed of that name providing the categories and needing `required` (none for null).
  static igSmartPointer<qenEconStructureDeedType> deed(const char* name, std::vector<std::string> categories = {},
                                                       const char* required = nullptr) {
    igSmartPointer<qenEconStructureDeedType> made = qenEconStructureDeedType::_instantiateRef();
    made->setName(name);
    made->setStructureNameKey(name);
    made->setStructureCategories(categories);
    if (required) made->setConstructionStructureReq(required);
    return made;
  }

  // The character's presence in the port, its structure list's parent as the database makes it.
  qenCharPortPresence* portIn(const char* port) {
    qenCharPortPresence* presence = presenceIn(port);
    presence->getStructureList()->setParent(presence);
    return presence;
  }

  static igSmartPointer<qenEconStructure> structureOf(qenEconStructureDeedType* type) {
    igSmartPointer<qenEconStructure> made = qenEconStructure::_instantiateRef();
    made->setDeedType(type);
    return made;
  }

  int64_t savedOffset = 0;
  igSmartPointer<qenEconomyConfig> savedConfig;
  igSmartPointer<qenEconomyConfig> config;
  qenSharedMeta* deedMeta = nullptr;
  qenSharedMeta* structureMeta = nullptr;
  qenSharedMeta* presenceMeta = nullptr;
};

TEST_F(EconStructureTest, IdsAndCountersStayOutOfPacketsAndTheDeedTravelsAsAReference) {
  expectReplicatedFieldsEndWith(
      structureMeta, {"_deedType 1 1 1", "_resetDeadline 1 1 1", "_resetTotalTime 1 1 1", "_upkeepDeadline 1 1 1",
                      "_laborDate 1 1 1", "_constructionDeadline 1 1 1", "_structureID 0 1 1"});
  expectReplicatedFieldsEndWith(presenceMeta, {"_portName 1 1 1", "_portStorage 1 1 1", "_containerID 0 1 1",
                                               "_structureList 1 1 1", "_nextEconStructureID 0 1 1"});
  auto* deedField = qenSharedObjectRefField::dynamicCast(structureMeta->getField(qenEconStructure::k_deedType));
  ASSERT_NE(deedField, nullptr);
  EXPECT_FALSE(deedField->getIsChild());
}

TEST_F(EconStructureTest, StatusComesFromStrictComparisonsWithTheDeadlines) {
  struct Case {
    int64_t construction, upkeep, reset, time;
    qenEconStructure::StatusType expected;
  };
  const std::vector<Case> cases = {
      {1000, 3000, 2000, 999, qenEconStructure::CONSTRUCTING}, {1000, 3000, 2000, 1000, qenEconStructure::BUSY},
      {1000, 3000, 2000, 1999, qenEconStructure::BUSY},        {1000, 3000, 2000, 2000, qenEconStructure::ACTIVE},
      {1000, 3000, 2000, 3000, qenEconStructure::ACTIVE},      {1000, 3000, 2000, 3001, qenEconStructure::SHUTTERED},
      {1000, 500, 0, 800, qenEconStructure::CONSTRUCTING},  // upkeep ran out while building
      {0, 100, 1000, 500, qenEconStructure::SHUTTERED},     // shuttered inside a reset period
      {0, -1, 0, 1'000'000, qenEconStructure::ACTIVE},      // no upkeep deadline: never shutters
  };
  for (const Case& c : cases) {
    igSmartPointer<qenEconStructure> structure = qenEconStructure::_instantiateRef();
    structure->_constructionDeadline = kBase + c.construction;
    structure->_upkeepDeadline = c.upkeep == -1 ? -1 : kBase + c.upkeep;
    structure->_resetDeadline = kBase + c.reset;
    EXPECT_EQ(structure->getStatus(kBase + c.time), c.expected) << "at " << c.time;
  }
}

TEST_F(EconStructureTest, TimeUntilShutteredAndResetTimes) {
  igSmartPointer<qenEconStructure> structure = qenEconStructure::_instantiateRef();
  EXPECT_EQ(structure->getTimeUntilShuttered(), -1);
  structure->_upkeepDeadline = kBase + 10;
  EXPECT_EQ(structure->getTimeUntilShuttered(), 10);
  at(kBase + 15);
  EXPECT_EQ(structure->getTimeUntilShuttered(), 0);

  structure->setResetDeadline(kBase + 600, 0);
  EXPECT_EQ(structure->getResetDeadline(), 0) << "a total of 0 changes nothing";
  structure->setResetDeadline(kBase + 600, 1000);
  EXPECT_EQ(structure->getStatus(), qenEconStructure::SHUTTERED) << "its upkeep ran out";
  structure->setUpkeepTime(-1, context.get());
  EXPECT_EQ(structure->getStatus(), qenEconStructure::BUSY);
  int elapsed = -5, total = -5;
  structure->getResetTimes(&elapsed, &total);
  EXPECT_EQ(elapsed, 415);  // the period began at 600 - 1000
  EXPECT_EQ(total, 1000);
  at(kBase - 500);
  structure->getResetTimes(&elapsed, &total);
  EXPECT_EQ(elapsed, 0) << "before the period began";
}

// Built now, upkeep paid for a day: the labour fills after construction, stands still while
// shuttered, grows again after paying and is spent exactly.
TEST_F(EconStructureTest, AStructureLivesOnTheWallClock) {
  igSmartPointer<qenEconStructureDeedType> mill = deed("Mill", {"MILL"});
  mill->setUpkeepTimeSpan(kDay);
  igSmartPointer<qenEconStructure> structure = structureOf(mill.get());
  structure->setConstructionTime(3600, kBase);
  const int64_t built = kBase + 3600;
  structure->addUpkeepTime(context.get());
  EXPECT_EQ(structure->getUpkeepDeadline(), built + kDay) << "the first payment counts from the end of building";
  const int64_t deadline = built + kDay;

  EXPECT_EQ(structure->getStatus(), qenEconStructure::CONSTRUCTING);
  EXPECT_EQ(structure->getStoredLabor(context.get()), 0);
  EXPECT_FALSE(structure->useLabor(1, context.get()));
  EXPECT_TRUE(log.has("qenEconStructure::useLabor: Structure Mill has 0 stored labor, not enough for 1 request"));

  at(built);
  EXPECT_EQ(structure->getStatus(), qenEconStructure::ACTIVE);
  EXPECT_EQ(structure->getStoredLabor(context.get()), 43200);
  at(built + 100);
  EXPECT_EQ(structure->getStoredLabor(context.get()), 43300);
  at(deadline);
  EXPECT_EQ(structure->getStatus(), qenEconStructure::ACTIVE) << "not yet shuttered at the deadline";
  EXPECT_EQ(structure->getStoredLabor(context.get()), 43200 + kDay);
  at(deadline + 1);
  EXPECT_EQ(structure->getStatus(), qenEconStructure::SHUTTERED);
  EXPECT_EQ(structure->getStoredLabor(context.get()), 43200 + kDay);
  at(deadline + 5000);
  EXPECT_EQ(structure->getStoredLabor(context.get()), 43200 + kDay) << "frozen while shuttered";
  ASSERT_TRUE(structure->useLabor(200, context.get()));
  EXPECT_EQ(structure->getStoredLabor(context.get()), 43000 + kDay) << "spent while shuttered";

  structure->addUpkeepTime(context.get());
  EXPECT_EQ(structure->getUpkeepDeadline(), deadline + 5000 + kDay) << "a shuttered structure pays from now";
  EXPECT_EQ(structure->getStatus(), qenEconStructure::ACTIVE);
  at(deadline + 5050);
  const int stored = 43050 + kDay;
  EXPECT_EQ(structure->getStoredLabor(context.get()), stored);

  EXPECT_TRUE(structure->useLabor(stored, context.get()));
  EXPECT_EQ(structure->getStoredLabor(context.get()), 0);
  EXPECT_FALSE(structure->useLabor(1, context.get()));
  EXPECT_EQ(structure->getStoredLabor(context.get()), 0);
}

TEST_F(EconStructureTest, StoredLabourStopsAtTheCap) {
  igSmartPointer<qenEconStructureDeedType> mill = deed("Mill");
  igSmartPointer<qenEconStructure> structure = structureOf(mill.get());
  structure->setConstructionTime(0, kBase);
  const struct {
    int64_t after;
    int expected;
  } cases[] = {{0, 43200}, {1, 43201}, {215999, 259199}, {216000, 259200}, {216001, 259200}, {900000, 259200}};
  for (const auto& c : cases) {
    at(kBase + c.after);
    EXPECT_EQ(structure->getStoredLabor(context.get()), c.expected) << c.after << " s after building";
  }
  structure->setLabor(-100, GetSecondsSinceEpoch());
  EXPECT_EQ(structure->getStoredLabor(context.get()), -100) << "no lower bound";
  mill->setMaxStoredLabor(0);
  EXPECT_FALSE(structure->canStoreLabor(context.get()));
  EXPECT_EQ(structure->getStoredLabor(context.get()), 0);
}

TEST_F(EconStructureTest, PayingUpkeepMovesTheDeadlineOneSpanLater) {
  struct Case {
    const char* name;
    int64_t construction, upkeep;
    int64_t expected;
  };
  const std::vector<Case> cases = {
      {"active with 2 days left", 0, kBase + 2 * kDay, kBase + 9 * kDay},
      {"constructing", kBase + 3600, kBase + 3600 + kDay, kBase + 3600 + 8 * kDay},
      {"shuttered", 0, kBase - kDay, kBase + 7 * kDay},
      {"no deadline yet", 0, -1, kBase + 7 * kDay},
  };
  igSmartPointer<qenEconStructureDeedType> mill = deed("Mill");
  for (const Case& c : cases) {
    igSmartPointer<qenEconStructure> structure = structureOf(mill.get());
    structure->_constructionDeadline = c.construction;
    structure->_upkeepDeadline = c.upkeep;
    structure->addUpkeepTime(context.get());
    EXPECT_EQ(structure->getUpkeepDeadline(), c.expected) << c.name;
  }

  igSmartPointer<qenEconStructure> orphan = qenEconStructure::_instantiateRef();
  orphan->addUpkeepTime(context.get());
  EXPECT_EQ(orphan->getUpkeepDeadline(), -1);
  EXPECT_TRUE(log.has("No deed type in qenEconStructure::addUpkeepTime"));
}

TEST_F(EconStructureTest, ClearingTheUpkeepDeadlineMarksTheStructureForReplication) {
  igSmartPointer<qenEconStructure> structure = structureOf(deed("Mill").get());
  structure->_upkeepDeadline = kBase + kDay;
  structure->makeClean(true);
  ASSERT_FALSE(structure->getFlag(SO_UpdateDirty));
  structure->setUpkeepTime(-1, context.get());
  EXPECT_EQ(structure->getUpkeepDeadline(), -1);
  EXPECT_TRUE(structure->getFlag(SO_UpdateDirty));
}

TEST_F(EconStructureTest, WithoutADeedTheQueriesAnswerNeutrallyAndLog) {
  igSmartPointer<qenEconStructure> structure = qenEconStructure::_instantiateRef();
  EXPECT_EQ(structure->getNameKey(), nullptr);
  EXPECT_FALSE(log.has("No deed type in qenEconStructure::getNameKey"));
  EXPECT_STREQ(structure->getIcon(), "");
  EXPECT_EQ(structure->getSlotsUsed(), 0);
  EXPECT_EQ(structure->getRecipeLaborMult(), 0.0f);
  EXPECT_EQ(structure->getMaxStoredLabor(context.get()), 0);
  EXPECT_FALSE(structure->canStoreLabor(context.get()));
  EXPECT_FALSE(structure->matchesCategory("MILL"));
  for (const char* operation : {"getIcon", "getSlotsUsed", "getRecipeLaborMult", "getMaxStoredLabor", "canStoreLabor"})
    EXPECT_TRUE(log.has(std::string("No deed type in qenEconStructure::") + operation)) << operation;
  EXPECT_EQ(structure->canPayUpkeep(context.get()), ErrorCode::StructureNoUpkeep);
}

TEST_F(EconStructureTest, DemolishingTheLastProviderOfARequiredCategoryIsRefused) {
  qenCharPortPresence* presence = portIn("Tortuga");
  presence->initPermissions(character->getLocalId());
  igSmartPointer<qenEconStructureDeedType> millDeed = deed("Mill", {"Mill"});
  igSmartPointer<qenEconStructureDeedType> bakeryDeed = deed("Bakery", {"BAKERY"}, "MILL");
  igSmartPointer<qenEconStructure> mill = structureOf(millDeed.get());
  igSmartPointer<qenEconStructure> bakery = structureOf(bakeryDeed.get());
  presence->appendStructure(mill.get());
  presence->appendStructure(bakery.get());

  EXPECT_EQ(mill->canDemolish(context.get()), ErrorCode::StructureRequired);
  EXPECT_EQ(bakery->canDemolish(context.get()), ErrorCode::None);
  igSmartPointer<qenEconStructure> second = structureOf(millDeed.get());
  presence->appendStructure(second.get());
  EXPECT_EQ(mill->canDemolish(context.get()), ErrorCode::None) << "a second mill still provides";
  EXPECT_EQ(second->canDemolish(context.get()), ErrorCode::None);

  presence->initPermissions(character->getLocalId() + 1);
  EXPECT_EQ(bakery->canDemolish(context.get()), ErrorCode::ItemNotOwned);
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(bakery->canDemolish(nobody.get()), ErrorCode::InvalidOperation);
  igSmartPointer<qenEconStructure> loose = structureOf(millDeed.get());
  EXPECT_EQ(loose->canDemolish(context.get()), ErrorCode::InvalidOperation) << "in no presence";
}

TEST_F(EconStructureTest, APresenceNumbersItsStructuresAndIsTheirPortAndStorage) {
  qenCharPortPresence* presence = portIn("Tortuga");
  igSmartPointer<qenEconStructureDeedType> warehouse = deed("Warehouse", {"Warehouse"});
  igSmartPointer<qenEconStructure> first = structureOf(warehouse.get());
  igSmartPointer<qenEconStructure> second = structureOf(shipyard.get());
  presence->appendStructure(first.get());
  presence->appendStructure(second.get());
  EXPECT_EQ(first->getStructureID(), 0);
  EXPECT_EQ(second->getStructureID(), 1);
  EXPECT_EQ(presence->getNextEconStructureID(), 2);
  EXPECT_EQ(first->getPortPresence(), presence);
  EXPECT_STREQ(first->getPortName(), "Tortuga");
  EXPECT_TRUE(presence->hasWarehouse());
  EXPECT_EQ(presence->getStructureCount("shipyard"), 1);

  // Loaded structures without numbers get the next ones, in list order.
  igSmartPointer<qenEconStructure> loaded = structureOf(shipyard.get());
  presence->getStructureList()->append(loaded.get(), true);
  first->setStructureID(-1);
  presence->validateStructureIDs();
  EXPECT_EQ(first->getStructureID(), 2);
  EXPECT_EQ(second->getStructureID(), 1);
  EXPECT_EQ(loaded->getStructureID(), 3);

  enterZone("TORTUGA");
  EXPECT_TRUE(first->isInCurrentPort());
  enterZone("Nassau");
  EXPECT_FALSE(first->isInCurrentPort());

  presence->initPermissions(41);
  auto* permissions = qenPortContainerPermissions::dynamicCast(presence->getPortStorage()->getContainerPermissions());
  ASSERT_NE(permissions, nullptr);
  EXPECT_EQ(permissions->getCharacterLocalID(), 41);
  EXPECT_STREQ(permissions->getPortName(), "Tortuga");
}

TEST_F(EconStructureTest, LoadingDropsNullEntriesAndStructuresWithoutADeed) {
  igSmartPointer<qenEconStructureList> list = qenEconStructureList::_instantiateRef();
  igSmartPointer<qenEconStructure> kept = structureOf(shipyard.get());
  igSmartPointer<qenEconStructure> orphan = qenEconStructure::_instantiateRef();
  orphan->setLocalId(0x2A);
  igSmartPointer<qenEconStructure> last = structureOf(shipyard.get());
  list->append(kept.get(), true);
  list->appendUntyped(nullptr, true);
  list->append(orphan.get(), true);
  list->append(last.get(), true);
  list->postReadFromDatabase();
  ASSERT_EQ(list->getCount(), 2);
  EXPECT_EQ(list->get(0), kept.get());
  EXPECT_EQ(list->get(1), last.get());
  EXPECT_TRUE(log.has("qenEconStructureList: Deleting NULL structure 1")) << log.dump();
  EXPECT_TRUE(log.has("qenEconStructureList: Deleting structure 2 with NULL deed type. id=0x")) << log.dump();
}

// --- deeds ----------------------------------------------------------------------------------------

TEST_F(EconStructureTest, ADeedTakesTheConfiguredValuesForItsDefaults) {
  igSmartPointer<qenEconStructureDeedType> mill = deed("Mill");
  EXPECT_EQ(mill->getUpkeepTimeSpan(), 604800);
  EXPECT_EQ(mill->getInitialStoredLabor(), 43200);
  EXPECT_EQ(mill->getRecipeLaborMult(), 1.0f);
  EXPECT_EQ(mill->getMaxStoredLabor(context.get()), 259200);
  mill->setUpkeepTimeSpan(86400);
  mill->setInitialStoredLabor(0);
  mill->setRecipeLaborMult(0.5f);
  config->_recipeLaborMult = 2.0f;
  mill->setMaxStoredLabor(100);
  EXPECT_EQ(mill->getUpkeepTimeSpan(), 86400);
  EXPECT_EQ(mill->getInitialStoredLabor(), 0);
  EXPECT_EQ(mill->getRecipeLaborMult(), 1.0f) << "the product of the two";
  EXPECT_EQ(mill->getMaxStoredLabor(context.get()), 100);

  qenEconomyConfig::initialize(nullptr);
  igSmartPointer<qenEconStructureDeedType> plain = deed("Plain");
  EXPECT_EQ(plain->getUpkeepTimeSpan(), -1) << "kept without a configuration";
  EXPECT_EQ(plain->getRecipeLaborMult(), -1.0f);
  EXPECT_EQ(plain->getInitialStoredLabor(), 43200);
  EXPECT_EQ(plain->getMaxStoredLabor(context.get()), 259200);
  EXPECT_TRUE(
      log.has("qenEconStructureDeedType::getMaxStoredLabor: Could not get singleton qenEconomyConfig "
              "instance, using defaults defined in ODL."));
}

TEST_F(EconStructureTest, ADeedAddsItsBuildingConditionsStandingLast) {
  // The requirement classes a deed adds after those every item type adds.
  auto addedBy = [](qenEconStructureDeedType* type) {
    std::vector<std::string> names;
    const qenRequirementList* requirements = type->_activationRequirements.get();
    for (int i = 0; requirements && i < requirements->getCount(); ++i)
      names.push_back(requirements->get(i)->getMeta()->getName());
    return names;
  };
  igSmartPointer<qenEconStructureDeedType> plain = deed("Plain");
  plain->setSlotsUsed(0);
  ASSERT_TRUE(plain->postObjectsInit());
  const std::vector<std::string> plainNames = addedBy(plain.get());
  ASSERT_FALSE(plainNames.empty());
  EXPECT_EQ(plainNames.back(), "qenReqFactionStandingRep") << "no slots and nothing required: standing alone";
  const size_t inherited = plainNames.size() - 1;

  igSmartPointer<qenEconStructureDeedType> full = deed("Full", {}, "MILL");
  full->setSlotsUsed(2);
  for (const char* resource : {"Timber", "Iron"}) full->getPortResourceReqs()->append(resource);
  ASSERT_TRUE(full->postObjectsInit());
  const std::vector<std::string> names = addedBy(full.get());
  ASSERT_EQ(names.size(), inherited + 5);
  EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(inherited), names.end()),
            (std::vector<std::string>{"qenReqOpenStructureSlots", "qenReqEconStructure", "qenReqPortResource",
                                      "qenReqPortResource", "qenReqFactionStandingRep"}));
  const qenRequirementList* requirements = full->_activationRequirements.get();
  auto* slots = qenReqOpenStructureSlots::dynamicCast(requirements->get(static_cast<int>(inherited)));
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots->getOpenSlots(), 2);
  EXPECT_EQ(slots->getOperation(), OP_GREATEREQUALS);
  auto* structure = qenReqEconStructure::dynamicCast(requirements->get(static_cast<int>(inherited) + 1));
  ASSERT_NE(structure, nullptr);
  EXPECT_STREQ(structure->getStructureCategory(), "MILL");
  auto* iron = qenReqPortResource::dynamicCast(requirements->get(static_cast<int>(inherited) + 3));
  ASSERT_NE(iron, nullptr);
  EXPECT_STREQ(iron->getResource(), "Iron");
  auto* standing = qenReqFactionStandingRep::dynamicCast(requirements->get(requirements->getCount() - 1));
  ASSERT_NE(standing, nullptr);
  EXPECT_STREQ(standing->getFactionName(), "landmark");
  EXPECT_EQ(standing->getFactionRep(), qenEnums::FR_NEUTRAL);
  EXPECT_EQ(standing->getOperation(), OP_GREATEREQUALS);
}

TEST_F(EconStructureTest, UsingADeedAnnouncesTheBuildThenAsksTheServer) {
  static std::vector<std::string> order;
  order.clear();
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  qenRegisterMessenger(messenger.get());
  igSmartPointer<qenEconTestEventReceiver> receiver = qenEconTestEventReceiver::_instantiateRef();
  receiver->order = &order;
  messenger->registerReceiver(receiver.get(), qenMsgShowClientEvent::getClassMetaSafe());
  ActivateStructureDeed::SOFn previousSender = ActivateStructureDeedSO;
  ActivateStructureDeedSO = [](qenSharedObject*, const qenInventoryUnit*) { order.push_back("call"); };

  igSmartPointer<qenEconStructureDeedType> type = deed("structures^mill");
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(type->use(nullptr, parameters.get()), static_cast<int>(ErrorCode::InvalidOperation))
      << "no controlled object";
  EXPECT_TRUE(order.empty());

  igSmartPointer<qenTestControlledObject> ship = qenTestControlledObject::_instantiateRef();
  parameters->setControlledObj(ship.get());
  parameters->setCharacter(character.get());
  for (int time : {3600, 0}) {
    SCOPED_TRACE(time);
    order.clear();
    type->setConstructionTime(time);
    EXPECT_EQ(type->use(nullptr, parameters.get()), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"event BuildStructure", "call"}));
    ASSERT_NE(receiver->last, nullptr);
    qenStringKeyDesc* description = receiver->last->getDesc();
    ASSERT_NE(description, nullptr);
    ASSERT_NE(description->findByName("STRUCTURENAME"), nullptr);
    EXPECT_STREQ(description->findByName("STRUCTURENAME")->getFormat(), "structures^mill");
    EXPECT_NE(description->findByName("CONSTRUCTIONTIME"), nullptr);
    qenClientNotificationOverride* notification = receiver->last->getOverride();
    const char* chat = notification ? notification->getChatOverride() : nullptr;
    EXPECT_STREQ(chat ? chat : "", time == 0 ? "structures^notifyBuildStructureImmediate" : "");
  }

  // A building cost the character cannot pay refuses the deed before anything is announced.
  order.clear();
  type->getConstructionResources()->setGold(int32_t(character->getAvailableFunds(qenEnums::GOLD)) + 1000);
  EXPECT_EQ(type->use(nullptr, parameters.get()), static_cast<int>(ErrorCode::InsufficientFunds));
  EXPECT_TRUE(order.empty());

  ActivateStructureDeedSO = previousSender;
  messenger->unregisterReceiver(receiver.get());
  qenRegisterMessenger(previous.get());
}

TEST_F(EconStructureTest, ABlockedBuilderCannotUseADeed) {
  qenGameEffectManager::init();
  igSmartPointer<qenBlockingEffectTemplate> siege = qenBlockingEffectTemplate::_instantiateRef();
  siege->setEffectType("Siege");
  siege->setMasterEffect(false);
  siege->setBlockType("BuildEconStructure");
  qenGameEffectManager::getInstance()->getEffectTemplates()->append(siege.get());
  igSmartPointer<qenTestControlledObject> ship = qenTestControlledObject::_instantiateRef();
  context->setControlledObj(ship.get());
  igSmartPointer<qenEconStructureDeedType> type = deed("Mill");

  EXPECT_EQ(type->checkUse(context.get(), nullptr, nullptr, nullptr), ErrorCode::None);
  ASSERT_NE(ship->getEffectContainer()->addEffect("Siege"), nullptr);
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> flags = igBoolList::_instantiateRef();
  EXPECT_EQ(type->checkUse(context.get(), nullptr, texts.get(), flags.get()), ErrorCode::StructureBuildingBlocked);
  ASSERT_EQ(texts->getCount(), 1);
  EXPECT_STREQ(texts->get(0)->getFormat(), "Error_StructureBuildingBlocked");
  ASSERT_EQ(flags->getCount(), 1);
  EXPECT_FALSE(flags->get(0));
  qenGameEffectManager::cleanup();
}

TEST_F(EconStructureTest, AnItemConditionThatFailsIsTheAnswerWithOrWithoutTheFullList) {
  igSmartPointer<qenTestControlledObject> ship = qenTestControlledObject::_instantiateRef();
  context->setControlledObj(ship.get());
  igSmartPointer<qenEconStructureDeedType> type = deed("Mill");
  igSmartPointer<qenReqOpenStructureSlots> slots = qenReqOpenStructureSlots::_instantiateRef();
  slots->setOpenSlots(100);
  slots->setOperation(OP_GREATEREQUALS);
  type->appendActivationRequirement(slots.get());
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full list" : "first failure");
    igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
    igSmartPointer<igBoolList> flags = igBoolList::_instantiateRef();
    EXPECT_EQ(type->checkUse(context.get(), nullptr, texts.get(), full ? flags.get() : nullptr),
              ErrorCode::StructureNotEnoughSlots);
  }
  context->setControlledObj(nullptr);
  igSmartPointer<igBoolList> flags = igBoolList::_instantiateRef();
  EXPECT_EQ(type->checkUse(context.get(), nullptr, nullptr, flags.get()), ErrorCode::InvalidOperation)
      << "the full list goes on to the controlled object";
}

TEST_F(EconStructureTest, ADeedPacketCarriesItsCategoriesThenItsPortResources) {
  igSmartPointer<qenEconStructureDeedType> type = deed("Mill", {"MILL", "Workshop"});
  type->getPortResourceReqs()->append("Timber");
  CPackedData packet;
  type->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);
  CPackedData tail;
  tail.PutUint16(2);
  tail.PutString("MILL");
  tail.PutString("Workshop");
  tail.PutUint16(1);
  tail.PutString("Timber");
  const std::string bytes = bytesOf(packet);
  ASSERT_GT(bytes.size(), bytesOf(tail).size());
  EXPECT_EQ(bytes.substr(bytes.size() - bytesOf(tail).size()), bytesOf(tail)) << "after the item type's own part";

  igSmartPointer<qenEconStructureDeedType> read = deed("Read", {"OLD"});
  for (int pass = 0; pass < 2; ++pass) {
    CPackedData reader(packet.data(), static_cast<int>(packet.size()));
    EXPECT_TRUE(read->preParsePacket(&reader, qenEnums::PACKET_CREATE));
  }
  ASSERT_EQ(read->getStructureCategories()->getCount(), 2) << "a packet replaces the lists";
  EXPECT_TRUE(read->matchesCategory("workshop"));
  EXPECT_FALSE(read->matchesCategory("OLD"));
  ASSERT_EQ(read->getPortResourceReqs()->getCount(), 1);
  EXPECT_STREQ(read->getPortResourceReqs()->get(0), "Timber");
}

TEST_F(EconStructureTest, ADeedArrivesWithItsListsInACreateMessage) {
  igSmartPointer<qenSocWarehouseDeedType> sent = known<qenSocWarehouseDeedType>("VaultDeed");
  sent->setStructureCategories({"WAREHOUSE"});
  sent->getPortResourceReqs()->append("Stone");
  sent->setContainerDescKey("@qenContainerDescription:SocietyVault");
  const CPackedData* built = sent->buildCreatePacket(nullptr);
  ASSERT_NE(built, nullptr);
  std::vector<char> bytes;
  auto create = receive(*built, bytes);
  sent->removeFromManager();
  auto* read = qenSocWarehouseDeedType::dynamicCast(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(read, nullptr) << log.dump();
  EXPECT_EQ(create->GetGetIndex(), bytes.size());
  EXPECT_TRUE(read->matchesCategory("warehouse"));
  ASSERT_EQ(read->getPortResourceReqs()->getCount(), 1);
  EXPECT_STREQ(read->getPortResourceReqs()->get(0), "Stone");
  EXPECT_STREQ(read->getContainerDescKey(), "@qenContainerDescription:SocietyVault");
}

TEST_F(EconStructureTest, AWarehouseDeedNeedsAKnownContainerDescription) {
  igSmartPointer<qenContainerDescription> vault = known<qenContainerDescription>("SocietyVault");
  igSmartPointer<qenSocWarehouseDeedType> good = known<qenSocWarehouseDeedType>("VaultDeed");
  good->setContainerDescKey("@qenContainerDescription:SocietyVault");
  EXPECT_TRUE(good->postObjectsInit());
  EXPECT_EQ(good->getContainerDesc(), vault.get());
  EXPECT_FALSE(good->getTradable());

  igSmartPointer<qenSocWarehouseDeedType> bad = known<qenSocWarehouseDeedType>("BadDeed");
  bad->setContainerDescKey("@qenContainerDescription:Nowhere");
  EXPECT_FALSE(bad->postObjectsInit());
  EXPECT_EQ(bad->getContainerDesc(), nullptr);
  EXPECT_TRUE(log.has(std::string("qenSocWarehouseDeedType '") + bad->getObjectKey() +
                      "' references invalid container description type '@qenContainerDescription:Nowhere'"))
      << log.dump();
}

}  // namespace econStructureTest
