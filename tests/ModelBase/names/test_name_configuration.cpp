// Name configuration: defaults, installation and the two name checks.
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenWordFilter.h"
#include "ModelBase/names/qenNameConfiguration.h"
#include "NameTestSupport.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/ModelBase/LogText.h"

using namespace Zez;
using namespace Zez::Qen;

namespace nameConfigurationTest {

// A word list file (UTF-16 little-endian with its mark) loaded into a new filter.
template <class Filter>
igSmartPointer<Filter> nameFilter(const TempDir& dir, const std::u16string& lines) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : lines) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  auto filter = igSmartPointer<Filter>::adopt(Filter::_instantiate());
  EXPECT_TRUE(filter->appendEntriesFromFile(dir.write("words.txt", bytes).c_str()));
  return filter;
}

class NameChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = qenNameConfiguration::getInstanceNonConst();
    config = qenNameConfiguration::_instantiateRef();
  }
  void TearDown() override { qenNameConfiguration::initialize(previous.get()); }

  // The check's code and its LIMIT, CHAR or ERRORNAME argument ("" when none).
  std::pair<Error, std::string> characterName(const char* first, const char* last, bool profanity = false) {
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("", false, false);
    const Error e = config->checkCharacterName(first, last, profanity, desc.get());
    return {e, argumentOf(desc.get())};
  }
  std::pair<Error, std::string> name(const char* text, int minimum, int maximum) {
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("", false, false);
    const Error e = config->checkName(text, minimum, maximum, desc.get());
    return {e, argumentOf(desc.get())};
  }
  static std::string argumentOf(const qenStringKeyDesc* desc) {
    if (desc->getCount() == 0) return "";
    const qenStringKeyDescArgument* a = desc->get(desc->getCount() - 1);
    return std::string(a->getName()) + "=" + (a->getFormat() ? a->getFormat() : "");
  }

  LogCapture log;
  NameFoldingScope folding;
  TempDir dir;
  igSmartPointer<qenNameConfiguration> previous;
  igSmartPointer<qenNameConfiguration> config;
};

using Outcome = std::pair<Error, std::string>;

TEST_F(NameChecks, DefaultsAreThoseOfTheSharedConfiguration) {
  EXPECT_EQ(config->getFirstNameMinLength(), 2u);
  EXPECT_EQ(config->getTotalNameMaxLength(), 16u);
  EXPECT_STREQ(config->getLegalPunctuation(), "'-. ");
  EXPECT_EQ(config->getStandardNameMaxLength(), 32);
  EXPECT_STREQ(config->getNamePath(), "data\\names");
  EXPECT_STREQ(config->getFrenchSurnames(), "surnames_french.txt");
  EXPECT_STREQ(config->getSubstitutionChar(), "*");
  EXPECT_EQ(config->getNationSwitchingDurationHours(), 96.0f);
  EXPECT_EQ(config->getChatSpamRefreshTime(), 3600.0f);
  EXPECT_STREQ(config->getExtraChatSpamPhraseFile(), "");
  EXPECT_FALSE(config->getUseCyrillicSocietyReservedNameFilter());
}

TEST_F(NameChecks, EachCodeCarriesItsText) {
  const std::pair<Error, const char*> texts[] = {
      {ErrorCode::FirstNameTooShort, "First name did not meet the minimum length"},
      {ErrorCode::LastNameTooShort, "Last name did not meet the minimum length"},
      {ErrorCode::NameTooLong, "Name exceeded the maximum length"},
      {ErrorCode::NameHasProfanity, "Name contains profanity"},
      {ErrorCode::NameIllegalChar, "Name contains illegal characters"},
      {ErrorCode::NamePunctOnEnd, "Name has a punctuation character at the start or end"},
      {ErrorCode::NamePunctAdjacent, "Name has adjacent punctuation characters"},
  };
  for (const auto& [code, text] : texts) EXPECT_STREQ(Error_ValueToDescription(code), text) << Error_ValueToName(code);
  EXPECT_EQ(static_cast<int>(ErrorCode::FirstNameTooShort), 222);
  EXPECT_EQ(static_cast<int>(ErrorCode::NamePunctAdjacent), 229);
}

