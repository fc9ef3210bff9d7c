#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BaseKit/config/qenPreferences.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/shaders/qenShaderNode.h"
#include "RenderKit/shaders/qenShaders.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igIGBResource.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/shader/qenShaderManager.h"
#include "platform/engine/system/igOutput.h"
#include "tests/platform/engine/io/igTestTempDir.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

class qenRenderKitTestPrefSet : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenRenderKitTestPrefSet, qenClientPreferenceSet)

 public:
  IG_FIELD(igStringRef, shadowMode);
  IG_FIELD(bool, fog);
};
IG_IMPLEMENT_CLASS(qenRenderKitTestPrefSet, RenderKitTests, IG_CONCRETE)
void qenRenderKitTestPrefSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shadowMode).def("");
  IG_F(fog).def(true);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace shadersTest {

// Factories put straight into the resource's shader information; the cached list and the
// information go again at the end.
class ShadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cleanupShaders();
    initShaders();
  }
  void TearDown() override { cleanupShaders(); }

  qenShaderFactory* addFactory(const char* name) {
    igShaderInfo* info = qenShaderManager::getShaderInfo();
    if (!info->getFactoryList())
      info->setFactoryList(igSmartPointer<igObjectList>(igObjectList::_instantiateRef()).get());
    igSmartPointer<qenShaderFactory> factory = qenShaderFactory::_instantiateRef();
    factory->setName(name);
    info->getFactoryList()->append(factory.get());
    return factory.get();
  }
};

template <class T>
igSmartPointer<T> named(const char* name, igGroup* parent = nullptr) {
  igSmartPointer<T> made = T::_instantiateRef();
  made->setName(name);
  if (parent) parent->appendChild(made.get());
  return made;
}

void giveVertices(igGeometry* geometry, uint32_t format) {
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  vertices->configure(format, 3);
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(vertices.get());
  geometry->attachAttr(attr.get());
}

igSmartPointer<qenShaderNode> shaderOf(const char* factory, igGroup* parent) {
  igSmartPointer<qenShaderNode> shader = named<qenShaderNode>(factory, parent);
  shader->setShaderName(factory);
  return shader;
}

TEST_F(ShadersTest, FactoriesAreFoundIgnoringCaseAndSelectedOnEveryHit) {
  LogCapture capture;
  qenShaderFactory* water = addFactory("Water");
  EXPECT_EQ(findFactory("WATER"), water);
  EXPECT_EQ(findFactory("water"), water);
  EXPECT_EQ(water->getLastSelect(), qenShaderFactory::kSelectForConfigure);
  EXPECT_TRUE(water->isSelected());
  EXPECT_EQ(findFactory("lava"), nullptr);
  EXPECT_TRUE(LogCapture::contains("couldn't find factory lava"));
}

TEST_F(ShadersTest, DefinesGoToEveryFactoryOrTheFirstOfTheName) {
  qenShaderFactory* sea = addFactory("water");
  qenShaderFactory* again = addFactory("WATER");
  qenShaderFactory* sky = addFactory("sky");
  shaderDefine("", "FOO", "1");  // the list was never loaded: nothing is touched
  EXPECT_EQ(sea->getDefine("FOO"), nullptr);

  ASSERT_EQ(findFactory("sky"), sky);
  shaderDefine("", "FOO", "1");
  for (qenShaderFactory* f : {sea, again, sky}) EXPECT_STREQ(f->getDefine("FOO"), "1");
  shaderDefine("Water", "BAR", "2");
  EXPECT_STREQ(sea->getDefine("BAR"), "2");
  EXPECT_EQ(again->getDefine("BAR"), nullptr);
  EXPECT_EQ(sky->getDefine("BAR"), nullptr);
  shaderUndef("", "FOO");
  EXPECT_EQ(sky->getDefine("FOO"), nullptr);

  resetShaderFactoryList();  // the list object stays; its factories go
  EXPECT_EQ(findFactory("sky"), nullptr);
}

