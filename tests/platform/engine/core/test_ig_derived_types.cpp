// The classes derived from a class at any depth, as a class tree walk finds them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDerivedTypes.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObject.h"

namespace coretest {

using namespace Zez::Core;

// Registered only by this file's test, in an order of its choosing.
class DerivedRoot : public igObject {
  IG_DECLARE_CLASS(DerivedRoot, igObject)
};
class DerivedLeft : public DerivedRoot {
  IG_DECLARE_CLASS(DerivedLeft, DerivedRoot)
};
class DerivedRight : public DerivedRoot {
  IG_DECLARE_CLASS(DerivedRight, DerivedRoot)
};
class DerivedLeftLeaf : public DerivedLeft {
  IG_DECLARE_CLASS(DerivedLeftLeaf, DerivedLeft)
};

void _libCoreTestDerived_Init() {}

IG_IMPLEMENT_CLASS(DerivedRoot, CoreTestDerived, IG_ABSTRACT)
IG_NO_FIELDS(DerivedRoot)
IG_IMPLEMENT_CLASS(DerivedLeft, CoreTestDerived, IG_CONCRETE)
IG_NO_FIELDS(DerivedLeft)
IG_IMPLEMENT_CLASS(DerivedRight, CoreTestDerived, IG_CONCRETE)
IG_NO_FIELDS(DerivedRight)
IG_IMPLEMENT_CLASS(DerivedLeftLeaf, CoreTestDerived, IG_CONCRETE)
IG_NO_FIELDS(DerivedLeftLeaf)

namespace derivedTypesTest {

TEST(DerivedTypes, EveryDepthInRegistrationOrderWithoutTheClassItself) {
  // Left, then Right, then Left's subclass: a walk of the tree would put the leaf before Right.
  igMetaObject* left = DerivedLeft::getClassMetaSafe();
  igMetaObject* right = DerivedRight::getClassMetaSafe();
  igMetaObject* leaf = DerivedLeftLeaf::getClassMetaSafe();
  igMetaObject* root = DerivedRoot::getClassMetaSafe();

  EXPECT_EQ(root->getSubclassCount(), 2);
  EXPECT_EQ(getDerivedTypes(root), (std::vector<igMetaObject*>{left, right, leaf}));
  ASSERT_EQ(getDerivedTypeCount(root), 3);
  EXPECT_EQ(getDerivedType(root, 2), leaf);
  EXPECT_EQ(getDerivedType(root, 3), nullptr);
  EXPECT_EQ(getDerivedType(root, -1), nullptr);
  EXPECT_EQ(getDerivedTypes(left), (std::vector<igMetaObject*>{leaf}));
  EXPECT_TRUE(getDerivedTypes(leaf).empty());
  EXPECT_TRUE(getDerivedTypes(nullptr).empty());
}

}  // namespace derivedTypesTest
}  // namespace coretest
