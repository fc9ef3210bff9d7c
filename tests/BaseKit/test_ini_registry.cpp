#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igOutput.h"
#include "platform/engine/system/igReport.h"

namespace Zez::Qen {

enum qenTestColour : int32_t { Red = 0, Green = 1, Blue = 2, ColourCount = 3 };
igMetaEnum* getTestColourMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"Red", "Green", "Blue", "ColourCount"};
    static const int32_t values[] = {Red, Green, Blue, ColourCount};
    return igMetaEnum::createMetaEnum("qenTestColour", names, values, 4);
  }();
  return e;
}
IG_META_ENUM_OF(qenTestColour, getTestColourMetaEnum)

class qenTestShipRecord : public igNamedObject {
  IG_DECLARE_CLASS(qenTestShipRecord, igNamedObject)
 public:
  IG_FIELD(int32_t, speed);
  IG_FIELD(float, ratio);
  IG_FIELD(igStringRef, title);
  IG_FIELD(bool, armed);
  IG_FIELD(qenTestColour, colour);
  IG_FIELD_ARRAY(int32_t, slots, 4);
  IG_FIELD(igSmartPointer<igIntList>, values);
  IG_FIELD(igSmartPointer<igCharList>, letters);
  IG_FIELD(igSmartPointer<igFloatList>, weights);
  IG_FIELD_ARRAY(qenTestColour, palette, 3);
  IG_FIELD_ARRAY(float, damage, 3);
  IG_FIELD_ARRAY(igStringRef, labels, 3);
  IG_FIELD(uint32_t, mask);
  IG_FIELD(int32_t, cache);
};
IG_IMPLEMENT_CLASS(qenTestShipRecord, BaseKitTests, IG_CONCRETE)
void qenTestShipRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(speed).def(10);
  IG_F(ratio).def(0.5f);
  IG_F(title).def("none");
  IG_F(armed).def(false);
  IG_F(colour).def(Green);
  IG_F(slots).def(-1);
  IG_F(values);
  IG_F(letters);
  IG_F(weights).construct();
  IG_F(palette).def(Red);
  IG_F(damage).def(0.0f);
  IG_F(labels);
  IG_F(mask).def(0u);
  IG_F(cache).def(3).transient();
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace iniRegistryTest {

igSmartPointer<qenTestShipRecord> newShip() { return qenTestShipRecord::_instantiateRef(); }

igSmartPointer<igRegistry> registryFrom(const TempDir& dir, const std::string& text) {
  dir.write("test.ini", text);
  auto r = createInsensitiveRegistry();
  r->load(dir.file("test.ini").c_str(), ".");
  return r;
}

TEST(IniRegistry, LocalFileNameGoesBeforeTheExtension) {
  struct Case {
    const char* path;
    const char* local;
  } cases[] = {{"corsa.ini", "corsa_local.ini"},
               {"data\\ai\\ai.ini", "data\\ai\\ai_local.ini"},
               {"noext", "noext_local"},
               {"dir.d\\file", "dir.d\\file_local"},
               {"a/b.c/d.ini", "a/b.c/d_local.ini"}};
  for (const auto& c : cases) EXPECT_EQ(makeLocalRegistryName(c.path), c.local) << c.path;
}

TEST(IniRegistry, LocalFileOverridesKeyByKey) {
  TempDir dir;
  dir.write("corsa.ini", "[Main]\nspeed = 1\ntitle = main\n[Other]\nx = 1\n");
  dir.write("corsa_local.ini", "[main]\nSPEED = 2\n[LocalOnly]\ny = 5\n");
  LogCapture log;
  auto r = readRegistryWithLocal(dir.file("corsa.ini").c_str());
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(getRegFileName(r), dir.file("corsa.ini").c_str());
  const int main = r->findSection("MAIN");
  int32_t speed = 0;
  const char* title = nullptr;
  EXPECT_TRUE(r->getValue(main, "speed", speed, 0));
  EXPECT_EQ(speed, 2);
  EXPECT_TRUE(r->getValue(main, "title", title, ""));
  EXPECT_STREQ(title, "main");
  EXPECT_GE(r->findSection("Other"), 0);
  EXPECT_GE(r->findSection("LocalOnly"), 0);
  EXPECT_TRUE(LogCapture::lines().empty());

  // Without a local file nothing is reported.
  TempDir bare;
  bare.write("corsa.ini", "[Main]\nspeed = 1\n");
  EXPECT_NE(readRegistryWithLocal(bare.file("corsa.ini").c_str()), nullptr);
  EXPECT_TRUE(LogCapture::lines().empty());

  EXPECT_EQ(readRegistryWithLocal(bare.file("missing.ini").c_str()), nullptr);
  EXPECT_TRUE(LogCapture::contains("Could not load " + bare.file("missing.ini"))) << LogCapture::dump();
  EXPECT_EQ(getRegFileName(nullptr), nullptr);
}

TEST(IniRegistry, FillsPersistentFieldsByKeyIgnoringCase) {
  TempDir dir;
  auto r = registryFrom(dir,
                        "[Ship]\n"
                        "SPEED = 12\n"
                        "ratio = 0.75\n"
                        "Title = Swift\n"
                        "armed = true\n"
                        "colour = Blue\n"
                        "slots = 1 2\n"
                        "values = 1 2 3\n"
                        "letters = 65 -1\n"
                        "weights = 0.5 1.5\n"
                        "palette = Blue Bogus Green\n"
                        "mask = 4294967295\n"
                        "cache = 77\n");
  LogCapture log;
  auto ship = newShip();
  EXPECT_TRUE(readObjectFromRegistrySection(ship, r, "ship", true, true));
  EXPECT_EQ(ship->_speed, 12);
  EXPECT_FLOAT_EQ(ship->_ratio, 0.75f);
  EXPECT_STREQ(ship->_title, "Swift");
  EXPECT_TRUE(ship->_armed);
  EXPECT_EQ(ship->_colour, Blue);
  EXPECT_EQ(ship->_slots[0], 1);
  EXPECT_EQ(ship->_slots[1], 2);
  EXPECT_EQ(ship->_slots[2], -1);
  EXPECT_EQ(ship->_slots[3], -1);
  ASSERT_NE(ship->_values, nullptr);
  EXPECT_EQ(getNumberListAsString(ship->_values), "1 2 3");
  ASSERT_NE(ship->_letters, nullptr);
  EXPECT_EQ(ship->_letters->getCount(), 2);
  EXPECT_EQ(ship->_letters->get(0), 65);
  EXPECT_EQ(ship->_letters->get(1), -1);
  EXPECT_EQ(ship->_weights->getCount(), 2);
  EXPECT_EQ(ship->_palette[0], Blue);
  EXPECT_EQ(ship->_palette[1], Red);  // unknown name skipped, index still advances
  EXPECT_EQ(ship->_palette[2], Green);
  EXPECT_EQ(ship->_mask, 4294967295u);
  EXPECT_EQ(ship->_cache, 3);  // run-time state is never read

  EXPECT_TRUE(LogCapture::contains("Invalid float field reading array _slots from registry"));
  EXPECT_TRUE(LogCapture::contains("Invalid enum array value on field _palette reading object from registry: Bogus"));
  // Missing keys are reported, except "name"; a key naming run-time state is not bogus.
  EXPECT_TRUE(LogCapture::contains("readObjectFromRegistry didn't find field damage in file " + dir.file("test.ini") +
                                   " under section Ship"))
      << LogCapture::dump();
  for (const auto& l : LogCapture::lines()) {
    EXPECT_EQ(l.text.find("field name "), std::string::npos) << l.text;
    EXPECT_EQ(l.text.find("bogus"), std::string::npos) << l.text;
  }
}

TEST(IniRegistry, ReportsUnknownKeysOnlyWhenAsked) {
  TempDir dir;
  auto r = registryFrom(dir, "[S]\nspeed = 3\nsailz = 4\ncolour = Purple\n");
  {
    LogCapture log;
    auto ship = newShip();
    readObjectFromRegistry(ship, r, r->findSection("S"), false, false);
    EXPECT_EQ(ship->_speed, 3);
    EXPECT_EQ(ship->_colour, Green);
    ASSERT_EQ(LogCapture::lines().size(), 1u) << LogCapture::dump();
    EXPECT_EQ(LogCapture::lines()[0].text, "Invalid enum value on field _colour reading object from registry: Purple");
  }
  {
    LogCapture log;
    auto ship = newShip();
    readObjectFromRegistry(ship, r, r->findSection("S"), false, true);
    EXPECT_TRUE(
        LogCapture::contains("readObjectFromRegistry found a bogus field entry named sailz "
                             "under section S in file " +
                             dir.file("test.ini")))
        << LogCapture::dump();
  }
  LogCapture log;
  EXPECT_FALSE(readObjectFromRegistrySection(newShip(), r, "Nope", false, false));
  EXPECT_TRUE(LogCapture::contains("Failed to find config section named Nope in registry"));
  EXPECT_FALSE(readObjectFromRegistrySection(nullptr, r, "S", false, false));

  auto named = newShip();
  EXPECT_TRUE(readNamedObjectFromRegistry(named, r, "S", false, false));
  EXPECT_STREQ(named->getName(), "S");
  EXPECT_EQ(named->_speed, 3);
  auto unnamed = newShip();
  EXPECT_FALSE(readNamedObjectFromRegistry(unnamed, r, "Absent", false, false));
  EXPECT_STREQ(unnamed->getName(), "Absent");
}

TEST(IniRegistry, NumberListsFromText) {
  struct Case {
    const char* text;
    const char* after;
    bool complains;
  } cases[] = {
      {"1 2 3", "1 2 3", false},
      {"1 2 3 ", "1 2 3", true},
      {"", "", true},
      {"4 x 5", "4", true},
  };
  for (const auto& c : cases) {
    LogCapture log;
    igSmartPointer<igIntList> list = igIntList::_instantiateRef();
    list->append(9);
    EXPECT_TRUE(setNumberListFromString(list, c.text)) << c.text;
    EXPECT_EQ(getNumberListAsString(list), c.after) << c.text;
    EXPECT_EQ(LogCapture::contains("Invalid float field reading list igIntList from registry"), c.complains) << c.text;
  }
  igSmartPointer<igIntList> kept = igIntList::_instantiateRef();
  kept->append(9);
  EXPECT_TRUE(setNumberListFromString(kept, nullptr));
  EXPECT_EQ(kept->getCount(), 1);
  EXPECT_FALSE(setNumberListFromString(newShip(), "1"));
  EXPECT_EQ(getNumberListAsString(nullptr), "");

  igSmartPointer<igUnsignedCharList> bytes = igUnsignedCharList::_instantiateRef();
  EXPECT_TRUE(setNumberListFromString(bytes, "200 7"));
  EXPECT_EQ(getNumberListAsString(bytes), "200 7");
  igSmartPointer<igBoolList> bools = igBoolList::_instantiateRef();
  EXPECT_TRUE(setNumberListFromString(bools, "1 0 1"));
  EXPECT_EQ(getNumberListAsString(bools), "1 0 1");
  igSmartPointer<igDoubleList> doubles = igDoubleList::_instantiateRef();
  EXPECT_TRUE(setNumberListFromString(doubles, "0.5 -2"));
  EXPECT_EQ(getNumberListAsString(doubles), "0.5 -2");

  // The field form creates the list of the declared class when the field holds none.
  auto ship = newShip();
  ASSERT_EQ(ship->_values, nullptr);
  EXPECT_TRUE(setNumberListFromString(ship, "5 6", qenTestShipRecord::k_values));
  ASSERT_NE(ship->_values, nullptr);
  EXPECT_EQ(getNumberListAsString(ship, qenTestShipRecord::k_values), "5 6");
  EXPECT_FALSE(setNumberListFromString(ship, "5", qenTestShipRecord::k_speed));
}

TEST(IniRegistry, NumberArraysAndValues) {
  auto ship = newShip();
  LogCapture log;
  EXPECT_TRUE(setArrayFromString(ship, qenTestShipRecord::k_slots, "1 2 3 4 5"));
  EXPECT_EQ(getArrayAsString(ship, qenTestShipRecord::k_slots), "1 2 3 4 ");
  EXPECT_TRUE(setArrayFromString(ship, qenTestShipRecord::k_slots, nullptr));
  EXPECT_EQ(getArraySize(qenTestShipRecord::k_slots), 4);
  EXPECT_EQ(getArraySize(qenTestShipRecord::k_speed), -1);
  EXPECT_TRUE(isNumberField(qenTestShipRecord::k_armed));
  EXPECT_FALSE(isNumberField(qenTestShipRecord::k_colour));
  EXPECT_TRUE(isNumberArray(qenTestShipRecord::k_damage));
  EXPECT_FALSE(isNumberArray(qenTestShipRecord::k_palette));
  EXPECT_TRUE(isNumberList(qenTestShipRecord::k_weights));
  EXPECT_FALSE(isNumberList(qenTestShipRecord::k_title));

  setVal(qenTestShipRecord::k_speed, ship, 0, -7.9);
  EXPECT_EQ(ship->_speed, -7);
  EXPECT_EQ(getVal(qenTestShipRecord::k_speed, ship, 0), "-7");
  setVal(qenTestShipRecord::k_mask, ship, 0, 4000000000.0);
  EXPECT_EQ(getVal(qenTestShipRecord::k_mask, ship, 0), "4000000000");
  setVal(qenTestShipRecord::k_damage, ship, 2, 0.25);
  EXPECT_DOUBLE_EQ(getFloatVal(qenTestShipRecord::k_damage, ship, 2), 0.25);
  setVal(qenTestShipRecord::k_colour, ship, 0, Blue);
  EXPECT_EQ(ship->_colour, Blue);

  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();
  setVal(qenTestShipRecord::k_title, ship, 0, 1.0);
  EXPECT_EQ(getVal(qenTestShipRecord::k_title, ship, 0), "0");
  EXPECT_TRUE(LogCapture::contains("Called setVal with field type _title, which is not handled."));
  EXPECT_TRUE(LogCapture::contains("Called getVal with field type _title, which is not handled."));
}

TEST(IniRegistry, EnumIndexedArraysNeverReadTheCountMarker) {
  TempDir dir;
  auto r = registryFrom(dir,
                        "[S]\n"
                        "damage_Red = 1.5\n"
                        "damage_Blue = oops\n"
                        "damage_ColourCount = 9\n"
                        "labels_Red = bow\n"
                        "labels_Green = mid\n"
                        "palette_Red = Blue\n"
                        "palette_Green = Teal\n");
  const int s = r->findSection("S");
  igMetaEnum* colours = getTestColourMetaEnum();
  {
    LogCapture log;
    auto ship = newShip();
    EXPECT_FALSE(readEnumNumberArrayFromRegistry(ship, qenTestShipRecord::k_damage, colours, r, s, true, 2.0f));
    EXPECT_FLOAT_EQ(ship->_damage[0], 1.5f);
    EXPECT_FLOAT_EQ(ship->_damage[1], 2.0f);  // missing
    EXPECT_FLOAT_EQ(ship->_damage[2], 2.0f);  // not a number
    EXPECT_TRUE(LogCapture::contains("couldn't find field damage_Green in registry"));
    for (const auto& l : LogCapture::lines()) EXPECT_EQ(l.text.find("ColourCount"), std::string::npos);
  }
  {
    LogCapture log;
    auto ship = newShip();
    EXPECT_TRUE(readEnumStringArrayFromRegistry(ship, qenTestShipRecord::k_labels, colours, r, s, false, "?"));
    EXPECT_STREQ(ship->_labels[0], "bow");
    EXPECT_STREQ(ship->_labels[1], "mid");
    EXPECT_STREQ(ship->_labels[2], "?");
    EXPECT_TRUE(LogCapture::contains("couldn't find field labels_Blue in registry, using default"));
  }
  {
    LogCapture log;
    auto ship = newShip();
    EXPECT_FALSE(
        readEnumEnumArrayFromRegistry(ship, qenTestShipRecord::k_palette, colours, colours, r, s, true, Green));
    EXPECT_EQ(ship->_palette[0], Blue);
    EXPECT_EQ(ship->_palette[1], Green);
    EXPECT_EQ(ship->_palette[2], Green);
    EXPECT_TRUE(LogCapture::contains("Trying to get value for unrecognized enum name Teal."));
  }
  LogCapture log;
  EXPECT_FALSE(readEnumStringArrayFromRegistry(newShip(), qenTestShipRecord::k_labels, colours, r, -1, false, ""));
  EXPECT_TRUE(LogCapture::contains("invalid parameters in readEnumStringArrayFromRegistry"));
  EXPECT_FALSE(readEnumNumberArrayFromRegistry(nullptr, qenTestShipRecord::k_damage, colours, r, s, false, 0.0f));
  EXPECT_TRUE(LogCapture::contains("invalid parameters in readEnumNumberArrayFromRegistry"));
}

TEST(IniRegistry, ConfiguresTheLoggerFromItsSection) {
  TempDir dir;
  auto r = registryFrom(dir,
                        "[Logger]\n"
                        "Network = detail,netlog,NoDate NoName\n"
                        "Default = warning\n"
                        "Chat = verbose\n"
                        "Registry = detail\n"
                        "squelchLogger = false\n");
  LogCapture log;
  Logger& logger = log.logger();
  configureLoggerFromRegistry(&logger, r);
  EXPECT_EQ(logger.GetConditional(Log::Network), LogSevDetail);
  EXPECT_EQ(logger.GetConditional(Log::Generic), LogSevWarning);
  EXPECT_EQ(logger.GetConditional(Log::Combat), LogSevWarning);
  EXPECT_EQ(logger.GetConditional(Log::Chat), LogSevInfo);
  EXPECT_TRUE(
      LogCapture::contains("Logger value 'verbose' not one of 'detail', 'info', 'fatal', 'warning', 'error' or 'none'"))
      << LogCapture::dump();

  LogCapture::lines().clear();
  NETBASE_LOG(LogSevWarning, Log::Network, "lost %d", 3);
  NETBASE_LOG(LogSevWarning, Log::Combat, "hit");
  ASSERT_EQ(LogCapture::lines().size(), 2u);
  EXPECT_EQ(LogCapture::lines()[0].channel, "netlog");
  EXPECT_EQ(LogCapture::lines()[0].full, "WARNING : lost 3");  // no category name
  EXPECT_EQ(LogCapture::lines()[1].channel, "");
  EXPECT_EQ(LogCapture::lines()[1].full, "WARNING Combat: hit");

  // Engine reports now arrive on the "Alchemy" category.
  LogCapture::lines().clear();
  logger.SetConditional(Log::Alchemy, LogSevDetail);
  igReport(kReportWarning, "engine says %s", "hi");
  EXPECT_TRUE(LogCapture::contains("engine says hi")) << LogCapture::dump();
  igReportHandler::setReportHandlerFunction(nullptr);

  configureLoggerFromRegistry(nullptr, r);
  configureLoggerFromRegistry(&logger, nullptr);
}

TEST(IniRegistry, LoggerChannelsWriteTheirOwnFiles) {
  TempDir dir;
  auto r = registryFrom(dir, "[Logger]\nNetwork = info,netlog,NoDate NoName NoLevel\nflushOnWrite = true\n");
  const std::string logDir = dir.file("logs");
  Logger logger("game", logDir.c_str());
  logger.setUseDialogs(false);
  logger.setLogLocationMask(kLogLocationFile);
  Logger* previous = theLogger;
  theLogger = &logger;
  configureLoggerFromRegistry(&logger, r);
  NETBASE_LOG(LogSevWarning, Log::Network, "on the wire");
  NETBASE_LOG(LogSevWarning, Log::Generic, "in general");
  logger.flush();
  ASSERT_NE(igOutput::getStandardOutput(), nullptr);  // engine output joins the log file
  EXPECT_STREQ(igOutput::getStandardOutput()->getFileName(), logger.getFileName().c_str());
  EXPECT_EQ(igOutput::getStandardError(), igOutput::getStandardOutput());
  theLogger = previous;
  igReportHandler::setReportHandlerFunction(nullptr);
  igOutput::setStandardOutput(nullptr);
  igOutput::setStandardError(nullptr);

  std::string mainText, channelText;
  for (const auto& entry : std::filesystem::directory_iterator(logDir)) {
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = entry.path().filename().string();
    if (name.rfind("netlog", 0) == 0)
      channelText += text;
    else
      mainText += text;
  }
  // The channel's flags dropped the date, the severity word and the category name.
  EXPECT_EQ(channelText, "on the wire\n");
  EXPECT_NE(mainText.find("Logging started"), std::string::npos) << mainText;
  EXPECT_EQ(mainText.find("on the wire"), std::string::npos);
  const size_t general = mainText.find("WARNING : in general\n");
  ASSERT_NE(general, std::string::npos) << mainText;
  EXPECT_TRUE(general > 0 && mainText[general - 1] == ' ') << "no date before the line: " << mainText;
}

TEST(IniRegistry, EngineReportsAreLoggedByTypeAndPassedOn) {
  TempDir dir;
  auto r = registryFrom(dir, "[Other]\nx = 1\n");
  LogCapture log;
  configureLoggerFromRegistry(&log.logger(), r);

  const bool dialogs = igOutput::getUseDialogBoxForStandardError();
  igOutput::setUseDialogBoxForStandardError(false);
  igSmartPointer<igFile> errors = igFile::_instantiateRef();
  ASSERT_NE(errors->fopen(dir.file("stderr.txt").c_str(), "w"), nullptr);
  igOutput::setStandardError(errors);

  struct Case {
    int type;
    int severity;  // -1: not logged
    bool passedOn;
  } cases[] = {
      {kReportError, LogSevError, true},
      {kReportSevereError, LogSevError, true},
      {kReportWarning, LogSevWarning, true},
      {kReportAssert, LogSevAssert, true},
      {kReportNotice, LogSevWarning, true},
      {kReportInfo, LogSevInfo, false},
      {kReportDebug, LogSevInfo, false},
      {kReportDirect, -1, true},
      {8, LogSevAssert, true},
  };
  for (const auto& c : cases) {
    LogCapture::lines().clear();
    igReport(c.type, "report %d", c.type);
    if (c.severity < 0) {
      EXPECT_TRUE(LogCapture::lines().empty()) << c.type << "\n" << LogCapture::dump();
      continue;
    }
    ASSERT_EQ(LogCapture::lines().size(), 1u) << c.type << "\n" << LogCapture::dump();
    EXPECT_EQ(LogCapture::lines()[0].severity, c.severity) << c.type;
    EXPECT_EQ(LogCapture::lines()[0].category, Log::Alchemy) << c.type;
    EXPECT_EQ(LogCapture::lines()[0].text, "report " + std::to_string(c.type));
  }
  // The category's level still decides.
  LogCapture::lines().clear();
  log.logger().SetConditional(Log::Alchemy, LogSevError);
  igReport(kReportWarning, "quiet");
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();

  igOutput::setStandardError(nullptr);
  errors->fclose();
  igReportHandler::setReportHandlerFunction(nullptr);
  igOutput::setUseDialogBoxForStandardError(dialogs);

  std::ifstream in(dir.file("stderr.txt"));
  const std::string passed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& c : cases) {
    const std::string line = "report " + std::to_string(c.type) + "\n";
    EXPECT_EQ(passed.find(line) != std::string::npos, c.passedOn) << c.type << "\n" << passed;
  }
  EXPECT_NE(passed.find("quiet"), std::string::npos);
}

}  // namespace iniRegistryTest
