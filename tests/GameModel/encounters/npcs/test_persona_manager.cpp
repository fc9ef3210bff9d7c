// The persona manager and the persona nugget: finding personas by name (from their files when not
// loaded), by mission stage and by role; a full load from the persona folder and a deferred one
// from the cached tables; and the classes' registered shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenPersonaManager.h"
#include "GameModel/encounters/npcs/qenPersonaNugget.h"
#include "GameModel/ports/factions/qenFaction.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igReport.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace personaManagerTest {

std::string s(const char* name) { return std::string(name) + ":igStringMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }
std::string e(const char* name) { return std::string(name) + ":igEnumMetaField"; }

TEST(PersonaManagerRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenPersonaInfo::getClassMetaSafe,
       "qenPersonaInfo",
       "igObject",
       false,
       {s("_persona"), e("_nation"), e("_gender"), s("_port")}},
      {&qenRolePersonaMappings::getClassMetaSafe, "qenRolePersonaMappings", "igObjectList", false, {s("_roleName")}},
      {&qenRolePersonaMappingTable::getClassMetaSafe,
       "qenRolePersonaMappingTable",
       "igObjectList",
       false,
       {"_dirty:igBoolMetaField"}},
      {&qenPersonaNugget::getClassMetaSafe,
       "qenPersonaNugget",
       "qenNugget",
       false,
       {r("_personaList"), r("_missionPersonaMappings"), r("_rolePersonaMappings")}},
      {&qenZonePersonaNugget::getClassMetaSafe, "qenZonePersonaNugget", "qenPersonaNugget", false, {}},
      {&qenSortedPersonaList::getClassMetaSafe, "qenSortedPersonaList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  for (igMetaObject* meta : {qenPersonaManager::getClassMetaSafe(), qenPersonaNugget::getClassMetaSafe()}) {
    for (const char* name : {"_personaList", "_missionPersonaMappings", "_rolePersonaMappings"}) {
      auto* field = igObjectRefMetaField::dynamicCast(meta->getMetaField(name));
      ASSERT_NE(field, nullptr) << name;
      EXPECT_TRUE(field->getConstruct()) << meta->getName() << "::" << name;
      EXPECT_TRUE(field->getRefCounted()) << meta->getName() << "::" << name;
    }
  }
  igSmartPointer<qenPersonaInfo> blank = qenPersonaInfo::_instantiateRef();
  EXPECT_EQ(blank->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(blank->getGender(), qenEnums::GENDER_UNKNOWN);
  EXPECT_STREQ(blank->getPort(), "");
}

// A fresh persona with the given roles and mission seeds.
igSmartPointer<qenPersona> makePersona(const char* name, std::vector<const char*> roles, std::vector<const char*> seeds,
                                       const char* locus = "") {
  igSmartPointer<qenPersona> persona = qenPersona::_instantiateRef();
  persona->setName(name);
  persona->setCitizenship(qenEnums::SPAIN);
  persona->setGender(qenEnums::FEMALE);
  persona->setLocus(locus);
  for (const char* role : roles) persona->getRoles()->append(role);
  for (const char* seed : seeds) persona->getMissionSeeds()->append(seed);
  return persona;
}

class PersonaManager : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(220, qenPersona::getClassMetaSafe(), true);
    std::filesystem::create_directories(_dir.file("data/personas"));
    _savedFactions = qenFactionManager::sm_manager;
    qenFactionManager::sm_manager = qenFactionManager::_instantiateRef();
    _savedReport = igReportHandler::setReportHandlerFunction(&PersonaManager::report);
    reports().clear();
  }
  void TearDown() override {
    qenPersonaManager::cleanup();
    igReportHandler::setReportHandlerFunction(_savedReport);
    qenFactionManager::sm_manager = _savedFactions;
    GameModelTest::TearDown();
  }
  static std::vector<std::string>& reports() {
    static std::vector<std::string> seen;
    return seen;
  }
  static int report(int, const char* text) {
    reports().push_back(text);
    return 0;
  }
  void writePersona(const igSmartPointer<qenPersona>& persona, const std::string& file) const {
    ASSERT_TRUE(writeObjectToXML(persona.get(), _dir.file("data/personas/" + file).c_str()));
  }
  void writeCache(const char* file, const std::string& text) const {
    std::filesystem::create_directories(_dir.file("cache"));
    _dir.write(std::string("cache/") + file, text);
  }
  igSmartPointer<igRegistry> registry(bool deferred) const {
    const std::string ini = _dir.write(
        "server.ini", std::string("[ServerInstance]\nuseDeferredLoading = ") + (deferred ? "1" : "0") + "\n");
    return readRegistryWithLocal(ini.c_str());
  }

  MetaMapScope _metaMap;
  TempDir _dir;
  GamePathScope _scope{_dir.path()};
  igSmartPointer<qenFactionManager> _savedFactions;
  igReportHandler::Fn _savedReport = nullptr;
};

