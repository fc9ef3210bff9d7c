#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ArchiveBuilder.h"
#include "BaseKit/data/qenPigManager.h"
#include "GamePathScope.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igRegistry.h"

using namespace Zez::Qen;
namespace ab = archive_builder;
using Zez::Core::igFile;
using Zez::Core::igFolder;
using Zez::Core::igRegistry;
using Zez::Core::igSmartPointer;
using Zez::Core::igStringRefList;

namespace pigManagerTest {

std::string joinedNames(const igStringRefList* list) {
  if (!list) return "<null>";
  std::string out;
  for (int i = 0; i < list->getCount(); ++i) out += (i ? "," : "") + std::string(list->get(i));
  return out;
}

igSmartPointer<igFolder> pigFolderOf(const std::string& path) {
  auto folder = igSmartPointer<igFolder>::adopt(static_cast<igFolder*>(igFolder::getClassMetaSafe()->createInstance()));
  folder->setName(path.c_str());
  return folder;
}

std::string readWholeFile(igFile* file) {
  std::string text;
  char buffer[64];
  int n = 0;
  while ((n = file->fread(buffer, 1, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

// A game folder with a "piggs" folder, made the game path; the manager is cleaned up after.
class PigManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.file("piggs"));
    std::filesystem::create_directories(dir.file("data"));
  }
  void TearDown() override {
    if (manager) manager->cleanup();
  }
  igSmartPointer<igRegistry> registry(const std::string& text) {
    const std::string path = dir.write("test.ini", text);
    auto reg = igSmartPointer<igRegistry>::adopt(igRegistry::_instantiate());
    reg->setCaseInsensitive(true);
    EXPECT_TRUE(reg->load(path.c_str()));
    return reg;
  }
  bool mount() {
    dir.write("piggs/one.pig",
              ab::pig({{"data\\a.txt", "archived a"}, {"data\\ui\\b.xml", "<b/>", true}, {"data\\ui\\c.xml", "<c/>"}}));
    dir.write("piggs/TWO.PIG", ab::hog({{"data\\shared\\classes.ini", "[Classes]\n", true}}));
    dir.write("piggs/readme.txt", "not an archive");
    manager = igSmartPointer<qenPigManager>::adopt(qenPigManager::_instantiate());
    return manager->initFromNugget(registry("[PigManager]\nusePigs=1\n"));
  }

  LogCapture log;
  TempDir dir;
  GamePathScope scope{dir.path()};
  igSmartPointer<qenPigManager> manager;
};

TEST_F(PigManagerTest, WithoutArchivesEverythingComesFromDisk) {
  std::filesystem::remove(dir.file("piggs"));
  dir.write("data/loose.txt", "loose");
  manager = igSmartPointer<qenPigManager>::adopt(qenPigManager::_instantiate());
  EXPECT_TRUE(manager->initFromNugget(registry("[PigManager]\nusePigs=0\n")));
  EXPECT_EQ(qenPigManager::getInstance(), manager.get());
  EXPECT_EQ(LogCapture::count(LogSevFatal), 0);
  EXPECT_TRUE(fileExists("data\\loose.txt"));
  EXPECT_FALSE(fileExists("data\\a.txt"));
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  EXPECT_FALSE(qenPigWrapper::dynamicCast(file.get()));
  manager->cleanup();
  EXPECT_EQ(qenPigManager::getInstance(), nullptr);
  manager = nullptr;
}

TEST_F(PigManagerTest, MountsArchivesAndSkipsOtherFiles) {
  ASSERT_TRUE(mount()) << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("Opened pig file one.pig"));
  EXPECT_TRUE(LogCapture::contains("Opened pig file TWO.PIG"));
  EXPECT_TRUE(LogCapture::contains("Extra file in pig directory readme.txt, ignoring"));
  EXPECT_EQ(manager->_pigFiles->getCount(), 2);
  EXPECT_EQ(manager->_index->getCount(), 4);

  struct Case {
    std::string path;
    bool found;
  } cases[] = {{"data\\a.txt", true},
               {"DATA\\UI\\B.XML", true},
               {std::string(GetGamePath()) + "\\data\\shared\\classes.ini", true},
               {GetFullPath("data\\ui\\c.xml"), true},
               {"data\\ui", false},
               {"data\\missing.txt", false}};
  for (const Case& c : cases) {
    qenPigFileInterface* archive = nullptr;
    unsigned index = 99;
    EXPECT_EQ(manager->findFile(c.path.c_str(), &archive, &index), c.found) << c.path;
    if (c.found) {
      EXPECT_TRUE(archive && index < archive->getFileCount()) << c.path;
    }
  }
}

TEST_F(PigManagerTest, ReadModesTryArchivesFirstAndWriteModesGoToDisk) {
  dir.write("data/a.txt", "loose a");
  ASSERT_TRUE(mount());
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  ASSERT_TRUE(qenPigWrapper::dynamicCast(file.get()));
  ASSERT_TRUE(file->fopen("Data/A.TXT", "rb"));
  EXPECT_TRUE(file->isOpen());
  EXPECT_EQ(readWholeFile(file.get()), "archived a");
  file->fclose();

  auto text = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  ASSERT_TRUE(text->fopen(GetFullPath("data\\ui\\b.xml").c_str(), "r"));
  char line[16];
  text->fgets(line, sizeof line);
  EXPECT_STREQ(line, "<b/>");

  auto written = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  ASSERT_TRUE(written->fopen("Data/A.txt", "w"));
  EXPECT_EQ(written->fprintf("%s-%d", "disk", 7), 1);
  written->fclose();
  std::ifstream disk(dir.file("data/a.txt"));
  std::string onDisk;
  std::getline(disk, onDisk);
  EXPECT_EQ(onDisk, "disk-7");

  auto loose = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  dir.write("data/only_loose.txt", "on disk");
  ASSERT_TRUE(loose->fopen("data\\only_loose.txt", "rt"));
  EXPECT_EQ(readWholeFile(loose.get()), "on disk");

  auto bad = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  EXPECT_EQ(bad->fopen("data\\a.txt", "r+"), nullptr);
  EXPECT_TRUE(LogCapture::contains("File mode r+ is not supported for qenPigWrapper files."));
  EXPECT_EQ(bad->fread(line, 1, 1), -1);
}

TEST_F(PigManagerTest, FolderListingsComeFromTheIndex) {
  ASSERT_TRUE(mount());
  for (const std::string& path : {std::string("data"), std::string("DATA/"), GetFullPath("data")}) {
    auto folder = pigFolderOf(path);
    ASSERT_TRUE(qenPigFolder::dynamicCast(folder.get()));
    EXPECT_EQ(joinedNames(folder->getFiles()), "a.txt") << path;
    EXPECT_EQ(joinedNames(folder->getSubFolders()), "shared,ui") << path;
    EXPECT_EQ(joinedNames(folder->getFilesAndSubFolders()), "shared,ui,a.txt") << path;
  }
  EXPECT_EQ(joinedNames(pigFolderOf("data\\ui")->getFiles()), "b.xml,c.xml");

  std::filesystem::create_directories(dir.file("loose"));
  dir.write("loose/x.txt", "x");
  EXPECT_EQ(joinedNames(pigFolderOf(dir.file("loose"))->getFiles()), "x.txt");
  EXPECT_TRUE(LogCapture::contains("missing folder loose\\"));

  manager->cleanup();
  manager = nullptr;
  EXPECT_FALSE(qenPigFolder::dynamicCast(pigFolderOf("data").get()));
  auto plain = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  EXPECT_FALSE(qenPigWrapper::dynamicCast(plain.get()));
}

TEST_F(PigManagerTest, MountingWithoutAnArchiveFolderFails) {
  std::filesystem::remove(dir.file("piggs"));
  manager = igSmartPointer<qenPigManager>::adopt(qenPigManager::_instantiate());
  EXPECT_FALSE(manager->initFromNugget(registry("[PigManager]\nusePigs=1\n")));
  EXPECT_TRUE(LogCapture::contains("Attempted to use pig files but no pig directory was found."));
  EXPECT_EQ(LogCapture::count(LogSevFatal), 1);
  auto plain = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  EXPECT_FALSE(qenPigWrapper::dynamicCast(plain.get()));
}

TEST_F(PigManagerTest, SingleArchiveCanBeMountedDirectly) {
  const std::string path = dir.write("piggs/one.pig", ab::pig({{"data\\z.txt", "zed"}}));
  manager = igSmartPointer<qenPigManager>::adopt(qenPigManager::_instantiate());
  ASSERT_TRUE(manager->initFromNugget(nullptr));
  ASSERT_TRUE(manager->initWithPig(qenPigFileInterface::createFromFile(path.c_str()).get()));
  EXPECT_TRUE(fileExists("data/z.txt") == false) << "look-ups take backslashes";
  EXPECT_TRUE(fileExists("data\\z.txt"));
  int first = -1, count = 0;
  EXPECT_TRUE(manager->findFirstPrefixMatch("DATA\\", &first, &count));
  EXPECT_EQ(count, 1);
  EXPECT_STREQ(manager->getIndexName(first), "data\\z.txt");
}

void reportCorruption(const char* path) { std::fprintf(stderr, "corrupt archive: %s\n", path); }

TEST_F(PigManagerTest, DamagedArchiveIsReportedAndEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  dir.write("piggs/bad.pig", "\x23\x01\0\0garbage");
  EXPECT_EXIT(
      {
        qenPigManager::setErrorHandler(&reportCorruption);
        auto m = igSmartPointer<qenPigManager>::adopt(qenPigManager::_instantiate());
        m->initFromNugget(registry("[PigManager]\nusePigs=1\n"));
      },
      ::testing::ExitedWithCode(1), "corrupt archive: bad.pig");
}

TEST_F(PigManagerTest, DamagedEntryIsReportedWhenOpened) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string bytes = ab::pig({{"data\\bad.txt", std::string(3000, 'q'), true}});
  bytes[bytes.size() - 2] ^= 0x40;
  const std::string path = dir.write("piggs/one.pig", bytes);
  manager = igSmartPointer<qenPigManager>::adopt(qenPigManager::_instantiate());
  ASSERT_TRUE(manager->initFromNugget(nullptr));
  ASSERT_TRUE(manager->initWithPig(qenPigFileInterface::createFromFile(path.c_str()).get()));
  EXPECT_EXIT(
      {
        qenPigManager::setErrorHandler(&reportCorruption);
        auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
        file->fopen("data\\bad.txt", "rb");
      },
      ::testing::ExitedWithCode(1), "corrupt archive: data.bad.txt");
}

}  // namespace pigManagerTest
