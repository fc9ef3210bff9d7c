// Encounter capsules: created with empty lists, copied sharing their lists, and looked up in a
// capsule list by tag or encounter name (first match, letter case aside) or chosen first or at
// random from the seeded generator.
#include <set>
#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterCapsule.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace encounterCapsulesTest {

igSmartPointer<qenEncounterCapsule> capsule(const char* name, const char* tag) {
  igSmartPointer<qenEncounterCapsule> made = qenEncounterCapsule::_instantiateRef();
  made->setEncounterName(name);
  made->setEncounterTag(tag);
  return made;
}

TEST(EncounterCapsules, ACapsuleStartsWithEmptyListsAndACopySharesThem) {
  libGameModel_arkRegister();
  expectClassShape({&qenEncounterCapsuleList::getClassMetaSafe, "qenEncounterCapsuleList", "igObjectList", false, {}});

  igSmartPointer<qenEncounterCapsule> source = capsule("Raid", "Harbor");
  EXPECT_EQ(source->getTimeOfDay(), qenEnums::TIME_UNKNOWN);
  EXPECT_EQ(source->getLevelMod(), 0);
  EXPECT_STREQ(source->getMusicTheme(), "");
  for (const igObject* list : {static_cast<const igObject*>(source->getRoleMapping()),
                               static_cast<const igObject*>(source->getSpawnMappings()),
                               static_cast<const igObject*>(source->getStkMapping())})
    EXPECT_NE(list, nullptr);
  source->setLevelMod(-2);
  source->setMusicTheme("Storm");
  source->getTweakerEvents()->append(igStringRef("Ambush"));

  igSmartPointer<qenEncounterCapsule> copy(qenEncounterCapsule::dynamicCast(source->copyShallow().get()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getLevelMod(), -2);
  EXPECT_STREQ(copy->getMusicTheme(), "Storm");
  EXPECT_STREQ(copy->getEncounterTag(), "Harbor");
  EXPECT_EQ(copy->getTweakerEvents(), source->getTweakerEvents());
  EXPECT_EQ(copy->getPersonaMapping(), source->getPersonaMapping());
  EXPECT_EQ(copy->getSpawnMappings(), source->getSpawnMappings());
}

TEST(EncounterCapsules, LookUpsFindTheFirstMatchIgnoringCase) {
  igSmartPointer<qenEncounterCapsuleList> list = qenEncounterCapsuleList::_instantiateRef();
  const igSmartPointer<qenEncounterCapsule> first = capsule("Raid", "Harbor");
  const igSmartPointer<qenEncounterCapsule> second = capsule("raid", "HARBOR");
  const igSmartPointer<qenEncounterCapsule> convoy = capsule("Convoy", "Escort");
  // An entry of another class is passed over.
  list->igObjectList::append(igSmartPointer<igStringRefList>(igStringRefList::_instantiateRef()).get());
  for (qenEncounterCapsule* c : {first.get(), second.get(), convoy.get()}) list->append(c);

  struct Case {
    bool byTag;
    const char* text;
    const qenEncounterCapsule* found;
  };
  const std::vector<Case> cases = {
      {true, "harbor", first.get()}, {true, "HARBOR", first.get()},   {true, "Escort", convoy.get()},
      {true, "Convoy", nullptr},     {true, "Harbo", nullptr},        {true, "", nullptr},
      {false, "RAID", first.get()},  {false, "convoy", convoy.get()}, {false, "Escort", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.byTag ? "tag " : "name ") + c.text);
    EXPECT_EQ(c.byTag ? list->findByTag(c.text) : list->findByName(c.text), c.found);
  }
  EXPECT_EQ(list->chooseFirstCapsule(), nullptr) << "the first entry is not a capsule";

  igSmartPointer<qenEncounterCapsuleList> empty = qenEncounterCapsuleList::_instantiateRef();
  EXPECT_EQ(empty->findByTag("Harbor"), nullptr);
  EXPECT_EQ(empty->findByName("Raid"), nullptr);
  EXPECT_EQ(empty->chooseFirstCapsule(), nullptr);
  EXPECT_EQ(empty->chooseRandomCapsule(), nullptr);
}

TEST(EncounterCapsules, ChoicesTakeTheFirstEntryOrOneDrawnFromTheSeededGenerator) {
  const igSmartPointer<qenEncounterCapsule> only = capsule("Raid", "Harbor");
  igSmartPointer<qenEncounterCapsuleList> single = qenEncounterCapsuleList::_instantiateRef();
  single->append(only.get());
  EXPECT_EQ(single->chooseFirstCapsule(), only.get());
  EXPECT_EQ(single->chooseRandomCapsule(), only.get());

  igSmartPointer<qenEncounterCapsuleList> list = qenEncounterCapsuleList::_instantiateRef();
  for (const char* tag : {"a", "b", "c"}) list->append(capsule("Raid", tag).get());
  EXPECT_EQ(list->chooseFirstCapsule(), list->get(0));
  seedRand(1234);
  std::vector<int> expected;
  for (int i = 0; i < 30; ++i) expected.push_back(irand(0, 2));
  seedRand(1234);
  std::vector<int> drawn;
  for (int i = 0; i < 30; ++i) {
    const qenEncounterCapsule* chosen = list->chooseRandomCapsule();
    ASSERT_NE(chosen, nullptr);
    drawn.push_back(chosen->getEncounterTag()[0] - 'a');
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u) << "every entry can be drawn";
}

}  // namespace encounterCapsulesTest
