// Personas: the class and its replicated fields, string keys and loci, text arguments, loading
// and initialising (faction, information services, random missions), playing a character,
// talking and roles, and the looks carried by create packets.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace personaTest {

std::string joined(const igStringRefList* list) {
  std::string out;
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) out += std::string(i ? "," : "") + list->get(i);
  return out;
}

void fill(igStringRefList* list, const std::vector<const char*>& entries) {
  for (const char* entry : entries) list->append(entry);
}

TEST(PersonaRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string s = ":igStringMetaField";
  const std::string ref = ":igObjectRefMetaField";
  const std::string b = ":igBoolMetaField";
  const std::string e = ":igEnumMetaField";
  const std::string n = ":igIntMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenPersona::getClassMetaSafe,
       "qenPersona",
       "qenNamedStatic",
       false,
       {"_citizenship" + e,
        "_factionName" + s,
        "_shipSpawnTable" + s,
        "_avatarSpawnTable" + s,
        "_shipPackage" + s,
        "_aiPersonalityShip" + s,
        "_aiPersonalityFort" + s,
        "_aiPersonalityAvatar" + s,
        "_aiPersonalitySailingMap" + s,
        "_aiSkillFileOverrideShip" + s,
        "_aiSkillFileOverrideFort" + s,
        "_aiSkillFileOverrideAvatar" + s,
        "_aiSkillFileOverrideSailingMap" + s,
        "_randomName" + b,
        "_allowInteraction" + b,
        "_alwaysDetectable" + b,
        "_roles" + ref,
        "_missionSeeds" + ref,
        "_shops" + ref,
        "_avatarDesc" + ref,
        "_lootTable" + s,
        "_shipCustomization" + ref,
        "_infoServices" + ref,
        "_adhocSpawns" + ref,
        "_gender" + e,
        "_randomMissionCount" + n,
        "_randomMissionSeeds" + ref,
        "_randomMissionChoices" + ref,
        "_honor" + e,
        "_characterType" + e,
        "_age" + n,
        "_locus" + s,
        "_personaAdjectives" + ref,
        "_faction" + ref,
        "_career" + e,
        "_level" + n,
        "_defaultStationType" + s,
        "_animationSuffix" + s,
        "_particleSuffix" + s,
        "_audioSuffix" + s,
        "_boardingEncounter" + s,
        "_boardingCaptain" + s,
        "_boardingParty" + s,
        "_flagStrings" + ref,
        "_spawnResults" + ref,
        "_interactResults" + ref,
        "_pieceTagsAll" + ref,
        "_pieceTagsOne" + ref,
        "_greetingOverrides" + ref,
        "_emoteTablePrefix" + s,
        "_allowFollowers" + b}},
      {&qenPersonaGreeting::getClassMetaSafe,
       "qenPersonaGreeting",
       "qenCustomPackObject",
       false,
       {"_stringKey" + s, "_requirements" + ref}},
      {&qenPersonaGreetingList::getClassMetaSafe, "qenPersonaGreetingList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(PersonaRegistration, DefaultsConstructedListsAndTheFactionOutsideFiles) {
  libGameModel_arkRegister();
  igSmartPointer<qenPersona> p = fresh<qenPersona>();
  EXPECT_EQ(p->getCitizenship(), qenEnums::UNKNOWN_NATION);
  EXPECT_STREQ(p->getAIPersonalityShip(), "default");
  EXPECT_STREQ(p->getAIPersonalityFort(), "fort");
  EXPECT_STREQ(p->getAIPersonalityAvatar(), "avatar");
  EXPECT_STREQ(p->getAIPersonalitySailingMap(), "sailingMap");
  EXPECT_EQ(p->getGender(), qenEnums::MALE);
  EXPECT_EQ(p->getHonor(), qenEnums::HONOR_NORMAL);
  EXPECT_EQ(p->getCharacterType(), qenEnums::CT_HUMAN);
  EXPECT_EQ(p->getAge(), 35);
  EXPECT_EQ(p->getCareer(), qenEnums::CAREER_NAVY);
  EXPECT_EQ(p->getLevel(), -1);
  EXPECT_TRUE(p->getAllowFollowers());
  EXPECT_FALSE(p->getAllowInteraction());
  for (const void* made :
       {static_cast<const void*>(p->getRoles()), static_cast<const void*>(p->getAvatarDesc()),
        static_cast<const void*>(p->getShipCustomization()), static_cast<const void*>(p->getInfoServices()),
        static_cast<const void*>(p->getAdhocSpawns()), static_cast<const void*>(p->getSpawnResults()),
        static_cast<const void*>(p->getGreetingOverrides()), static_cast<const void*>(p->getRandomMissionChoices())})
    EXPECT_NE(made, nullptr);
  EXPECT_EQ(p->getFaction(), nullptr);
  EXPECT_FALSE(qenPersona::k_faction->isPersistent());
  EXPECT_STREQ(p->getShipCustomization()->getSailPattern(), "");

  igMetaEnum* kinds = qenPersona::getStringKeyTypeMetaEnum();
  ASSERT_NE(kinds, nullptr);
  EXPECT_STREQ(kinds->getName(), "StringKeyType");
  EXPECT_STREQ(kinds->getEnumName(qenPersona::SHIPNAME), "SHIPNAME");
  EXPECT_EQ(kinds, qenPersona::getStringKeyTypeMetaEnum());
}