std::vector<std::string> personaNames(const qenNamedStaticList* list) {
  std::vector<std::string> names;
  for (int32_t i = 0; list && i < list->getCount(); ++i) names.push_back(list->get(i)->getName());
  return names;
}

std::vector<std::string> rolePersonas(const qenRolePersonaMappings* group) {
  std::vector<std::string> names;
  for (int32_t i = 0; group && i < group->getCount(); ++i) names.push_back(group->get(i)->getPersona());
  return names;
}

TEST_F(PersonaManager, AFullLoadWalksBackwardsSoTheLastPersonaKeepsASharedStage) {
  writePersona(makePersona("Alda", {"Smuggler"}, {"smuggle_rum", "chart_coast"}, "TORTUGA|dock"), "Alda.per");
  writePersona(makePersona("Bram", {"smuggler", "Admiral"}, {"SMUGGLE_RUM"}), "Bram.per");
  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  ASSERT_TRUE(nugget->buildNuggetFromXML(registry(false).get())) << LogCapture::dump();
  EXPECT_TRUE(log.contains("qenPersonaNugget::buildNuggetFromXML - Loading all personas from XML"));
  EXPECT_EQ(personaNames(nugget->getPersonaList()), (std::vector<std::string>{"Alda", "Bram"}));
  ASSERT_TRUE(nugget->postBuildInitFromNugget(nullptr));

  qenPersonaManager* manager = qenPersonaManager::getInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getPersonaList(), nugget->getPersonaList()) << "shared, not copied";
  EXPECT_EQ(manager->getRolePersonaMappings(), nugget->getRolePersonaMappings());
  EXPECT_STREQ(manager->findMissionOfferPersona("Smuggle_Rum"), "Bram");
  EXPECT_STREQ(manager->findMissionOfferPersona("chart_coast"), "Alda");
  for (const char* none : {"", "unknown_stage"}) EXPECT_EQ(manager->findMissionOfferPersona(none), nullptr) << none;
  EXPECT_EQ(manager->findMissionOfferPersona(nullptr), nullptr);
  EXPECT_EQ(rolePersonas(manager->findPersonasForRole("SMUGGLER")), (std::vector<std::string>{"Bram", "Alda"}));
  EXPECT_EQ(manager->findPersonasForRole(""), nullptr);
  EXPECT_EQ(manager->findPersonasForRole("Cook"), nullptr);
  const qenPersonaInfo* alda = manager->findPersonasForRole("smuggler")->get(1);
  EXPECT_EQ(alda->getNation(), qenEnums::SPAIN);
  EXPECT_EQ(alda->getGender(), qenEnums::FEMALE);
  EXPECT_STREQ(alda->getPort(), "TORTUGA|dock");

  // Both cache files were written, and a loaded persona is found by name without its file.
  EXPECT_EQ(readFileText(_dir.file("cache/MissionPersonaMap.csv")),
            "; Mapping from Mission Stage to Persona.\n; This file is auto-generated, please do not edit!\n;\n"
            "chart_coast,Alda\nSMUGGLE_RUM,Bram\n");
  EXPECT_TRUE(std::filesystem::exists(_dir.file("cache/RolePersonaMap.csv")));
  std::filesystem::remove(_dir.file("data/personas/Alda.per"));
  EXPECT_EQ(manager->findPersona("alda"), nugget->getPersonaList()->get(0));
  EXPECT_TRUE(manager->hasPersona("ALDA"));
  nugget->cleanup();
  EXPECT_EQ(qenPersonaManager::getInstance(), nullptr);
}

TEST_F(PersonaManager, AnInvalidPersonaIsDroppedWhileTheOthersLoadMapAndAreCached) {
  writePersona(makePersona("Alda", {"Smuggler"}, {"smuggle_rum"}), "Alda.per");
  igSmartPointer<qenPersona> broken = makePersona("Bram", {"Admiral"}, {"sink_fleet"});
  broken->setFactionName("No Such Faction");
  writePersona(broken, "Bram.per");
  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(log.contains("Persona Bram is invalid")) << LogCapture::dump();
  EXPECT_EQ(personaNames(nugget->getPersonaList()), std::vector<std::string>{"Alda"});
  EXPECT_EQ(nugget->getRolePersonaMappings()->findByName("Admiral"), nullptr);
  EXPECT_EQ(nugget->getMissionPersonaMappings()->findByName("sink_fleet"), nullptr);
  EXPECT_EQ(readFileText(_dir.file("cache/RolePersonaMap.csv")),
            "; Mapping from Role to Persona (and associated info).\n; This file is auto-generated, please do not "
            "edit!\n;\nSmuggler\nAlda,SPAIN,FEMALE,\n");

  // Asked for by name, the invalid persona is not found either.
  nugget->postBuildInitFromNugget(nullptr);
  EXPECT_EQ(qenPersonaManager::getInstance()->findPersona("Bram"), nullptr);
  EXPECT_EQ(LogCapture::count("Persona Bram is invalid"), 2);
}

