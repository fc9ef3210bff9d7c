// CSV image lists: reading rows beside their atlas, registering their names as texture infos
// (coordinates, flips, mip levels, flags, duplicates) and writing the list back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "NetBase/util/GamePaths.h"
#include "UI/drawing/qenUIImageList.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/drawing/qenUITextureManager.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {
namespace uiImageListsTest {

struct AtlasShape {
  int32_t width, height, levels;
};

// Atlases the fake loader makes, by the end of the path: size as stored and levels held.
std::map<std::string, AtlasShape>& atlases() {
  static std::map<std::string, AtlasShape> shapes;
  return shapes;
}

bool fakeLoad(igImage* image, const char* path) {
  const std::string p(path);
  for (const auto& [end, shape] : atlases()) {
    if (p.size() < end.size() || p.compare(p.size() - end.size(), end.size(), end) != 0) continue;
    image->setWidth(shape.width);
    image->setHeight(shape.height);
    image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    return image->allocateMemory(shape.levels);
  }
  return false;
}

// A game folder with data\UI\images, the texture manager with the fake loader.
class ImageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() + "/data/UI/images/sub");
    atlases().clear();
    qenUITextureManager::setLoadFunction(&fakeLoad);
    qenUITextureManager::init();
    manager = qenUITextureManager::getInstance();
    LogCapture::clear();
  }
  void TearDown() override {
    qenUITextureManager::cleanup();
    qenUITextureManager::setLoadFunction(nullptr);
    atlases().clear();
  }

  // Writes name.csv and an atlas beside it under data\UI\images; the full path of the CSV.
  std::string writeList(const std::string& name, const std::string& lines, const AtlasShape& atlas,
                        const char* extension = ".tga") {
    dir.write("data/UI/images/" + name + ".csv", lines);
    dir.write("data/UI/images/" + name + extension, "atlas");
    std::string file = name + extension;
    for (char& c : file)
      if (c == '/') c = '\\';
    atlases()[file] = atlas;
    std::string csv = name + ".csv";
    for (char& c : csv)
      if (c == '/') c = '\\';
    return MakeFullPath("data\\UI\\images", csv.c_str());
  }

  bool load(const std::string& csv) {
    igSmartPointer<qenUIImageList> list = qenUIImageList::_instantiateRef();
    return list->readFromCSV(csv.c_str()) && list->registerImages();
  }

  TempDir dir;
  GamePathScope game{dir.path()};
  LogCapture log;
  qenUITextureManager* manager = nullptr;
};

TEST_F(ImageListTest, RowsGiveRectanglesFlipsAndTiling) {
  struct Case {
    const char* line;
    AtlasShape atlas;
    int32_t minMip;
    const char* key;
    float u, v, u2, v2;
    int32_t width, height;
  };
  const Case cases[] = {
      {"Btn,,,,0,0,32,64,0,0,0", {128, 64, 1}, 0, "btn", 0.0f, 1.0f, 0.5f, 0.5f, 64, 32},
      {"Arrow,ArrowH,ArrowV,ArrowB,16,8,48,40,0,0,0", {64, 64, 1}, 0, "ARROW", 0.125f, 0.75f, 0.625f, 0.25f, 32, 32},
      {"Arrow,ArrowH,ArrowV,ArrowB,16,8,48,40,0,0,0", {64, 64, 1}, 0, "arrowh", 0.625f, 0.75f, 0.125f, 0.25f, 32, 32},
      {"Arrow,ArrowH,ArrowV,ArrowB,16,8,48,40,0,0,0", {64, 64, 1}, 0, "ArrowV", 0.125f, 0.25f, 0.625f, 0.75f, 32, 32},
      {"Arrow,ArrowH,ArrowV,ArrowB,16,8,48,40,0,0,0", {64, 64, 1}, 0, "ArrowB", 0.625f, 0.25f, 0.125f, 0.75f, 32, 32},
      // Loading dropped one level of a file with levels: the rectangles are full-size pixels.
      {"Half,,,,0,0,32,64,0,0,0", {32, 16, 3}, 1, "HALF", 0.0f, 1.0f, 1.0f, 0.0f, 64, 32},
      // Never more than the levels held.
      {"Capped,,,,0,0,64,128,0,0,0", {16, 8, 3}, 5, "CAPPED", 0.0f, 1.0f, 1.0f, 0.0f, 128, 64},
      // Without levels the stored size is the full size.
      {"Flat,,,,0,0,16,32,0,0,0", {64, 32, 1}, 2, "FLAT", 0.0f, 1.0f, 0.5f, 0.5f, 32, 16},
      // Corners at the ends of the 32-bit range: the size saturates.
      {"Far,,,,0,-2147483647,0,2147483647,0,0,0",
       {128, 64, 1},
       0,
       "FAR",
       -16777216.0f,
       1.0f,
       16777216.0f,
       1.0f,
       INT32_MAX,
       0},
  };
  std::set<std::string> loaded;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " as " + c.key);
    manager->setMinMip(c.minMip);
    if (loaded.insert(c.line).second)
      ASSERT_TRUE(load(writeList("case" + std::to_string(loaded.size()), std::string(c.line) + "\n", c.atlas)));
    qenUITextureInfo* info = manager->getTextureInfo(c.key);
    ASSERT_NE(info, nullptr);
    float u, v, u2, v2;
    info->getUVs(u, v, u2, v2);
    EXPECT_FLOAT_EQ(u, c.u);
    EXPECT_FLOAT_EQ(v, c.v);
    EXPECT_FLOAT_EQ(u2, c.u2);
    EXPECT_FLOAT_EQ(v2, c.v2);
    EXPECT_EQ(info->getWidth(), c.width);
    EXPECT_EQ(info->getHeight(), c.height);
  }
  EXPECT_EQ(log.count(LogSevWarning), 0);

  // Only the names given are registered, and the flags travel.
  ASSERT_TRUE(load(writeList("tiles", "Strip,,,,0,0,8,64,1,1,0\n", {64, 8, 1})));
  EXPECT_EQ(manager->getTextureInfo("STRIPFH"), nullptr);
  qenUITextureInfo* strip = manager->getTextureInfo("strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_STREQ(strip->getName(), "Strip");
  EXPECT_STREQ(strip->getFile(), "tiles.tga");
  EXPECT_TRUE(strip->getRotated());
  EXPECT_TRUE(strip->getUTile());
}

