#include <gtest/gtest.h>

#include <string>

#include "BaseKit/text/qenKv7Wrapper.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "StringKeyFixture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace stringKeyManagerTest {

using StringKeyManager = StringKeyFixture;

TEST_F(StringKeyManager, LooksUpKeysAndMarksTheMissingOnes) {
  EXPECT_STREQ(qenStringKeyManager::lookup("ui^Ok"), "Aye");
  EXPECT_STREQ(qenStringKeyManager::lookup("Ok"), "OK");
  EXPECT_STREQ(qenStringKeyManager::lookup("ui^nothing"), "&&ui^nothing&&");
  EXPECT_TRUE(LogCapture::contains("ui^nothing: Kv7 error: String Not Found 'ui^nothing'")) << LogCapture::dump();
  // A text the writers left as "NYI" counts as missing.
  EXPECT_STREQ(qenStringKeyManager::lookup("nyi"), "&&nyi&&");
  EXPECT_FALSE(qenStringKeyManager::keyExists("nyi"));
  EXPECT_EQ(qenStringKeyManager::lookupNoCreate("nyi"), nullptr);
  EXPECT_STREQ(qenStringKeyManager::lookupNoCreate("ok"), "OK");

  manager->_config->setMarkBadKeys(false);
  EXPECT_STREQ(qenStringKeyManager::lookup("ui^nothing"), "ui^nothing");
  manager->_config->setMarkBadKeys(true);
  qenString marked;
  qenStringKeyManager::markKey("ok", 5, marked);
  EXPECT_STREQ(marked.get(), "&&(5)ok&&");

  EXPECT_TRUE(qenStringKeyManager::keyExists(""));
  EXPECT_STREQ(qenStringKeyManager::lookup(""), "");
  EXPECT_EQ(qenStringKeyManager::lookup(nullptr), nullptr);
}

TEST_F(StringKeyManager, WideFormsGiveTheSameTextsInUtf16) {
  const std::u16string aye = u"Aye";
  const uint16_t* wide = qenStringKeyManager::lookupW("ui^ok");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(wide)), aye);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(qenStringKeyManager::evalKeyW("ui^ok"))), aye);
  EXPECT_EQ(qenStringKeyManager::getStringNoCreate("nyi"), nullptr);
}

TEST_F(StringKeyManager, KeyPathsFollowTheServersMappings) {
  const std::pair<const char*, const char*> paths[] = {
      {"ui^Ok", "ui.Text.ok"}, {"Ok", "default.Text.ok"}, {"UI^Some^Thing", "ui.Text.some^thing"}};
  for (const auto& [key, path] : paths) {
    qenString out;
    qenStringKeyManager::makeKeyPath(key, out);
    EXPECT_STREQ(out.get(), path);
  }
  igSmartPointer<qenSTKMappingList> mappings = qenSTKMappingList::_instantiateRef();
  igSmartPointer<qenSTKMapping> m = qenSTKMapping::_instantiateRef();
  m->setSrcSTK("Ok");
  m->setDestSTK("ui^Ok");
  mappings->append(m);
  qenStringKeyManager::setSTKMapping(mappings);
  EXPECT_STREQ(m->getSrcSTK(), "default^ok");
  qenString out;
  qenStringKeyManager::makeKeyPath("ok", out);
  EXPECT_STREQ(out.get(), "ui.Text.ok");
  EXPECT_STREQ(qenStringKeyManager::lookup("OK"), "Aye");
  EXPECT_STREQ(mappings->remapKey("cancel"), "cancel");
}

