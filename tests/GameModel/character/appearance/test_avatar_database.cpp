// Appearance databases read from folders made by the test: the build, the files that fail it,
// the sorted list, reloads, the life cycle of the current manager, and the look-ups that turn a
// choice into a slot, piece and texture with their fallbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppearanceTestSupport.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/support/LogCapture.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"

using namespace appearanceTest;

namespace avatarDatabaseTest {

class AvatarDatabaseFolder : public ::testing::Test {
 public:
  void SetUp() override {
    libGameModel_arkRegister();
    // The meta map lists the classes registered when it is built.
    metaMap = std::make_unique<MetaMapScope>();
    std::filesystem::create_directories(dir.file("data/palettes"));
    std::filesystem::create_directories(dir.file("data/Avatar/databases"));
    scope = std::make_unique<GamePathScope>(dir.path());
    manager = qenAvatarDatabaseManager::_instantiateRef();
  }
  void TearDown() override {
    manager->cleanup();
    qenColorPaletteManager::cleanup();
    scope.reset();
    metaMap.reset();
  }

  std::string folder(const std::string& name) { return dir.file("data/Avatar/databases/" + name); }

  // A database of two slots (Body, and Hat under it) in folder `folderName`, named `name`.
  void writeDatabase(const std::string& folderName, const char* name, bool withHatFile = true) {
    std::filesystem::create_directories(folder(folderName));
    igSmartPointer<qenAvatarDatabase> db = database(name, {slot("Body"), slot("Hat", "Body")}, {});
    db->getConfig()->setSkeleton("tall");
    ASSERT_TRUE(writeObjectToXML(db.get(), (folder(folderName) + "/" + folderName + ".adb").c_str()));
    igSmartPointer<qenAvatarMeshList> body = pieces({piece(1, "", {texture(1, 0xFFAA8866u)})});
    body->get(0)->setDisplayName("Torso");
    ASSERT_TRUE(writeObjectToXML(body.get(), (folder(folderName) + "/Body.apl").c_str()));
    if (withHatFile) {
      igSmartPointer<qenAvatarMeshList> hat = pieces({piece(4, "", {texture(2), texture(3)}), piece(5, "", {})});
      ASSERT_TRUE(writeObjectToXML(hat.get(), (folder(folderName) + "/Hat.apl").c_str()));
    }
  }

  std::string databasesPath() const { return std::string(GetGamePath()) + "\\data\\Avatar\\databases"; }

  LogCapture log;
  std::unique_ptr<MetaMapScope> metaMap;
  TempDir dir;
  std::unique_ptr<GamePathScope> scope;
  igSmartPointer<qenAvatarDatabaseManager> manager;
};

}  // namespace avatarDatabaseTest

using avatarDatabaseTest::AvatarDatabaseFolder;

TEST_F(AvatarDatabaseFolder, BuildsEveryDatabaseFolderIntoAListSortedIgnoringCase) {
  writeDatabase("A", "Twin");
  writeDatabase("B", "TWIN");
  writeDatabase("C", "Alpha");
  std::filesystem::create_directories(folder("D"));  // no database file: skipped

  ASSERT_TRUE(manager->buildNuggetFromXML(nullptr)) << LogCapture::dump();
  EXPECT_EQ(qenAvatarDatabaseManager::getInstance(), manager.get());
  EXPECT_TRUE(qenColorPaletteManager::isLoaded());
  EXPECT_TRUE(LogCapture::contains("Unable to open XML file " + databasesPath() + "\\D/D.adb for reading"))
      << LogCapture::dump();

  const qenAvatarDatabaseList* list = manager->getDatabases();
  ASSERT_EQ(list->getCount(), 3);
  // The one inserted later goes in front of an equal name.
  EXPECT_STREQ(list->get(0)->getName(), "Alpha");
  EXPECT_STREQ(list->get(1)->getName(), "TWIN");
  EXPECT_STREQ(list->get(2)->getName(), "Twin");
  EXPECT_EQ(manager->findDatabase("alpha"), list->get(0));
  EXPECT_NE(manager->findDatabase("twin"), nullptr);
  EXPECT_EQ(manager->findDatabase("Beta"), nullptr);

  const qenAvatarDatabase* db = manager->findDatabase("ALPHA");
  ASSERT_EQ(db->getMeshes()->getCount(), 2);
  EXPECT_STREQ(db->getMeshes()->get(0)->get(0)->getDisplayName(), "Torso");
  EXPECT_EQ(db->getMeshes()->get(1)->findMesh(4)->getTextures()->getCount(), 2);
  EXPECT_STREQ(db->getConfig()->getSkeleton(), "tall");
  EXPECT_STREQ(db->getConfig()->getRuntimeShader(), "characterNoNormalMap");
  ASSERT_NE(qenClickVolumeCapsule::dynamicCast(db->getConfig()->getAvatarClickVolume()), nullptr);
  EXPECT_EQ(db->findSlotIndexByName("hat"), 1);
  EXPECT_EQ(db->findMeshesByName("HAT"), db->getMeshes()->get(1));
  EXPECT_EQ(db->findSlotIndex(db->getSlotInfos()->get(1)), 1);
  EXPECT_EQ(db->findMeshes(db->getSlotInfos()->get(0)), db->getMeshes()->get(0));
  EXPECT_EQ(db->findSlotIndexByName("Boots"), -1);
  EXPECT_EQ(db->findMeshesByName("Boots"), nullptr);
}