TEST_F(ShadersTest, TexturedGeometryGetsTheShaderOfItsVertexFormat) {
  LogCapture capture;
  for (const char* name : {"twoTextureColorizedFF", "OneTextureNoLight", "TwoTextureFFNoShadowVCDepthFOG",
                           "OneTextureNoLightAnimUV", "TwoTextureFFNoShadowAnimUVs"})
    addFactory(name);
  const uint32_t twoSets = 2u << IG_VERTEX_TEXCOORD_SHIFT;
  const uint32_t oneSet = 1u << IG_VERTEX_TEXCOORD_SHIFT;
  const struct {
    uint32_t format;
    bool transforms, shadows, instancing, fog;
    const char* shader;  // null: none fits
    bool shadowNode;
  } cases[] = {
      {twoSets | IG_VERTEX_NORMAL | IG_VERTEX_COLOR, false, true, false, false, "twoTextureColorizedFF", true},
      {twoSets | IG_VERTEX_NORMAL | IG_VERTEX_COLOR, false, true, true, false, nullptr, false},
      {oneSet, false, false, false, false, "OneTextureNoLight", false},
      {twoSets | IG_VERTEX_NORMAL | IG_VERTEX_COLOR, false, false, false, true, "TwoTextureFFNoShadowVCDepthFOG",
       false},
      {oneSet, true, false, false, false, "OneTextureNoLightAnimUV", false},
      {twoSets | IG_VERTEX_NORMAL, true, false, false, false, "TwoTextureFFNoShadowAnimUVs", false},
      {0, false, false, false, false, nullptr, false},
  };
  for (const auto& c : cases) {
    auto root = named<igGroup>("root");
    auto geometry = named<igGeometry>("hull", root.get());
    giveVertices(geometry.get(), c.format);
    EXPECT_EQ(insertShaderForTexturedNodes(root.get(), c.transforms, c.shadows, c.instancing, c.fog),
              c.shader != nullptr)
        << std::hex << c.format;
    if (!c.shader) {
      EXPECT_EQ(root->getChild(0), geometry.get());
      continue;
    }
    auto* shader = qenShaderNode::dynamicCast(root->getChild(0));
    ASSERT_NE(shader, nullptr) << c.shader;
    EXPECT_STREQ(shader->getName(), c.shader);
    EXPECT_STREQ(shader->getShaderName(), c.shader);
    EXPECT_EQ(shader->isOfType(qenShadowShaderNode::getClassMetaSafe()), c.shadowNode) << c.shader;
    EXPECT_EQ(shader->getChild(0), geometry.get());
    EXPECT_NE(shader->getInterpretedShaderData()->getFactory(), nullptr);
  }
  EXPECT_TRUE(LogCapture::contains(
      "couldn't insert a shader for geometry hull with 1 textures, with 1 normals, and 1 colors and 0 transforms"))
      << LogCapture::dump();
}

TEST_F(ShadersTest, AShaderTakesTheGeometrysPlaceInEveryParentAndShadedSubtreesAreSkipped) {
  addFactory("OneTextureNoLight");
  const uint32_t oneSet = 1u << IG_VERTEX_TEXCOORD_SHIFT;
  auto first = named<igGroup>("first");
  auto second = named<igGroup>("second");
  named<igGroup>("before", second.get());
  auto shared = named<igGeometry>("shared", first.get());
  second->appendChild(shared.get());
  named<igGroup>("after", first.get());
  giveVertices(shared.get(), oneSet);
  auto top = named<igGroup>("top");
  top->appendChild(first.get());
  top->appendChild(second.get());
  auto shaded = named<igInterpretedShader>("shaded", top.get());
  auto inside = named<igGeometry>("inside", shaded.get());
  giveVertices(inside.get(), oneSet);
  auto scrolled = named<igTransform>("scroll", top.get());
  igSmartPointer<igTextureScrollSource> scroll = igTextureScrollSource::_instantiateRef();
  scrolled->setTransformSource(scroll.get());

  EXPECT_TRUE(insertShaderForTexturedNodes(top.get(), false, false, false, false));
  igNode* shader = first->getChild(0);
  ASSERT_TRUE(qenShaderNode::dynamicCast(shader));
  EXPECT_EQ(second->getChild(1), shader);  // same index in each parent
  EXPECT_EQ(shared->getParentCount(), 1);
  EXPECT_EQ(shared->getParent(0), shader);
  EXPECT_EQ(shaded->getChild(0), inside.get());
}

