#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "tests/support/LogCapture.h"
#include "MetaMapScope.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/GamePaths.h"
#include "TempDir.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenTestPrefSound : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenTestPrefSound, qenClientPreferenceSet)
 public:
  IG_FIELD(float, volume);
  IG_FIELD(bool, muted);
  IG_FIELD(igStringRef, device);
  int updates = 0;
  void onUpdate() override { ++updates; }
};
IG_IMPLEMENT_CLASS(qenTestPrefSound, BaseKitTests, IG_CONCRETE)
void qenTestPrefSound::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(volume).def(1.0f);
  IG_F(muted).def(false);
  IG_F(device).def("default");
}

class qenTestPrefScreen : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenTestPrefScreen, qenClientPreferenceSet)
 public:
  IG_FIELD(int32_t, width);
};
IG_IMPLEMENT_CLASS(qenTestPrefScreen, BaseKitTests, IG_CONCRETE)
void qenTestPrefScreen::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(width).def(800);
}

// The screen set as a later release declares it.
class qenTestPrefScreen2 : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenTestPrefScreen2, qenClientPreferenceSet)
 public:
  IG_FIELD(int32_t, height);
};
IG_IMPLEMENT_CLASS(qenTestPrefScreen2, BaseKitTests, IG_CONCRETE)
void qenTestPrefScreen2::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(height).def(600);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace preferencesTest {

template <class T>
igSmartPointer<T> prefsTestSet(const char* name) {
  igSmartPointer<T> set = T::_instantiateRef();
  set->setName(name);
  return set;
}

// Preference files in a temporary folder that is also the output folder; the manager is the
// process's instance for the test.
class Preferences : public ::testing::Test {
 protected:
  void SetUp() override {
    _output = GetGameOutputPath() ? GetGameOutputPath() : "";
    SetOutputPath(dir.path().c_str());
    manager = qenPreferencesManager::_instantiateRef();
    manager->getConfig()->setPrefsSaveDefaultFile(dir.file("defaults.xml").c_str());
    manager->getConfig()->setPrefsORVESaveDefaultFile(dir.file("editorDefaults.xml").c_str());
    manager->getConfig()->setPrefsDefnFile(dir.file("defn.xml").c_str());
    manager->registerToInsight();
    commandLine = qenClientCommandLine::_instantiateRef();
  }
  void TearDown() override {
    manager->cleanup();
    SetOutputPath(_output.c_str());
  }

  void writeDefaults(int version, bool newScreen = false) {
    igSmartPointer<qenClientPreferenceSetList> list = qenClientPreferenceSetList::_instantiateRef();
    list->setVersion(version);
    igSmartPointer<qenTestPrefSound> sound = prefsTestSet<qenTestPrefSound>("PrefSound");
    sound->_volume = 0.5f;
    list->insertByName(sound);
    if (newScreen) {
      list->insertByName(prefsTestSet<qenTestPrefScreen2>("PrefScreen"));
    } else {
      list->insertByName(prefsTestSet<qenTestPrefScreen>("PrefScreen"));
    }
    ASSERT_TRUE(writeObjectToXML(list, dir.file("defaults.xml").c_str()));
  }

  void writeUser(int version) {
    igSmartPointer<qenClientPreferenceSetList> list = qenClientPreferenceSetList::_instantiateRef();
    list->setVersion(version);
    igSmartPointer<qenTestPrefSound> sound = prefsTestSet<qenTestPrefSound>("prefsound");
    sound->_volume = 0.25f;
    list->insertByName(sound);
    igSmartPointer<qenTestPrefScreen> screen = prefsTestSet<qenTestPrefScreen>("PrefScreen");
    screen->_width = 1024;
    list->insertByName(screen);
    list->insertByName(prefsTestSet<qenTestPrefScreen>("PrefRetired"));
    ASSERT_TRUE(writeObjectToXML(list, dir.file("prefs.xml").c_str()));
  }

  MetaMapScope map;  // the XML reader finds classes through it
  TempDir dir;
  LogCapture log;
  igSmartPointer<qenPreferencesManager> manager;
  igSmartPointer<qenClientCommandLine> commandLine;

 private:
  std::string _output;
};

TEST_F(Preferences, AFirstStartCopiesTheDefaultsAndSavesOnlyWhatDiffers) {
  writeDefaults(3);
  manager->startup(nullptr, commandLine, true);
  EXPECT_STREQ(manager->getPrefFilename(), GetOutputPath("prefs.xml").c_str());
  auto* sound = qenTestPrefSound::dynamicCast(manager->findPreferenceSetByName("PREFSOUND"));
  ASSERT_NE(sound, nullptr);
  EXPECT_NE(sound, manager->findDefPreferenceSetByName("PrefSound"));
  EXPECT_EQ(sound->_volume, 0.5f);
  EXPECT_TRUE(LogCapture::contains("Didn't find preferences XML file " + GetOutputPath("prefs.xml")));

  ASSERT_TRUE(manager->savePrefsToXML());
  const std::string saved = readFileText(dir.file("prefs.xml"));
  EXPECT_NE(saved.find("PrefSound"), std::string::npos) << saved;
  EXPECT_NE(saved.find("PrefScreen"), std::string::npos);
  EXPECT_NE(saved.find("<volume>"), std::string::npos);
  EXPECT_EQ(saved.find("<muted>"), std::string::npos);
  EXPECT_EQ(saved.find("<width>"), std::string::npos);
  EXPECT_EQ(saved.find("<device>"), std::string::npos);
}

TEST_F(Preferences, UserValuesOfAnotherVersionAreIgnored) {
  writeDefaults(2);
  writeUser(1);
  manager->startup(nullptr, commandLine, true);
  EXPECT_TRUE(LogCapture::contains("Ignoring old user preferences.  Default version=2, user version=1"))
      << LogCapture::dump();
  auto* sound = qenTestPrefSound::dynamicCast(manager->findPreferenceSetByName("PrefSound"));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->_volume, 0.5f);
  EXPECT_EQ(manager->findPreferenceSetByName("PrefRetired"), nullptr);
}