TEST_F(StringKeyManager, ChoosesTheLanguageTable) {
  EXPECT_EQ(qenStringKeyManager::convertStringToLanguage("RU_RU"), qenEnums::QENLANG_RUSSIAN);
  EXPECT_EQ(qenStringKeyManager::convertStringToLanguage("xx_xx"), qenEnums::QENLANG_UNKNOWN);
  EXPECT_STREQ(qenStringKeyManager::getLanguageSuffix(qenEnums::QENLANG_WORLD_ENGLISH), "en_us");
  EXPECT_STREQ(qenStringKeyManager::getLanguageSuffix(qenEnums::QENLANG_GERMAN), "de_de");
  EXPECT_EQ(qenStringKeyManager::determineLibraryLocale(), 8);
  switchLanguage(qenEnums::QENLANG_RUSSIAN);
  EXPECT_EQ(qenStringKeyManager::determineLibraryLocale(), 12);
  EXPECT_EQ(qenStringKeyManager::getMaxDeclension(), 2);
  // No display language: the configured default, else English with a complaint.
  qenStringKeyManager::useLanguage(qenEnums::QENLANG_UNKNOWN);
  manager->_config->setDefaultLanguage("de_DE");
  EXPECT_EQ(qenStringKeyManager::determineLibraryLocale(), 2);
  manager->_config->setDefaultLanguage("xx");
  EXPECT_EQ(qenStringKeyManager::determineLibraryLocale(), 8);
  EXPECT_TRUE(
      LogCapture::contains("determineLanguage: No language or bad language set (xx).  Using American English."));
}

TEST_F(StringKeyManager, BuildsNamesInTheLanguagesOrder) {
  struct Case {
    qenEnums::QENLANGUAGE language;
    const char* expected;
  };
  for (const Case c :
       {Case{qenEnums::QENLANG_US_ENGLISH, "John Smith"}, Case{qenEnums::QENLANG_RUSSIAN, "Smith John"}}) {
    switchLanguage(c.language);
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("namEFormat", true, false);
    desc->addStringLiteral("FIRSTNAME", "John");
    desc->addStringLiteral("LASTNAME", "Smith");
    EXPECT_STREQ(desc->eval(), c.expected);
  }
  EXPECT_STREQ(qenStringKeyManager::getNameString("Ivan", false, "title", true), "[!KEY.title!] Ivan");
  igSmartPointer<qenStringKeyDesc> half = qenStringKeyDesc::create("NameFormat", true, false);
  half->addStringLiteral("LASTNAME", "Smith");
  EXPECT_STREQ(half->eval(), "Smith !!FIRSTNAME!!");
}

TEST_F(StringKeyManager, ANameFormatWithoutBothNamesIsReportedOncePerLibraryObject) {
  switchLanguage(qenEnums::QENLANG_GERMAN);
  EXPECT_STREQ(qenStringKeyManager::lookup("ok"), "Jawohl");
  EXPECT_STREQ(qenStringKeyManager::lookup("ok"), "Jawohl");
  int complaints = 0;
  for (const auto& l : LogCapture::lines())
    complaints += l.text == "NameFormat key does not contain FIRSTNAME and LASTNAME arguments";
  EXPECT_EQ(complaints, 1);
  EXPECT_STREQ(manager->_nameString2.c_str(), "");
}