TEST_F(PersonaManager, AForeignObjectIsDroppedWhileThePersonasLoadAndAreCached) {
  writePersona(makePersona("Alda", {"Smuggler"}, {"smuggle_rum"}), "Alda.per");
  igSmartPointer<qenFaction> faction = qenFaction::_instantiateRef();
  faction->setName("Brethren");
  ASSERT_TRUE(writeObjectToXML(faction.get(), _dir.file("data/personas/Brethren.per").c_str()));
  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(log.contains("Object Brethren is not a persona but was read from a mission file (it is qenFaction)"))
      << LogCapture::dump();
  EXPECT_EQ(personaNames(nugget->getPersonaList()), std::vector<std::string>{"Alda"});
  EXPECT_EQ(readFileText(_dir.file("cache/MissionPersonaMap.csv")),
            "; Mapping from Mission Stage to Persona.\n; This file is auto-generated, please do not edit!\n;\n"
            "smuggle_rum,Alda\n");
  EXPECT_TRUE(std::filesystem::exists(_dir.file("cache/RolePersonaMap.csv")));
}

TEST_F(PersonaManager, AnEmptyFolderLoadsNothingWritesNothingAndSucceeds) {
  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  EXPECT_TRUE(nugget->buildNuggetFromXML(nullptr)) << LogCapture::dump();
  EXPECT_EQ(nugget->getPersonaList()->getCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(_dir.file("cache")));

  std::filesystem::remove(_dir.file("data/personas"));
  igSmartPointer<qenPersonaNugget> none = qenPersonaNugget::_instantiateRef();
  EXPECT_FALSE(none->buildNuggetFromXML(nullptr)) << "no persona folder";
}

TEST_F(PersonaManager, WithoutTheFactionManagerTheBuildFails) {
  qenFactionManager::sm_manager = nullptr;
  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_EQ(reports(), std::vector<std::string>{"Must init qenFactionNugget before qenPersonaNugget"});
}

TEST_F(PersonaManager, DeferredLoadingReadsOnlyTheTablesThenOneFilePerLookUp) {
  writePersona(makePersona("Alda", {"Smuggler"}, {"smuggle_rum"}), "Alda.per");
  writePersona(makePersona("Bram", {"Admiral"}, {}), "Bram.per");
  _dir.write("data/personas/Broken.per", "<<< not a persona");
  writeCache("MissionPersonaMap.csv", "; cached\nsmuggle_rum,Alda\n");
  writeCache("RolePersonaMap.csv", "; cached\nSmuggler\nAlda,SPAIN,FEMALE,\n");

  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  ASSERT_TRUE(nugget->buildNuggetFromXML(registry(true).get())) << LogCapture::dump();
  EXPECT_TRUE(log.contains("qenPersonaNugget::buildNuggetFromXML - Using deferred persona loading"));
  EXPECT_EQ(nugget->getPersonaList()->getCount(), 0) << "no persona file is read at start";
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << "the broken file was never opened\n" << LogCapture::dump();
  ASSERT_TRUE(nugget->postBuildInitFromNugget(nullptr));
  qenPersonaManager* manager = qenPersonaManager::getInstance();
  EXPECT_STREQ(manager->findMissionOfferPersona("smuggle_rum"), "Alda");

  EXPECT_TRUE(manager->hasPersona("Bram"));
  EXPECT_EQ(manager->getPersonaList()->getCount(), 0) << "hasPersona loads nothing";
  EXPECT_FALSE(manager->hasPersona("Nobody"));

  qenPersona* alda = manager->findPersona("Alda");
  ASSERT_NE(alda, nullptr) << LogCapture::dump();
  EXPECT_EQ(personaNames(manager->getPersonaList()), std::vector<std::string>{"Alda"});
  EXPECT_EQ(manager->findPersona(qenNamedStatic::getLocalIdFromName("alda")), alda);
  std::filesystem::remove(_dir.file("data/personas/Alda.per"));
  EXPECT_EQ(manager->findPersona("ALDA"), alda) << "found again without its file";
  EXPECT_EQ(manager->getPersonaList()->getCount(), 1);
  EXPECT_EQ(manager->findPersona("Nobody"), nullptr);
  EXPECT_EQ(manager->findPersona(""), nullptr);
  EXPECT_TRUE(LogCapture::has("Unable to read persona " + std::string(GetGamePath()) + "\\data\\personas\\Nobody.per"))
      << LogCapture::dump();
  EXPECT_EQ(LogCapture::count("Broken"), 0) << "no other persona file was read";
}

