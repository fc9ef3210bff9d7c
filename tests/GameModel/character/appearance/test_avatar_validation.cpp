// Compatibility rules and the load-time check of a database, and the validation of descriptors
// against it, with and without repair, over bad pieces, textures and colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AppearanceTestSupport.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "tests/support/LogCapture.h"

using namespace appearanceTest;

TEST(AvatarCompatibility, EntriesMatchCategoriesIgnoringCase) {
  libGameModel_arkRegister();
  igSmartPointer<qenAvatarDatabase> db = database("Male", {}, {});
  allow(db.get(), "Long Coat", {"Belt", "sash"});
  allow(db.get(), "long coat", {"Hat"});
  qenAvatarCompatibilityEntry* entry = db->getCompatibilitySet()->findEntry("LONG COAT");
  ASSERT_EQ(entry, db->getCompatibilitySet()->get(0));
  EXPECT_TRUE(entry->isAllowed("SASH"));
  EXPECT_TRUE(entry->isAllowed("belt"));
  EXPECT_FALSE(entry->isAllowed("Hat"));
  EXPECT_FALSE(entry->isAllowed(nullptr));
  EXPECT_EQ(db->getCompatibilitySet()->findEntry("Vest"), nullptr);
}

TEST(AvatarCompatibility, TheLoadTimeCheckCountsEveryProblemAndFailsOnlyOnSome) {
  LogCapture log;
  struct Case {
    const char* what;
    std::function<igSmartPointer<qenAvatarDatabase>()> make;
    bool passes;
    int32_t errors;
    const char* line;
  };
  // Body (skin colour) holds Coat, which holds Belt.
  auto base = [](igSmartPointer<qenAvatarMeshList> coats, igSmartPointer<qenAvatarMeshList> belts) {
    igSmartPointer<qenAvatarDatabase> db = database("Male", {slot("Body"), slot("Coat", "body"), slot("Belt", "COAT")},
                                                    {pieces({piece(1, "", {texture(1)})}), coats, belts});
    allow(db.get(), "Long", {"Wide"});
    allow(db.get(), "Wide", {});
    return db;
  };
  const Case cases[] = {
      {"a consistent database", [&] { return base(pieces({piece(1, "Long", {})}), pieces({piece(1, "wide", {})})); },
       true, 0, nullptr},
      {"one allowed piece among others is enough",
       [&] {
         return base(pieces({piece(1, "Long", {})}), pieces({piece(1, "Narrow", {}), piece(2, "WIDE", {})}));
       },
       true, 1, "Male\\Belt.apl: Piece 1 could not find a valid category for Narrow"},
      {"a restricted piece without a compatible child",
       [&] {
         igSmartPointer<qenAvatarMeshList> coats = pieces({piece(7, "Long", {})});
         coats->get(0)->setDisplayName("Frock");
         return base(coats, pieces({piece(1, "", {})}));
       },
       false, 1,
       "Mesh Frock in slot Coat has a restricted category (Long), but there are no pieces in slot Belt that are "
       "compatible"},
      {"an uncategorised piece is unrestricted", [&] { return base(pieces({piece(1, "", {})}), pieces({})); }, true, 0,
       nullptr},
      {"an absent piece is counted",
       [&] {
         igSmartPointer<qenAvatarMeshList> coats = pieces({piece(1, "", {})});
         coats->insert(0, nullptr);
         return base(coats, pieces({}));
       },
       true, 1, "Male\\Coat.apl: Piece 0 is NULL"},
      {"skin textures without a skin colour count but pass",
       [&] {
         igSmartPointer<qenAvatarDatabase> db = base(pieces({}), pieces({}));
         db->getMeshes()->get(0)->append(piece(4, "", {texture(8, 0), texture(9, 0)}).get());
         return db;
       },
       true, 2, "In the skin color slot 'Body', texture ID 9 in mesh ID 4 doesn't have a valid skin color set!"},
      {"fewer piece lists than slots",
       [&] {
         igSmartPointer<qenAvatarDatabase> db = base(pieces({}), pieces({}));
         db->getMeshes()->remove(2);
         return db;
       },
       false, 1, "We have a different number of mesh lists than we do slot infos!"},
      {"a skin slot name that names no slot",
       [&] {
         igSmartPointer<qenAvatarDatabase> db = base(pieces({}), pieces({}));
         db->setSkinColorSlotName("Skin");
         return db;
       },
       false, 1, "Database 'Male' must have <skinColorSlotName> defined to a valid slot!"},
      {"no slots at all", [] { return database("Male", {}, {}); }, false, 1,
       "Database 'Male' must have <skinColorSlotName> defined to a valid slot!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture::lines().clear();
    igSmartPointer<qenAvatarDatabase> db = c.make();
    int32_t errors = -1;
    EXPECT_EQ(db->verifyCompatibility(errors), c.passes) << LogCapture::dump();
    EXPECT_EQ(errors, c.errors) << LogCapture::dump();
    if (c.line) {
      EXPECT_TRUE(LogCapture::contains(c.line)) << LogCapture::dump();
    }
  }
}

namespace avatarValidationTest {

uint32_t packed(float r, float g, float b) { return qenAvatarTexture::getPackedColor(igVec3f{r, g, b}); }

const uint32_t kRed = packed(1, 0, 0), kGreen = packed(0, 1, 0), kBlue = packed(0, 0, 1),
               kGrey = packed(0.5f, 0.5f, 0.5f);

class AvatarValidation : public ::testing::Test {
 protected:
  void SetUp() override {
    libGameModel_arkRegister();
    parameters = qenRuleParameters::_instantiateRef();
    // Body: piece 1 (textures 10 and 11, which fails), piece 2 (fails). Coat: piece 5 (fails),
    // piece 6 (textures 60 and 61, primary palette on the piece), piece 7 (no textures).
    igSmartPointer<qenAvatarTexture> t10 = texture(10, 1, "Skin");
    t10->setPrimaryColor(igVec3f{1, 0, 0});
    igSmartPointer<qenAvatarTexture> t11 = texture(11);
    require(t11->getRequirements(), {Error::LevelTooLow});
    igSmartPointer<qenAvatarMesh> p2 = piece(2, "", {texture(20)});
    require(p2->getRequirements(), {Error::WrongNation});
    igSmartPointer<qenAvatarMesh> p5 = piece(5, "", {texture(50)});
    require(p5->getRequirements(), {Error::Disabled});
    igSmartPointer<qenAvatarTexture> t60 = texture(60, 1, "", "Missing");
    t60->setSecondaryColor(igVec3f{0.5f, 0.5f, 0.5f});
    igSmartPointer<qenAvatarTexture> t61 = texture(61, 1, "", "Open");
    t61->setPrimaryColor(igVec3f{0, 0, 1});
    igSmartPointer<qenAvatarMesh> p6 = piece(6, "", {t60, t61});
    p6->setPrimaryColorPalette("Cloth");
    db = database("Male", {slot("Body"), slot("Coat")},
                  {pieces({piece(1, "", {t10, t11}), p2}), pieces({p5, p6, piece(7, "", {})})});

    igSmartPointer<qenColorPaletteManager> manager = qenColorPaletteManager::_instantiateRef();
    addPalette(manager.get(), "Skin", {igVec3f{1, 0, 0}});
    addPalette(manager.get(), "Cloth", {igVec3f{0, 1, 0}, igVec3f{0, 0, 1}});
    addPalette(manager.get(), "Open", {});
    palettes = manager;
  }
  void TearDown() override { qenColorPaletteManager::cleanup(); }

  static void addPalette(qenColorPaletteManager* manager, const char* name, std::initializer_list<igVec3f> colours) {
    igSmartPointer<qenColorPalette> palette = qenColorPalette::_instantiateRef();
    palette->setName(name);
    for (const igVec3f& c : colours) palette->_colors->append(c);
    manager->getPalettes()->append(palette.get());
  }

  // Starts the palette manager with the palettes made above (init loads from the game folder,
  // which has none here, so the list is filled in afterwards).
  void startPalettes() {
    qenColorPaletteManager::init();
    qenColorPaletteManager* current = qenColorPaletteManager::getInstance();
    for (int32_t i = 0; i < palettes->getPalettes()->getCount(); ++i)
      current->getPalettes()->append(palettes->getPalettes()->get(i));
  }

  // A valid descriptor: body piece 1 texture 10 in red, coat piece 6 texture 61 in blue.
  static igSmartPointer<qenAvatarDesc> valid() {
    igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
    const int16_t pieces[] = {1, 6};
    const int16_t textures[] = {10, 61};
    const uint32_t primaries[] = {kRed, kBlue};
    const uint32_t secondaries[] = {kGrey, kRed};
    desc->init("Male", pieces, textures, primaries, secondaries, 2);
    return desc;
  }

  LogCapture log;
  igSmartPointer<qenRuleParameters> parameters;
  igSmartPointer<qenAvatarDatabase> db;
  igSmartPointer<qenColorPaletteManager> palettes;
};

}  // namespace avatarValidationTest

using namespace avatarValidationTest;

TEST_F(AvatarValidation, FailsWithoutRepairAndPutsRightWithRepair) {
  startPalettes();
  struct Case {
    const char* what;
    std::function<void(qenAvatarDesc*)> spoil;
    Error plain;
    const char* plainLine;
    Error repaired;
    // After the repair: piece and texture of both slots, the changed colour (slot, primary).
    int16_t piece0, texture0, piece1, texture1;
    uint32_t primary0, primary1, secondary1;
  };
  const Case cases[] = {
      {"valid", [](qenAvatarDesc*) {}, Error::None, nullptr, Error::None, 1, 10, 6, 61, kRed, kBlue, kRed},
      {"unknown piece", [](qenAvatarDesc* d) { d->setPiece(0, 9); }, Error::ADBBadMeshID,
       "AvatarDesc failed - invalid piece id 9 for slot Body", Error::None, 1, 10, 6, 61, kRed, kBlue, kRed},
      {"piece that fails its requirements",
       [](qenAvatarDesc* d) {
         d->setPiece(0, 2);
         d->setTexture(0, 20);
       },
       Error::WrongNation,
       "In database 'Male', slot 'Body', mesh ID 2 did not pass the requirements check. WrongNation: ", Error::None, 1,
       10, 6, 61, kRed, kBlue, kRed},
      {"texture that fails its requirements", [](qenAvatarDesc* d) { d->setTexture(0, 11); }, Error::LevelTooLow,
       "In database 'Male', slot 'Body', texture ID 11 in mesh ID 1 did not pass the requirements check. LevelTooLow: ",
       Error::None, 1, 10, 6, 61, kRed, kBlue, kRed},
      {"texture the piece does not have", [](qenAvatarDesc* d) { d->setTexture(0, 99); }, Error::ADBBadMeshID,
       "AvatarDesc failed - invalid texture id 99 for piece 1 in slot Body", Error::None, 1, 10, 6, 61, kRed, kBlue,
       kRed},
      {"primary colour outside the texture's palette", [](qenAvatarDesc* d) { d->setPrimary(0, kBlue); },
       Error::ADBBadPrimaryColor,
       "AvatarDesc failed - invalid primary color (0.000000, 0.000000, 1.000000) for palette Skin in mesh ID 1, slot "
       "Body using database Male",
       Error::None, 1, 10, 6, 61, kRed, kBlue, kRed},
      {"primary colour outside the piece's palette", [](qenAvatarDesc* d) { d->setPrimary(1, kRed); },
       Error::ADBBadPrimaryColor,
       "AvatarDesc failed - invalid primary color (1.000000, 0.000000, 0.000000) for palette Cloth in mesh ID 6, slot "
       "Coat using database Male",
       Error::None, 1, 10, 6, 61, kRed, kBlue, kRed},
      {"secondary colour of a palette that is not loaded",
       [](qenAvatarDesc* d) {
         d->setTexture(1, 60);
         d->setPrimary(1, kGreen);
       },
       Error::ADBBadSecondaryColor,
       "AvatarDesc failed - invalid secondary color (1.000000, 0.000000, 0.000000) for palette Missing in mesh ID 6, "
       "slot Coat using database Male",
       Error::None, 1, 10, 6, 60, kRed, kGreen, kGrey},
      {"other piece that fails its requirements",
       [](qenAvatarDesc* d) {
         d->setPiece(1, 5);
         d->setTexture(1, 50);
       },
       Error::Disabled, "In database 'Male', slot 'Coat', mesh ID 5 did not pass the requirements check. Disabled: ",
       Error::None, 1, 10, 6, 60, kRed, kBlue, kGrey},
      {"piece without textures",
       [](qenAvatarDesc* d) {
         d->setPiece(1, 7);
         d->setPrimary(1, 0);
       },
       Error::None, nullptr, Error::None, 1, 10, 7, 61, kRed, 0, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture::lines().clear();
    igSmartPointer<qenAvatarDesc> desc = valid();
    c.spoil(desc.get());
    igSmartPointer<qenAvatarDesc> untouched = qenAvatarDesc::_instantiateRef();
    untouched->clone(desc.get());
    EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), false), c.plain);
    EXPECT_EQ(*desc, *untouched);
    if (c.plainLine) {
      const std::string prefix = c.plainLine;
      bool found = false;
      for (const CapturedLine& line : LogCapture::lines()) found = found || line.text.rfind(prefix, 0) == 0;
      EXPECT_TRUE(found) << LogCapture::dump();
    }

    EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), true), c.repaired) << LogCapture::dump();
    EXPECT_EQ(desc->getPiece(0), c.piece0);
    EXPECT_EQ(desc->getTexture(0), c.texture0);
    EXPECT_EQ(desc->getPiece(1), c.piece1);
    EXPECT_EQ(desc->getTexture(1), c.texture1);
    EXPECT_EQ(desc->getPrimary(0), c.primary0);
    EXPECT_EQ(desc->getPrimary(1), c.primary1);
    EXPECT_EQ(desc->getSecondary(1), c.secondary1);
    // A repaired descriptor passes as it is, unless it uses the palette that is not loaded.
    const bool usesMissingPalette = desc->getPiece(1) == 6 && desc->getTexture(1) == 60;
    EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), false),
              usesMissingPalette ? Error::ADBBadSecondaryColor : Error::None)
        << LogCapture::dump();
  }
}

