// The bundled sample data (the repository's data/ folder) against the program that reads it:
// a headless run on a copy of it must not report anything missing, and every text the program
// can show must exist in the English string tables.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "NetBase/util/Version.h"
#include "RenderKit/context/qenWindow.h"
#include "Vexil/app/VexilFailures.h"
#include "Vexil/app/VexilGraphics.h"
#include "Vexil/app/qenUberManager.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "client/shell/qenCameraConfig.h"
#include "platform/os/CodePage.h"
#include "platform/phrasekit/Kv7.h"
#include "platform/window/Window.h"
#include "tests/support/LogCapture.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/Vexil/ProgramRun.h"

namespace sampleDataTest {

namespace sample_run = vexil_program_run;

using sample_run::copySampleData;
using sample_run::kSampleDataDir;

// The child records the main window's title here whenever the application object takes a step
// while the window exists.
std::string g_sampleTitlePath;

void recordSampleWindowTitle(const char*, const char*) {
  Zez::Qen::qenWindow* window = Zez::Qen::qenWindow::getInstance();
  if (!window || window->getTitle().empty()) return;
  std::ofstream(g_sampleTitlePath, std::ios::trunc) << qplat::utf16ToUtf8(window->getTitle());
}

void prepareSampleRun(const std::string& folder) {
  g_sampleTitlePath = folder + "/title.txt";
  Zez::Qen::setUberTrace(recordSampleWindowTitle);
}

std::string expectedWindowTitle() {
  const Zez::Qen::Version& v = Zez::Qen::Version::current();
  return "Vexil " + std::to_string(v.getMajor()) + "." + std::to_string(v.getMinor()) + "." +
         std::to_string(v.getMinor2()) + "." + std::to_string(v.getBuild());
}

// Warnings and errors the sample data cannot prevent: managers whose classes are not built yet,
// and the memory counters, which are always reported at error severity.
bool sampleLineIsExpected(const std::string& line) {
  const bool missingManager =
      line.find("Unable to find manager ") != std::string::npos && line.find(" to register it") != std::string::npos;
  return missingManager || line.find("systemMemIsFull() returned ") != std::string::npos;
}

TEST(SampleData, AHeadlessRunReportsNothingMissingAndTitlesTheWindow) {
  sample_run::LowerCaseDir dir;
  copySampleData(dir.path());
  // Missing string keys are only reported at info severity: let them through to the log.
  dir.write("corsa_local.ini", "[Logger]\nStringKey=info\n");

  const pid_t child = sample_run::startProgram(dir.path(), {}, prepareSampleRun);
  ASSERT_GT(child, 0);
  bool titled = false;
  for (int i = 0; i < 400 && !titled; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    titled = std::filesystem::exists(dir.file("title.txt"));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(child, SIGTERM);
  EXPECT_EQ(sample_run::waitExit(child), 0);
  ASSERT_TRUE(titled);

  std::ifstream titleFile(dir.file("title.txt"));
  std::string title;
  std::getline(titleFile, title);
  EXPECT_EQ(title, expectedWindowTitle());

  const std::string log = sample_run::readLog(dir.path());
  ASSERT_NE(log.find("savePrefsToXML"), std::string::npos) << log;  // it shut down in order
  std::istringstream lines(log);
  std::string line;
  std::string unexpected;
  while (std::getline(lines, line)) {
    const bool reported = line.find(" WARNING ") != std::string::npos || line.find(" ERROR ") != std::string::npos ||
                          line.find("Unknown string key") != std::string::npos ||
                          line.find("Kv7 error") != std::string::npos;
    if (reported && !sampleLineIsExpected(line)) unexpected += line + "\n";
  }
  EXPECT_EQ(unexpected, "");
}

// A string-key manager over the bundled English tables; the library's folder, the language
// and the instance are restored afterwards.
class SampleStrings : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = kv7_slot::Kv7::getDataFolder();
    kv7_slot::Kv7::setDataFolder((kSampleDataDir + "/data/strings").c_str());
    _language = Zez::Qen::qenStringKeyManager::getLanguage();
    Zez::Qen::qenStringKeyManager::useLanguage(Zez::Qen::qenEnums::QENLANG_US_ENGLISH);
    _manager = Zez::Qen::qenStringKeyManager::_instantiateRef();
    _manager->init(nullptr);
  }
  void TearDown() override {
    _manager->cleanup();
    Zez::Qen::qenStringKeyManager::useLanguage(_language);
    kv7_slot::Kv7::setDataFolder(_folder.c_str());
  }

