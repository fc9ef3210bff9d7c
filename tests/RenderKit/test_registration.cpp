#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/context/qenRenderAttrs.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"
#include "RenderKit/images/qenExternalImage.h"
#include "RenderKit/optimiser/qenOptPasses.h"
#include "RenderKit/render/qenRenderer.h"
#include "RenderKit/scene/qenSceneGraphStats.h"
#include "RenderKit/shaders/qenShaderNode.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igRegistrationObserver.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/io/igIGBResource.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/engine/core/igMetaField.h"
#include "tests/LibraryTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace registration_test {

struct Shape {
  igMetaGetterFn meta;
  const char* name;
  const char* base;
  bool abstract;
  std::vector<std::string> fields;  // own fields as "name:kind", in order
};

void expectShape(const Shape& shape) {
  SCOPED_TRACE(shape.name);
  igMetaObject* meta = shape.meta();
  ASSERT_NE(meta, nullptr);
  EXPECT_TRUE(meta->isRegistered());
  EXPECT_STREQ(meta->getName(), shape.name);
  ASSERT_NE(meta->getParent(), nullptr);
  EXPECT_STREQ(meta->getParent()->getName(), shape.base);
  EXPECT_EQ(meta->isAbstract(), shape.abstract);
  std::vector<std::string> fields;
  for (int32_t i = meta->getInheritedFieldCount(); i < meta->getMetaFieldCount(); ++i) {
    const igMetaField* field = meta->getIndexedMetaField(i);
    fields.push_back(std::string(field->getName()) + ":" + field->getMeta()->getName());
  }
  EXPECT_EQ(fields, shape.fields);
}

// The table's classes, each followed by the classes its registration pulls in first.
const std::vector<std::string> kStartOrder = {
    "qenColorAttr",
    "qenAlphaAttr",
    "qenCubeMapImage",
    "qenExternalImage",
    "qenFloatConstantAttr",
    "qenGraphicsBudget",
    "qenImageInfo",
    "qenSortedLocatorList",
    "qenLocator",  // registered first by the sorted list
    "qenLocatorList",
    "qenLogOpt",
    "qenMemoryPoolConfig",
    "qenOptAddUVs",
    "qenOptSetTextureFunction",
    "qenOptBreakMultiTextureShaders",
    "qenOptCullLods",
    "qenOptDeleteVertexColors",
    "qenOptFreezeTransforms",
    "qenOptPromoteLOD",
    "qenOptPromoteVertColors",
    "qenRemoveAttrs",
    "qenOptRemoveAttrs",  // its base
    "qenOptSingleAttrPerGeometry",
    "qenOptSmooshLODs",
    "qenOptVertexCache",
    "qenPrefShaderDefine",
    "qenRenderer",
    "qenSceneGraphStats",
    "qenIndexArrayList",  // a field class of the statistics
    "qenShadowShaderNode",
    "qenShaderNode",  // its base
    "qenVisualContext",
    "qenWindow",
};

std::vector<std::string>& observed() {
  static std::vector<std::string> names;
  return names;
}

void observe(igMetaObject* meta) {
  static const std::set<std::string> ours(kStartOrder.begin(), kStartOrder.end());
  if (ours.count(meta->getName())) observed().push_back(meta->getName());
}

// Runs in a process of its own, where nothing of the library is registered yet.
[[noreturn]] void registerInFreshProcess() {
  igRegistrationObserver previous = igSetRegistrationObserver(&observe);
  libRenderKit_arkRegister();
  igSetRegistrationObserver(previous);
  if (observed() == kStartOrder) std::exit(0);
  for (const std::string& name : observed()) std::fprintf(stderr, "%s\n", name.c_str());
  std::exit(1);
}

TEST(RenderKitRegistration, ClassesRegisterInTableOrder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(registerInFreshProcess(), ::testing::ExitedWithCode(0), "");
}

TEST(RenderKitRegistration, ShapesOfTheClasses) {
  libRenderKit_arkRegister();
  const Shape shapes[] = {
      {&qenColorAttr::getClassMetaSafe, "qenColorAttr", "igColorAttr", false, {}},
      {&qenExternalImage::getClassMetaSafe, "qenExternalImage", "igDx9Image", false, {}},
      {&qenRenderer::getClassMetaSafe,
       "qenRenderer",
       "igRenderer",
       true,
       {"_drawTime:igUnsignedIntMetaField", "_traverseTime:igUnsignedIntMetaField",
        "_sceneOutput:igObjectRefMetaField"}},
      {&qenShadowShaderNode::getClassMetaSafe,
       "qenShadowShaderNode",
       "qenShaderNode",
       false,
       {"_caster:igBoolMetaField", "_receiver:igBoolMetaField"}},
      {&qenRemoveAttrs::getClassMetaSafe, "qenRemoveAttrs", "qenOptRemoveAttrs", false, {}},
      {&qenOptCullLods::getClassMetaSafe, "qenOptCullLods", "igOptVisitObject", false, {"_range:igFloatMetaField"}},
      {&qenOptPromoteLOD::getClassMetaSafe, "qenOptPromoteLOD", "igOptTraverseGraph", false, {}},
      {&qenLocator::getClassMetaSafe, "qenLocator", "igNamedObject", false, {"_transform:igMatrix44fMetaField"}},
  };
  for (const Shape& shape : shapes) expectShape(shape);
  EXPECT_EQ(igMetaObject::instantiateAs(qenRenderer::getClassMetaSafe(), nullptr), nullptr);
}

template <class Engine, class Ours>
void expectReplaced() {
  igObject* made = Engine::getClassMetaSafe()->createInstance();
  ASSERT_NE(made, nullptr) << Engine::getClassMetaSafe()->getName();
  EXPECT_TRUE(made->isOfType(Ours::getClassMetaSafe())) << Engine::getClassMetaSafe()->getName();
  made->release();
}

TEST(RenderKitRegistration, EngineClassesGiveOurs) {
  libRenderKit_arkRegister();
  libRenderKit_arkRegister();  // a second call changes nothing
  expectReplaced<igColorAttr, qenColorAttr>();
  expectReplaced<igFloatConstantAttr, qenFloatConstantAttr>();
  expectReplaced<igImageInfo, qenImageInfo>();
  expectReplaced<igInterpretedShader, qenShaderNode>();
  expectReplaced<igDx9VisualContext, qenVisualContext>();
  expectReplaced<igWin32Window, qenWindow>();
}

TEST(RenderKitRegistration, SavedEngineShaderLoadsAsOurs) {
  libRenderKit_arkRegister();
  igObject* engineShader = igInterpretedShader::getClassMetaSafe()->createInstanceNoProxy();
  ASSERT_NE(engineShader, nullptr);
  ASSERT_FALSE(engineShader->isOfType(qenShaderNode::getClassMetaSafe()));
  igSmartPointer<igObjectList> roots = igObjectList::_instantiateRef();
  roots->append(engineShader);
  engineShader->release();
  const std::string bytes = igIGBFile::writeToMemory(roots.get());
  igSmartPointer<igObjectList> read = igIGBFile::readFromMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(read && read->getCount() == 1);
  EXPECT_TRUE(read->get(0)->isOfType(qenShaderNode::getClassMetaSafe()));
}

TEST(RenderKitRegistration, LibraryObject) {
  igLibrary* library = createLibraryObjectOver("libRenderKit.so", &libRenderKit_arkRegister);
  ASSERT_NE(library, nullptr);
  library->release();
}

}  // namespace registration_test
