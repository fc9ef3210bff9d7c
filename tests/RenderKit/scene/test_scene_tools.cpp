#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderKit/scene/qenSceneTools.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace sceneToolsTest {

template <class T>
igSmartPointer<T> node(const char* name, igGroup* parent = nullptr) {
  igSmartPointer<T> made = T::_instantiateRef();
  made->setName(name);
  if (parent) parent->appendChild(made.get());
  return made;
}

std::vector<std::string> names(igNodeList* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < list->getCount(); ++i) out.emplace_back(list->get(i)->getName());
  return out;
}

template <class T>
void attachNew(igAttrSet* set) {
  igSmartPointer<T> attr = T::_instantiateRef();
  set->attachAttr(attr.get());
}

igSmartPointer<igTextureBindAttr> bindOn(igAttrSet* set, int32_t unit) {
  igSmartPointer<igTextureBindAttr> bind = igTextureBindAttr::_instantiateRef();
  bind->setUnit(unit);
  set->attachAttr(bind.get());
  return bind;
}

// A geometry of one attribute over `count` vertices of the format.
igSmartPointer<igGeometryAttr> geometryAttr(igGeometry* geometry, uint32_t format, int32_t count) {
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  vertices->configure(format, count);
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(vertices.get());
  geometry->attachAttr(attr.get());
  return attr;
}

TEST(qenSceneToolsTest, FindByTypeReturnsGroupsAndSearchesActorsAfterTheirChildren) {
  auto root = node<igAttrSet>("root");
  auto actor = node<igActor>("actor", root.get());
  auto graph = node<igGroup>("skin");
  auto skinned = node<igTransform>("skinned", graph.get());
  actor->setSceneGraph(graph.get());
  auto plain = node<igTransform>("plain", root.get());
  auto shape = node<igGeometry>("shape", plain.get());

  EXPECT_EQ(findNodeByType(root.get(), igTransform::getClassMetaSafe()), skinned.get());
  EXPECT_EQ(findNodeByType(root.get(), igAttrSet::getClassMetaSafe()), root.get());
  EXPECT_EQ(findNodeByType(root.get(), igAttrSet::getClassMetaSafe(), true), shape.get());  // a subclass
  EXPECT_EQ(findNodeByType(root.get(), igAttrSet::getClassMetaSafe(), true, true), nullptr);
  EXPECT_EQ(findGeometry(root.get()), shape.get());
  EXPECT_TRUE(hasGeometry(root.get()));
  EXPECT_FALSE(hasGeometry(graph.get()));
  EXPECT_EQ(getActorSceneGraph(actor.get()), graph.get());
  EXPECT_EQ(getActorSceneGraph(root.get()), nullptr);

  // Collections: descendants once, parents before children; geometry lists include the group.
  plain->appendChild(shape.get());  // held twice
  igSmartPointer<igNodeList> found = igNodeList::_instantiateRef();
  findNodesByType(root.get(), igGroup::getClassMetaSafe(), found.get());
  EXPECT_EQ(names(found.get()), (std::vector<std::string>{"actor", "plain", "shape"}));
  igSmartPointer<igNodeList> geometries = igNodeList::_instantiateRef();
  findGeometry(shape.get(), geometries.get());
  findGeometry(root.get(), geometries.get());
  EXPECT_EQ(names(geometries.get()), std::vector<std::string>{"shape"});
}

TEST(qenSceneToolsTest, PathsFindChildrenIgnoringCaseThroughLightStateSets) {
  auto root = node<igGroup>("root");
  auto hull = node<igGroup>("Hull", root.get());
  auto lights = node<igLightStateSet>("lit", hull.get());
  auto deck = node<igGroup>("deck", lights.get());
  auto mast = node<igGroup>("Mast", deck.get());
  auto actor = node<igActor>("crew", root.get());
  auto skin = node<igGroup>("body");
  actor->setSceneGraph(skin.get());
  auto two = node<igLightStateSet>("two", root.get());
  node<igGroup>("a", two.get());
  node<igGroup>("b", two.get());

  const struct {
    const char* path;
    igNode* expected;
  } cases[] = {{"", root.get()},
               {nullptr, root.get()},
               {"hull", hull.get()},
               {"HULL/lit", deck.get()},
               {"hull/lit/MAST", mast.get()},
               {"hull/sail", nullptr},
               {"crew/BODY", skin.get()},
               {"two", two.get()},
               {"two/a", two.get()}};
  for (const auto& c : cases) EXPECT_EQ(findSubgraph(root.get(), c.path), c.expected) << (c.path ? c.path : "null");
  EXPECT_EQ(findSubgraph(nullptr, "hull"), nullptr);

  EXPECT_STREQ(findNodeNameRemainder(root.get(), "HU").c_str(), "ll");
  EXPECT_EQ(findNodeNameRemainder(root.get(), "keel").c_str(), nullptr);
}