TEST_F(PersonaManager, AnUnreadableCacheFallsBackToEveryPersonaFile) {
  writePersona(makePersona("Alda", {"Smuggler"}, {"smuggle_rum"}), "Alda.per");
  writeCache("MissionPersonaMap.csv", "stale_stage,Ghost\n");  // the role table is missing
  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  ASSERT_TRUE(nugget->buildNuggetFromXML(registry(true).get())) << LogCapture::dump();
  EXPECT_TRUE(
      log.contains("qenPersonaNugget::buildNuggetFromXML - Error with deferred load. Loading all personas from XML"));
  EXPECT_EQ(personaNames(nugget->getPersonaList()), std::vector<std::string>{"Alda"});
  EXPECT_EQ(nugget->getMissionPersonaMappings()->findByName("stale_stage"), nullptr)
      << "the half-read table was emptied";
  EXPECT_NE(nugget->getMissionPersonaMappings()->findByName("smuggle_rum"), nullptr);
  EXPECT_TRUE(std::filesystem::exists(_dir.file("cache/RolePersonaMap.csv")));
}

TEST_F(PersonaManager, ANugetReadFromTheCacheEntersItsPersonasWithoutInitialisingThem) {
  igSmartPointer<qenPersonaNugget> nugget = qenPersonaNugget::_instantiateRef();
  nugget->getPersonaList()->append(makePersona("Alda", {}, {}).get());
  ASSERT_TRUE(nugget->initFromNugget(nullptr));
  qenPersonaManager* manager = qenPersonaManager::getInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->findPersona(qenNamedStatic::getLocalIdFromName("Alda")), nugget->getPersonaList()->get(0));

  igSmartPointer<qenZonePersonaNugget> zone = qenZonePersonaNugget::_instantiateRef();
  EXPECT_TRUE(zone->buildNuggetFromXML(nullptr));
  EXPECT_EQ(zone->getPersonaList()->getCount(), 0);
}

TEST_F(PersonaManager, NamesThatAreNotPlainFileNamesNeverReachThePersonaFolder) {
  ASSERT_TRUE(qenPersonaManager::init());
  qenPersonaManager* manager = qenPersonaManager::getInstance();
  writePersona(makePersona("Captain O.Reyes-Smith_2", {}, {}), "Captain O.Reyes-Smith_2.per");
  for (const char* unsafe : {"..\\Alda", "../Alda", "a/b", "a\\b", "c:Alda", "Alda..", "Al*da", "Alda%s", "Al\tda"}) {
    LogCapture::clear();
    EXPECT_EQ(manager->findPersona(unsafe), nullptr) << unsafe;
    EXPECT_FALSE(manager->hasPersona(unsafe)) << unsafe;
    EXPECT_EQ(LogCapture::count("not a plain file name"), 2) << unsafe;
  }
  EXPECT_TRUE(manager->hasPersona("Captain O.Reyes-Smith_2"));
  EXPECT_NE(manager->findPersona("Captain O.Reyes-Smith_2"), nullptr) << LogCapture::dump();
}

TEST_F(PersonaManager, ThePatronListAnswersNullOutsideItsEntries) {
  igSmartPointer<qenPatronList> patrons = qenPatronList::_instantiateRef();
  igSmartPointer<qenPersona> alda = makePersona("Alda", {}, {});
  ASSERT_EQ(alda->addToDatabase(-1), ErrorCode::None);
  patrons->append(alda.get(), true);
  EXPECT_EQ(patrons->getPatronCount(), 1);
  EXPECT_EQ(patrons->getPatron(0), alda.get());
  EXPECT_EQ(alda->getParent(), nullptr) << "the persona is not the list's child";
  for (int32_t index : {-1, 1}) EXPECT_EQ(patrons->getPatron(index), nullptr) << index;
}

TEST(SortedPersonaList, KeepsPersonasInNameOrderIgnoringCase) {
  libGameModel_arkRegister();
  igSmartPointer<qenSortedPersonaList> list = qenSortedPersonaList::_instantiateRef();
  for (const char* name : {"marisol", "Bram", "alda"}) list->append(makePersona(name, {}, {}).get());
  ASSERT_EQ(list->getCount(), 3);
  EXPECT_STREQ(list->get(0)->getName(), "alda");
  EXPECT_STREQ(list->get(2)->getName(), "marisol");
  ASSERT_NE(list->findByName("BRAM"), nullptr);
  EXPECT_EQ(list->removeByName("MARISOL"), 0);
  EXPECT_EQ(list->findByName("marisol"), nullptr);
  EXPECT_EQ(list->removeByName("marisol"), 1);
}

}  // namespace personaManagerTest