class Persona : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    _personaClass = addClass(420, qenPersona::getClassMetaSafe(), true);
    addClass(421, qenFaction::getClassMetaSafe(), true);
    addClass(422, qenInfoService::getClassMetaSafe());
    addClass(423, qenInfoServiceList::getClassMetaSafe());
    _savedFactions = qenFactionManager::sm_manager;
    qenFactionManager::sm_manager = fresh<qenFactionManager>();
  }
  void TearDown() override {
    qenFactionManager::sm_manager = _savedFactions;
    GameModelTest::TearDown();
  }
  static igSmartPointer<qenPersona> named(const char* name) {
    igSmartPointer<qenPersona> made = fresh<qenPersona>();
    made->setName(name);
    return made;
  }

  igSmartPointer<qenFactionManager> _savedFactions;
  qenSharedMeta* _personaClass = nullptr;
};

TEST_F(Persona, ReplicatedFieldsKeepFiveUnsentAndDropTheResultsAndFaction) {
  qenSharedMeta* classData = _personaClass;
  ASSERT_NE(classData, nullptr);
  expectReplicatedFieldsEndWith(classData, {"_citizenship 1 1 1",
                                            "_factionName 1 1 1",
                                            "_shipSpawnTable 0 1 1",
                                            "_avatarSpawnTable 0 1 1",
                                            "_shipPackage 0 1 1",
                                            "_aiPersonalityShip 0 1 1",
                                            "_aiPersonalityFort 1 1 1",
                                            "_aiPersonalityAvatar 0 1 1",
                                            "_aiPersonalitySailingMap 1 1 1",
                                            "_aiSkillFileOverrideShip 1 1 1",
                                            "_aiSkillFileOverrideFort 1 1 1",
                                            "_aiSkillFileOverrideAvatar 1 1 1",
                                            "_aiSkillFileOverrideSailingMap 1 1 1",
                                            "_randomName 1 1 1",
                                            "_allowInteraction 1 1 1",
                                            "_alwaysDetectable 1 1 1",
                                            "_lootTable 1 1 1",
                                            "_infoServices 1 1 1",
                                            "_gender 1 1 1",
                                            "_randomMissionCount 1 1 1",
                                            "_honor 1 1 1",
                                            "_characterType 1 1 1",
                                            "_age 1 1 1",
                                            "_locus 1 1 1",
                                            "_career 1 1 1",
                                            "_level 1 1 1",
                                            "_defaultStationType 1 1 1",
                                            "_animationSuffix 1 1 1",
                                            "_particleSuffix 1 1 1",
                                            "_audioSuffix 1 1 1",
                                            "_boardingEncounter 1 1 1",
                                            "_boardingCaptain 1 1 1",
                                            "_boardingParty 1 1 1",
                                            "_emoteTablePrefix 1 1 1",
                                            "_allowFollowers 1 1 1"});
  EXPECT_EQ(classData->getField(qenPersona::k_faction), nullptr);
}

