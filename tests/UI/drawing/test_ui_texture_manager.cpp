// The texture manager: where textures are looked for, images by name, releasing and reloading
// textures, device copies and the cursor list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/widgets/qenCursor.h"
#include "platform/engine/device/igVisualContext.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {
namespace uiTextureManagerTest {

using uidrawingtest::makeImage;
using uidrawingtest::makeTexture;

// Files the fake loader finds: a path ending in one of these loads an 8 x 4 image.
std::vector<std::string>& available() {
  static std::vector<std::string> files;
  return files;
}
std::vector<std::string>& tried() {
  static std::vector<std::string> paths;
  return paths;
}

bool fakeLoad(igImage* image, const char* path) {
  tried().push_back(path);
  const std::string p(path);
  for (const std::string& file : available())
    if (p.size() >= file.size() && p.compare(p.size() - file.size(), file.size(), file) == 0) {
      image->setWidth(8);
      image->setHeight(4);
      image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
      return image->allocateMemory(1);
    }
  return false;
}

// The manager for one test, with the fake loader; without a cursor file.
class TextureManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    available().clear();
    tried().clear();
    qenUITextureManager::setLoadFunction(&fakeLoad);
    qenUITextureManager::init();
    manager = qenUITextureManager::getInstance();
    LogCapture::clear();
  }
  void TearDown() override {
    qenUITextureManager::cleanup();
    qenUITextureManager::setLoadFunction(nullptr);
  }
  LogCapture log;
  qenUITextureManager* manager = nullptr;
};

TEST_F(TextureManagerTest, TexturesAreLookedForInThreePlacesAndFailuresTriedAgain) {
  for (int round = 0; round < 2; ++round) {
    tried().clear();
    EXPECT_EQ(manager->getTexture("x.tga"), nullptr);
    ASSERT_EQ(tried().size(), 3u);
    EXPECT_NE(tried()[0].find("data\\UI\\images\\x.tga"), std::string::npos);
    EXPECT_NE(tried()[1].find("data\\UI\\shipThumbs\\x.tga"), std::string::npos);
    EXPECT_EQ(tried()[2], "x.tga");
    EXPECT_TRUE(manager->hasTextureEntry("x.tga"));  // an empty entry
  }
  EXPECT_EQ(log.count("qenUITextureManager::getTexture failed to find x.tga"), 2);
  EXPECT_EQ(log.count("loading texture x.tga"), 2);

  available().push_back("shipThumbs\\x.tga");
  tried().clear();
  igSmartPointer<qenUITextureBindAttr> loaded = manager->getTexture("x.tga");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(tried().size(), 2u);
  tried().clear();
  EXPECT_EQ(manager->getTexture("x.tga"), loaded);  // kept
  EXPECT_TRUE(tried().empty());

  // The key is the file text exactly as asked.
  available().push_back("X.TGA");
  igSmartPointer<qenUITextureBindAttr> upper = manager->getTexture("X.TGA");
  ASSERT_NE(upper, nullptr);
  EXPECT_NE(upper, loaded);
}

TEST_F(TextureManagerTest, UnknownImagesAnswerNothing) {
  float u = 9, v = 9, u2 = 9, v2 = 9;
  EXPECT_EQ(manager->getTextureInfo("nothing"), nullptr);
  EXPECT_EQ(manager->getWidth("nothing"), 0);
  EXPECT_EQ(manager->getHeight("nothing"), 0);
  EXPECT_FALSE(manager->getUVs("nothing", u, v, u2, v2));
  EXPECT_EQ(u + v + u2 + v2, 0.0f);
}

