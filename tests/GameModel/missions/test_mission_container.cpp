// A character's mission container (searches from the last stage, adding and removing), the
// active list a client sees and the operators' list of switched-off missions.
#include <utility>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/missions/qenMissionContainer.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::makeTemplate;
using missionTest::MissionTest;

namespace missionContainerTest {

class MissionContainerTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    stageMeta = addClass(160, qenTrivialStage::getClassMetaSafe(), true);
    for (auto [dbId, meta] : {std::pair{161, qenMissionContainer::getClassMetaSafe()},
                              {162, qenActiveMissionList::getClassMetaSafe()},
                              {163, qenDisabledMissionList::getClassMetaSafe()},
                              {164, qenSharedStringList::getClassMetaSafe()},
                              {165, qenSharedIntList::getClassMetaSafe()}})
      addClass(dbId, meta);
    container = qenMissionContainer::_instantiateRef();
    mission = makeTemplate<qenTrivialStageTemplate>("Smuggler Run");
    mission->setMissionStringID(makeStringID("Smuggler Run"));
  }
  void TearDown() override {
    container = nullptr;
    mission = nullptr;
    MissionTest::TearDown();
  }

  // A managed stage of `localId` on the template (none for null), its mission started at
  // `startStage` and aimed at the alias `aliasId`.
  igSmartPointer<qenTrivialStage> stage(int localId, qenMissionStageTemplate* stageTemplate, const char* startStage,
                                        int64_t aliasId) {
    igSmartPointer<qenTrivialStage> made = qenTrivialStage::_instantiateRef();
    made->setLocalId(localId);
    made->addToManager(false);
    made->setTemplate(stageTemplate);
    made->setStartStageName(startStage);
    made->setStartStageNameID(static_cast<int32_t>(makeStringID(startStage)));
    made->setTargetAliasID(aliasId);
    return made;
  }

  qenSharedMeta* stageMeta = nullptr;
  igSmartPointer<qenMissionContainer> container;
  igSmartPointer<qenTrivialStageTemplate> mission;
};

