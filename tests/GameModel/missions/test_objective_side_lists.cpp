// Side lists: case-ignoring name order, find-or-create in any letter case, insertion of a side
// list already in place, and removal only by the very same interned name.
#include <cctype>
#include <string>
#include <vector>

#include "GameModel/missions/qenEOSideList.h"
#include "ObjectiveTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace objectiveSideListsTest {

std::vector<std::string> namesOf(const qenEOSideListList* sides) {
  std::vector<std::string> names;
  for (int i = 0; i < sides->getCount(); ++i) names.emplace_back(sides->get(i)->getName());
  return names;
}

TEST_F(ObjectiveTest, SideListsStandInCaseIgnoringOrderAndAreFoundByBisection) {
  igSmartPointer<qenEOSideListList> sides = qenEOSideListList::_instantiateRef();
  EXPECT_EQ(sides->findIndexByName("Any"), -1);
  EXPECT_EQ(sides->findByName("Any"), nullptr);
  for (const char* name : {"bravo", "Alpha", "charlie", "Delta", "echo"}) sides->findOrCreateByName(name, "P_");
  EXPECT_EQ(namesOf(sides.get()), (std::vector<std::string>{"Alpha", "bravo", "charlie", "Delta", "echo"}));
  for (int i = 0; i < sides->getCount(); ++i) {
    std::string upper = sides->get(i)->getName();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(sides->findIndexByName(upper.c_str()), i) << upper;
  }
  EXPECT_EQ(sides->findIndexByName("Foxtrot"), -1);
  EXPECT_EQ(sides->findByName("alpha"), sides->get(0));
}

TEST_F(ObjectiveTest, FindOrCreateMakesOneSideListPerNameInAnyCase) {
  igSmartPointer<qenEOSideListList> sides = qenEOSideListList::_instantiateRef();
  qenEOList* red = sides->findOrCreateByName("Red", "E1_");
  ASSERT_NE(red, nullptr);
  EXPECT_NE(red->getId(), -1);  // registered with the object manager
  EXPECT_EQ(qenSharedObject::findObject(red->getId()).get(), red);
  EXPECT_EQ(sides->findOrCreateByName("Red", "E2_"), red);
  EXPECT_EQ(sides->findOrCreateByName("RED", "E3_"), red);
  ASSERT_EQ(sides->getCount(), 1);
  EXPECT_STREQ(sides->get(0)->getPrefix(), "E1_");
  EXPECT_STREQ(sides->get(0)->getName(), "Red");
  EXPECT_EQ(sides->get(0)->getObjectives(), red);
}

TEST_F(ObjectiveTest, InsertingASideListAlreadyInPlaceChangesNothing) {
  igSmartPointer<qenEOSideListList> sides = qenEOSideListList::_instantiateRef();
  sides->findOrCreateByName("Blue", "");
  sides->findOrCreateByName("Red", "");
  igSmartPointer<qenEOSideList> red(sides->findByName("Red"));
  EXPECT_EQ(sides->insertByName(red.get()), 1);
  EXPECT_EQ(namesOf(sides.get()), (std::vector<std::string>{"Blue", "Red"}));
  // Another side list of an equal name goes beside it.
  igSmartPointer<qenEOSideList> twin = qenEOSideList::_instantiateRef();
  twin->setName("red");
  sides->insertByName(twin.get());
  EXPECT_EQ(sides->getCount(), 3);
}

TEST_F(ObjectiveTest, RemovalNeedsTheVerySameInternedName) {
  igSmartPointer<qenEOSideListList> sides = qenEOSideListList::_instantiateRef();
  sides->findOrCreateByName("Red", "");
  sides->findOrCreateByName("Blue", "");
  sides->removeByName("Green");
  sides->removeByName("RED");
  EXPECT_EQ(sides->getCount(), 2);
  const igStringRef interned("Red");  // the pool's copy is the side list's own name
  sides->removeByName(interned.c_str());
  EXPECT_EQ(namesOf(sides.get()), (std::vector<std::string>{"Blue"}));
  sides->removeByName(sides->get(0)->getName());
  EXPECT_EQ(sides->getCount(), 0);
}

}  // namespace objectiveSideListsTest
