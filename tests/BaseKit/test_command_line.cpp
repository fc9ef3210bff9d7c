#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

// A configuration with a couple of fields, as the game model declares its own.
class qenTestHarbourConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenTestHarbourConfig, qenConfiguration)
 public:
  IG_FIELD(int32_t, berths);
  IG_FIELD(float, tide);
};
IG_IMPLEMENT_CLASS(qenTestHarbourConfig, BaseKitTests, IG_CONCRETE)
void qenTestHarbourConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(berths).def(4);
  IG_F(tide).def(1.5f);
}

// A small command-line record for the enumeration-indexed sets.
class qenTestWatchConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenTestWatchConfig, qenCommandLine)
 public:
  IG_FIELD(int32_t, crew);
};
IG_IMPLEMENT_CLASS(qenTestWatchConfig, BaseKitTests, IG_CONCRETE)
void qenTestWatchConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(crew).def(1);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace commandLineTest {

using Args = std::vector<std::string>;

igSmartPointer<qenClientCommandLine> newRecord() { return qenClientCommandLine::_instantiateRef(); }

TEST(CommandLineSplit, FollowsTheLaunchersQuotingRules) {
  struct Case {
    const char* text;
    Args args;  // without the program-name placeholder
  } cases[] = {
      {"", {}},
      {"  -a\tb  ", {"-a", "b"}},
      {"\"two words\" x", {"two words", "x"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\" x", {"x"}},                   // an empty quoted argument disappears
      {"\\\"quoted\\\"", {"\"quoted\""}},  // backslash-quote is a literal quote
      {"a\\\\b", {"a\\\\b"}},              // a doubled backslash stays doubled
      {"C:\\dir\\f", {"C:\\dir\\f"}},      // lone backslashes are kept
      {"a\\ b", {"a", "\\b"}},             // a pending backslash survives the blank
      {"end\\", {"end"}},                  // and is dropped at the end of the text
      {"-cacheFile \"C:\\My Games\\cache.igb\"", {"-cacheFile", "C:\\My Games\\cache.igb"}},
  };
  for (const auto& c : cases) {
    Args expected{""};
    expected.insert(expected.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(qenCommandLine::splitCommandLine(c.text), expected) << c.text;
  }
  EXPECT_EQ(qenCommandLine::splitCommandLine(nullptr), Args{""});
}

TEST(ClientCommandLine, DefaultsComeFromRegistration) {
  auto rec = newRecord();
  EXPECT_EQ(rec->getPrefFile(), nullptr);
  EXPECT_STREQ(rec->getLoginMode(), "LOGIN_MODE_INTERNAL");
  EXPECT_EQ(rec->getLoadOptions(), StartupXML);
  EXPECT_STREQ(rec->getCacheFile(), "cache\\vexil.igb");
  EXPECT_STREQ(rec->getCacheFileORVEdit(), "cache\\orvedit.igb");
  EXPECT_STREQ(rec->getNuggetList(), "");
  EXPECT_TRUE(rec->getUseMyDocuments());
  EXPECT_FALSE(rec->getNoDialogs());
  // Option and key names are the field names in their declared order.
  igMetaObject* meta = qenClientCommandLine::getClassTypeSafe();
  const int first = meta->getInheritedFieldCount();
  EXPECT_STREQ(meta->getIndexedMetaField(first)->getName(), "_prefFile");
  EXPECT_STREQ(meta->getIndexedMetaField(meta->getMetaFieldCount() - 1)->getName(), "_noDialogs");
  EXPECT_EQ(meta->getMetaFieldCount() - first, 23);
}

TEST(ClientCommandLine, ParsesOptionsIgnoringCase) {
  LogCapture log;
  auto rec = newRecord();
  EXPECT_TRUE(rec->parse("-NODIALOGS -lang de -loadOptions StartupUseCache -autoLogin"));
  EXPECT_TRUE(rec->getNoDialogs());
  EXPECT_STREQ(rec->getLang(), "de");
  EXPECT_EQ(rec->getLoadOptions(), StartupUseCache);
  EXPECT_TRUE(rec->getAutoLogin());
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();

  auto quoted = newRecord();
  EXPECT_TRUE(quoted->parse("-cacheFile \"D:\\Game Data\\c.igb\""));
  EXPECT_STREQ(quoted->getCacheFile(), "D:\\Game Data\\c.igb");

  const char* argv[] = {"vexil", "-sessionId", "abc 123", "-useMyDocuments", "false"};
  auto fromVector = newRecord();
  EXPECT_TRUE(fromVector->parse(5, argv));
  EXPECT_STREQ(fromVector->getSessionId(), "abc 123");
  EXPECT_FALSE(fromVector->getUseMyDocuments());
}

TEST(ClientCommandLine, WarnsAndKeepsGoing) {
  struct Case {
    const char* line;
    std::vector<std::string> warnings;
  } cases[] = {
      {"-lang", {"_lang is not a bool argument"}},
      {"stray -noDialogs", {"Argument value without argument name: stray"}},
      {"-bogus 5 -noDialogs", {"Unknown argument: -bogus", "Argument value without argument name: 5"}},
      // A negative number reads as an option name.
      {"-initServer -5 -noDialogs", {"_initServer is not a bool argument", "Unknown argument: -5"}},
      {"-refCount 3 -noDialogs", {"Unknown argument: -refCount", "Argument value without argument name: 3"}},
  };
  for (const auto& c : cases) {
    LogCapture log;
    auto rec = newRecord();
    EXPECT_FALSE(rec->parse(c.line)) << c.line;
    std::vector<std::string> got;
    for (const auto& l : LogCapture::lines()) {
      EXPECT_EQ(l.severity, LogSevWarning);
      EXPECT_EQ(l.category, Log::Generic);
      got.push_back(l.text);
    }
    EXPECT_EQ(got, c.warnings) << c.line;
    if (std::string(c.line).find("-noDialogs") != std::string::npos) {
      EXPECT_TRUE(rec->getNoDialogs()) << "parsing stopped early: " << c.line;
    }
    EXPECT_EQ(rec->getRefCount(), 1);
  }
  auto rec = newRecord();
  EXPECT_TRUE(rec->parse(static_cast<const char*>(nullptr)));
}

TEST(ClientCommandLine, LayersDefaultsIniLocalAndCommandLine) {
  TempDir dir;
  dir.write("corsa.ini",
            "[CommandLine]\r\n"
            "lang = en\r\n"
            "CACHEFILE = cache\\main.igb\r\n"
            "sessionId = fromMain\r\n"
            "noSuchOption = 1\r\n");
  dir.write("corsa_local.ini", "[CommandLine]\nlang = fr\n");
  LogCapture log;
  auto registry = readRegistryWithLocal(dir.file("corsa.ini").c_str());
  ASSERT_NE(registry, nullptr);
  auto rec = newRecord();
  EXPECT_TRUE(rec->readFromRegistry(registry, "CommandLine", true, true));
  EXPECT_STREQ(rec->getLang(), "fr");
  EXPECT_STREQ(rec->getCacheFile(), "cache\\main.igb");
  EXPECT_STREQ(rec->getLoginMode(), "LOGIN_MODE_INTERNAL");  // missing key keeps its default
  EXPECT_TRUE(
      LogCapture::contains("readObjectFromRegistry found a bogus field entry named noSuchOption "
                           "under section CommandLine in file " +
                           dir.file("corsa.ini")))
      << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("readObjectFromRegistry didn't find field loginMode in file " +
                                   dir.file("corsa.ini") + " under section CommandLine"))
      << LogCapture::dump();

  EXPECT_TRUE(rec->parse("-sessionId fromLine"));
  EXPECT_STREQ(rec->getSessionId(), "fromLine");
  EXPECT_STREQ(rec->getLang(), "fr");

  LogCapture::lines().clear();
  EXPECT_FALSE(rec->readFromRegistry(registry, "Nowhere", true, false));
  EXPECT_TRUE(LogCapture::contains("qenCommandLine::readFromRegistry couldn't find the section Nowhere in file " +
                                   dir.file("corsa.ini")))
      << LogCapture::dump();
  LogCapture::lines().clear();
  EXPECT_FALSE(rec->readFromRegistry(registry, "Nowhere", false, false));
  EXPECT_TRUE(LogCapture::lines().empty());
}

TEST(CommandLineRecords, ReadEnumSetFillsOneRecordPerEntry) {
  static const char* const names[] = {"Bow", "Stern", "WatchCount"};
  static const int32_t values[] = {0, 1, 2};
  igMetaEnum* watches = igMetaEnum::createMetaEnum("qenTestWatch", names, values, 3);
  TempDir dir;
  dir.write("w.ini", "[Watch_Bow]\ncrew = 7\n[Watch_WatchCount]\ncrew = 99\n");
  auto registry = createInsensitiveRegistry();
  ASSERT_TRUE(registry->load(dir.file("w.ini").c_str(), "."));

  igSmartPointer<qenTestWatchConfig> bow = qenTestWatchConfig::_instantiateRef();
  igSmartPointer<qenTestWatchConfig> stern = qenTestWatchConfig::_instantiateRef();
  qenCommandLine* records[] = {bow, stern, nullptr};
  LogCapture log;
  qenCommandLine::readEnumSet(records, watches, registry, "Watch");
  EXPECT_EQ(bow->_crew, 7);
  EXPECT_EQ(stern->_crew, 1);
  EXPECT_TRUE(LogCapture::contains("Unable to load commandline object from section Watch_Stern")) << LogCapture::dump();

  LogCapture::lines().clear();
  qenCommandLine::readEnumSet(nullptr, watches, registry, "Watch");
  EXPECT_TRUE(LogCapture::contains("Invalid parameter to qenCommandLine::readEnumSet"));
}

TEST(Configuration, IsNamedAfterItsClassAndReadsThatSection) {
  TempDir dir;
  dir.write("game.ini", "[qenTestHarbourConfig]\nberths = 9\ntide = 0.25\n[]\nberths = 2\n");
  auto registry = createInsensitiveRegistry();
  ASSERT_TRUE(registry->load(dir.file("game.ini").c_str(), "."));

  igSmartPointer<qenTestHarbourConfig> config = qenTestHarbourConfig::_instantiateRef();
  EXPECT_STREQ(config->getName(), "qenTestHarbourConfig");
  EXPECT_EQ(config->_berths, 4);
  LogCapture log;
  EXPECT_EQ(qenConfiguration::readRegistryConfiguration(config, registry), 0);
  EXPECT_EQ(config->_berths, 9);
  EXPECT_FLOAT_EQ(config->_tide, 0.25f);
  EXPECT_EQ(qenConfiguration::readRegistryConfiguration(nullptr, registry), -1);

  // A record whose name was never reset reads the section named by the empty text.
  qenTestHarbourConfig onStack;
  EXPECT_EQ(qenConfiguration::readRegistryConfiguration(&onStack, registry), 0);
  EXPECT_EQ(onStack._berths, 2);

  config->setName("Missing");
  EXPECT_EQ(qenConfiguration::readRegistryConfiguration(config, registry), -1);
  EXPECT_TRUE(LogCapture::contains("Failed to find config section named Missing in registry"));

  // The abstract bases cannot be created through their meta objects.
  EXPECT_EQ(qenConfiguration::getClassTypeSafe()->createInstance(), nullptr);
  EXPECT_EQ(qenCommandLine::getClassTypeSafe()->createInstance(), nullptr);
}

}  // namespace commandLineTest