TEST_F(ShadersTest, ResettingByNameRebindsTheNodesOfThatFactory) {
  LogCapture capture;
  qenShaderFactory* sea = addFactory("sea");
  qenShaderFactory* sky = addFactory("sky");
  auto root = named<igGroup>("root");
  auto seaNode = shaderOf("sea", root.get());
  auto skyNode = shaderOf("sky", root.get());
  auto actor = named<igActor>("actor", root.get());
  auto skin = named<igGroup>("skin");
  actor->setSceneGraph(skin.get());
  auto skinNode = shaderOf("SEA", skin.get());
  auto broken = named<igInterpretedShader>("broken", root.get());
  broken->setShaderData(igSmartPointer<igInterpretedShaderData>(igInterpretedShaderData::_instantiateRef()).get());
  seaNode->_configured = true;
  skinNode->_configured = true;
  skyNode->_configured = true;
  const size_t seaRecord = sea->getRecord().size();
  const size_t skyRecord = sky->getRecord().size();

  resetShadersByName(root.get(), "SEA");
  EXPECT_FALSE(seaNode->_configured);
  EXPECT_FALSE(skinNode->_configured);
  EXPECT_TRUE(skyNode->_configured);
  EXPECT_GT(sea->getRecord().size(), seaRecord);
  EXPECT_EQ(sky->getRecord().size(), skyRecord);
  EXPECT_TRUE(LogCapture::contains("Invalid factory for shader node broken"));
  resetShadersByName(root.get(), "");
  EXPECT_FALSE(skyNode->_configured);
}

TEST_F(ShadersTest, EquivalentShadersMoveAboveTheirCommonAncestor) {
  addFactory("sea");
  addFactory("sky");
  // root -> p -> [a -> sea -> g1, b -> SEA -> g2]
  auto build = [](bool unshaded, const char* secondFactory) {
    auto root = named<igGroup>("root");
    auto p = named<igGroup>("p", root.get());
    auto a = named<igGroup>("a", p.get());
    auto b = named<igGroup>("b", p.get());
    auto s1 = shaderOf("sea", a.get());
    named<igGeometry>("g1", s1.get());
    auto s2 = shaderOf(secondFactory, b.get());
    named<igGeometry>("g2", s2.get());
    if (unshaded) named<igGeometry>("bare", b.get());
    return root;
  };

  igSmartPointer<igGroup> tree = build(false, "SEA");
  igSmartPointer<igNode> root(tree.get());
  EXPECT_TRUE(promoteShaders(root));
  EXPECT_EQ(root.get(), tree.get());
  auto* shader = qenShaderNode::dynamicCast(tree->getChild(0));
  ASSERT_NE(shader, nullptr);
  auto* p = igGroup::dynamicCast(shader->getChild(0));
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->getName(), "p");
  EXPECT_STREQ(p->getChild(0)->getName(), "a");
  EXPECT_STREQ(igGroup::dynamicCast(p->getChild(0))->getChild(0)->getName(), "g1");
  EXPECT_STREQ(igGroup::dynamicCast(p->getChild(1))->getChild(0)->getName(), "g2");

  for (auto [unshaded, second] : {std::pair{true, "sea"}, std::pair{false, "sky"}}) {
    tree = build(unshaded, second);
    root = tree.get();
    EXPECT_FALSE(promoteShaders(root)) << second;
    EXPECT_STREQ(tree->getChild(0)->getName(), "p") << second;
  }
}

