#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/opt/igMacroOpt.h"
#include "platform/engine/opt/igOptManager.h"
#include "platform/engine/scene/igSceneNodes.h"

using namespace Zez;

namespace coretest {

// Keeps every format string whole and every formatted line.
class RecordingLog : public igLogInterface {
  IG_DECLARE_CLASS(RecordingLog, igLogInterface)

 public:
  std::vector<std::string> formats;
  std::vector<std::string> lines;
  int32_t vprintf(const char* format, va_list args) override {
    formats.emplace_back(format);
    char text[512];
    const int n = std::vsnprintf(text, sizeof text, format, args);
    lines.emplace_back(text);
    return n;
  }
};
IG_IMPLEMENT_CLASS(RecordingLog, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(RecordingLog)

std::vector<std::string>& runOrder() {
  static std::vector<std::string> order;
  return order;
}

// A pass that notes its tag when applied; configure refuses a negative tag.
class optTestTagPass : public igOptBase {
  IG_DECLARE_CLASS(optTestTagPass, igOptBase)

 public:
  IG_FIELD(int32_t, tag);
  bool configure(int32_t) override { return _tag >= 0; }
  bool apply(igSmartPointer<igNode>&) override {
    runOrder().push_back(std::string(getMeta()->getName()) + ":" + std::to_string(_tag));
    return true;
  }
};
IG_IMPLEMENT_CLASS(optTestTagPass, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
void optTestTagPass::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tag).def(0);
}

class optTestOtherPass : public optTestTagPass {
  IG_DECLARE_CLASS(optTestOtherPass, optTestTagPass)
};
IG_IMPLEMENT_CLASS(optTestOtherPass, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(optTestOtherPass)

// Registered only inside one test, after its manager was made: its class list is one no
// library registration runs.
void _libOptTestSolo_Init() {}

class optTestLatePass : public igOptBase {
  IG_DECLARE_CLASS(optTestLatePass, igOptBase)
};
IG_IMPLEMENT_CLASS(optTestLatePass, OptTestSolo, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(optTestLatePass)

// Visits geometry attributes.
class optTestVisitAttrs : public igOptVisitObject {
  IG_DECLARE_CLASS(optTestVisitAttrs, igOptVisitObject)

 public:
  std::vector<igObject*> visited;
  igMetaObject* getVisitedObjectMeta() override { return igGeometryAttr::getClassMetaSafe(); }
  bool visitor(igObject* object) override {
    visited.push_back(object);
    return true;
  }
};
IG_IMPLEMENT_CLASS(optTestVisitAttrs, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(optTestVisitAttrs)

// Answers each group by its name: "stop" 0, "skip" 2, anything else 1; "swap" is replaced.
class optTestTraverse : public igOptTraverseGraph {
  IG_DECLARE_CLASS(optTestTraverse, igOptTraverseGraph)

 public:
  std::vector<std::string> names;
  int32_t dispatch(igSmartPointer<igNode>& node) override {
    const std::string name = node->getName() ? node->getName() : "";
    names.push_back(name);
    if (name == "stop") return kStop;
    if (name == "skip") return kPrune;
    if (name == "swap") {
      auto replacement = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
      replacement->setName("swapped");
      node = replacement.get();
    }
    return kContinue;
  }
};
IG_IMPLEMENT_CLASS(optTestTraverse, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(optTestTraverse)

}  // namespace coretest

namespace optFrameworkTest {

struct Manager {
  igSmartPointer<igDefaultManager> manager = igSmartPointer<igDefaultManager>::adopt(igDefaultManager::_instantiate());
  igSmartPointer<coretest::RecordingLog> log =
      igSmartPointer<coretest::RecordingLog>::adopt(coretest::RecordingLog::_instantiate());
  Manager() {
    coretest::optTestTagPass::getClassMetaSafe();
    coretest::optTestOtherPass::getClassMetaSafe();
    manager->setLogInterface(log.get());
    manager->initialize();
    coretest::runOrder().clear();
  }
  igSmartPointer<igMacroOpt> macro() {
    auto opt = manager->getOptInterface()->createOptBase("igMacroOpt");
    return igSmartPointer<igMacroOpt>(igMacroOpt::dynamicCast(opt.get()));
  }
};

igSmartPointer<igGroup> named(const char* name) {
  auto g = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  g->setName(name);
  return g;
}

TEST(igOptManagerTest, TheRegistryFindsClassesRegisteredAfterTheManagerWasMade) {
  Manager m;
  igOptManager* registry = m.manager->getOptManager();
  // Only this test registers the late pass.
  ASSERT_EQ(igMetaObject::findByName("optTestLatePass"), nullptr);
  const int32_t before = registry->updateOptList();
  EXPECT_EQ(registry->findOpt("igOptTraverseGraph"), igOptTraverseGraph::getClassMetaSafe());
  igMetaObject* late = coretest::optTestLatePass::getClassMetaSafe();
  EXPECT_EQ(registry->updateOptList(), before + 1);
  EXPECT_GE(registry->getOptList()->find(late), 0);
  EXPECT_TRUE(
      coretest::optTestLatePass::dynamicCast(m.manager->getOptInterface()->createOptBase("optTestLatePass").get()));
  // Not optimisations, or unknown: none, and the log says so.
  EXPECT_EQ(m.manager->getOptInterface()->createOptBase("igGroup").get(), nullptr);
  EXPECT_EQ(m.manager->getOptInterface()->createOptBase(nullptr).get(), nullptr);
  ASSERT_FALSE(m.log->lines.empty());
  EXPECT_NE(m.log->lines.back().find("unknown optimization class"), std::string::npos);
}

TEST(igMacroOptTest, ASettingsFileRunsItsPassesInOrderEachAfterItsProgressLine) {
  Manager m;
  auto macro = m.macro();
  ASSERT_TRUE(macro);
  const std::string path = ::testing::TempDir() + "igMacroOptTest.ini";
  FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs(
      "; three passes and one unknown\n"
      "[optTestTagPass]\ntag = 7\n"
      "[noSuchOptimization]\n"
      "this line is not a key\n"
      "[optTestOtherPass]\n_tag = 2\nnoSuchField = 1\n"
      "[optTestTagPass]\ntag = seven\n",
      file);
  std::fclose(file);
  macro->setFileName(path.c_str());
  ASSERT_TRUE(macro->configure(-1));
  ASSERT_EQ(macro->getOptCount(), 3);

  m.log->formats.clear();
  m.log->lines.clear();
  auto root = named("root");
  igSmartPointer<igNode> node(root.get());
  EXPECT_TRUE(macro->apply(node));
  EXPECT_EQ(coretest::runOrder(),
            (std::vector<std::string>{"optTestTagPass:7", "optTestOtherPass:2", "optTestTagPass:0"}));
  ASSERT_EQ(m.log->formats.size(), 3u);
  for (const std::string& format : m.log->formats) EXPECT_EQ(format, "optimization\t%-20s\t(%3d / %3d)\n");
  EXPECT_EQ(m.log->lines[0], "optimization\toptTestTagPass      \t(  1 /   3)\n");
  EXPECT_EQ(m.log->lines[2], "optimization\toptTestTagPass      \t(  3 /   3)\n");
  std::remove(path.c_str());
}

TEST(igMacroOptTest, ProblemsInTheSettingsAreReportedAndSkipped) {
  Manager m;
  auto macro = m.macro();
  EXPECT_TRUE(
      macro->configureFromText("[noSuchOptimization]\n[optTestTagPass]\ntag = -1\nbroken line\n"
                               "[optTestOtherPass]\ntag = x\n[igGroup]\n[igMacroOpt]\nfileName = test.ini\n",
                               "test.ini"));
  // The refused pass (negative tag) and the two unknown classes are left out.
  ASSERT_EQ(macro->getOptCount(), 1);
  EXPECT_TRUE(coretest::optTestOtherPass::dynamicCast(macro->getOpt(0)));
  std::string all;
  for (const std::string& line : m.log->lines) all += line;
  for (const char* expected :
       {"\"noSuchOptimization\" skipped", "\"igGroup\" skipped", "test.ini(4)", "cannot run with its settings",
        "\"igMacroOpt\" cannot be nested", "optTestOtherPass.tag = x: value refused"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
}

TEST(igMacroOptTest, AMissingSettingsFileIsAClearError) {
  Manager m;
  auto macro = m.macro();
  macro->setFileName("no/such/roomOpt.ini");
  EXPECT_FALSE(macro->configure(-1));
  EXPECT_EQ(macro->getOptCount(), 0);
  ASSERT_FALSE(m.log->lines.empty());
  EXPECT_EQ(m.log->lines.back(), "ERROR: cannot read optimization settings file \"no/such/roomOpt.ini\"\n");
}

TEST(igOptVisitObjectTest, EveryObjectOfTheClassIsVisitedOnceWhereverItIsHeld) {
  auto root = named("root");
  auto shared = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
  auto attrA = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  auto attrB = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  shared->attachAttr(attrA.get());
  shared->attachAttr(attrB.get());
  auto left = named("left");
  auto right = named("right");
  left->appendChild(shared.get());
  right->appendChild(shared.get());
  root->appendChild(left.get());
  root->appendChild(right.get());
  auto actor = igSmartPointer<igActor>::adopt(igActor::_instantiate());
  auto skin = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
  auto attrC = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  skin->attachAttr(attrC.get());
  actor->setSceneGraph(skin.get());
  root->appendChild(actor.get());

  auto pass = igSmartPointer<coretest::optTestVisitAttrs>::adopt(coretest::optTestVisitAttrs::_instantiate());
  igSmartPointer<igNode> node(root.get());
  EXPECT_TRUE(pass->apply(node));
  EXPECT_EQ(pass->visited, (std::vector<igObject*>{attrA.get(), attrB.get(), attrC.get()}));
}

TEST(igOptTraverseGraphTest, DispatchCodesStopPruneOrContinueAndReplacedNodesTakeTheirPlace) {
  // root(a(skip(hidden)), swap(x), b(stop(y)), c)
  auto root = named("root");
  auto a = named("a"), skip = named("skip"), hidden = named("hidden");
  auto swap = named("swap"), x = named("x");
  auto b = named("b"), stop = named("stop"), y = named("y"), c = named("c");
  skip->appendChild(hidden.get());
  a->appendChild(skip.get());
  swap->appendChild(x.get());
  stop->appendChild(y.get());
  b->appendChild(stop.get());
  for (auto* child : {a.get(), swap.get(), b.get(), c.get()}) root->appendChild(child);

  auto pass = igSmartPointer<coretest::optTestTraverse>::adopt(coretest::optTestTraverse::_instantiate());
  igSmartPointer<igNode> node(root.get());
  pass->apply(node);
  // Pruned below "skip", the swapped node's (empty) children walked, nothing after "stop".
  EXPECT_EQ(pass->names, (std::vector<std::string>{"root", "a", "skip", "swap", "b", "stop"}));
  ASSERT_EQ(root->getChildCount(), 4);
  EXPECT_STREQ(root->getChild(1)->getName(), "swapped");
  EXPECT_EQ(swap->getParentCount(), 0);

  // The filter: only transforms are dispatched, the others are walked through.
  auto t = igSmartPointer<igTransform>::adopt(igTransform::_instantiate());
  t->setName("t");
  c->appendChild(t.get());
  pass->names.clear();
  pass->setNodeType(igTransform::getClassMetaSafe());
  pass->apply(node);
  EXPECT_EQ(pass->names, (std::vector<std::string>{"t"}));
}

TEST(igOptTraverseGraphTest, ASharedNodeIsDispatchedOnceWhenAsked) {
  auto root = named("root");
  auto shared = named("shared");
  auto p = named("p"), q = named("q");
  p->appendChild(shared.get());
  q->appendChild(shared.get());
  root->appendChild(p.get());
  root->appendChild(q.get());
  auto pass = igSmartPointer<coretest::optTestTraverse>::adopt(coretest::optTestTraverse::_instantiate());
  igSmartPointer<igNode> node(root.get());
  pass->apply(node);
  EXPECT_EQ(pass->names.size(), 5u);
  pass->names.clear();
  pass->setDispatchOnce(true);
  pass->apply(node);
  EXPECT_EQ(pass->names, (std::vector<std::string>{"root", "p", "shared", "q"}));
}

}  // namespace optFrameworkTest