TEST_F(StringKeyManager, EvaluatesDescriptorsWithTheirArguments) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("crew", true, false);
  desc->addStringLiteral("SHIP", "The Gull");
  desc->addStringLiteral("CREW", "3")
      ->setLocalization(3, qenEnums::GENDER_UNKNOWN, qenEnums::CT_UNKNOWN, qenEnums::HONOR_UNKNOWN, 0);
  EXPECT_STREQ(desc->eval(), "The Gull has 3 sailors.");

  igSmartPointer<qenStringKeyDesc> missing = qenStringKeyDesc::create("crew", true, false);
  missing->addStringKey("SHIP", "ships^nowhere");
  missing->addStringFinal("CREW", "1");
  EXPECT_STREQ(missing->eval(), "&&ships^nowhere&& has 1 sailors.");
  EXPECT_TRUE(LogCapture::contains("Strings: Unknown token 'CREW' in 'crew'") == false);
  EXPECT_TRUE(LogCapture::contains("Strings: Unknown string key 'ships^nowhere' from 'crew'")) << LogCapture::dump();

  igSmartPointer<qenStringKeyDesc> bare = qenStringKeyDesc::create("crew", true, false);
  EXPECT_STREQ(bare->eval(), "!!SHIP!! has !!CREW!! sailors.");
  EXPECT_TRUE(LogCapture::contains("Strings: Unknown token 'SHIP' in 'crew'"));

  EXPECT_STREQ(qenStringKeyManager::evalKey("greeting"), "Ahoy, DEFAULT CHARACTER!");
  ASSERT_TRUE(qenStringKeyManager::setPlayerNameAndGender("Anne", qenEnums::FEMALE));
  EXPECT_STREQ(qenStringKeyManager::evalKey("greeting"), "Ahoy, Anne!");
  EXPECT_STREQ(qenStringKeyManager::evalLiteral("[!KEY.ui^ok!]!"), "Aye!");
  EXPECT_STREQ(qenStringKeyManager::evalKey("ui^nothing"), "&&ui^nothing&&");
}

TEST_F(StringKeyManager, SpeakerAndListenerComeFromTheArgumentsRoles) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("captain", true, false);
  qenStringKeyDescArgument* speaker = desc->addStringLiteral("WHO", "Mary");
  speaker->setLocalization(1, qenEnums::FEMALE, qenEnums::CT_HUMAN, qenEnums::HONOR_NORMAL, 30);
  speaker->setRole(qenStringKeyDesc::LR_SPEAKER);
  EXPECT_STREQ(desc->eval(), "Mary hails DEFAULT CHARACTER: she is ready.");
  // Without roles the narrator speaks to the player.
  igSmartPointer<qenStringKeyDesc> plain = qenStringKeyDesc::create("captain", true, false);
  EXPECT_STREQ(plain->eval(), "NARRATOR hails DEFAULT CHARACTER: he is ready.");
}

TEST_F(StringKeyManager, RefusesNestedEvaluationAndServerLocalisation) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("ok", true, false);
  CQenKv7* kv7 = manager->_kv7->get();
  ASSERT_NE(kv7, nullptr);
  kv7->setCurrentDesc(desc);
  EXPECT_STREQ(qenStringKeyManager::eval(desc), "");
  EXPECT_TRUE(LogCapture::contains("eval: Cannot be called recursively."));
  kv7->setCurrentDesc(nullptr);
  EXPECT_STREQ(qenStringKeyManager::eval(desc), "OK");

  manager->_config->setServer(true);
  EXPECT_STREQ(qenStringKeyManager::lookup("ok"), "");
  EXPECT_STREQ(qenStringKeyManager::eval(desc), "");
  EXPECT_TRUE(LogCapture::contains("eval: Cannot localize strings on server"));
  manager->_config->setServer(false);
}

TEST_F(StringKeyManager, WithoutUsableDataEverythingIsEmpty) {
  switchLanguage(qenEnums::QENLANG_SPANISH);  // no tables for it
  EXPECT_STREQ(qenStringKeyManager::lookup("ok"), "");
  EXPECT_FALSE(qenStringKeyManager::keyExists("ok"));
  EXPECT_TRUE(LogCapture::contains("qenKv7Wrapper: Bad Kv7 data file"));
  qenString out;
  EXPECT_EQ(qenStringKeyManager::markupCharacterName(out, "Bob", qenEnums::MALE, 0, qenEnums::HONOR_NORMAL, 20),
            qenStringKeyManager::MM_ERROR);
}

TEST_F(StringKeyManager, OverridesAreKeysThatExistOrWhoseBaseNameDoesNot) {
  EXPECT_TRUE(qenStringKeyManager::checkKeyForOverride("ui^ok", "anything"));
  EXPECT_FALSE(qenStringKeyManager::checkKeyForOverride("ui^missing", "default^cancel"));
  EXPECT_TRUE(qenStringKeyManager::checkKeyForOverride("ui^missing", "default^gone"));
}