TEST_F(Persona, StringKeysCarryTheirSuffixAndLongNamesAreCutAt255) {
  const struct {
    qenPersona::StringKeyType type;
    const char* suffix;
  } kinds[] = {{qenPersona::FIRSTNAME, "_FirstName"},   {qenPersona::LASTNAME, "_LastName"},
               {qenPersona::NICKNAME, "_Nickname"},     {qenPersona::TITLE, "_Title"},
               {qenPersona::INTRO, "_GreetIntro"},      {qenPersona::ONGOING, "_GreetOngoing"},
               {qenPersona::BACKGROUND, "_Background"}, {qenPersona::SHIPNAME, "_ShipName"},
               {qenPersona::STRINGKEYMAX, "Unknown"}};
  igSmartPointer<qenPersona> p = named("Marlowe");
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.suffix);
    EXPECT_EQ(std::string(p->getStringKey(kind.type).c_str()), std::string("personas^Marlowe") + kind.suffix);
    EXPECT_EQ(std::string(p->getStringFileKey(kind.type).c_str()), std::string("Marlowe") + kind.suffix);
  }
  EXPECT_STREQ(p->getTitle().c_str(), "personas^Marlowe_Title");
  EXPECT_STREQ(p->getShipName().c_str(), "personas^Marlowe_ShipName");

  const std::string exact(255 - std::string("personas^_Title").size(), 'n');
  EXPECT_EQ(std::string(qenPersona::getStringKeyHelper(exact.c_str(), qenPersona::TITLE).c_str()),
            "personas^" + exact + "_Title");
  const std::string longName(300, 'n');
  const std::string key = qenPersona::getStringKeyHelper(longName.c_str(), qenPersona::TITLE).c_str();
  EXPECT_EQ(key, "personas^" + longName.substr(0, 255 - 9));
  const std::string fileKey = qenPersona::getStringFileKeyHelper(longName.c_str(), qenPersona::TITLE).c_str();
  EXPECT_EQ(fileKey, longName.substr(0, 255));
}

TEST_F(Persona, LociSplitAtTheFirstBarAndAddSuffixesOnlyWithOne) {
  const struct {
    const char* locus;
    const char* location;
    const char* port;
    const char* island;
  } cases[] = {{"", "", "", ""},
               {"TORTUGA", "TORTUGA", "TORTUGA", "TORTUGA"},
               {"TORTUGA|tavern|back", "TORTUGA", "TORTUGA_PORT", "TORTUGA_ISLAND"},
               {"|tavern", "", "_PORT", "_ISLAND"}};
  igSmartPointer<qenPersona> p = named("Marlowe");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locus);
    p->setLocus(c.locus);
    EXPECT_STREQ(p->getLocationDesc().c_str(), c.location);
    EXPECT_STREQ(p->getPort().c_str(), c.port);
    EXPECT_STREQ(p->getIsland().c_str(), c.island);
  }
}

TEST_F(Persona, TextArgumentsFollowTheNamesInOrder) {
  igSmartPointer<qenPersona> p = named("Marlowe");
  p->setLocus("NASSAU|docks");
  p->setFactionName("Brethren");
  p->setCareer(qenEnums::CAREER_PRIVATEER);
  p->setLevel(12);
  igSmartPointer<qenStringKeyDesc> desc = fresh<qenStringKeyDesc>();
  p->fillStringArgList(desc.get());
  std::vector<std::string> names;
  for (int i = 0; i < desc->getList()->getCount(); ++i) names.emplace_back(desc->getList()->get(i)->getName());
  const std::vector<std::string> tail = {"TITLE", "NICKNAME", "LOCATION_DESC", "PORT", "ISLAND",
                                         "SHIP",  "FACTION",  "CAREER",        "LEVEL"};
  ASSERT_GE(names.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(tail.size()), names.end()), tail);
  EXPECT_STREQ(desc->findByName("FIRSTNAME")->getFormat(), "personas^Marlowe_FirstName");
  EXPECT_STREQ(desc->findByName("LASTNAME")->getFormat(), "personas^Marlowe_LastName");
  EXPECT_STREQ(desc->findByName("PORT")->getFormat(), "NASSAU_PORT");
  EXPECT_STREQ(desc->findByName("FACTION")->getFormat(), "Brethren");
  EXPECT_STREQ(desc->findByName("CAREER")->getFormat(), "CAREER_PRIVATEER");
  EXPECT_STREQ(desc->findByName("LEVEL")->getFormat(), "12");
}