TEST_F(Preferences, DefaultsMergeIntoTheUsersSets) {
  writeDefaults(1, true);
  writeUser(1);
  manager->startup(nullptr, commandLine, true);
  auto* sound = qenTestPrefSound::dynamicCast(manager->findPreferenceSetByName("PrefSound"));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->_volume, 0.25f);  // same class: the user's values stay
  // The set changed class between releases: the user's set of that name is replaced.
  EXPECT_NE(qenTestPrefScreen2::dynamicCast(manager->findPreferenceSetByName("PrefScreen")), nullptr);
  // A set the defaults no longer hold is kept and saved again.
  EXPECT_NE(manager->findPreferenceSetByName("PrefRetired"), nullptr);
  ASSERT_TRUE(manager->savePrefsToXML());
  EXPECT_NE(readFileText(dir.file("prefs.xml")).find("PrefRetired"), std::string::npos);

  manager->resetPreferences();
  EXPECT_EQ(sound->_volume, 0.5f);
  EXPECT_EQ(sound->updates, 1);
}

TEST_F(Preferences, SingleSettingsChangeOnlyThroughFieldsOfTheirKind) {
  writeDefaults(1);
  manager->startup(nullptr, commandLine, true);
  EXPECT_FALSE(qenPreferencesManager::modifyUserPreference("PrefSound", "_volume", 3, true));
  EXPECT_TRUE(LogCapture::contains("findUserPreference item \"_volume\" is not of type igIntMetaField"));
  EXPECT_TRUE(qenPreferencesManager::modifyUserPreference("PrefSound", "_volume", 0.75f, true));
  EXPECT_TRUE(qenPreferencesManager::modifyUserPreference("PrefSound", "_muted", true, false));
  EXPECT_TRUE(qenPreferencesManager::modifyUserPreference("PrefSound", "_device", "usb", false));
  auto* sound = qenTestPrefSound::dynamicCast(manager->findPreferenceSetByName("PrefSound"));
  EXPECT_EQ(sound->_volume, 0.75f);
  EXPECT_TRUE(sound->_muted);
  EXPECT_STREQ(sound->_device.c_str(), "usb");
  EXPECT_EQ(sound->updates, 1);
  qenClientPreferenceSet* found = nullptr;
  EXPECT_NE(qenPreferencesManager::findUserPreference("PrefScreen", "_width", &found), nullptr);
  EXPECT_STREQ(found->getName(), "PrefScreen");
  EXPECT_EQ(qenPreferencesManager::findUserPreference("Nope", "_width", nullptr), nullptr);
  EXPECT_TRUE(LogCapture::contains("findUserPreference set \"Nope\" not found"));
  EXPECT_EQ(qenPreferencesManager::findUserPreference("PrefScreen", "_depth", nullptr), nullptr);
  EXPECT_TRUE(LogCapture::contains("findUserPreference item \"_depth\" not found"));

  manager->cleanup();
  EXPECT_FALSE(qenPreferencesManager::modifyUserPreference("PrefSound", "_volume", 0.1f, false));
  EXPECT_TRUE(LogCapture::contains("Preference manager is not initialized yet"));
}