TEST_F(AvatarValidation, RepairLogsEachResetAndKeepsChangesUpToAFailure) {
  startPalettes();
  igSmartPointer<qenAvatarDesc> desc = valid();
  desc->setPiece(0, 9);
  desc->setTexture(0, 99);
  desc->setPrimary(0, kGreen);
  // Every coat piece fails: the body's repairs stay when the coat stops validation.
  require(db->getMeshes()->get(1)->get(1)->getRequirements(), {Error::LevelTooLow});
  require(db->getMeshes()->get(1)->get(2)->getRequirements(), {Error::LevelTooLow});
  EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), true), Error::LevelTooLow);
  EXPECT_EQ(desc->getPiece(0), 1);
  EXPECT_EQ(desc->getTexture(0), 10);
  EXPECT_EQ(desc->getPrimary(0), kRed);
  for (const char* line :
       {"reseting piece to 1 for slot Body", "AvatarDesc failed - resetting texture id 99 to 0 for piece 1",
        "Invalid primary color (0.000000, 1.000000, 0.000000) for palette Skin in mesh ID 1, slot Body using database "
        "Male - resetting",
        "resetting pieces for slot Coat"})
    EXPECT_TRUE(LogCapture::contains(line)) << line << "\n" << LogCapture::dump();
}