TEST_F(AvatarDatabaseFolder, AFileThatCannotBeReadFailsTheBuild) {
  struct Case {
    const char* what;
    void (*spoil)(AvatarDatabaseFolder*);
    std::string (*line)(AvatarDatabaseFolder*);
  };
  const Case cases[] = {
      {"a slot without its piece file", [](AvatarDatabaseFolder* t) { t->writeDatabase("Male", "Male", false); },
       [](AvatarDatabaseFolder* t) {
         return "Unable to read info slot file " + t->databasesPath() + "\\Male/Hat.apl";
       }},
      {"a piece file holding something else",
       [](AvatarDatabaseFolder* t) {
         t->writeDatabase("Male", "Male");
         writeObjectToXML(igSmartPointer<qenAvatarTexture>(qenAvatarTexture::_instantiateRef()).get(),
                          (t->folder("Male") + "/Hat.apl").c_str());
       },
       [](AvatarDatabaseFolder* t) {
         return "Unable to read info slot file " + t->databasesPath() + "\\Male/Hat.apl";
       }},
      {"a damaged database file",
       [](AvatarDatabaseFolder* t) {
         t->writeDatabase("Male", "Male");
         t->dir.write("data/Avatar/databases/Male/Male.adb", "<qenAvatarDatabase><oops");
       },
       [](AvatarDatabaseFolder* t) {
         return "Unable to read database file " + t->databasesPath() + "\\Male/Male.adb.";
       }},
      {"a database that fails its check",
       [](AvatarDatabaseFolder* t) {
         igSmartPointer<qenAvatarDatabase> db = database("Male", {slot("Body")}, {});
         db->setSkinColorSlotName("Nothing");
         std::filesystem::create_directories(t->folder("Male"));
         writeObjectToXML(db.get(), (t->folder("Male") + "/Male.adb").c_str());
         writeObjectToXML(pieces({piece(1, "", {})}).get(), (t->folder("Male") + "/Body.apl").c_str());
       },
       [](AvatarDatabaseFolder*) {
         return std::string("Database 'Male' must have <skinColorSlotName> defined to a valid slot!");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder("Male"));
    LogCapture::lines().clear();
    c.spoil(this);
    igSmartPointer<qenAvatarDatabaseManager> fresh = qenAvatarDatabaseManager::_instantiateRef();
    EXPECT_FALSE(fresh->buildNuggetFromXML(nullptr));
    EXPECT_TRUE(LogCapture::contains(c.line(this))) << LogCapture::dump();
    EXPECT_EQ(fresh->getDatabases()->getCount(), 0);
    fresh->cleanup();
  }
}

TEST_F(AvatarDatabaseFolder, MissingPalettesOrDatabaseFolderFailTheBuild) {
  std::filesystem::remove_all(dir.file("data/Avatar"));
  EXPECT_FALSE(manager->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(LogCapture::contains("Could not read subfolders out of " + databasesPath())) << LogCapture::dump();

  std::filesystem::remove_all(dir.file("data/palettes"));
  LogCapture::lines().clear();
  EXPECT_FALSE(manager->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(LogCapture::contains("Unable to init color palette")) << LogCapture::dump();
  EXPECT_EQ(LogCapture::count(LogSevFatal), 1);
}

TEST_F(AvatarDatabaseFolder, ReloadReplacesTheLoadedDatabaseWithoutTheCheck) {
  writeDatabase("Male", "Male");
  ASSERT_TRUE(manager->buildNuggetFromXML(nullptr));
  qenAvatarDatabase* before = manager->findDatabase("Male");
  ASSERT_NE(before, nullptr);

  EXPECT_FALSE(manager->reloadDatabase("Female"));
  EXPECT_TRUE(LogCapture::contains("Unable to find database Female"));

  // A database that would fail the load-time check is still taken on a reload.
  igSmartPointer<qenAvatarDatabase> changed = database("Male", {slot("Body")}, {});
  changed->setSkinColorSlotName("Nothing");
  ASSERT_TRUE(writeObjectToXML(changed.get(), (folder("Male") + "/Male.adb").c_str()));
  ASSERT_TRUE(manager->reloadDatabase("male"));
  qenAvatarDatabase* after = manager->findDatabase("Male");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->getSlotInfos()->getCount(), 1);
  EXPECT_EQ(manager->getDatabases()->getCount(), 1);

  std::filesystem::remove_all(folder("Male"));
  EXPECT_FALSE(manager->reloadDatabase("Male"));
  EXPECT_EQ(manager->findDatabase("Male"), after);
}

TEST_F(AvatarDatabaseFolder, TheCacheLoadAndCleanupStartAndStopPalettesOnlyWhenAsked) {
  for (const bool palettes : {true, false}) {
    SCOPED_TRACE(palettes);
    manager->setInitColorPalette(palettes);
    ASSERT_TRUE(manager->initFromNugget(nullptr));
    EXPECT_EQ(qenAvatarDatabaseManager::getInstance(), manager.get());
    EXPECT_EQ(qenColorPaletteManager::isLoaded(), palettes);
    manager->cleanup();
    EXPECT_EQ(qenAvatarDatabaseManager::getInstance(), nullptr);
    EXPECT_FALSE(qenColorPaletteManager::isLoaded());
  }
  // Without the palette folder the cache load fails when it must start them.
  std::filesystem::remove_all(dir.file("data/palettes"));
  manager->setInitColorPalette(true);
  EXPECT_FALSE(manager->initFromNugget(nullptr));
  EXPECT_TRUE(LogCapture::contains("Unable to init color palette"));
}

TEST(AvatarDatabase, ResolvesChoicesWithFallbacksToTheFirstPieceAndTexture) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenAvatarDatabase> db =
      database("Male", {slot("Body"), slot("Hat"), slot("Boots")},
               {pieces({piece(1, "", {texture(10), texture(11)}), piece(2, "", {texture(20)})}),
                pieces({piece(3, "", {})}), pieces({})});
  struct Case {
    int32_t slot;
    int16_t piece, texture;
    const char* avatar;
    int16_t pieceOut, textureOut;  // -2: none
    bool slotOut;
    const char* line;
  };
  const Case cases[] = {
      {0, 2, 20, "Bob", 2, 20, true, nullptr},
      {0, 1, 11, "Bob", 1, 11, true, nullptr},
      {0, 9, 11, "Bob", 1, 11, true,
       "Could not find piece: 9 slot: Body database: Male avatar: Bob - defaulting to first piece in list"},
      {0, 2, 99, "", 2, 20, true,
       "Could not find texture: 99 mesh: 2 slot: Body database: Male avatar: UNKNOWN - defaulting to first texture "
       "in list"},
      {1, 3, 5, nullptr, 3, -2, true, nullptr},
      {2, 1, 1, nullptr, -2, -2, true, nullptr},
      {3, 1, 1, nullptr, -2, -2, false, "Invalid slot index 3"},
      {-1, 1, 1, nullptr, -2, -2, false, "Invalid slot index -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " " << c.piece << " " << c.texture);
    LogCapture::lines().clear();
    qenAvatarInfoSlot* slotOut = reinterpret_cast<qenAvatarInfoSlot*>(1);
    qenAvatarMesh* pieceOut = reinterpret_cast<qenAvatarMesh*>(1);
    qenAvatarTexture* textureOut = reinterpret_cast<qenAvatarTexture*>(1);
    db->getSlotPieceTexture(c.slot, c.piece, c.texture, &slotOut, &pieceOut, &textureOut, c.avatar);
    EXPECT_EQ(slotOut != nullptr, c.slotOut);
    if (c.slotOut) {
      EXPECT_EQ(slotOut, db->getSlotInfos()->get(c.slot));
    }
    EXPECT_EQ(pieceOut ? pieceOut->getId() : -2, c.pieceOut);
    EXPECT_EQ(textureOut ? textureOut->getId() : -2, c.textureOut);
    if (c.line) {
      EXPECT_TRUE(LogCapture::contains(c.line)) << LogCapture::dump();
    } else {
      EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();
    }
  }
}