TEST_F(Preferences, TheCommandLinePicksTheUserFileInGameModeOnly) {
  writeDefaults(1);
  commandLine->_prefFile = "mine.xml";
  manager->startup(nullptr, commandLine, true);
  EXPECT_STREQ(manager->getPrefFilename(), GetOutputPath("mine.xml").c_str());

  igSmartPointer<qenPreferencesManager> editor = qenPreferencesManager::_instantiateRef();
  editor->getConfig()->setPrefsORVESaveDefaultFile(dir.file("defaults.xml").c_str());
  editor->startup(nullptr, commandLine, false);
  EXPECT_STREQ(editor->getPrefFilename(), GetOutputPath("prefsORVE.xml").c_str());
  EXPECT_NE(editor->findDefPreferenceSetByName("PrefSound"), nullptr);
  EXPECT_STREQ(editor->getManagerName(), "Preferences Manager");
}

TEST_F(Preferences, MissingFilesNeverStopStartUp) {
  manager->startup(nullptr, commandLine, true);
  EXPECT_TRUE(LogCapture::contains("Missing default preferences XML file " + dir.file("defaults.xml")));
  EXPECT_EQ(manager->findPreferenceSetByName("PrefSound"), nullptr);
  EXPECT_EQ(manager->getUiPrefSetList(), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to read UI preferences XML file " + dir.file("defn.xml")));

  igSmartPointer<qenUIPrefSetList> ui = qenUIPrefSetList::_instantiateRef();
  igSmartPointer<qenUIPrefSet> page = qenUIPrefSet::_instantiateRef();
  ui->append(page);
  ASSERT_TRUE(writeObjectToXML(ui, dir.file("defn.xml").c_str()));
  igSmartPointer<qenPreferencesManager> again = qenPreferencesManager::_instantiateRef();
  again->getConfig()->setPrefsDefnFile(dir.file("defn.xml").c_str());
  again->startup(nullptr, commandLine, true);
  ASSERT_NE(again->getUiPrefSetList(), nullptr);
  EXPECT_EQ(again->getUiPrefSetList()->getCount(), 1);

  igSmartPointer<qenPreferencesManager> none = qenPreferencesManager::_instantiateRef();
  none->startup(nullptr, nullptr, true);
  EXPECT_EQ(none->findPreferenceSetByName("PrefSound"), nullptr);
}

TEST(NotificationOverride, ClearKeepsTheBubbleAndWindowOverrides) {
  igSmartPointer<qenClientNotificationOverride> o = qenClientNotificationOverride::_instantiateRef();
  o->setHudOverride("hud");
  o->setChatOverride("chat");
  o->setBubbleOverride("bubble");
  o->setWindowOpenOverride("open");
  o->setWindowCloseOverride("close");
  o->setMusicOverride("music");
  o->clear();
  EXPECT_STREQ(o->getHudOverride(), "");
  EXPECT_STREQ(o->getChatOverride(), "");
  EXPECT_STREQ(o->getMusicOverride(), "");
  EXPECT_STREQ(o->getBubbleOverride(), "bubble");
  EXPECT_STREQ(o->getWindowOpenOverride(), "open");
  EXPECT_STREQ(o->getWindowCloseOverride(), "close");

  CPackedData out;
  o->pack(&out);
  igSmartPointer<qenClientNotificationOverride> back = qenClientNotificationOverride::_instantiateRef();
  CPackedData in(out.data(), static_cast<int>(out.size()));
  back->unpack(&in);
  EXPECT_STREQ(back->getWindowCloseOverride(), "close");
}

}  // namespace preferencesTest