TEST_F(TextureManagerTest, ImagesAreNamedInUpperCaseOfTheWindowsCodePage) {
  ASSERT_TRUE(manager->addImage(makeTexture(32, 16, IG_IMAGE_FORMAT_RGB_888), "b\xE9te", "file.tga", true));
  qenUITextureInfo* info = manager->getTextureInfo("B\xC9TE");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(manager->getTextureInfo("b\xE9Te"), info);
  EXPECT_STREQ(info->getName(), "B\xC9TE");
  EXPECT_STREQ(info->getFile(), "FILE.TGA");
  EXPECT_EQ(manager->findTexture("FILE.TGA"), info->getTextureHeld());
  float u, v, u2, v2;
  EXPECT_TRUE(manager->getUVs("b\xE9te", u, v, u2, v2));
  EXPECT_EQ(u, 0.0f);
  EXPECT_EQ(v, 1.0f);  // files hold the top row first: V 1 is the top
  EXPECT_EQ(u2, 1.0f);
  EXPECT_EQ(v2, 0.0f);
  EXPECT_EQ(manager->getWidth("B\xC9TE"), 32);
  EXPECT_EQ(info->getTextureHeld()->getInfoRefCount(), 1);

  EXPECT_FALSE(manager->addImage(makeTexture(1, 1, IG_IMAGE_FORMAT_RGB_888), "B\xC9TE", "other.tga", true));
  EXPECT_FALSE(manager->addImage(static_cast<igTextureAttr*>(nullptr), "fresh", "f.tga", true));
  EXPECT_TRUE(manager->addImage(makeImage(4, 4, IG_IMAGE_FORMAT_RGB_888), "flat", "noext", false));
  EXPECT_TRUE(log.contains("no extenstion for UI image noext"));
  EXPECT_EQ(manager->getTextureInfo("FLAT")->getV(), 0.0f);

  // A rotated image shows its stored size turned.
  info->setRotated(true);
  EXPECT_EQ(manager->getWidth("b\xE9te"), 16);
  EXPECT_EQ(manager->getHeight("b\xE9te"), 32);
}

TEST_F(TextureManagerTest, ReleasingKeepsTexturesHeldElsewhereAndRenderTargets) {
  available().push_back("A.TGA");
  igSmartPointer<igTextureAttr> target = makeTexture(8, 8, IG_IMAGE_FORMAT_RGBA_8888);
  target->setKind(igTextureAttr::kKindDeviceMade);
  ASSERT_TRUE(manager->addImage(makeTexture(8, 8, IG_IMAGE_FORMAT_RGB_888), "a", "a.tga", true));
  ASSERT_TRUE(manager->addImage(makeTexture(8, 8, IG_IMAGE_FORMAT_RGB_888), "b", "b.tga", true));
  ASSERT_TRUE(manager->addImage(target, "rt", "rt.tga", true));
  igSmartPointer<qenUITextureBindAttr> heldB(manager->findTexture("B.TGA"));  // the game holds b

  EXPECT_EQ(manager->releaseUnusedTextures(true), 1);
  EXPECT_EQ(manager->getTextureInfo("a")->getTextureHeld(), nullptr);
  EXPECT_TRUE(manager->hasTextureEntry("A.TGA"));
  EXPECT_EQ(manager->findTexture("A.TGA"), nullptr);
  EXPECT_EQ(manager->releaseUnusedTextures(false), 0);

  EXPECT_EQ(manager->releaseAllTextures(), 1);
  EXPECT_EQ(manager->getTextureInfo("b")->getTextureHeld(), nullptr);
  EXPECT_EQ(heldB->getInfoRefCount(), 0);
  EXPECT_NE(manager->getTextureInfo("rt")->getTextureHeld(), nullptr);  // cannot be loaded again

  // A released image loads its texture again on next use.
  ASSERT_NE(manager->getTextureInfo("a")->getTexture(), nullptr);
  EXPECT_EQ(manager->findTexture("A.TGA"), manager->getTextureInfo("a")->getTextureHeld());
}