TEST_F(ShadersTest, ShaderNodesBindByNameAndConfigureOnlyWithADevice) {
  LogCapture capture;
  qenShaderFactory* sea = addFactory("sea");
  auto node = named<qenShaderNode>("sea");
  node->postFileRead();
  EXPECT_STREQ(node->getShaderName(), "sea");
  EXPECT_EQ(node->getInterpretedShaderData()->getFactory(), sea);
  EXPECT_FALSE(node->configure(nullptr));  // no visual context
  igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
  EXPECT_TRUE(node->configure(nullptr));
  context->simulateDeviceLost(true);
  EXPECT_FALSE(node->configure(nullptr));
  context->simulateDeviceLost(false);

  auto lost = named<qenShaderNode>("nowhere");
  lost->postFileRead();
  ASSERT_NE(lost->getInterpretedShaderData(), nullptr);
  EXPECT_EQ(lost->getInterpretedShaderData()->getFactory(), nullptr);
  EXPECT_FALSE(lost->configure(nullptr));

  // The shadow node hands its factory the shared shadow texture.
  igSmartPointer<igTextureAttr> shadow = igTextureAttr::_instantiateRef();
  qenShadowShaderNode::init(shadow.get());
  auto shadowed = named<qenShadowShaderNode>("shadowed");
  EXPECT_TRUE(shadowed->getCaster());
  EXPECT_TRUE(shadowed->getReceiver());
  igSmartPointer<igInterpretedShaderData> data = igInterpretedShaderData::_instantiateRef();
  igSmartPointer<igTextureAttr> placeholder = igTextureAttr::_instantiateRef();
  placeholder->setName("ShadowTexture");
  data->setObject(placeholder.get());
  shadowed->setShaderData(data.get());
  shadowed->setShaderName("sea");
  EXPECT_EQ(data->findObject("ShadowTexture"), nullptr);  // the shared texture has no name of its own
  EXPECT_EQ(data->getObjectMap()->get(0), shadow.get());
  qenShadowShaderNode::init(nullptr);

  igSmartPointer<igAttrSet> split = splitInterpretedShader(shadowed.get());
  EXPECT_EQ(split->getAttrCount(), 0);
}

TEST_F(ShadersTest, APreferenceDefineTakesTheFieldAsTextOrItsDefault) {
  LogCapture capture;
  auto value = [](const char* set, const char* field) {
    igSmartPointer<qenPrefShaderDefine> define = qenPrefShaderDefine::_instantiateRef();
    define->setDefault("7");
    define->setPrefSet(set);
    define->setField(field);
    define->postFileRead();
    return std::string(define->getValue());
  };
  EXPECT_EQ(value("PrefGraphics", "shadows"), "7");  // no preferences manager

  igSmartPointer<qenPreferencesManager> manager = qenPreferencesManager::_instantiateRef();
  manager->registerToInsight();
  manager->_preferenceSets = igSmartPointer<qenClientPreferenceSetList>(qenClientPreferenceSetList::_instantiateRef());
  igSmartPointer<qenRenderKitTestPrefSet> graphics = qenRenderKitTestPrefSet::_instantiateRef();
  graphics->setName("PrefGraphics");
  manager->_preferenceSets->insertByName(graphics.get());
  const struct {
    const char* mode;
    const char* value;
  } cases[] = {{"TRUE", "1"}, {"False", "0"}, {"high", "high"}};
  for (const auto& c : cases) {
    graphics->_shadowMode = c.mode;
    EXPECT_EQ(value("PrefGraphics", "shadowMode"), c.value) << c.mode;
  }
  EXPECT_EQ(value("PrefGraphics", "fog"), "1");
  EXPECT_EQ(value("PrefAudio", "fog"), "7");
  EXPECT_TRUE(LogCapture::contains("Could not find preference set 'PrefAudio' in qenPrefShaderDefine"));
  EXPECT_EQ(value("PrefGraphics", "bloom"), "7");
  EXPECT_TRUE(LogCapture::contains("Could not find field 'bloom' in client pref set 'PrefGraphics'"));
  manager->cleanup();
}

