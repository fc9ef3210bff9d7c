#include <gtest/gtest.h>

#include <string>

#include "platform/engine/io/igIGBResource.h"
#include "platform/engine/shader/qenShaderManager.h"
#include "platform/engine/system/igReport.h"

using namespace Zez;

namespace shaderManagerTest {

const char* const kTableNames[] = {"oneTextureFF",
                                   "oneTextureFFDepthFog",
                                   "twoTextureFF",
                                   "twoTextureFFDepthFog",
                                   "threeTextureFF",
                                   "fourTextureFF",
                                   "oneTextureColorizedFF",
                                   "oneTextureColorizedFFDepthFog",
                                   "twoTextureColorizedFF",
                                   "twoTextureColorizedFFDepthFog",
                                   "OneTextureNoLight",
                                   "OneTextureNoLightDepthFog",
                                   "TwoTextureNoLight",
                                   "TwoTextureNoLightDepthFog",
                                   "ThreeTextureNoLight",
                                   "ThreeTextureNoLightDepthFog",
                                   "OneTextureNoLightVC",
                                   "OneTextureNoLightVCDepthFog",
                                   "TwoTextureNoLightVC",
                                   "TwoTextureNoLightVCDepthFog",
                                   "OneTextureNoLightAnimUV",
                                   "OneTextureNoLightVCAnimUV",
                                   "OneTextureNoLightVCDepthFogAnimUVs",
                                   "OneTextureFFNoShadow",
                                   "OneTextureFFNoShadowDepthFog",
                                   "TwoTextureFFNoShadow",
                                   "TwoTextureFFNoShadowDepthFog",
                                   "OneTextureFFNoShadowVC",
                                   "OneTextureFFNoShadowVCDepthFog",
                                   "TwoTextureFFNoShadowVC",
                                   "TwoTextureFFNoShadowVCDepthFOG",
                                   "OneTextureFFNoShadowVCAnimUVs",
                                   "TwoTextureFFNoShadowVCAnimUVs",
                                   "TwoTextureFFNoShadowAnimUVs"};

// Silences reports for one test and keeps the last one.
struct ReportCatcher {
  static std::string& last() {
    static std::string text;
    return text;
  }
  static int handler(int, const char* text) {
    last() = text ? text : "";
    return 0;
  }
  igReportHandler::Fn previous = igReportHandler::setReportHandlerFunction(&handler);
  ~ReportCatcher() { igReportHandler::setReportHandlerFunction(previous); }
};

// Restores the factory file and empties the shared list afterwards.
struct FactoryFileScope {
  explicit FactoryFileScope(const char* path) { qenShaderManager::setFactoryFile(path); }
  ~FactoryFileScope() {
    qenShaderManager::setFactoryFile(nullptr);
    if (igObjectList* list = qenShaderManager::getShaderInfo()->getFactoryList()) list->setCount(0);
  }
};

TEST(qenShaderManagerTest, TheShippedListHoldsEveryFactoryTheShaderChoiceNames) {
  FactoryFileScope scope(VEXIL_SOURCE_DIR "/data/data/shaders/factories.xml");
  ReportCatcher reports;
  ASSERT_TRUE(qenShaderManager::refreshFactoryList()) << ReportCatcher::last();
  igShaderInfo* info = igShaderInfo::dynamicCast(igIGBResource::getResource()->findSystemInfo("shaderInfo"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info, qenShaderManager::getShaderInfo());
  for (const char* name : kTableNames) {
    qenShaderFactory* factory = qenShaderManager::findFactory(name);
    ASSERT_TRUE(factory) << name;
    EXPECT_TRUE(factory->configure(nullptr)) << name;
  }
  qenShaderFactory* water = qenShaderManager::findFactory("twotexturenolightvc");
  ASSERT_TRUE(water);
  EXPECT_STREQ(water->getName(), "TwoTextureNoLightVC");
  const std::string fragment = water->getProgramSource(0, QEN_SHADER_FRAGMENT);
  EXPECT_EQ(fragment.rfind("\n#version 450 core\n#define TEXTURES 2\n#define VERTEX_COLOR 1\n", 0), 0u) << fragment;
  EXPECT_EQ(qenShaderManager::findFactory("noSuchFactory"), nullptr);
}

TEST(qenShaderManagerTest, AMissingFactoryFileIsReportedAndLeavesTheListEmpty) {
  FactoryFileScope scope("data\\shaders\\noSuchList.xml");
  ReportCatcher reports;
  EXPECT_FALSE(qenShaderManager::refreshFactoryList());
  EXPECT_EQ(ReportCatcher::last(), "shader factory list data\\shaders\\noSuchList.xml cannot be read");
  EXPECT_EQ(qenShaderManager::getShaderInfo()->getFactoryList()->getCount(), 0);
}

TEST(qenShaderManagerTest, BrokenFactoriesAreSkippedAndTheRestKept) {
  ReportCatcher reports;
  const char* xml =
      "<factories>"
      "<program><name>p</name><vertex>#version 450\nvoid main(){}</vertex><fragment>void main(){}</fragment></program>"
      "<factory><pass><program>p</program></pass></factory>"  // no name
      "<factory><name>good</name><pass><program>p</program><define>A 1</define></pass></factory>"
      "<factory><name>GOOD</name><pass><program>p</program></pass></factory>"  // taken
      "<factory><name>lost</name><pass><program>q</program></pass></factory>"  // unknown program
      "<factory><name>empty</name></factory>"                                  // no pass
      "<factory><name>bad</name><pass><program>p</program><define>1A\n</define></pass></factory>"
      "<factory><name>inline</name><pass><vertex>v</vertex><fragment>f</fragment></pass></factory>"
      "</factories>";
  auto list = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  ASSERT_TRUE(qenShaderManager::readFactoryList(xml, list.get(), "test.xml"));
  ASSERT_EQ(list->getCount(), 2);
  EXPECT_STREQ(qenShaderFactory::dynamicCast(list->get(0))->getName(), "good");
  EXPECT_STREQ(qenShaderFactory::dynamicCast(list->get(1))->getName(), "inline");

  for (const char* broken : {"", "<factories>", "<shaders/>", "<factories><factory>"}) {
    list->setCount(0);
    EXPECT_FALSE(qenShaderManager::readFactoryList(broken, list.get(), "test.xml")) << broken;
    EXPECT_EQ(list->getCount(), 0);
  }
}

TEST(qenShaderFactoryTest, DefinesTakeEffectAtTheNextConfigureAndOperationsAreRecorded) {
  auto factory = igSmartPointer<qenShaderFactory>::adopt(qenShaderFactory::_instantiate());
  auto pass = igSmartPointer<qenShaderPass>::adopt(qenShaderPass::_instantiate());
  pass->setVertexSource("  #version 450 core\nvoid main() {}\n");
  pass->setFragmentSource("void main() {}\n");
  pass->defaults.emplace_back("FOG", "0");
  factory->appendPass(pass.get());
  ASSERT_TRUE(factory->configure(nullptr));
  const int32_t generation = factory->getProgramGeneration();

  EXPECT_TRUE(factory->define("FOG", "1"));
  EXPECT_TRUE(factory->define("SHOW_SHADOWS", ""));
  // Not yet in force.
  EXPECT_EQ(factory->getProgramSource(0, QEN_SHADER_VERTEX), "  #version 450 core\n#define FOG 0\nvoid main() {}\n");
  EXPECT_STREQ(factory->getDefine("FOG"), "1");
  factory->select(qenShaderFactory::kSelectForConfigure);
  EXPECT_TRUE(factory->isSelected());
  ASSERT_TRUE(factory->configure(nullptr));
  EXPECT_GT(factory->getProgramGeneration(), generation);
  EXPECT_EQ(factory->getProgramSource(0, QEN_SHADER_VERTEX),
            "  #version 450 core\n#define FOG 1\n#define SHOW_SHADOWS \nvoid main() {}\n");
  // Without a #version line the defines lead.
  EXPECT_EQ(factory->getProgramSource(0, QEN_SHADER_FRAGMENT),
            "#define FOG 1\n#define SHOW_SHADOWS \nvoid main() {}\n");

  factory->undefine("FOG");
  factory->reset();
  EXPECT_FALSE(factory->isConfigured());
  ASSERT_TRUE(factory->configure(nullptr));
  EXPECT_EQ(factory->getProgramSource(0, QEN_SHADER_FRAGMENT),
            "#define SHOW_SHADOWS \n#define FOG 0\nvoid main() {}\n");

  // A macro that would reach beyond its own line is refused and not recorded.
  EXPECT_FALSE(factory->define("FOG", "1\nvoid evil() {}"));
  EXPECT_FALSE(factory->define("NOT A NAME", "1"));
  EXPECT_FALSE(factory->define(nullptr, "1"));
  EXPECT_EQ(factory->getRecord(),
            (std::vector<std::string>{"define FOG 1", "define SHOW_SHADOWS ", "select 2", "undefine FOG", "reset"}));
  EXPECT_EQ(factory->getProgramSource(5, QEN_SHADER_VERTEX), "");
}

}  // namespace shaderManagerTest