TEST_F(MissionContainerTest, EverySearchFindsTheStageAddedLastAndNothingForAnAbsentKey) {
  igSmartPointer<qenTrivialStage> first = stage(1, mission.get(), "Smuggler Run", 40);
  igSmartPointer<qenTrivialStage> later = stage(2, mission.get(), "Smuggler Run", 40);
  igSmartPointer<qenTrivialStage> other = stage(3, nullptr, "Lost Cargo", 41);
  for (qenTrivialStage* s : {first.get(), later.get(), other.get()}) ASSERT_TRUE(container->addMissionStage(s));
  ASSERT_EQ(container->getCount(), 3);
  // The untemplated stage sits last: a walk from the first element would meet `first`.
  container->swap(1, 2);

  struct Case {
    const char* search;
    const qenMissionStage* found;
    const qenMissionStage* absent;
  };
  const uint32_t start = makeStringID("Smuggler Run");
  const Case cases[] = {
      {"by template id", container->findMissionStage(mission->getMissionStringID()),
       container->findMissionStage(makeStringID("Unknown"))},
      {"by template name", container->findMissionStage("Smuggler Run"), container->findMissionStage("Unknown")},
      {"by start stage id", container->findMissionByStartStageNameID(start),
       container->findMissionByStartStageNameID(start + 1)},
      {"by alias id", container->findMissionStageByAliasID(40), container->findMissionStageByAliasID(99)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    EXPECT_EQ(c.found, later.get());
    EXPECT_EQ(c.absent, nullptr);
  }
  EXPECT_EQ(container->findMissionStage(first->getId()), first.get());
  EXPECT_EQ(container->findMissionStage(int64_t{first->getId() + 100}), nullptr);
  // A stage without template counts as template id 0, which the empty name gives too.
  EXPECT_EQ(container->findMissionStage(""), other.get());
  EXPECT_EQ(container->findMissionStage(0u), other.get());
  EXPECT_TRUE(container->anyStartStage("smuggler run")) << "string ids fold letter case";
  EXPECT_FALSE(container->anyStartStage("Unknown"));
}

TEST_F(MissionContainerTest, AnEmptyStartNameMatchesOnlyAStageWhoseStartIdIsZero) {
  igSmartPointer<qenTrivialStage> fresh = qenTrivialStage::_instantiateRef();
  fresh->setLocalId(7);
  fresh->addToManager(false);
  ASSERT_EQ(fresh->getStartStageNameID(), -1);
  ASSERT_TRUE(container->addMissionStage(fresh));
  EXPECT_FALSE(container->anyStartStage(""));
  fresh->setStartStageNameID(0);
  EXPECT_TRUE(container->anyStartStage(""));
}

TEST_F(MissionContainerTest, AStageOfAHeldIdIsRefusedAndTheContainerNeverBecomesItsParent) {
  igSmartPointer<qenTrivialStage> held = stage(1, mission.get(), "Smuggler Run", 40);
  igSmartPointer<qenTrivialStage> twin = stage(1, nullptr, "Other", 41);
  ASSERT_TRUE(container->addMissionStage(held));
  EXPECT_TRUE(container->getFlag(SO_UpdateDirty));
  EXPECT_EQ(held->getParent(), nullptr);

  container->setFlag(SO_UpdateDirty, false);
  const int heldCount = held->getRefCount();
  const int twinCount = twin->getRefCount();
  EXPECT_FALSE(container->addMissionStage(held));
  EXPECT_FALSE(container->addMissionStage(twin));
  EXPECT_EQ(container->getCount(), 1);
  EXPECT_EQ(held->getRefCount(), heldCount);
  EXPECT_EQ(twin->getRefCount(), twinCount);
  EXPECT_FALSE(container->getFlag(SO_UpdateDirty));
}

TEST_F(MissionContainerTest, RemovingDropsTheDatabaseRecordWhetherOrNotTheStageIsHeld) {
  igSmartPointer<qenTrivialStage> held = stage(1, mission.get(), "Smuggler Run", 40);
  igSmartPointer<qenTrivialStage> stranger = stage(2, mission.get(), "Smuggler Run", 40);
  ASSERT_TRUE(container->addMissionStage(held));
  const int removedBefore = stageMeta->getRemovedToDatabase();

  container->setFlag(SO_UpdateDirty, false);
  EXPECT_TRUE(container->removeMissionStage(stranger.get()));
  EXPECT_EQ(stageMeta->getRemovedToDatabase(), removedBefore + 1);
  EXPECT_EQ(container->getCount(), 1);
  EXPECT_TRUE(container->getFlag(SO_UpdateDirty));

  EXPECT_TRUE(container->removeMissionStage(held.get()));
  EXPECT_EQ(stageMeta->getRemovedToDatabase(), removedBefore + 2);
  EXPECT_EQ(container->getCount(), 0);
  EXPECT_EQ(container->findMissionStage(held->getId()), nullptr);
}

TEST_F(MissionContainerTest, AnElementOfAnotherClassIsLoggedAndNeverMatches) {
  igSmartPointer<qenMissionContainer> stray = qenMissionContainer::_instantiateRef();
  container->appendInternal(stray.get());
  EXPECT_EQ(container->findMissionStage(0u), nullptr);
  EXPECT_TRUE(log.contains("assertCast: Object is of type qenMissionContainer instead of qenMissionStage"));
}

TEST_F(MissionContainerTest, TheActiveListStartsWithItsDefaultsAndParentsItsStages) {
  igSmartPointer<qenActiveMissionList> active = qenActiveMissionList::_instantiateRef();
  EXPECT_EQ(active->getMissionOwnerID(), -1);
  EXPECT_STREQ(active->getMissionOwnerName(), "");
  EXPECT_EQ(active->getMissionOwnerDifficulty(), 1);
  EXPECT_EQ(active->getMissionGroupDifficulty(), 0);
  EXPECT_FALSE(qenActiveMissionList::getClassMetaSafe()->getPersistable());

  active->setFlag(SO_UpdateDirty, false);
  active->setMissionOwnerID(0x1200000005);
  active->setMissionOwnerName("Anne Bonny");
  active->setMissionOwnerDifficulty(3);
  active->setMissionGroupDifficulty(4);
  EXPECT_FALSE(active->getFlag(SO_UpdateDirty)) << "the setters leave the list clean";
  EXPECT_STREQ(active->getMissionOwnerName(), "Anne Bonny");

  igSmartPointer<qenTrivialStage> held = stage(1, mission.get(), "Smuggler Run", 40);
  active->append(held.get(), true);
  EXPECT_EQ(held->getParent(), active.get());
  EXPECT_EQ(active->getMissionCount(), 1);
  EXPECT_EQ(active->getMissionStage(0), held.get());
  for (int index : {-1, active->getMissionCount()}) EXPECT_EQ(active->getMissionStage(index), nullptr) << index;
}

TEST_F(MissionContainerTest, DisabledMissionsKeepOneEntryPerIdAndIgnoreAbsentIds) {
  igSmartPointer<qenDisabledMissionList> disabled = qenDisabledMissionList::_instantiateRef();
  disabled->addMission("Smuggler Run", 0xF0000001u);
  disabled->addMission("Renamed", 0xF0000001u);
  disabled->addMission("Lost Cargo", 12u);
  ASSERT_EQ(disabled->getMissionCount(), 2);
  EXPECT_STREQ(disabled->getMissionName(0), "Smuggler Run") << "a listed id keeps its first name";
  EXPECT_STREQ(disabled->getMissionName(1), "Lost Cargo");
  EXPECT_EQ(disabled->getMissionName(2), nullptr);
  EXPECT_EQ(disabled->getMissionName(-1), nullptr);
  EXPECT_TRUE(disabled->containsMissionID(0xF0000001u)) << "ids above 2^31 are kept whole";
  EXPECT_EQ(disabled->getMissionNameIDs()->getCount(), 2);

  auto* names = const_cast<qenSharedStringList*>(disabled->getMissionNames());
  disabled->setFlag(SO_UpdateDirty, false);
  names->setFlag(SO_UpdateDirty, false);
  disabled->removeMissionID(99u);
  EXPECT_EQ(disabled->getMissionCount(), 2);
  EXPECT_FALSE(disabled->getFlag(SO_UpdateDirty));
  EXPECT_FALSE(names->getFlag(SO_UpdateDirty));

  disabled->removeMissionID(0xF0000001u);
  ASSERT_EQ(disabled->getMissionCount(), 1);
  EXPECT_STREQ(disabled->getMissionName(0), "Lost Cargo");
  EXPECT_FALSE(disabled->containsMissionID(0xF0000001u));
  EXPECT_TRUE(disabled->containsMissionID(12u));
  EXPECT_TRUE(disabled->getFlag(SO_UpdateDirty));
}

}  // namespace missionContainerTest
