#include <gtest/gtest.h>

#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/render/igRenderer.h"
#include "platform/engine/render/igTraversal.h"
#include "platform/engine/system/igTimer.h"

using namespace Zez;

TEST(igGroupTest, ChildrenAreHeldOnceEachAndRemovedByIdentity) {
  igSmartPointer<igAttrSet> group = igAttrSet::_instantiateRef();
  igSmartPointer<igNode> a = igNode::_instantiateRef();
  igSmartPointer<igNode> b = igNode::_instantiateRef();
  group->appendChild(a.get());
  group->appendChild(b.get());
  group->appendChild(nullptr);
  ASSERT_EQ(group->getChildCount(), 2);
  EXPECT_EQ(group->getChild(1), b.get());
  EXPECT_EQ(group->indexOfChild(b.get()), 1);
  EXPECT_TRUE(group->removeChild(a.get()));
  EXPECT_FALSE(group->removeChild(a.get()));
  EXPECT_EQ(group->indexOfChild(a.get()), -1);
  EXPECT_EQ(group->getChild(0), b.get());
  // The group held its own reference.
  igSmartPointer<igNode> only = igNode::_instantiateRef();
  igNode* raw = only.get();
  group->appendChild(raw);
  only = nullptr;
  EXPECT_EQ(group->getChild(1), raw);
}

TEST(igTraversalTest, HandedTimeCountsOnlyWhileSwitchedOn) {
  igSmartPointer<igFrustCullTraversal> traversal = igFrustCullTraversal::_instantiateRef();
  traversal->setTimeAsLong(-5);
  const int64_t before = igTimer::getGlobalTimeAsLong();
  const int64_t own = traversal->getTimeAsLong();
  EXPECT_GE(own, before);
  traversal->setUseExternalTime(true);
  EXPECT_EQ(traversal->getTimeAsLong(), -5);
  EXPECT_TRUE(traversal->isOfType(igTraversal::getClassTypeSafe()));
}

TEST(igRendererTest, PushAndPopBracketTheRenderersOwnContext) {
  igSmartPointer<igRenderer> renderer = igRenderer::_instantiateRef();
  igMemoryPoolContext* outside = igMemoryPoolContext::getCurrentMemoryPoolContext();
  renderer->pushMemoryPoolContext();
  igMemoryPoolContext* inside = igMemoryPoolContext::getCurrentMemoryPoolContext();
  EXPECT_EQ(inside, renderer->getMemoryPoolContext());
  EXPECT_NE(inside, outside);
  renderer->popMemoryPoolContext();
  EXPECT_EQ(igMemoryPoolContext::getCurrentMemoryPoolContext(), outside);
  // The same context every time.
  EXPECT_EQ(renderer->getMemoryPoolContext(), inside);
}