  LogCapture _log;

 private:
  std::string _folder;
  Zez::Qen::qenEnums::QENLANGUAGE _language = Zez::Qen::qenEnums::QENLANG_UNKNOWN;
  Zez::igSmartPointer<Zez::Qen::qenStringKeyManager> _manager;
};

TEST_F(SampleStrings, EveryTextTheProgramShowsExists) {
  std::vector<std::string> keys = {"UseLauncher_Text",
                                   "UseLauncher_Title",
                                   "DisplayResetErrorDescription",
                                   "DisplayResetErrorTitle",
                                   "PigErrorDescription",
                                   "PigErrorTitle",
                                   "OutOfMemoryErrorDescription",
                                   "OutOfMemoryErrorTitle",
                                   "FullScreenMBoxQuestion",
                                   "FullScreenMBoxTitle",
                                   "NxPhysicsError_title",
                                   "prefs^pref_graphics_failed_to_open_window",
                                   "prefs^pref_graphics_failed_to_open_window_title",
                                   "prefs^pref_graphics_insufficient_vertex_shaders",
                                   "prefs^pref_graphics_insufficient_vertex_shaders_title",
                                   "prefs^pref_graphics_insufficient_video_ram",
                                   "prefs^pref_graphics_insufficient_video_ram_title"};
  for (int32_t code = 0; code <= 8; ++code) keys.push_back(Zez::Qen::physicsErrorKey(code));
  for (const std::string& key : keys) {
    const char* text = Zez::Qen::qenStringKeyDesc::evalKey(key.c_str());
    ASSERT_NE(text, nullptr) << key;
    EXPECT_NE(*text, '\0') << key;
    EXPECT_EQ(std::string(text).find("&&"), std::string::npos) << key << ": " << text;
  }
  EXPECT_EQ(qplat::utf16ToUtf8(Zez::Qen::makeWindowTitle()), expectedWindowTitle());
  // The full name format must hold both names, or the manager reports it.
  EXPECT_FALSE(LogCapture::contains("NameFormat key does not contain")) << LogCapture::dump();
}

TEST(SamplePreferences, TheOptionsWindowDescribesFieldsOfTheDefaultSets) {
  using namespace Zez::Qen;
  LogCapture capture;
  // The program registers the client's sets with its library; here they are registered before
  // the map the reader finds classes in is built.
  ASSERT_NE(qenCameraConfig::getClassMetaSafe(), nullptr);
  ASSERT_NE(qenGraphicsPreferences::getClassMetaSafe(), nullptr);
  MetaMapScope classes;
  igSmartPointer<igObject> read = readObjectFromXML((kSampleDataDir + "/prefsUIDefn.xml").c_str(), false);
  auto* described = qenUIPrefSetList::dynamicCast(read.get());
  ASSERT_NE(described, nullptr) << LogCapture::dump();
  ASSERT_GT(described->getCount(), 0);
  std::set<int32_t> versions;
  for (const char* file : {"/prefsDefault.xml", "/prefsDefaultLow.xml"}) {
    SCOPED_TRACE(file);
    igSmartPointer<igObject> object = readObjectFromXML((kSampleDataDir + file).c_str(), false);
    auto* defaults = qenClientPreferenceSetList::dynamicCast(object.get());
    ASSERT_NE(defaults, nullptr);
    versions.insert(defaults->getVersion());
    for (int32_t i = 0; i < described->getCount(); ++i) {
      qenUIPrefSet* ui = described->get(i);
      qenClientPreferenceSet* set = nullptr;
      for (int32_t j = 0; j < defaults->getCount() && !set; ++j)
        if (defaults->get(j) && std::string(defaults->get(j)->getName()) == ui->getPrefSetName())
          set = defaults->get(j);
      ASSERT_NE(set, nullptr) << ui->getPrefSetName();
      for (int32_t k = 0; k < ui->getPrefList()->getCount(); ++k) {
        const char* name = ui->getPrefList()->get(k)->getName();
        EXPECT_NE(set->getMeta()->getMetaField(name), nullptr) << ui->getPrefSetName() << " " << name;
      }
    }
  }
  // One version for both: otherwise a change of video card throws the user's file away.
  EXPECT_EQ(versions.size(), 1u);
}

}  // namespace sampleDataTest