TEST_F(ImageListTest, OnlyLinesOfElevenFieldsAreEntriesAndNumbersReadLikeAtoi) {
  const std::string csv =
      writeList("mixed",
                ";Name, NameFH, NameFV, NameFB, Top, Left, Bottom, Right, bRotated, bUTile, bVTile\n"
                "Ten,,,,0,0,1,1,0,0\n"
                "Twelve,,,,0,0,1,1,0,0,0,0\n"
                "\n"
                ";Comment,,,,0,0,1,1,0,0,0\n"
                " Spaced ,,,,  12abc,-5,x,+7,2,0,0\r\n"
                "Big,,,,99999999999,0,0,0,0,0,0\n",
                {64, 64, 1});
  igSmartPointer<qenUIImageList> list = qenUIImageList::_instantiateRef();
  ASSERT_TRUE(list->readFromCSV(csv.c_str()));
  ASSERT_EQ(list->getCount(), 2);
  qenUIImageEntry* spaced = list->get(0);
  EXPECT_STREQ(spaced->getName(), " Spaced ");  // nothing trimmed
  EXPECT_EQ(spaced->getNameFH(), nullptr);
  EXPECT_EQ(spaced->getTop(), 12);
  EXPECT_EQ(spaced->getLeft(), -5);
  EXPECT_EQ(spaced->getBottom(), 0);
  EXPECT_EQ(spaced->getRight(), 7);
  EXPECT_TRUE(spaced->getRotated());
  EXPECT_EQ(list->get(1)->getTop(), INT32_MAX);
  EXPECT_EQ(log.count(LogSevWarning), 0);
  EXPECT_EQ(log.count(LogSevError), 0);
}

TEST_F(ImageListTest, TheAtlasIsFoundBesideTheListAndNamedFromTheImagesFolder) {
  // .tga before .png before .dds.
  dir.write("data/UI/images/both.png", "atlas");
  EXPECT_EQ(writeList("both", "A,,,,0,0,1,1,0,0,0\n", {8, 8, 1}, ".tga"), MakeFullPath("data\\UI\\images", "both.csv"));
  const std::string dds = writeList("sub/deep", "B,,,,0,0,1,1,0,0,0\n", {8, 8, 1}, ".dds");
  for (const auto& [csv, file] :
       {std::pair<std::string, const char*>{MakeFullPath("data\\UI\\images", "both.csv"), "both.tga"},
        {dds, "sub\\deep.dds"}}) {
    igSmartPointer<qenUIImageList> list = qenUIImageList::_instantiateRef();
    ASSERT_TRUE(list->readFromCSV(csv.c_str()));
    EXPECT_STREQ(list->get(0)->getFile(), file);
  }

  // A list outside the images folder keeps its atlas's whole path.
  dir.write("outside.csv", "C,,,,0,0,1,1,0,0,0\n");
  dir.write("outside.png", "atlas");
  igSmartPointer<qenUIImageList> outside = qenUIImageList::_instantiateRef();
  const std::string outsideCsv = MakeFullPath(nullptr, "outside.csv");
  ASSERT_TRUE(outside->readFromCSV(outsideCsv.c_str()));
  EXPECT_EQ(std::string(outside->get(0)->getFile()), MakeFullPath(nullptr, "outside.png"));

  // No list, or no atlas: nothing read.
  igSmartPointer<qenUIImageList> missing = qenUIImageList::_instantiateRef();
  EXPECT_FALSE(missing->readFromCSV(MakeFullPath("data\\UI\\images", "none.csv").c_str()));
  EXPECT_EQ(log.count(LogSevError), 0);
  dir.write("data/UI/images/lonely.csv", "D,,,,0,0,1,1,0,0,0\n");
  const std::string lonely = MakeFullPath("data\\UI\\images", "lonely.csv");
  EXPECT_FALSE(missing->readFromCSV(lonely.c_str()));
  EXPECT_TRUE(log.contains("Unable to find matching UI image file " + lonely));
  EXPECT_EQ(missing->getCount(), 0);
}

