#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BaseKit/text/qenSoftEnum.h"
#include "GamePathScope.h"
#include "tests/support/LogCapture.h"
#include "NetBase/util/NetUtil.h"
#include "TempDir.h"

using namespace Zez::Qen;
using Zez::Core::igSmartPointer;
using Zez::Core::igStringRefList;

namespace softEnumTest {

// A game folder with a soft enum folder; the global list is put back afterwards.
class SoftEnumTest : public ::testing::Test {
 protected:
  SoftEnumTest() : saved(qenSoftEnum::getSoftEnumList()) {
    std::filesystem::create_directories(dir.file("data/shared/soft_enums"));
  }
  ~SoftEnumTest() override { qenSoftEnum::setSoftEnumList(saved.get()); }
  std::string writeEnum(const std::string& name, const std::string& text) {
    return dir.write("data/shared/soft_enums/" + name, text);
  }

  igSmartPointer<qenSoftEnumList> saved;
  LogCapture log;
  TempDir dir;
  GamePathScope scope{dir.path()};
};

TEST_F(SoftEnumTest, FilesBecomeEnumerationsNumberedByLine) {
  writeEnum("ranks.txt", "a\r\n;comment\r\n\r\n  b \t\r\nA\r\n");
  writeEnum("Colours.txt", "red\ngreen\n");
  writeEnum("empty.txt", "; nothing\n");
  qenSoftEnum::init(true);
  EXPECT_TRUE(LogCapture::contains("Duplicate value A found in enum ranks.  Skipping duplicate")) << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("Unable to create empty soft enum empty"));

  qenSoftEnum* ranks = qenSoftEnum::findEnum("RANKS");
  ASSERT_TRUE(ranks);
  EXPECT_EQ(ranks->getEnumCount(), 2);
  struct Case {
    const char* name;
    int value;
  } cases[] = {{"a", 0}, {"b", 1}, {"B", 1}, {"A", 0}, {"", -1}, {nullptr, -1}, {"c", -1}};
  for (const Case& c : cases) EXPECT_EQ(ranks->getEnumValue(c.name), c.value) << (c.name ? c.name : "null");
  EXPECT_STREQ(ranks->getEnumName(1), "b");
  EXPECT_STREQ(ranks->getEnumName(-1), "UNKNOWN");
  EXPECT_EQ(ranks->getEnumName(ranks->getEnumCount()), nullptr);
  ASSERT_TRUE(qenSoftEnum::findEnum("colours"));
  EXPECT_EQ(qenSoftEnum::findEnum("colours")->getEnumValue("GREEN"), 1);
  EXPECT_EQ(qenSoftEnum::findEnum("empty"), nullptr);
}

TEST_F(SoftEnumTest, CreationRefusesDuplicatesAndEmptyLists) {
  qenSoftEnum::init(false);
  auto values = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
  values->append("one");
  values->append("two");
  qenSoftEnum* made = qenSoftEnum::createFromStrings("Numbers", values.get());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->append("three"), 2);
  EXPECT_EQ(made->getEnumValue("Three"), 2);
  EXPECT_EQ(qenSoftEnum::createFromStrings("NUMBERS", values.get()), nullptr);
  EXPECT_TRUE(LogCapture::contains("Attempt to create duplicate of enum NUMBERS"));
  EXPECT_EQ(qenSoftEnum::createFromFile("missing", dir.file("none.txt").c_str()), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to create empty soft enum missing"));

  qenSoftEnum::cleanup();
  EXPECT_EQ(qenSoftEnum::findEnum("numbers"), nullptr);
  EXPECT_EQ(qenSoftEnum::createFromStrings("late", values.get()), nullptr);
}

TEST_F(SoftEnumTest, NoFolderIsLogged) {
  std::filesystem::remove_all(dir.file("data"));
  qenSoftEnum::init(true);
  EXPECT_TRUE(LogCapture::contains("Unable to init automatic soft enums. No files"));
  EXPECT_EQ(qenSoftEnum::getSoftEnumList()->getCount(), 0);
}

TEST_F(SoftEnumTest, WritesTheEnumerationBackToItsFile) {
  const std::string previous = getPerforceProgram();
  setPerforceProgram("true");
  qenSoftEnum::init(false);
  auto values = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
  values->append("deckhand");
  values->append("captain");
  qenSoftEnum* ranks = qenSoftEnum::createFromStrings("ranks", values.get());
  ASSERT_TRUE(ranks);
  EXPECT_TRUE(ranks->writeToFile());
  setPerforceProgram(previous.c_str());
  std::ifstream in(dir.file("data/shared/soft_enums/ranks.txt"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "deckhand\ncaptain\n");
}

TEST_F(SoftEnumTest, NuggetPublishesItsList) {
  writeEnum("ranks.txt", "a\nb\n");
  auto nugget = igSmartPointer<qenSoftEnumNugget>::adopt(qenSoftEnumNugget::_instantiate());
  ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr));
  qenSoftEnum::init(false);
  EXPECT_EQ(qenSoftEnum::findEnum("ranks"), nullptr);
  ASSERT_TRUE(nugget->initFromNugget(nullptr));
  ASSERT_TRUE(qenSoftEnum::findEnum("ranks"));
  nugget->cleanup();
  EXPECT_EQ(qenSoftEnum::getSoftEnumList(), nullptr);
}

}  // namespace softEnumTest
