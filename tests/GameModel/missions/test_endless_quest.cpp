// Endless quests take their local ids from their names, the same in every process.
#include "BaseKit/config/qenStringID.h"
#include "GameModel/missions/qenEndlessQuest.h"
#include "GameModelTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// The same declared fields on the plain shared-object base, for comparing field lists.
class qenTestPlainQuest : public qenSharedObject {
  IG_DECLARE_CLASS(qenTestPlainQuest, qenSharedObject)

 public:
  IG_FIELD(uint32_t, nameStringID);
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, chapter);
  IG_FIELD(int32_t, page);
  IG_FIELD(qenEnums::Nation, nation);
};
IG_IMPLEMENT_CLASS(qenTestPlainQuest, GameModelTests, IG_CONCRETE)
void qenTestPlainQuest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nameStringID).def(0u);
  IG_F(name).def("");
  IG_F(chapter).def("");
  IG_F(page).def(0);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

}  // namespace Zez::Qen

namespace endlessQuestTest {

int suggestedFor(const char* name) {
  igSmartPointer<qenEndlessQuest> quest = qenEndlessQuest::_instantiateRef();
  if (name) quest->setName(name);
  return quest->getSuggestedLocalId();
}

}  // namespace endlessQuestTest

using endlessQuestTest::suggestedFor;

TEST_F(GameModelTest, EndlessQuestLocalIdComesFromItsName) {
  const std::string long63(63, 'q');
  const struct {
    const char* a;
    const char* b;
    bool same;
  } pairs[] = {
      {"TheLongVoyage", "TheLongVoyage", true},
      {"TheLongVoyage", "thelongvoyage", true},
      {"TheLongVoyage", "TheShortVoyage", false},
  };
  for (const auto& p : pairs) EXPECT_EQ(suggestedFor(p.a) == suggestedFor(p.b), p.same) << p.a << " / " << p.b;
  EXPECT_EQ(suggestedFor((long63 + "A").c_str()), suggestedFor((long63 + "B").c_str()));
  EXPECT_EQ(suggestedFor(""), 0);
  EXPECT_EQ(suggestedFor(nullptr), 0);
  for (const char* name : {"a", "Quest of the Kraken", "zz", "\xFF\xFE"}) {
    EXPECT_GE(suggestedFor(name), 0) << name;
    EXPECT_EQ(suggestedFor(name), static_cast<int>(makeStringID(name)));
  }
}

TEST_F(GameModelTest, EndlessQuestIsAddedUnderItsNameId) {
  ASSERT_NE(addClass(80, qenEndlessQuest::getClassMetaSafe()), nullptr);
  igSmartPointer<qenEndlessQuest> quest = qenEndlessQuest::_instantiateRef();
  quest->setName("Kraken");
  EXPECT_EQ(quest->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(quest->getLocalId(), suggestedFor("Kraken"));
  EXPECT_EQ(quest->getId(), qenSharedObject::makeId(80, suggestedFor("Kraken")));
  // A second quest of the same name needs the same id, which is taken.
  igSmartPointer<qenEndlessQuest> twin = qenEndlessQuest::_instantiateRef();
  twin->setName("KRAKEN");
  EXPECT_NE(twin->addToDatabase(-1), ErrorCode::None);
}

TEST_F(GameModelTest, EndlessQuestFieldListIsTheSharedObjectDefault) {
  qenSharedMeta* quest = addClass(81, qenEndlessQuest::getClassMetaSafe());
  qenSharedMeta* plain = addClass(82, qenTestPlainQuest::getClassMetaSafe());
  ASSERT_NE(quest, nullptr);
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(quest->getFieldCount(), plain->getFieldCount());
  for (int i = 0; i < quest->getFieldCount(); ++i) {
    const qenSharedMetaField* a = quest->getField(i);
    const qenSharedMetaField* b = plain->getField(i);
    EXPECT_STREQ(a->getField()->getName(), b->getField()->getName());
    EXPECT_EQ(a->_sendInPackets, b->_sendInPackets);
    EXPECT_EQ(a->_sendOnUpdate, b->_sendOnUpdate);
    EXPECT_EQ(a->_storeInDb, b->_storeInDb);
  }
}
