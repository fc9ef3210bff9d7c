#include <gtest/gtest.h>

#include <string>

#include "io/igTestTempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/io/igIGBResource.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"

using namespace Zez;

namespace sceneFileTest {

igSmartPointer<igGeometry> geometryOver(igVertexArray* va, int32_t triangles) {
  auto g = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
  auto ga = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  ga->setVertexArray(va);
  ga->setPrimitives(IG_PRIMITIVE_TRIANGLES, triangles, 0);
  g->attachAttr(ga.get());
  return g;
}

igSmartPointer<igObjectList> roundTrip(igObject* root) {
  auto roots = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  roots->append(root);
  const std::string bytes = igIGBFile::writeToMemory(roots.get());
  return igIGBFile::readFromMemory(bytes.data(), bytes.size());
}

TEST(igSceneFileTest, ASceneWithASharedArrayALodAndAShaderRoundTripsWithSharingIntact) {
  auto shared = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  shared->configure(IG_VERTEX_POSITION | IG_VERTEX_COLOR | (1u << 16), 3);
  shared->setPosition(2, {1, 2, 3});
  shared->setTextureCoord(0, 1, {0.25f, 0.75f});
  auto lod = igSmartPointer<igLod>::adopt(igLod::_instantiate());
  lod->setName("hull");
  lod->getRanges()->append(0.0f);
  lod->getRanges()->append(400.0f);
  lod->appendChild(geometryOver(shared.get(), 1).get());
  lod->appendChild(geometryOver(shared.get(), 1).get());
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setFormat(IG_IMAGE_FORMAT_RGB_888);
  image->setWidth(2);
  image->setHeight(2);
  ASSERT_TRUE(image->allocateMemory());
  const uint8_t blue[4] = {255, 0, 0, 255};
  image->setPixel(1, 1, blue);
  auto texture = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
  texture->setName("ShadowTexture");
  texture->setImage(image.get());
  auto data = igSmartPointer<igInterpretedShaderData>::adopt(igInterpretedShaderData::_instantiate());
  data->setFactoryName("oneTextureFF");
  data->setObject(texture.get());
  auto pass = igSmartPointer<igAttrList>::adopt(igAttrList::_instantiate());
  auto bind = igSmartPointer<igTextureBindAttr>::adopt(igTextureBindAttr::_instantiate());
  bind->setTexture(texture.get());
  pass->append(bind.get());
  data->appendPass(pass.get());
  auto shader = igSmartPointer<igInterpretedShader>::adopt(igInterpretedShader::_instantiate());
  shader->setShaderData(data.get());
  shader->appendChild(lod.get());
  auto info = igSmartPointer<igSceneInfo>::adopt(igSceneInfo::_instantiate());
  info->setName("scene");
  info->setSceneGraph(shader.get());

  auto roots = roundTrip(info.get());
  ASSERT_TRUE(roots);
  auto* readInfo = igSceneInfo::dynamicCast(roots->get(0));
  ASSERT_NE(readInfo, nullptr);
  auto* readShader = igInterpretedShader::dynamicCast(readInfo->getSceneGraph());
  ASSERT_NE(readShader, nullptr);
  auto* readLod = igLod::dynamicCast(readShader->getChild(0));
  ASSERT_NE(readLod, nullptr);
  EXPECT_STREQ(readLod->getName(), "hull");
  EXPECT_EQ(readLod->getRanges()->get(1), 400.0f);
  ASSERT_EQ(readLod->getParentCount(), 1);
  EXPECT_EQ(readLod->getParent(0), readShader);
  auto* g0 = igGeometry::dynamicCast(readLod->getChild(0));
  auto* g1 = igGeometry::dynamicCast(readLod->getChild(1));
  ASSERT_TRUE(g0 && g1);
  igVertexArray* va = g0->getGeometryAttr(0)->getVertexArray();
  EXPECT_EQ(va, g1->getGeometryAttr(0)->getVertexArray());  // still one array
  EXPECT_EQ(va->getVertexCount(), 3);
  EXPECT_EQ(va->getPosition(2), (igVec3f{1, 2, 3}));
  EXPECT_EQ(va->getTextureCoord(0, 1), (igVec2f{0.25f, 0.75f}));
  EXPECT_EQ(va->getColor(0), 0xFFFFFFFFu);
  igInterpretedShaderData* readData = readShader->getInterpretedShaderData();
  ASSERT_NE(readData, nullptr);
  EXPECT_STREQ(readData->getFactoryName(), "oneTextureFF");
  auto* readTexture = igTextureAttr::dynamicCast(readData->findObject("ShadowTexture"));
  ASSERT_NE(readTexture, nullptr);
  auto* readBind = igTextureBindAttr::dynamicCast(readData->getPassAttrList(0)->get(0));
  ASSERT_NE(readBind, nullptr);
  EXPECT_EQ(readBind->getTexture(), readTexture);  // the pass and the map share the texture
  uint8_t px[4] = {};
  ASSERT_TRUE(readTexture->getImage()->getPixel(1, 1, px));
  EXPECT_EQ(px[0], 255);
}

TEST(igSceneFileTest, DamagedArraysAndImagesAreCutBackToWhatTheirListsHold) {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION, 4);
  va->_vertexCount = 9;  // claims more than its list holds, as a damaged file would
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  image->setWidth(4);
  image->setHeight(4);
  ASSERT_TRUE(image->allocateMemory());
  image->setWidth(400);
  auto group = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  auto holder = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
  holder->setImage(image.get());
  auto geometry = geometryOver(va.get(), 3);
  geometry->attachAttr(holder.get());
  group->appendChild(geometry.get());
  auto roots = roundTrip(group.get());
  ASSERT_TRUE(roots);
  auto* readGroup = igGroup::dynamicCast(roots->get(0));
  auto* readGeometry = igGeometry::dynamicCast(readGroup->getChild(0));
  igVertexArray* readArray = readGeometry->getGeometryAttr(0)->getVertexArray();
  EXPECT_EQ(readArray->getVertexCount(), 4);  // what the positions hold, not the claim
  igComponentEditInfo info;
  info.count = 4;
  ASSERT_TRUE(readArray->beginEditComponent(info));
  info.count = 9;
  EXPECT_FALSE(readArray->beginEditComponent(info));
  igImage* readImage = igTextureAttr::dynamicCast(readGeometry->getAttr(1))->getImage();
  uint8_t px[4];
  EXPECT_FALSE(readImage->getPixel(300, 0, px));
  EXPECT_EQ(readImage->getWidth(), 0);
}