TEST_F(AvatarValidation, MissingChoicesAreCheckedOnSubstitutesAndLeftAsTheyAre) {
  startPalettes();
  igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
  const int16_t pieces[] = {1};
  const int16_t textures[] = {10};
  const uint32_t colours[] = {kRed};
  desc->init("Male", pieces, textures, colours, colours, 1);
  EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), false), Error::ADBBadMeshID);
  EXPECT_TRUE(LogCapture::contains("AvatarDesc failed - invalid piece id -1 for slot Coat"));
  EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), true), Error::None);
  EXPECT_EQ(desc->getChoices()->getCount(), 1);
}

TEST_F(AvatarValidation, ColoursGoUncheckedOnlyWhileNoPaletteManagerRuns) {
  igSmartPointer<qenAvatarDesc> desc = valid();
  desc->setPrimary(0, kGreen);
  EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), false), Error::None);
  EXPECT_TRUE(LogCapture::contains("Need to init the server palette mgr"));
  startPalettes();
  EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), false), Error::ADBBadPrimaryColor);
}

TEST_F(AvatarValidation, RequirementsWithoutParametersFail) {
  startPalettes();
  igSmartPointer<qenAvatarDesc> desc = valid();
  EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), false), Error::None);
  require(db->getMeshes()->get(0)->get(0)->getRequirements(), {Error::None});
  EXPECT_EQ(db->testValidity(desc.get(), nullptr, false), Error::Generic);
  EXPECT_EQ(db->testValidity(desc.get(), parameters.get(), false), Error::None);
}