TEST(qenSceneToolsTest, AttributesNearestTheGeometryWinPerClassAndUnit) {
  auto top = node<igAttrSet>("top");
  auto near = node<igAttrSet>("near", top.get());
  auto shape = node<igGeometry>("shape", near.get());
  auto farUnit0 = bindOn(top.get(), 0);
  auto farUnit1 = bindOn(top.get(), 1);
  auto nearUnit0 = bindOn(near.get(), 0);
  igSmartPointer<igAttrList> attrs = igAttrList::_instantiateRef();
  collectAttrs(shape.get(), attrs.get());
  ASSERT_EQ(attrs->getCount(), 2);
  EXPECT_EQ(attrs->get(0), nearUnit0.get());
  EXPECT_EQ(attrs->get(1), farUnit1.get());
  EXPECT_EQ(findAttrInList(igTextureBindAttr::getClassMetaSafe(), attrs.get()), nearUnit0.get());
  EXPECT_EQ(findAttrInList(igVisualAttribute::getClassMetaSafe(), attrs.get(), true), nullptr);

  igSmartPointer<igAttrList> all = igAttrList::_instantiateRef();
  collectAllAttrs(top.get(), all.get());
  collectAllAttrs(attrs.get(), all.get());
  ASSERT_EQ(all->getCount(), 3);
  EXPECT_EQ(all->get(0), nearUnit0.get());  // children before the node's own
  EXPECT_EQ(all->get(1), farUnit0.get());

  // Texture states: on raises the unit, off sets it below its own unit.
  const struct {
    int32_t first, second;
    bool firstOn, secondOn;
    int32_t start, result;
  } units[] = {{2, 1, true, false, 0, 0}, {2, 3, true, true, 0, 3}, {1, 0, true, true, 4, 4}};
  for (const auto& c : units) {
    auto set = node<igAttrSet>("states");
    auto leaf = node<igGroup>("leaf", set.get());
    for (auto [unit, on] : {std::pair{c.first, c.firstOn}, std::pair{c.second, c.secondOn}}) {
      igSmartPointer<igTextureStateAttr> state = igTextureStateAttr::_instantiateRef();
      state->setUnit(unit);
      state->setEnabled(on);
      set->attachAttr(state.get());
    }
    int32_t unit = c.start;
    getNodeMaxTextureUnit(leaf.get(), unit);
    EXPECT_EQ(unit, c.result) << c.first << " " << c.second;
  }
}

TEST(qenSceneToolsTest, WorldTransformsFollowTheFirstOpenPath) {
  auto blocked = node<igTransform>("blocked");
  blocked->setTranslation(igVec3f{100, 0, 0});
  blocked->setFlags(0x4000000, true);
  auto open = node<igTransform>("open");
  open->setTranslation(igVec3f{0, 5, 0});
  auto shared = node<igTransform>("shared", blocked.get());
  open->appendChild(shared.get());
  shared->setTranslation(igVec3f{1, 0, 0});

  igMatrix44f matrix = igMatrix44f::identity();
  ASSERT_TRUE(transformToWorld(shared.get(), matrix));
  EXPECT_EQ(matrix.getTranslation(), (igVec3f{1, 5, 0}));

  open->removeChild(shared.get());
  matrix = igMatrix44f::identity();
  EXPECT_FALSE(transformToWorld(shared.get(), matrix));
  EXPECT_TRUE(transformToWorld(nullptr, matrix));
}

TEST(qenSceneToolsTest, NamesFlagsAndLightStateSets) {
  auto root = node<igGroup>("root__x");
  auto mast = node<igGroup>("main_mast__LOD1__b", root.get());
  auto keel = node<igGroup>("keel_a", root.get());
  fixupNodeNames(root.get());
  EXPECT_STREQ(root->getName(), "root");
  EXPECT_STREQ(mast->getName(), "main_mast");
  EXPECT_STREQ(keel->getName(), "keel_a");

  auto sails = node<igGroup>("ForeSAILS");
  auto inner = node<igGroup>("sails again", sails.get());
  auto cloth = node<igGeometry>("cloth", inner.get());
  auto hull = node<igGeometry>("hull");
  auto ship = node<igGroup>("ship");
  ship->appendChild(sails.get());
  ship->appendChild(hull.get());
  insertFlagOnNodesWithParent(ship.get(), 0x100, "sails");
  EXPECT_TRUE(cloth->hasFlags(0x100));
  EXPECT_FALSE(hull->hasFlags(0x100));

  auto scene = node<igGroup>("scene");
  auto lit = node<igLightStateSet>("lit", scene.get());
  auto a = node<igGroup>("a", lit.get());
  auto b = node<igGroup>("b", lit.get());
  auto after = node<igGroup>("after", scene.get());
  auto kept = node<igGroup>("LIGHTS", scene.get());
  auto keptSet = node<igLightStateSet>("kept", kept.get());
  EXPECT_TRUE(stripLightAttrs(scene.get()));
  ASSERT_EQ(scene->getChildCount(), 4);
  EXPECT_EQ(scene->getChild(0), after.get());
  EXPECT_EQ(scene->getChild(2), a.get());
  EXPECT_EQ(scene->getChild(3), b.get());
  EXPECT_EQ(kept->getChild(0), keptSet.get());
}