TEST_F(NameChecks, CharacterNamesAgainstTheLimitsAndTheCharacterRules) {
  struct Case {
    const char* first;
    const char* last;
    Outcome outcome;
  };
  const Case cases[] = {
      {"A", "Smith", {ErrorCode::FirstNameTooShort, "LIMIT=2"}},
      {"Anna", "B", {ErrorCode::LastNameTooShort, "LIMIT=2"}},
      {"Annabelle", "Marigold", {ErrorCode::NameTooLong, "LIMIT=16"}},
      {"Annabell", "Marigold", {ErrorCode::None, ""}},
      {"O'Neil", "Jean-Luc", {ErrorCode::None, ""}},
      {"Anna", "Van Dyke", {ErrorCode::None, ""}},
      {"Anna", "St. Ives", {ErrorCode::None, ""}},
      {"An--na", "Smith", {ErrorCode::NamePunctAdjacent, ""}},
      {"-Anna", "Smith", {ErrorCode::NamePunctOnEnd, ""}},
      {"Anna-", "Smith", {ErrorCode::NamePunctOnEnd, ""}},
      {"Anna", "Van  Dyke", {ErrorCode::NamePunctOnEnd, ""}},
      {"Anna", "Van- Dyke", {ErrorCode::NamePunctOnEnd, ""}},
      {"Anna", "Van -Dyke", {ErrorCode::NamePunctOnEnd, ""}},
      {" Anna", "Smith", {ErrorCode::NamePunctOnEnd, ""}},
      {"Anna ", "Smith", {ErrorCode::NamePunctOnEnd, ""}},
      {"Ann4", "Smith", {ErrorCode::NameIllegalChar, "CHAR=4"}},
      {"Anna", "Sm!th", {ErrorCode::NameIllegalChar, "CHAR=!"}},
      {"\xC4\x80na", "Smith", {ErrorCode::NameIllegalChar, "CHAR=\xC4\x80"}},  // Ā: no glyph
      {"\xC3\x89lodie", "Dubois", {ErrorCode::None, ""}},                      // Élodie
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2", {ErrorCode::None, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(characterName(c.first, c.last), c.outcome) << c.first << " " << c.last;
}

TEST_F(NameChecks, OtherNamesUseTheLimitsTheCallerGives) {
  struct Case {
    const char* text;
    int minimum;
    int maximum;
    Outcome outcome;
  };
  const Case cases[] = {
      {"A", 2, 32, {ErrorCode::FirstNameTooShort, "LIMIT=2"}},
      {"Ab", -1, 1, {ErrorCode::NameTooLong, "LIMIT=1"}},
      {"", 1, 32, {ErrorCode::FirstNameTooShort, "LIMIT=1"}},
      {"-", 1, 32, {ErrorCode::NamePunctOnEnd, ""}},
      {"A", 1, 32, {ErrorCode::None, ""}},
      {"The Salt Guild", 2, 32, {ErrorCode::None, ""}},
      {"Guild 7", 2, 32, {ErrorCode::NameIllegalChar, "CHAR=7"}},
  };
  for (const Case& c : cases) EXPECT_EQ(name(c.text, c.minimum, c.maximum), c.outcome) << c.text;
}

TEST_F(NameChecks, ProfanityIsCaughtAlsoAcrossTheTwoNames) {
  auto profanity = nameFilter<qenProfanityFilter>(dir, u"rotten\n");
  ASSERT_TRUE(profanity->initFromNugget(nullptr));
  config->_substitutionChar = "#";
  qenNameConfiguration::initialize(config.get());
  EXPECT_EQ(characterName("Rot", "Tenner", false), Outcome(ErrorCode::None, "")) << "no filter consulted";
  EXPECT_EQ(characterName("Rot", "Ten", true), Outcome(ErrorCode::NameHasProfanity, "ERRORNAME=######"));
  EXPECT_EQ(characterName("Anna", "Smith", true), Outcome(ErrorCode::None, ""));
  EXPECT_EQ(name("Rotten Tide", 2, 32), Outcome(ErrorCode::NameHasProfanity, "ERRORNAME=###### Tide"));
  profanity->cleanup();
}

TEST_F(NameChecks, InstallingSwitchesOffTheCyrillicFiltersThatAreNotWanted) {
  auto cyrillic = nameFilter<qenProfanityFilterCyrillic>(dir, u"\x0416\x0423\x041A\n");
  ASSERT_TRUE(cyrillic->initFromNugget(nullptr));
  auto reserved = nameFilter<qenReservedNameFilterCyrillic>(dir, u"\x0416\x0423\x041A\n");
  ASSERT_TRUE(reserved->initFromNugget(nullptr));

  config->_useCyrillicProfanityFilter = true;
  qenNameConfiguration::initialize(config.get());
  EXPECT_EQ(qenNameConfiguration::getInstance(), config.get());
  EXPECT_NE(qenProfanityFilterCyrillic::getProfanityFilter(), nullptr) << "wanted: kept";
  EXPECT_EQ(name("\xD0\x96\xD1\x83\xD0\xBA", 2, 32).first, ErrorCode::NameHasProfanity);

  config->_useCyrillicProfanityFilter = false;
  qenNameConfiguration::initialize(config.get());
  EXPECT_EQ(qenProfanityFilterCyrillic::getProfanityFilter(), nullptr);
  EXPECT_NE(qenReservedNameFilterCyrillic::getReservedNameFilter(), nullptr);
  config->doPostGameModelInit();
  EXPECT_EQ(qenReservedNameFilterCyrillic::getReservedNameFilter(), nullptr);
}

TEST_F(NameChecks, ReadingFromTheRegistry) {
  dir.write("names.ini", "[Names]\nfirstNameMinLength=3\nlegalPunctuation=-\nsameNationOnly=1\n");
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  registry->load(dir.file("names.ini").c_str(), ".");
  ASSERT_TRUE(qenNameConfiguration::initialize(registry.get()));
  const qenNameConfiguration* read = qenNameConfiguration::getInstance();
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->getName(), "Names");
  EXPECT_EQ(read->getFirstNameMinLength(), 3u);
  EXPECT_STREQ(read->getLegalPunctuation(), "-");
  EXPECT_TRUE(read->getSameNationOnly());
  EXPECT_EQ(read->getLastNameMinLength(), 2u);

  igSmartPointer<igRegistry> empty = createInsensitiveRegistry();
  EXPECT_FALSE(qenNameConfiguration::initialize(empty.get()));
  EXPECT_TRUE(LogCapture::contains("Unable to read name configuration"));
  EXPECT_NE(qenNameConfiguration::getInstance(), nullptr) << "the partly read instance stays";
  EXPECT_NE(qenNameConfiguration::getInstance(), read);
  qenNameConfiguration::cleanup();
  EXPECT_EQ(qenNameConfiguration::getInstance(), nullptr);
}

}  // namespace nameConfigurationTest
