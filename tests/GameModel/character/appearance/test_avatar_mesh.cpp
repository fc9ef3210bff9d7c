// Pieces, textures and their lists: look-ups by id, the stored colour scale, the description,
// and the requirement tests that decide whether a piece or texture may be worn.
#include <gtest/gtest.h>

#include <string>

#include "AppearanceTestSupport.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/GameModelLibrary.h"

using namespace appearanceTest;

TEST(AvatarMesh, LookupsByIdTakeTheFirstMatchFrontToBack) {
  libGameModel_arkRegister();
  igSmartPointer<qenAvatarMeshList> list = pieces({piece(3, "", {}), piece(7, "a", {}), piece(7, "b", {})});
  list->insert(0, nullptr);
  EXPECT_EQ(list->findMeshIndex(7), 2);
  EXPECT_STREQ(list->findMesh(7)->getCategory(), "a");
  EXPECT_EQ(list->findMeshIndex(9), -1);
  EXPECT_EQ(list->findMesh(9), nullptr);

  igSmartPointer<qenAvatarMesh> holder = piece(1, "", {texture(5), texture(-1), texture(5, 9)});
  EXPECT_EQ(holder->getTextures()->findTextureIndex(5), 0);
  EXPECT_EQ(holder->getTextures()->findTexture(5)->getSkinColor(), 1u);
  EXPECT_EQ(holder->getTextures()->findTextureIndex(-1), 1);
  EXPECT_EQ(holder->getTextures()->findTexture(6), nullptr);
}

TEST(AvatarMesh, TextureColoursAreStoredOnTheByteScale) {
  igSmartPointer<qenAvatarTexture> t = texture(1);
  t->_primaryColor = igVec3f{255, 128, 0};
  const igVec3f primary = t->getPrimaryColor();
  EXPECT_FLOAT_EQ(primary.x, 1.0f);
  EXPECT_NEAR(primary.y, 0.50196f, 1e-5);
  EXPECT_FLOAT_EQ(primary.z, 0.0f);
  t->setSecondaryColor(igVec3f{0.5f, 1.0f, 0.25f});
  EXPECT_EQ(t->_secondaryColor, (igVec3f{127.5f, 255.0f, 63.75f}));
  // The one packing: a default colour unpacks within a byte step of what was stored.
  const igVec3f back = qenAvatarTexture::unpackColor(qenAvatarTexture::getPackedColor(t->getSecondaryColor()));
  EXPECT_NEAR(back.x, 0.5f, 1.0 / 255);
  EXPECT_NEAR(back.z, 0.25f, 1.0 / 255);
}

TEST(AvatarMesh, DescriptionIsTheZeroFilledIdAndTheDisplayName) {
  igSmartPointer<qenAvatarMesh> p = piece(7, "", {});
  p->setDisplayName("Coat");
  qenString text;
  p->getDescription(text);
  EXPECT_STREQ(text.get(), "007 - Coat");
  p->setId(1234);
  p->setDisplayName(nullptr);
  p->getDescription(text);
  EXPECT_STREQ(text.get(), "1234 - ");
}

TEST(AvatarMesh, APieceIsUsableWhenOneTextureAndItsOwnRequirementsPass) {
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  struct Case {
    const char* what;
    std::initializer_list<Error> textureAnswers;  // one texture per answer, one requirement each
    std::initializer_list<Error> pieceAnswers;
    Error expected;
  };
  const Case cases[] = {
      {"no textures, no requirements", {}, {}, Error::None},
      {"only the second texture passes", {Error::LevelTooLow, Error::None}, {}, Error::None},
      {"every texture fails: the last one's error", {Error::LevelTooLow, Error::WrongNation}, {}, Error::WrongNation},
      {"a failing texture wins over passing own requirements", {Error::Disabled}, {Error::None}, Error::Disabled},
      {"a texture passes, its own requirements fail",
       {Error::None},
       {Error::None, Error::FactionRankTooLow},
       Error::FactionRankTooLow},
      {"no textures, own requirements fail", {}, {Error::MissingDeed}, Error::MissingDeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    igSmartPointer<qenAvatarMesh> p = piece(1, "", {});
    for (const Error answer : c.textureAnswers) {
      igSmartPointer<qenAvatarTexture> t = texture(static_cast<int16_t>(p->getTextures()->getCount()));
      require(t->getRequirements(), {answer});
      p->getTextures()->append(t.get());
    }
    require(p->getRequirements(), c.pieceAnswers);
    EXPECT_EQ(p->test(parameters.get()), c.expected);
  }
}

TEST(AvatarMesh, RequirementsNeedParametersToBeTested) {
  igSmartPointer<qenAvatarTexture> t = texture(1);
  EXPECT_EQ(t->test(nullptr), Error::None);  // nothing to test
  require(t->getRequirements(), {Error::None});
  EXPECT_EQ(t->test(nullptr), Error::Generic);
  t->setRequirements(nullptr);
  EXPECT_EQ(t->test(nullptr), Error::None);

  igSmartPointer<qenAvatarMesh> p = piece(1, "", {});
  require(p->getRequirements(), {Error::None});
  EXPECT_EQ(p->test(nullptr), Error::Generic);
}

TEST(AvatarMesh, RequirementListsTestOnlyTheAskedTypeAndStopAtTheFirstFailure) {
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  EXPECT_EQ(list->test(parameters.get(), REQ_UNKNOWN), Error::None);
  require(list.get(), {Error::None, Error::LevelTooLow, Error::WrongNation});
  static_cast<qenTestAppearanceRequirement*>(list->get(1))->_type = REQ_MISSION;
  static_cast<qenTestAppearanceRequirement*>(list->get(2))->_type = REQ_ZONE;
  EXPECT_EQ(list->test(parameters.get(), REQ_UNKNOWN), Error::LevelTooLow);
  EXPECT_EQ(list->test(parameters.get(), REQ_ZONE), Error::WrongNation);
  EXPECT_EQ(list->test(parameters.get(), REQ_MISSION), Error::LevelTooLow);
}