TEST(qenSceneToolsTest, BlendingBecomesAlphaTestingAndViewportsGo) {
  auto root = node<igGroup>("root");
  auto blended = node<igAttrSet>("blended", root.get());
  attachNew<igBlendStateAttr>(blended.get());
  attachNew<igBlendFunctionAttr>(blended.get());
  attachNew<igDepthWriteStateAttr>(blended.get());
  attachNew<igViewportAttr>(blended.get());
  attachNew<igViewportAttr>(blended.get());
  auto tested = node<igAttrSet>("tested", root.get());
  attachNew<igBlendStateAttr>(tested.get());
  igSmartPointer<igAlphaStateAttr> off = igAlphaStateAttr::_instantiateRef();
  tested->attachAttr(off.get());
  auto geometry = node<igGeometry>("geometry", root.get());  // not exactly an attribute set
  attachNew<igBlendStateAttr>(geometry.get());

  EXPECT_TRUE(replaceBlendAttrsWithAlphaTestAttrs(root.get(), 0.5f));
  ASSERT_EQ(blended->getAttrCount(), 4);
  EXPECT_TRUE(igViewportAttr::dynamicCast(blended->getAttr(0)));
  auto* state = igAlphaStateAttr::dynamicCast(blended->getAttr(2));
  auto* function = igAlphaFunctionAttr::dynamicCast(blended->getAttr(3));
  ASSERT_TRUE(state && function);
  EXPECT_TRUE(state->getEnabled());
  EXPECT_EQ(function->getFunction(), 4);
  EXPECT_FLOAT_EQ(function->getReference(), 0.5f);
  ASSERT_EQ(tested->getAttrCount(), 1);  // an alpha state was there: switched on, nothing added
  EXPECT_TRUE(off->getEnabled());
  EXPECT_EQ(geometry->getAttrCount(), 1);
  EXPECT_FALSE(replaceBlendAttrsWithAlphaTestAttrs(root.get(), 0.5f));

  removeViewportAttrs(root.get());
  EXPECT_EQ(blended->getAttrCount(), 3);  // only the first viewport of a set

  igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
  addTexBindAndEnable(tested.get(), 2, texture.get());
  auto* bind = igTextureBindAttr::dynamicCast(tested->getAttr(1));
  auto* enable = igTextureStateAttr::dynamicCast(tested->getAttr(2));
  ASSERT_TRUE(bind && enable);
  EXPECT_EQ(bind->getUnit(), 2);
  EXPECT_EQ(bind->getTexture(), texture.get());
  EXPECT_EQ(enable->getUnit(), 2);
  EXPECT_TRUE(enable->getEnabled());
}

TEST(qenSceneToolsTest, BakingFreezesTransformsIntoVerticesUnlessShared) {
  LogCapture capture;
  auto transform = node<igTransform>("move");
  transform->setTranslation(igVec3f{0, 0, 10});
  auto shape = node<igGeometry>("shape", transform.get());
  auto attr = geometryAttr(shape.get(), IG_VERTEX_POSITION | IG_VERTEX_NORMAL, 2);
  igVertexArray* vertices = attr->getVertexArray();
  vertices->setPosition(0, igVec3f{1, 2, 3});
  vertices->setNormal(0, igVec3f{0, 2, 0});
  vertices->setNormal(1, igVec3f{0, 0, 0});
  auto empty = node<igTransform>("empty");
  igMatrix44f turn;
  turn.makeRotation(igVec3f{0, 0, 1}, 3.14159265f / 2.0f);
  turn.setTranslation(igVec3f{4, 0, 0});
  empty->setMatrix(turn);

  auto root = node<igGroup>("root");
  root->appendChild(transform.get());
  root->appendChild(empty.get());
  bakeTransform(igMatrix44f::identity(), root.get());
  EXPECT_TRUE(transform->getMatrix().isIdentity());
  EXPECT_EQ(vertices->getPosition(0), (igVec3f{1, 2, 13}));
  EXPECT_NEAR(vertices->getNormal(0).length(), 1.0f, 1e-6);
  // A zero normal is counted once for the pass and left alone.
  int zeroLines = 0;
  for (const CapturedLine& line : LogCapture::lines())
    zeroLines += line.text == "found 1 zero length normal vectors while baking a transform";
  EXPECT_EQ(zeroLines, 1);
  // A childless transform keeps its rotation and translation.
  EXPECT_NEAR(empty->getMatrix().getTranslation().x, 4.0f, 1e-5);

  // A geometry held by two parents is left as it is.
  auto other = node<igGroup>("other");
  other->appendChild(shape.get());
  igMatrix44f shift = igMatrix44f::identity();
  shift.setTranslation(igVec3f{5, 0, 0});
  bakeTransform(shift, shape.get());
  EXPECT_EQ(vertices->getPosition(0), (igVec3f{1, 2, 13}));

  // A source that cannot take the matrix is reported and the transform freezes as it stands.
  LogCapture::clear();
  auto animated = node<igTransform>("spinner");
  igSmartPointer<igTimeTransform> spin = igTimeTransform::_instantiateRef();
  animated->setTransformSource(spin.get());
  node<igGroup>("blade", animated.get());
  bakeTransform(shift, animated.get());
  EXPECT_TRUE(LogCapture::contains(
      "calling freeze transforms on an untransformable sequence. Make sure the spinner node is located at (0,0,0)"));
}