TEST_F(TextureManagerTest, ReloadingHandsTheNewTextureToEveryImage) {
  available().push_back("sheet.tga");
  igSmartPointer<qenUITextureBindAttr> old = manager->getTexture("sheet.tga");
  igSmartPointer<qenUITextureInfo> a = qenUITextureInfo::_instantiateRef();
  igSmartPointer<qenUITextureInfo> b = qenUITextureInfo::_instantiateRef();
  ASSERT_TRUE(manager->addImage(makeTexture(2, 2, IG_IMAGE_FORMAT_RGB_888), "other", "other.tga", true));
  qenUITextureInfo* registered = manager->getTextureInfo("other");
  registered->setTexture(old);
  manager->reloadTexture("sheet.tga");
  igSmartPointer<qenUITextureBindAttr> fresh(manager->findTexture("sheet.tga"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(registered->getTextureHeld(), fresh.get());
  EXPECT_EQ(old->getInfoRefCount(), 0);
  EXPECT_EQ(fresh->getInfoRefCount(), 1);
}

TEST_F(TextureManagerTest, ResetDropsDeviceCopiesButNotRenderTargets) {
  available().push_back("a.tga");
  igSmartPointer<igDx9VisualContext> context = igDx9VisualContext::_instantiateRef();
  igSmartPointer<qenUITextureBindAttr> a = manager->getTexture("a.tga");
  igSmartPointer<igTextureAttr> target = makeTexture(4, 4, IG_IMAGE_FORMAT_RGBA_8888);
  target->setKind(igTextureAttr::kKindDeviceMade);
  ASSERT_TRUE(manager->addImage(target, "rt", "rt.tga", true));
  a->getTexture()->apply(context);
  target->apply(context);
  ASSERT_NE(a->getTexture()->getTextureHandle(), igTextureAttr::kNoHandle);
  manager->resetAllTextures(context, false);
  EXPECT_EQ(a->getTexture()->getTextureHandle(), igTextureAttr::kNoHandle);
  EXPECT_NE(target->getTextureHandle(), igTextureAttr::kNoHandle);
  manager->replaceTexture(a, nullptr);
}

TEST(UITextureManager, CursorsComeFromTheCursorFile) {
  uilib_arkRegister();  // the file names its classes
  MetaMapScope metaMap;
  TempDir dir;
  std::filesystem::create_directories(dir.path() + "/data/ui");
  igSmartPointer<qenCursorInfoList> list = qenCursorInfoList::_instantiateRef();
  for (const char* name : {"Normal", "attack"}) {
    igSmartPointer<qenCursorInfo> cursor = qenCursorInfo::_instantiateRef();
    cursor->setName(name);
    cursor->setImageName((std::string("data\\ui\\") + name + ".png").c_str());
    list->append(cursor);
  }
  ASSERT_TRUE(writeObjectToXML(list, (dir.path() + "/data/ui/cursors.xml").c_str()));
  ASSERT_TRUE(uidrawingtest::makeImage(4, 4, IG_IMAGE_FORMAT_RGBA_8888)
                  ->saveAsPNG((dir.path() + "/data/ui/Normal.png").c_str()));
  {
    GamePathScope game(dir.path());
    LogCapture log;
    qenUITextureManager::init();
    qenUITextureManager* manager = qenUITextureManager::getInstance();
    ASSERT_NE(manager->getCursorList(), nullptr);
    EXPECT_STREQ(manager->getCursorList()->get(0)->getName(), "attack");  // sorted ignoring case
    qenCursorInfo* normal = manager->getCursorInfo("NORMAL");
    ASSERT_NE(normal, nullptr);
    EXPECT_NE(normal->getHandle(), nullptr);
    qenCursorInfo* attack = manager->getCursorInfo("attack");  // its image is missing
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getHandle(), nullptr);
    EXPECT_EQ(manager->getCursorInfo("none"), nullptr);
    qenUITextureManager::cleanup();

    std::remove((dir.path() + "/data/ui/cursors.xml").c_str());
    LogCapture::clear();
    qenUITextureManager::init();
    EXPECT_EQ(qenUITextureManager::getInstance()->getCursorList(), nullptr);
    EXPECT_TRUE(log.contains("Unable to read cursor file data\\ui\\cursors.xml"));
    qenUITextureManager::cleanup();
  }
}

// The cursors the sample data ships load as they are listed.
TEST(UITextureManager, SampleCursorsLoad) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  GamePathScope game(VEXIL_SOURCE_DIR "/data");
  LogCapture log;
  qenUITextureManager::init();
  qenUITextureManager* manager = qenUITextureManager::getInstance();
  for (const char* name : {"NORMAL", "WAIT"}) {
    SCOPED_TRACE(name);
    qenCursorInfo* cursor = manager->getCursorInfo(name);
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(cursor->getHandle(), nullptr);
  }
  EXPECT_EQ(qplat::getCursorHotX(manager->getCursorInfo("WAIT")->getHandle()), 16);
  EXPECT_EQ(log.count(LogSevWarning), 0);
  EXPECT_EQ(log.count(LogSevError), 0);
  qenUITextureManager::cleanup();
}

}  // namespace uiTextureManagerTest
}  // namespace Zez::Qen