TEST_F(StringKeyManager, MarksUpCharacterNames) {
  switchLanguage(qenEnums::QENLANG_RUSSIAN);
  qenString out;
  EXPECT_EQ(qenStringKeyManager::markupCharacterName(out, "Иван", qenEnums::MALE, 0, qenEnums::HONOR_NORMAL, 20),
            qenStringKeyManager::MM_PREFERRED);
  EXPECT_STREQ(out.get(), "Иван{gen=\"Ивана\" dat=\"Ивану\" acc=\"Ивана\" ins=\"Иваном\" pre=\"Иване\"}");
  EXPECT_EQ(qenStringKeyManager::markupCharacterName(out, "Иван", qenEnums::MALE, 1, qenEnums::HONOR_NORMAL, 20),
            qenStringKeyManager::MM_PRIMARY);
  EXPECT_EQ(qenStringKeyManager::markupCharacterName(out, "Bob", qenEnums::MALE, 0, qenEnums::HONOR_NORMAL, 20),
            qenStringKeyManager::MM_ERROR);

  igStringRef field;
  EXPECT_STREQ(
      qenStringKeyManager::markupCharacterNameField(field, "Bob", qenEnums::MALE, 0, qenEnums::HONOR_NORMAL, 20),
      "Bob");
  EXPECT_STREQ(
      qenStringKeyManager::markupCharacterNameField(field, "Иван", qenEnums::MALE, 0, qenEnums::HONOR_NORMAL, 20),
      "Bob");

  const std::pair<const char*, const char*> full[] = {
      {"Ivan", "Ivan Petrov"},
      {"Ivan{gen=\"Ivana\" dat=\"Ivanu\"}", "Ivan Petrov{gen=\"Ivana Petrov\" dat=\"Ivanu Petrov\"}"},
      {"a=b", "a=b"},
  };
  for (const auto& [first, expected] : full) {
    qenString name;
    qenStringKeyManager::constructMarkedUpFullName(name, first, "Petrov");
    EXPECT_STREQ(name.get(), expected);
  }
}

TEST_F(StringKeyManager, ConfigurationComesFromItsIniSection) {
  manager->cleanup();
  EXPECT_EQ(qenStringKeyManager::getInstance(), nullptr);
  EXPECT_TRUE(manager->initFromNugget(nullptr));
  EXPECT_EQ(qenStringKeyManager::getInstance(), nullptr);
  EXPECT_TRUE(manager->init(nullptr));
  EXPECT_EQ(qenStringKeyManager::getInstance(), manager.get());
  EXPECT_TRUE(qenStringKeyManager::getConfig()->getLazyKv7Init());
  EXPECT_EQ(qenStringKeyManager::getConfig()->getKv7CacheSize(), 25000);
  EXPECT_EQ(qenStringKeyManager::getConfig()->getNarratorAge(), 33);
  EXPECT_STREQ(qenStringKeyManager::getConfig()->getDefaultLanguage(), "en_us");
}

TEST(StringKeyManagerAbsent, LooksUpNothingWithoutAManager) {
  ASSERT_EQ(qenStringKeyManager::getInstance(), nullptr);
  EXPECT_FALSE(qenStringKeyManager::keyExists("ok"));
  EXPECT_FALSE(qenStringKeyDesc::keyExists("ok"));
  EXPECT_STREQ(qenStringKeyDesc::lookup("ok"), "ok");
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("some^key", true, false);
  EXPECT_STREQ(desc->eval(), "some^key");
  desc->addPlayerArgument("PLAYER");
  EXPECT_STREQ(desc->findByName("player")->getFormat(), "SKEYMGR_ERROR");
}

}  // namespace stringKeyManagerTest