TEST_F(ImageListTest, ADuplicateNameTakesOverTheEntryWithAWarning) {
  ASSERT_TRUE(load(writeList("first", "Dup,,,,0,0,8,8,0,0,0\n", {16, 16, 1})));
  ASSERT_TRUE(load(writeList("second", "dup,,,,0,0,8,8,0,0,0\n", {32, 32, 1})));
  EXPECT_TRUE(
      log.contains("UI image entry dup will overwrite an existing entry. The original entry was in the CSV "
                   "file associated with first.tga, the new entry is in the CSV file associated with "
                   "second.tga. The CSV files will be the same name but with .csv at the end. Check the files "
                   "and resolve the duplicate entries."));
  qenUITextureInfo* info = manager->getTextureInfo("DUP");
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->getFile(), "second.tga");
  float u, v, u2, v2;
  info->getUVs(u, v, u2, v2);
  EXPECT_FLOAT_EQ(u2, 0.25f);  // measured on the second atlas
  EXPECT_EQ(info->getTextureHeld(), manager->findTexture("second.tga"));

  LogCapture::clear();
  ASSERT_TRUE(load(writeList("twice", "Same,,,,0,0,1,1,0,0,0\nSAME,,,,0,0,2,2,0,0,0\n", {4, 4, 1})));
  EXPECT_TRUE(
      log.contains("UI image entry SAME will overwrite an existing entry. Both entries are in the CSV file "
                   "associated with twice.tga. The CSV file will be the same name but with .csv at the end. "
                   "Check the file and resolve the duplicate entries."));
  EXPECT_EQ(manager->getWidth("same"), 2);

  // A texture that does not load fails that name only.
  dir.write("data/UI/images/broken.csv", "Gone,,,,0,0,1,1,0,0,0\n");
  dir.write("data/UI/images/broken.tga", "not an image");
  LogCapture::clear();
  EXPECT_FALSE(load(MakeFullPath("data\\UI\\images", "broken.csv")));
  EXPECT_TRUE(log.contains("image init failed to find texture broken.tga"));
  EXPECT_EQ(manager->getTextureInfo("GONE"), nullptr);
}

TEST_F(ImageListTest, WrittenListsReadBackTheSame) {
  const std::string csv =
      writeList("round", "Knob,KnobH,,KnobB,1,2,3,4,1,0,1\nPlain,,,,10,20,30,40,0,1,0\n", {8, 8, 1});
  igSmartPointer<qenUIImageList> list = qenUIImageList::_instantiateRef();
  ASSERT_TRUE(list->readFromCSV(csv.c_str()));
  ASSERT_TRUE(list->writeToCSV(csv.c_str()));
  std::ifstream written(dir.path() + "/data/UI/images/round.csv");
  std::string header;
  std::getline(written, header);
  EXPECT_EQ(header, ";Name, NameFH, NameFV, NameFB, Top, Left, Bottom, Right, bRotated, bUTile, bVTile");
  std::string first;
  std::getline(written, first);
  EXPECT_EQ(first, "Knob,KnobH,,KnobB,1,2,3,4,1,0,1");

  igSmartPointer<qenUIImageList> back = qenUIImageList::_instantiateRef();
  ASSERT_TRUE(back->readFromCSV(csv.c_str()));
  ASSERT_EQ(back->getCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    const qenUIImageEntry* a = list->get(i);
    const qenUIImageEntry* b = back->get(i);
    EXPECT_STREQ(a->getName(), b->getName());
    EXPECT_EQ(a->getNameFV(), b->getNameFV());
    EXPECT_EQ(a->getRight(), b->getRight());
    EXPECT_EQ(a->getVTile(), b->getVTile());
  }
  EXPECT_EQ(back->findEntryByRect("ROUND.TGA", 10, 20, 30, 40), back->get(1));
  EXPECT_EQ(back->findEntryByRect("round.tga", 10, 20, 30, 41), nullptr);
  EXPECT_EQ(back->findOpenEntryByRect("round.tga", 1, 2, 3, 4, false, true), back->get(0));
  EXPECT_EQ(back->findOpenEntryByRect("round.tga", 1, 2, 3, 4, true, false), nullptr);
  EXPECT_FALSE(list->writeToCSV((dir.path() + "/no/such/folder/x.csv").c_str()));
}

}  // namespace uiImageListsTest
}  // namespace Zez::Qen
