// Mission qualifiers: awarding infos (score infos merge by name, any case), turning them into a
// stage's qualifiers, finding and removing by name id, merging lists, the id that never goes to
// the database, and the packed info list.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace missionQualifierTest {

class MissionQualifiers : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    qualifierClass = addClass(301, qenMissionQualifier::getClassMetaSafe(), true);
    addClass(302, qenScoreQualifier::getClassMetaSafe(), true);
    addClass(303, qenMissionQualifierList::getClassMetaSafe(), true);
  }
  qenSharedMeta* qualifierClass = nullptr;
};

igSmartPointer<qenMissionQualifierInfo> plainInfo(const char* name) {
  igSmartPointer<qenMissionQualifierInfo> info = qenMissionQualifierInfo::_instantiateRef();
  info->setQualifier(name);
  return info;
}

igSmartPointer<qenMissionQualifierInfo> scoreInfo(const char* name, int32_t score) {
  igSmartPointer<qenScoreQualifierInfo> info = qenScoreQualifierInfo::_instantiateRef();
  info->setQualifier(name);
  info->setScore(score);
  return igSmartPointer<qenMissionQualifierInfo>(info.get());
}

// "name" or "name score" per element.
std::vector<std::string> describe(const qenMissionQualifierList* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->getCount(); ++i) {
    const qenMissionQualifier* q = list->get(i);
    std::string text = q->getQualifierName();
    if (const auto* score = qenScoreQualifier::dynamicCast(q)) text += " " + std::to_string(score->getScore());
    out.push_back(text);
  }
  return out;
}

TEST_F(MissionQualifiers, InfosMergeScoresByNameThenBecomeTheStagesQualifiers) {
  igSmartPointer<qenMissionQualifierInfoList> infos = qenMissionQualifierInfoList::_instantiateRef();
  infos->addOrUpdateInfo(plainInfo("A"));
  infos->addOrUpdateInfo(scoreInfo("B", 5));
  infos->addOrUpdateInfo(scoreInfo("b", 3));  // ASCII case aside, the same name
  infos->addOrUpdateInfo(plainInfo("A"));     // plain infos are appended again
  ASSERT_EQ(infos->getCount(), 3);
  EXPECT_EQ(static_cast<qenScoreQualifierInfo*>(infos->get(1))->getScore(), 8);

  igSmartPointer<qenMissionQualifierList> stage = qenMissionQualifierList::_instantiateRef();
  stage->addOrUpdate(infos.get());
  EXPECT_EQ(describe(stage.get()), (std::vector<std::string>{"A", "B 8"}));  // the second A is refused
  EXPECT_EQ(stage->get(1)->getQualifierNameID(), makeStringID("B"));         // computed on entering the database

  // A later score award raises the held score qualifier and adds nothing.
  igSmartPointer<qenMissionQualifierInfoList> more = qenMissionQualifierInfoList::_instantiateRef();
  more->addOrUpdateInfo(scoreInfo("B", 2));
  stage->makeClean(true);
  stage->addOrUpdate(more.get());
  EXPECT_EQ(describe(stage.get()), (std::vector<std::string>{"A", "B 10"}));
  EXPECT_TRUE(stage->get(1)->getFlag(SO_UpdateDirty));
}

TEST_F(MissionQualifiers, NamesAreFoundByTheirIdIgnoringCase) {
  igSmartPointer<qenMissionQualifierList> list = qenMissionQualifierList::_instantiateRef();
  for (const char* name : {"Swift", "Bold"}) {
    igSmartPointer<qenMissionQualifier> q = plainInfo(name)->createQualifier();
    q->initQualifier();
    EXPECT_TRUE(list->addQualifier(q));
  }
  // One that came in without the duplicate check: the later one is found.
  igSmartPointer<qenMissionQualifier> twin = plainInfo("SWIFT")->createQualifier();
  twin->initQualifier();
  list->append(twin.get(), false);
  EXPECT_TRUE(list->checkQualifier("swift"));
  EXPECT_EQ(list->findMissionQualifier("Swift"), twin.get());
  EXPECT_FALSE(list->checkQualifier("Slow"));
  EXPECT_FALSE(list->removeMissionQualifier(""));
  EXPECT_FALSE(list->removeMissionQualifier("Slow"));
  EXPECT_TRUE(list->removeMissionQualifier("bold"));
  EXPECT_EQ(describe(list.get()), (std::vector<std::string>{"Swift", "SWIFT"}));
}

TEST_F(MissionQualifiers, MergingMovesEverythingAndScoresJoinTheirNamesakes) {
  igSmartPointer<qenMissionQualifierList> mine = qenMissionQualifierList::_instantiateRef();
  igSmartPointer<qenMissionQualifierInfoList> start = qenMissionQualifierInfoList::_instantiateRef();
  start->addOrUpdateInfo(scoreInfo("B", 1));
  mine->addOrUpdate(start.get());
  igSmartPointer<qenMissionQualifierList> other = qenMissionQualifierList::_instantiateRef();
  igSmartPointer<qenMissionQualifierInfoList> theirs = qenMissionQualifierInfoList::_instantiateRef();
  theirs->addOrUpdateInfo(scoreInfo("B", 4));
  theirs->addOrUpdateInfo(plainInfo("C"));
  other->addOrUpdate(theirs.get());
  igSmartPointer<qenMissionQualifier> b = other->get(0);
  igSmartPointer<qenMissionQualifier> c = other->get(1);

  EXPECT_TRUE(mine->mergeLists(other.get()));
  EXPECT_EQ(describe(mine.get()), (std::vector<std::string>{"B 5", "C"}));
  EXPECT_EQ(other->getCount(), 0);
  EXPECT_EQ(mine->get(1), c.get());  // moved as it is; B went into the namesake's score
}

TEST_F(MissionQualifiers, TheNameIdTravelsButIsNeverStored) {
  ASSERT_NE(qualifierClass, nullptr);
  const std::vector<std::string> fields = replicatedFieldsOf(qualifierClass);
  EXPECT_EQ(fields,
            (std::vector<std::string>{"_qualifierName 1 1 1", "_isMultiStage 1 1 1", "_qualifierNameID 1 1 0"}));
}

TEST_F(MissionQualifiers, AnInfoListPacksEachElementAfterItsClassId) {
  igSmartPointer<qenMissionQualifierInfoList> infos = qenMissionQualifierInfoList::_instantiateRef();
  infos->addOrUpdateInfo(plainInfo("A"));
  infos->addOrUpdateInfo(scoreInfo("B", 7));
  CPackedData packed;
  infos->pack(&packed);
  CPackedData expected;
  expected.PutUint16(2);
  expected.PutInt32(static_cast<int32_t>(makeStringID("qenMissionQualifierInfo")));
  infos->get(0)->pack(&expected);
  expected.PutInt32(static_cast<int32_t>(makeStringID("qenScoreQualifierInfo")));
  infos->get(1)->pack(&expected);
  EXPECT_EQ(bytesOf(packed), bytesOf(expected));

  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<qenMissionQualifierInfoList> back = qenMissionQualifierInfoList::_instantiateRef();
  back->unpack(&reader);
  ASSERT_EQ(back->getCount(), 2);
  auto* score = qenScoreQualifierInfo::dynamicCast(back->get(1));
  ASSERT_NE(score, nullptr);
  EXPECT_STREQ(score->getQualifier(), "B");
  EXPECT_EQ(score->getScore(), 7);
}

}  // namespace missionQualifierTest