TEST_F(Persona, SkillFileOverridesByActorTypeAndAnUnknownTypeLogs) {
  igSmartPointer<qenPersona> p = named("Marlowe");
  p->setAISkillFileOverrideShip("ship.ini");
  p->setAISkillFileOverrideFort("fort.ini");
  p->setAISkillFileOverrideAvatar("avatar.ini");
  p->setAISkillFileOverrideSailingMap("map.ini");
  EXPECT_STREQ(p->getAISkillFileOverride(qenEnums::ACTOR_SHIP), "ship.ini");
  EXPECT_STREQ(p->getAISkillFileOverride(qenEnums::ACTOR_FORT), "fort.ini");
  EXPECT_STREQ(p->getAISkillFileOverride(qenEnums::ACTOR_AVATAR), "avatar.ini");
  EXPECT_STREQ(p->getAISkillFileOverride(qenEnums::ACTOR_SAILINGMAP), "map.ini");
  EXPECT_STREQ(p->getAISkillFileOverride(qenEnums::ACTOR_NONE), "");
  EXPECT_TRUE(log.contains("Passed in unknown control type ACTOR_NONE to getAISkillFileOverride")) << log.dump();
}

TEST_F(Persona, InitResolvesTheFactionAndAnUnknownFactionFails) {
  igSmartPointer<qenPersona> loner = named("Loner");
  EXPECT_TRUE(loner->init());
  EXPECT_EQ(loner->getFaction(), nullptr);

  igSmartPointer<qenFaction> brethren = fresh<qenFaction>();
  brethren->setName("Brethren");
  ASSERT_EQ(brethren->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenPersona> member = named("Member");
  member->setFactionName("brethren");
  EXPECT_TRUE(member->init());
  EXPECT_EQ(member->getFaction(), brethren.get());

  igSmartPointer<qenPersona> stray = named("Stray");
  stray->setFactionName("Nobody");
  EXPECT_FALSE(stray->init());
  EXPECT_TRUE(log.contains("Persona Stray has a faction specified (Nobody), but this is not a valid faction"))
      << log.dump();
  EXPECT_EQ(stray->getFaction(), nullptr);
}

TEST_F(Persona, InitNamesInformationServicesCopiesTheGenderAndSortsSeedsByBytes) {
  igSmartPointer<qenPersona> p = named("Marlowe");
  for (int i = 0; i < 2; ++i) p->getInfoServices()->append(fresh<qenInfoService>().get(), true);
  p->setGender(qenEnums::FEMALE);
  fill(p->getRandomMissionSeeds(), {"b", "B", "a", "_z"});
  p->setRandomMissionCount(4);
  ASSERT_TRUE(p->init());
  EXPECT_STREQ(p->getInfoServices()->get(0)->getName(), "Marlowe:0");
  EXPECT_STREQ(p->getInfoServices()->get(1)->getName(), "Marlowe:1");
  EXPECT_EQ(p->getAvatarDesc()->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(joined(p->getRandomMissionSeeds()), "B,_z,a,b");
  EXPECT_EQ(p->getRandomMissionChoices()->getCount(), 4);
}

TEST_F(Persona, RandomMissionsAreDrawnWithoutRepeatsInDrawOrder) {
  igSmartPointer<qenPersona> p = named("Marlowe");
  fill(p->getRandomMissionSeeds(), {"m1", "m2", "m3", "m4", "m5"});
  p->setRandomMissionCount(2);
  seedRand(20);
  p->chooseRandomMissions();
  const std::string first = joined(p->getRandomMissionChoices());
  seedRand(20);
  p->chooseRandomMissions();
  EXPECT_EQ(joined(p->getRandomMissionChoices()), first) << "a fixed seed gives the same draw";
  ASSERT_EQ(p->getRandomMissionChoices()->getCount(), 2);
  const std::string a = p->getRandomMissionChoices()->get(0);
  const std::string b = p->getRandomMissionChoices()->get(1);
  EXPECT_NE(a, b);
  EXPECT_GE(p->getRandomMissionSeeds()->find(a.c_str()), 0);
  EXPECT_GE(p->getRandomMissionSeeds()->find(b.c_str()), 0);
  EXPECT_EQ(joined(p->getRandomMissionSeeds()), "m1,m2,m3,m4,m5") << "the seeds stay as they are";
  EXPECT_TRUE(log.contains("Choosing random mission seeds for persona Marlowe"));
  EXPECT_FALSE(log.contains("wanted more random missions"));

  // Every draw order shows up over many draws: the choices are not sorted.
  std::set<std::string> orders;
  for (unsigned seed = 1; seed < 60; ++seed) {
    seedRand(seed);
    p->chooseRandomMissions();
    orders.insert(joined(p->getRandomMissionChoices()));
  }
  EXPECT_TRUE(orders.count("m5,m1") + orders.count("m4,m2") + orders.count("m3,m1") > 0);
}

TEST_F(Persona, TooFewOrRepeatedSeedsGiveEveryDistinctSeedOnceAndWarn) {
  const std::string warning = "Persona Marlowe wanted more random missions than there were seeds to choose from!";
  igSmartPointer<qenPersona> p = named("Marlowe");
  fill(p->getRandomMissionSeeds(), {"A", "A", "B"});
  p->setRandomMissionCount(3);
  for (unsigned seed = 1; seed < 20; ++seed) {
    seedRand(seed);
    LogCapture::clear();
    p->chooseRandomMissions();
    const std::string choices = joined(p->getRandomMissionChoices());
    EXPECT_TRUE(choices == "A,B" || choices == "B,A") << choices;
    EXPECT_TRUE(log.contains(warning));
  }
  const CapturedLine* line = LogCapture::line("wanted more random missions");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->severity, LogSevWarning);

  igSmartPointer<qenPersona> none = named("Marlowe");
  none->getRandomMissionChoices()->append("stale");
  none->setRandomMissionCount(2);
  LogCapture::clear();
  none->chooseRandomMissions();
  EXPECT_EQ(none->getRandomMissionChoices()->getCount(), 0);
  EXPECT_TRUE(log.contains(warning));

  for (int count : {0, -1}) {
    igSmartPointer<qenPersona> idle = named("Idle");
    idle->getRandomMissionChoices()->append("kept");
    fill(idle->getRandomMissionSeeds(), {"z", "y"});
    idle->setRandomMissionCount(count);
    LogCapture::clear();
    ASSERT_TRUE(idle->init());
    EXPECT_EQ(joined(idle->getRandomMissionChoices()), "kept");
    EXPECT_EQ(joined(idle->getRandomMissionSeeds()), "z,y");
    EXPECT_FALSE(log.contains("Choosing random mission seeds"));
  }
}

TEST_F(Persona, LoadingReadsInitialisesAndRefusesWhatIsNotAValidPersona) {
  TempDir dir;
  igSmartPointer<qenPersona> written = named("Marlowe");
  written->setLocus("NASSAU|docks");
  fill(written->getRoles(), {"Patron", "Smuggler"});
  fill(written->getRandomMissionSeeds(), {"b", "a"});
  written->setRandomMissionCount(1);
  written->getRandomMissionChoices()->append("from the file");
  ASSERT_EQ(written->savePersona(dir.file("Marlowe.per").c_str()), 0);

  igSmartPointer<qenPersona> read = qenPersona::loadPersona(dir.file("Marlowe.per").c_str());
  ASSERT_TRUE(read);
  EXPECT_STREQ(read->getName(), "Marlowe");
  EXPECT_STREQ(read->getLocus(), "NASSAU|docks");
  EXPECT_EQ(joined(read->getRoles()), "Patron,Smuggler");
  EXPECT_EQ(joined(read->getRandomMissionSeeds()), "a,b");
  ASSERT_EQ(read->getRandomMissionChoices()->getCount(), 1);
  EXPECT_NE(std::string(read->getRandomMissionChoices()->get(0)), "from the file");

  EXPECT_FALSE(qenPersona::loadPersona(dir.file("missing.per").c_str()));
  EXPECT_TRUE(log.contains("Unable to read persona " + dir.file("missing.per"))) << log.dump();

  igSmartPointer<qenFaction> other = fresh<qenFaction>();
  other->setName("NotAPersona");
  ASSERT_TRUE(writeObjectToXML(other.get(), dir.file("faction.per").c_str()));
  EXPECT_FALSE(qenPersona::loadPersona(dir.file("faction.per").c_str()));
  EXPECT_TRUE(log.contains("Unable to read persona " + dir.file("faction.per")));

  igSmartPointer<qenPersona> stray = named("Stray");
  stray->setFactionName("Nobody");
  ASSERT_EQ(stray->savePersona(dir.file("Stray.per").c_str()), 0);
  EXPECT_FALSE(qenPersona::loadPersona(dir.file("Stray.per").c_str()));
  EXPECT_TRUE(log.contains("Persona Stray is invalid"));

  EXPECT_EQ(written->savePersona(dir.file("no/such/folder/x.per").c_str()), -1);
}

TEST_F(Persona, DefaultLooksReplaceTheDescriptorOnlyWhenTheFileReads) {
  TempDir dir;
  GamePathScope scope(dir.path());
  igSmartPointer<qenPersona> p = named("Marlowe");
  p->getAvatarDesc()->setDatabaseName("Current");
  p->initAppearanceToDefault(qenEnums::FEMALE);
  ASSERT_NE(p->getAvatarDesc(), nullptr);
  EXPECT_STREQ(p->getAvatarDesc()->getDatabaseName(), "Current");

  std::string file = qenAvatarDesc::getDefaultAppearanceFileName(qenEnums::FEMALE);
  for (char& c : file)
    if (c == '\\') c = '/';
  std::filesystem::create_directories(std::filesystem::path(dir.file(file)).parent_path());
  igSmartPointer<qenAvatarDesc> looks = fresh<qenAvatarDesc>();
  looks->setDatabaseName("Female");
  ASSERT_TRUE(writeObjectToXML(looks.get(), dir.file(file).c_str()));
  p->initAppearanceToDefault(qenEnums::FEMALE);
  EXPECT_STREQ(p->getAvatarDesc()->getDatabaseName(), "Female");
}

TEST_F(Persona, ACharacterPlaysThePersona) {
  igSmartPointer<qenFaction> brethren = fresh<qenFaction>();
  brethren->setName("Brethren");
  ASSERT_EQ(brethren->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenPersona> p = named("Marlowe");
  p->setCitizenship(qenEnums::FRANCE);
  p->setGender(qenEnums::FEMALE);
  p->setCharacterType(qenEnums::CT_UNDEAD);
  p->setHonor(qenEnums::HONOR_LOW);
  p->setAge(61);
  p->setFactionName("Brethren");
  ASSERT_TRUE(p->init());

  igSmartPointer<qenCharacter> character = fresh<qenCharacter>();
  character->setName("Jack", "Doe");
  p->configureCharacter(character.get());
  EXPECT_STREQ(character->getFirstName(), "");
  EXPECT_STREQ(character->getLastName(), "");
  EXPECT_EQ(character->getNation(), qenEnums::FRANCE);
  EXPECT_EQ(character->getGender(), qenEnums::FEMALE);
  const qenCaptainInfo* captain = character->getCaptainInfo();
  ASSERT_NE(captain, nullptr);
  EXPECT_STREQ(captain->getPersonaName(), "Marlowe");
  EXPECT_EQ(captain->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(captain->getCharacterType(), qenEnums::CT_UNDEAD);
  EXPECT_EQ(captain->getHonor(), qenEnums::HONOR_LOW);
  EXPECT_EQ(captain->getAge(), 61);
  EXPECT_EQ(captain->getRepresentedFaction(), brethren.get());
}

TEST_F(Persona, TalkingNeedsMissionsShopsOrPermissionAndRolesIgnoreCase) {
  const struct {
    const char* tag;
    const char* seed;
    const char* choice;
    const char* shop;
    bool allow;
    bool talks;
  } cases[] = {{"nothing", nullptr, nullptr, nullptr, false, false},
               {"allowed", nullptr, nullptr, nullptr, true, true},
               {"a seed", "m1", nullptr, nullptr, false, true},
               {"a random choice", nullptr, "m2", nullptr, false, true},
               {"a shop", nullptr, nullptr, "General_Store", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    igSmartPointer<qenPersona> p = named("Marlowe");
    if (c.seed) p->getMissionSeeds()->append(c.seed);
    if (c.choice) p->getRandomMissionChoices()->append(c.choice);
    if (c.shop) p->getShops()->append(c.shop);
    p->setAllowInteraction(c.allow);
    EXPECT_EQ(p->canTalk(), c.talks);
  }
  igSmartPointer<qenPersona> p = named("Marlowe");
  fill(p->getRoles(), {"Patron", "Harbor Master"});
  EXPECT_TRUE(p->hasRole("harbor MASTER"));
  EXPECT_TRUE(p->hasRole("Patron"));
  EXPECT_FALSE(p->hasRole("Harbor"));
  EXPECT_FALSE(p->hasRole(nullptr));
}

TEST_F(Persona, CreatePacketsCarryTheLooksAfterTheBase) {
  igSmartPointer<qenPersona> sender = named("Marlowe");
  sender->getAvatarDesc()->setDatabaseName("Female");
  sender->setLocus("NASSAU|docks");
  sender->setGender(qenEnums::FEMALE);
  sender->setLocalId(sender->getSuggestedLocalId());

  const CPackedData* built = sender->buildCreatePacket(nullptr);
  ASSERT_NE(built, nullptr);
  {
    CPackedData reader(built->data(), static_cast<int>(built->size()));
    reader.GetUint8();
    reader.GetInt16();
    igSmartPointer<qenAvatarDesc> desc = fresh<qenAvatarDesc>();
    desc->unpack(&reader, true);
    EXPECT_FALSE(reader.getReadErrorFlag());
    EXPECT_STREQ(desc->getDatabaseName(), "Female");
  }
  std::vector<char> bytes;
  auto create = receive(*built, bytes);
  auto* receiver = qenPersona::dynamicCast(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(receiver, nullptr) << log.dump();
  EXPECT_EQ(create->GetGetIndex(), bytes.size());
  EXPECT_STREQ(receiver->getName(), "Marlowe");
  EXPECT_STREQ(receiver->getLocus(), "NASSAU|docks");
  EXPECT_STREQ(receiver->getAvatarDesc()->getDatabaseName(), "Female");
  EXPECT_STREQ(receiver->getShipSpawnTable(), "");

  // A persona without looks still sends a default descriptor.
  igSmartPointer<qenPersona> bare = named("Bare");
  bare->setAvatarDesc(nullptr);
  bare->setLocalId(bare->getSuggestedLocalId());
  const CPackedData* bareBuilt = bare->buildCreatePacket(nullptr);
  ASSERT_NE(bareBuilt, nullptr);
  CPackedData reader(bareBuilt->data(), static_cast<int>(bareBuilt->size()));
  reader.GetUint8();
  reader.GetInt16();
  igSmartPointer<qenAvatarDesc> desc = fresh<qenAvatarDesc>();
  desc->unpack(&reader, true);
  EXPECT_FALSE(reader.getReadErrorFlag());
}

}  // namespace personaTest
