#include <gtest/gtest.h>

#include <string>

#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIHoverText.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "tests/UI/tree/UITreeTestSupport.h"

namespace Zez::Qen {

// The drag item of the game's kinds, with nothing of its own.
class qenUITestDragItem : public qenUIDragItem {
  IG_DECLARE_CLASS(qenUITestDragItem, qenUIDragItem)
};
IG_IMPLEMENT_CLASS(qenUITestDragItem, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestDragItem)

namespace dragItemTest {

using uitreetest::makeNode;

// Attaching the drag item makes the dragged node its own; the grip point stays under the
// pointer, and the end of the drag takes the node out of the tree.
TEST(DragItem, FollowsThePointerAndLeavesTheTreeAtTheEnd) {
  auto scene = makeNode("scene", 0, 0, 800, 600);
  auto dragged = makeNode("dragged", 10, 10, 40, 40, scene);
  auto item = igSmartPointer<qenUITestDragItem>::adopt(qenUITestDragItem::_instantiate());
  dragged->setHandler(item);
  ASSERT_EQ(item->getUiObject(), dragged.get());
  EXPECT_EQ(item->getSelfField()->getName(), std::string("_uiObject"));

  item->setHotX(7);
  item->setHotY(-3);
  item->updatePosition(100, 50);
  EXPECT_EQ(dragged->getX(), 93);
  EXPECT_EQ(dragged->getY(), 53);

  item->onDragEnd();
  EXPECT_EQ(item->getUiObject(), nullptr);
  EXPECT_EQ(dragged->getParent(), nullptr);
  EXPECT_EQ(scene->getIndexForChild(dragged), -1);
  EXPECT_EQ(scene->getAppearance()->indexOfChild(dragged->getAppearance()), -1);

  // Without a node both do nothing.
  item->updatePosition(1, 1);
  item->onDragEnd();
  EXPECT_EQ(dragged->getX(), 93);
}

// The region's scroll transform is its child, undrawn, named, passing notifications on; the
// region's sort setting reaches what hangs under it.
TEST(ClipRegion, CarriesItsContentsOnAnUndrawnScrollTransform) {
  auto region = igSmartPointer<qenUIClipRegion>::adopt(qenUIClipRegion::_instantiate());
  qenUIObject* scroll = region->getScrollTransform();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(region->getChildCount(), 1);
  EXPECT_EQ(region->getChild(0), scroll);
  EXPECT_EQ(scroll->getParent(), region.get());
  EXPECT_STREQ(scroll->getName(), "scrollTransform");
  EXPECT_EQ(scroll->getAppearance()->getColor() >> 24, 0u);
  EXPECT_TRUE(scroll->getChildNotificationPassthrough());
  EXPECT_TRUE(qenUIClipAppearance::dynamicCast(region->getAppearance()) != nullptr);

  region->setSortChildren(false);
  EXPECT_FALSE(region->getSortChildren());
  EXPECT_FALSE(scroll->getSortChildren());
  region->setSortChildren(true);
  EXPECT_TRUE(scroll->getSortChildren());
}

}  // namespace dragItemTest
}  // namespace Zez::Qen