TEST_F(ShadersTest, TexturesFallBackToDdsAndCubeStripsSwapTheirFacePairs) {
  LogCapture capture;
  igTestTempDir dir;
  auto picture = [&](const std::string& name, int32_t width, int32_t height, bool faces) {
    igSmartPointer<igImage> image = igImage::_instantiateRef();
    image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    image->setWidth(width);
    image->setHeight(height);
    ASSERT_TRUE(image->allocateMemory(1));
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        const uint8_t face = faces ? static_cast<uint8_t>(x / height) : 0;
        const uint8_t bgra[4] = {face, 0, 0, 255};
        image->setPixel(x, y, bgra);
      }
    ASSERT_TRUE(image->saveAsPNG((dir / name).c_str()));
  };
  picture("sail.dds", 4, 2, false);
  igSmartPointer<igTextureAttr> texture = loadTextureAttr((dir / "sail.tga").c_str(), true);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getImage(0)->getWidth(), 4);
  EXPECT_EQ(texture->getMagnificationFilter(), 2);
  EXPECT_EQ(texture->getWrapT(), 1);
  EXPECT_TRUE(LogCapture::lines().empty());

  EXPECT_FALSE(loadTextureAttr((dir / "sail").c_str(), false));
  EXPECT_TRUE(LogCapture::lines().empty());
  EXPECT_FALSE(loadTextureAttr((dir / "mast.tga").c_str(), false));
  EXPECT_TRUE(LogCapture::contains("missing texture " + (dir / "mast.dds")));
  const std::string longName = dir.path() + "/" + std::string(5000, 'x') + ".tga";
  EXPECT_FALSE(loadTextureAttr(longName.c_str(), false));

  picture("sky.png", 12, 2, true);
  igSmartPointer<igTextureCubeAttr> cube = loadTextureCubeAttr((dir / "sky.png").c_str());
  ASSERT_TRUE(cube);
  EXPECT_TRUE(cube->getImagesSet());
  const int32_t expected[] = {1, 0, 3, 2, 5, 4};  // the strip's face at each cube face
  for (int32_t face = 0; face < 6; ++face) {
    uint8_t bgra[4];
    ASSERT_TRUE(cube->getImage(face)->getPixel(1, 1, bgra));
    EXPECT_EQ(bgra[0], expected[face]) << face;
  }
  EXPECT_FALSE(loadTextureCubeAttr((dir / "none.png").c_str()));
}

TEST(ShaderPrintersTest, AttributesPrintTheirClassFullAddressAndFieldsNestingDisplayLists) {
  igTestTempDir dir;
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  ASSERT_NE(file->fopen((dir / "out.txt").c_str(), "w"), nullptr);
  igOutput::setStandardOutput(file.get());
  igSmartPointer<igDisplayListAttr> outer = igDisplayListAttr::_instantiateRef();
  igSmartPointer<igDisplayListAttr> inner = igDisplayListAttr::_instantiateRef();
  igSmartPointer<igAlphaFunctionAttr> alpha = igAlphaFunctionAttr::_instantiateRef();
  alpha->setFunction(4);
  inner->append(alpha.get());
  outer->append(inner.get());
  printDisplayListAttrs(outer.get(), 1, true, false);
  igOutput::setStandardOutput(nullptr);
  file->fclose();

  const std::string text = dir.read("out.txt");
  char address[64];
  std::snprintf(address, sizeof address, "%016llX",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(alpha.get())));
  EXPECT_NE(text.find("\tigDisplayListAttr(0x"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("\t\tigAlphaFunctionAttr(0x") + address + ")\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("_refCount"), std::string::npos) << text;
}

}  // namespace shadersTest
