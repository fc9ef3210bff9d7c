#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderKit/images/qenExternalImage.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igIGBResource.h"
#include "tests/platform/engine/io/igTestTempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace externalImageTest {

// The engine's search path is process-wide: put back what was there.
class ExternalImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int32_t i = 0; i < igFile::getSearchPathCount(); ++i) _previous.push_back(igFile::getSearchPath(i));
    igFile::removeAllSearchPaths();
  }
  void TearDown() override {
    igFile::removeAllSearchPaths();
    for (const std::string& entry : _previous) igFile::addSearchPath(entry.c_str());
  }
  // A 2 x 1 picture written under `name` (the reader tells formats by their contents).
  void writePicture(const std::string& name, int32_t width) {
    igSmartPointer<igImage> image = igImage::_instantiateRef();
    image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    image->setWidth(width);
    image->setHeight(1);
    ASSERT_TRUE(image->allocateMemory(1));
    _dir.write(name, "");
    ASSERT_TRUE(image->saveAsPNG((_dir / name).c_str()));
  }

  igTestTempDir _dir;
  std::vector<std::string> _previous;
};

TEST_F(ExternalImageTest, TheSearchTriesEachFolderItsTexturesFolderAndTheDdsName) {
  igFile::addSearchPath((_dir / "first").c_str());
  igFile::addSearchPath((_dir / "second").c_str());
  writePicture("second/textures/hull.dds", 3);
  igSmartPointer<qenExternalImage> image = qenExternalImage::_instantiateRef();
  ASSERT_TRUE(image->load("models/hull.tga"));
  EXPECT_EQ(image->getWidth(), 3);

  // The first folder wins once it has a candidate, even a later one of its list.
  writePicture("first/hull.dds", 5);
  ASSERT_TRUE(image->load("hull.tga"));
  EXPECT_EQ(image->getWidth(), 5);

  EXPECT_FALSE(image->load("mast.tga"));
}

TEST_F(ExternalImageTest, AnEmptyEntryStandsForTheFilesOwnFolder) {
  igFile::addSearchPath("");
  writePicture("ships/sail.tga", 4);
  igSmartPointer<qenExternalImage> image = qenExternalImage::_instantiateRef();
  ASSERT_TRUE(image->load((_dir / "ships/sail.tga").c_str()));
  EXPECT_EQ(image->getWidth(), 4);
}

TEST_F(ExternalImageTest, TheResourceResolvesNamesThroughTheGameImageInformation) {
  qenImageInfo::getClassMetaSafe();
  igIGBResource* resource = igIGBResource::getResource();
  auto* info = qenImageInfo::dynamicCast(resource->findSystemInfo("image info"));
  ASSERT_NE(info, nullptr);
  int32_t infos = 0;
  for (int32_t i = 0; i < resource->getSystemDirectory()->getCount(); ++i)
    infos += igImageInfo::dynamicCast(resource->getSystemDirectory()->get(i)) != nullptr;
  EXPECT_EQ(infos, 1);

  igFile::addSearchPath(_dir.path().c_str());
  writePicture("textures/deck.dds", 2);
  igImage* image = info->resolve("image:deck.tga", nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->isOfType(qenExternalImage::getClassMetaSafe()));
  EXPECT_EQ(info->resolve("image:deck.tga", nullptr), image);  // held once loaded
  EXPECT_EQ(info->resolve("deck.tga", nullptr), nullptr);
  EXPECT_EQ(info->resolve("image:missing.tga", nullptr), nullptr);
}

}  // namespace externalImageTest
