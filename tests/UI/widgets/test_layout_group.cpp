#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenUIFrame.h"
#include "tests/UI/tree/UITreeTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using uitreetest::makeNode;

namespace layoutGroupTest {

struct Child {
  int32_t x, width, height;
  bool visible;
};

igSmartPointer<qenUILayoutGroup> makeGroup(int32_t width, int32_t height, const std::vector<Child>& children) {
  auto group = makeNode<qenUILayoutGroup>("group", 0, 0, width, height);
  for (size_t i = 0; i < children.size(); ++i) {
    const Child& c = children[i];
    auto child = makeNode(("c" + std::to_string(i)).c_str(), c.x, 99, c.width, c.height, group);
    child->setState(VISIBLE, c.visible);
  }
  return group;
}

struct Place {
  int32_t x, y;
};

void expectPlaces(qenUILayoutGroup* group, const std::vector<Place>& places) {
  ASSERT_EQ(group->getChildCount(), static_cast<int32_t>(places.size()));
  for (int32_t i = 0; i < group->getChildCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(group->getChild(i)->getX(), places[i].x);
    EXPECT_EQ(group->getChild(i)->getY(), places[i].y);
  }
}

// Visible children stack from the top, keeping their x; the group fits their right edge and
// total height, or keeps its width when it pegs it; hidden children are left where they were.
TEST(LayoutGroup, VerticalLayoutStacksTheVisibleChildren) {
  auto group = makeGroup(500, 7, {{5, 40, 10, true}, {0, 30, 20, false}, {20, 60, 15, true}});
  group->recalcLayout();
  expectPlaces(group, {{5, 0}, {0, 99}, {20, 10}});
  EXPECT_EQ(group->getWidth(), 80);
  EXPECT_EQ(group->getHeight(), 25);

  auto pegged = makeGroup(500, 7, {{5, 40, 10, true}});
  pegged->setPegWidth(true);
  pegged->recalcLayout();
  EXPECT_EQ(pegged->getWidth(), 500);
  EXPECT_EQ(pegged->getHeight(), 10);

  // Nothing visible, or nothing reaching right of the left edge: the size stays.
  for (const std::vector<Child>& children : {std::vector<Child>{}, std::vector<Child>{{-50, 20, 10, true}}}) {
    auto empty = makeGroup(120, 30, children);
    empty->recalcLayout();
    EXPECT_EQ(empty->getWidth(), 120);
    EXPECT_EQ(empty->getHeight(), 30);
  }
}

TEST(LayoutGroup, MulticolumnLayoutFillsColumnsTopToBottom) {
  struct Case {
    const char* name;
    int32_t width;
    std::vector<Child> children;
    std::vector<Place> places;
    int32_t height;
  };
  const Child cell{0, 60, 20, true};
  const Child hidden{0, 60, 20, false};
  const Case cases[] = {
      // 3 columns of 70 pixels in 210 + 10; 7 children make 3 rows.
      {"seven in 210",
       210,
       {cell, cell, cell, cell, cell, cell, {0, 50, 15, true}},
       {{0, 0}, {0, 20}, {0, 40}, {70, 0}, {70, 20}, {70, 40}, {140, 0}},
       60},
      {"narrower than a cell", 30, {cell, cell}, {{0, 0}, {0, 20}}, 40},
      {"hidden take no cell", 210, {cell, hidden, cell}, {{0, 0}, {0, 99}, {70, 0}}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto group = makeGroup(c.width, 5, c.children);
    group->setMulticolumn(true);
    group->recalcLayout();
    expectPlaces(group, c.places);
    EXPECT_EQ(group->getWidth(), c.width);
    EXPECT_EQ(group->getHeight(), c.height);
  }
}

// A new width lays the group out again; the layout's own resize keeps the width.
TEST(LayoutGroup, ResizingToANewWidthReflowsTheColumns) {
  auto group = makeGroup(210, 60, {{0, 60, 20, true}, {0, 60, 20, true}, {0, 60, 20, true}});
  group->setMulticolumn(true);
  group->resize(70, 60);
  expectPlaces(group, {{0, 0}, {0, 20}, {0, 40}});
  EXPECT_EQ(group->getWidth(), 70);
  EXPECT_EQ(group->getHeight(), 60);
}

int byHeight(qenUIObject* a, qenUIObject* b) { return a->getHeight() - b->getHeight(); }
int byHeightWithContext(qenUIObject* a, qenUIObject* b, void* calls) {
  ++*static_cast<int*>(calls);
  return byHeight(a, b);
}

std::string childNames(qenUIObject* group) {
  std::string names;
  for (int32_t i = 0; i < group->getChildCount(); ++i) names += std::string(group->getChild(i)->getName()) + " ";
  return names;
}

// Sorting reorders the child list, keeps equal children in order (the stable sort) and lays
// the group out in the new order.
TEST(LayoutGroup, SortsReorderTheChildrenAndLayOutAgain) {
  auto stable = makeGroup(100, 0, {{0, 10, 30, true}, {0, 10, 10, true}, {0, 10, 30, true}, {0, 10, 20, true}});
  int calls = 0;
  stable->sortChildren(&byHeightWithContext, &calls);
  EXPECT_EQ(childNames(stable), "c1 c3 c0 c2 ");
  EXPECT_GT(calls, 0);
  expectPlaces(stable, {{0, 0}, {0, 10}, {0, 30}, {0, 60}});

  auto quick = makeGroup(100, 0, {{0, 10, 30, true}, {0, 10, 10, true}, {0, 10, 20, true}});
  quick->quickSortChildren(&byHeight);
  EXPECT_EQ(childNames(quick), "c1 c2 c0 ");
  expectPlaces(quick, {{0, 0}, {0, 10}, {0, 30}});
}

}  // namespace layoutGroupTest