TEST(qenSceneToolsTest, NormalsAreAddedAndRemovedOutsideShaders) {
  LogCapture capture;
  auto root = node<igGroup>("root");
  auto bare = node<igGeometry>("bare", root.get());
  auto bareAttr = geometryAttr(bare.get(), IG_VERTEX_POSITION, 3);
  bareAttr->setPrimitives(IG_PRIMITIVE_TRIANGLES, 1, 0);
  bareAttr->getVertexArray()->setPosition(1, igVec3f{1, 0, 0});
  bareAttr->getVertexArray()->setPosition(2, igVec3f{0, 1, 0});
  auto shader = node<igInterpretedShader>("shaded", root.get());
  auto shaded = node<igGeometry>("inside", shader.get());
  auto shadedAttr = geometryAttr(shaded.get(), IG_VERTEX_POSITION, 3);

  addNormalsToGeometry(root.get());
  EXPECT_TRUE(bareAttr->getVertexArray()->getVertexFormat() & IG_VERTEX_NORMAL);
  EXPECT_FALSE(shadedAttr->getVertexArray()->getVertexFormat() & IG_VERTEX_NORMAL);
  EXPECT_TRUE(LogCapture::contains("Adding missing vertex normals for geometry attr bare"));

  removeNormalsFromGeometry(root.get());
  EXPECT_FALSE(bareAttr->getVertexArray()->getVertexFormat() & IG_VERTEX_NORMAL);
  EXPECT_EQ(bareAttr->getVertexArray()->getVertexCount(), 3);
  EXPECT_TRUE(LogCapture::contains("removing vertex normals for geometry attr bare"));
}

TEST(qenSceneToolsTest, ChainsAreCopiedUpToTheRootWithOnlyThatBranch) {
  auto root = node<igAttrSet>("root");
  auto side = node<igGroup>("side", root.get());
  auto branch = node<igTransform>("branch", root.get());
  auto shape = node<igGeometry>("shape", branch.get());
  auto first = geometryAttr(shape.get(), IG_VERTEX_POSITION, 1);
  auto second = geometryAttr(shape.get(), IG_VERTEX_POSITION, 1);

  igSmartPointer<igNode> copy = copyFromGeometryToRootAndAppend(shape.get(), second.get());
  auto* top = igAttrSet::dynamicCast(copy.get());
  ASSERT_NE(top, nullptr);
  EXPECT_NE(top, root.get());
  ASSERT_EQ(top->getChildCount(), 1);
  auto* branchCopy = igTransform::dynamicCast(top->getChild(0));
  ASSERT_NE(branchCopy, nullptr);
  auto* shapeCopy = igGeometry::dynamicCast(branchCopy->getChild(0));
  ASSERT_NE(shapeCopy, nullptr);
  EXPECT_EQ(shapeCopy->getAttrCount(), 1);
  // The originals are as they were.
  EXPECT_EQ(root->getChildCount(), 2);
  EXPECT_EQ(root->getChild(0), side.get());
  EXPECT_EQ(shape->getAttrCount(), 2);
  EXPECT_EQ(shape->getAttr(0), first.get());

  igMatrix44f matrix = igMatrix44f::identity();
  matrix.setTranslation(igVec3f{3, 4, 5});
  rotateMatrixAboutCenter(matrix, 1.0f, igVec3f{0, 1, 0});
  EXPECT_NEAR(matrix.getTranslation().x, 3.0f, 1e-5);
  EXPECT_NEAR(matrix.getTranslation().z, 5.0f, 1e-5);
  EXPECT_NEAR(matrix.m[0][0], std::cos(1.0f), 1e-5);
}

}  // namespace sceneToolsTest