TEST(igSceneFileTest, ExternalImagesResolveThroughTheImageInformationBesideTheFile) {
  igTestTempDir dir;
  auto pixels = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  pixels->setFormat(IG_IMAGE_FORMAT_RGB_888);
  pixels->setWidth(1);
  pixels->setHeight(1);
  ASSERT_TRUE(pixels->allocateMemory());
  const uint8_t green[4] = {0, 200, 0, 255};
  pixels->setPixel(0, 0, green);
  ASSERT_TRUE(pixels->saveAsPNG((dir / "sail.png").c_str()));
  auto external = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  external->setFileName("sail.png");
  external->makeExternal();
  auto roots = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  roots->append(external.get());
  roots->append(external.get());
  auto second = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  second->setFileName("sail.png");
  second->makeExternal();
  roots->append(second.get());
  ASSERT_GT(igIGBFile::write((dir / "scene.igb").c_str(), roots.get()), 0);

  igIGBResource* resource = igIGBResource::getResource();
  ASSERT_NE(resource->findSystemInfo("shaderInfo"), nullptr);
  igObjectList* read = resource->load((dir / "scene.igb").c_str());
  ASSERT_NE(read, nullptr);
  auto* a = igImage::dynamicCast(read->get(0));
  auto* b = igImage::dynamicCast(read->get(2));
  ASSERT_TRUE(a && b);
  uint8_t px[4] = {};
  ASSERT_TRUE(a->getPixel(0, 0, px));
  EXPECT_EQ(px[1], 200);
  EXPECT_EQ(a->_pixels.get(), b->_pixels.get());  // the file was loaded once
  EXPECT_TRUE(resource->unload((dir / "scene.igb").c_str()));
  resource->getImageInfo()->getImages()->removeAll();
}

}  // namespace sceneFileTest

namespace coretest {

// A renderer base and a renderer that both keep a display list under one field name.
class OutputBase : public igObject {
  IG_DECLARE_CLASS(OutputBase, igObject)

 public:
  IG_FIELD(int32_t, drawTime);
  IG_FIELD(igSmartPointer<igDisplayListAttr>, sceneOutput);
};

class OutputDerived : public OutputBase {
  IG_DECLARE_CLASS(OutputDerived, OutputBase)

 public:
  IG_FIELD(float, width);
  IG_FIELD(igSmartPointer<igDisplayListAttr>, sceneOutput);
};

IG_IMPLEMENT_CLASS(OutputBase, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igDisplayListAttr))
void OutputBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(drawTime).def(0);
  IG_F(sceneOutput);
}

IG_IMPLEMENT_CLASS(OutputDerived, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
void OutputDerived::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(width).def(640.0f);
  IG_F(sceneOutput);
}

}  // namespace coretest

namespace sceneFileTest {

TEST(igMetaFieldLookupTest, AFieldNameReusedByASubclassFindsTheSubclassField) {
  igMetaObject* derived = coretest::OutputDerived::getClassMetaSafe();
  ASSERT_EQ(derived->getMetaFieldCount(), coretest::OutputBase::getClassMetaSafe()->getMetaFieldCount() + 2);
  EXPECT_EQ(derived->getMetaField("_sceneOutput"), coretest::OutputDerived::k_sceneOutput);
  EXPECT_NE(coretest::OutputDerived::k_sceneOutput, coretest::OutputBase::k_sceneOutput);
  EXPECT_EQ(derived->getMetaFieldNoCase("_SCENEOUTPUT"), coretest::OutputDerived::k_sceneOutput);
  EXPECT_EQ(coretest::OutputBase::getClassMetaSafe()->getMetaField("_sceneOutput"),
            coretest::OutputBase::k_sceneOutput);
  // Setting by name reaches the subclass's member.
  auto object = igSmartPointer<coretest::OutputDerived>::adopt(coretest::OutputDerived::_instantiate());
  auto list = igSmartPointer<igDisplayListAttr>::adopt(igDisplayListAttr::_instantiate());
  static_cast<igObjectRefMetaField*>(derived->getMetaField("_sceneOutput"))->set(object.get(), list.get());
  EXPECT_EQ(object->coretest::OutputDerived::_sceneOutput.get(), list.get());
  EXPECT_EQ(object->coretest::OutputBase::_sceneOutput.get(), nullptr);
}

}  // namespace sceneFileTest
