// Mission stage templates: keys, the per-nation preparation with its overrides and substitutions,
// template lists, the template map, and the template's own answers.
#include <cstring>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/encounters/qenEncounterCapsule.h"
#include "GameModel/encounters/qenEncounterStage.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/missions/qenSubstRequirement.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenCharacterRewards.h"
#include "GameModel/rules/qenReqCompound.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::makeTemplate;
using missionTest::MissionStrings;
using missionTest::MissionTest;

namespace stageTemplateTest {

class StageTemplateTest : public MissionTest {};

TEST_F(StageTemplateTest, KeysJoinFileNameNationAndKindForEveryNationAndKind) {
  igSmartPointer<qenMissionStageTemplate> t = makeTemplate("Foo");
  t->setGenericName("Gen");
  struct Case {
    MSTStringKeyType type;
    qenEnums::Nation nation;
    const char* key;
    const char* generic;
    const char* complete;
    const char* fileKey;
  };
  const Case cases[] = {
      {MISSIONNAME, qenEnums::ENGLAND, "File^Foo_MissionName", "File^Gen_MissionName", "File^Foo_br_MissionName",
       "Foo_br_MissionName"},
      {FAILUREFULL, qenEnums::SPAIN, "File^Foo_FailFull", "File^Gen_FailFull", "File^Foo_sp_FailFull",
       "Foo_sp_FailFull"},
      {WAYPOINTDEST, qenEnums::FRANCE, "File^Foo_WaypointDestination", "File^Gen_WaypointDestination",
       "File^Foo_fr_WaypointDestination", "Foo_fr_WaypointDestination"},
      {DELIVERTYRECIPIENTCOMPLETE, qenEnums::PIRATE, "File^Foo_DeliveryRecipientComplete",
       "File^Gen_DeliveryRecipientComplete", "File^Foo_pi_DeliveryRecipientComplete",
       "Foo_pi_DeliveryRecipientComplete"},
      // Tables are read for any value: other nations and the count have empty suffixes.
      {MSTSTRINGKEYMAX, qenEnums::DUTCH, "File^Foo", "File^Gen", "File^Foo", "Foo"},
      {static_cast<MSTStringKeyType>(31), qenEnums::UNKNOWN_NATION, "File^Foo", "File^Gen", "File^Foo", "Foo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(t->getStringKey(c.type, "File").c_str(), c.key);
    EXPECT_STREQ(t->getGenericStringKey(c.type, "File").c_str(), c.generic);
    EXPECT_STREQ(t->getStringKeyComplete(c.type, "File", c.nation).c_str(), c.complete);
    EXPECT_STREQ(t->getStringFileKeyComplete(c.type, c.nation).c_str(), c.fileKey);
  }
  EXPECT_EQ(t->getNationOverride(qenEnums::DUTCH), nullptr);
  EXPECT_EQ(t->getNationOverride(qenEnums::PIRATE), t->getPirateOverride());

  // Keys are composed in 256 bytes: a longer one is cut to 255 characters.
  t->setName(std::string(300, 'x').c_str());
  EXPECT_EQ(std::strlen(t->getStringKey(SUMMARY, "File").c_str()), 255u);
}

TEST_F(StageTemplateTest, TheNationsOwnKeyWinsWhenItExistsOrWhenNeitherDoes) {
  MissionStrings strings;
  igSmartPointer<qenMissionStageTemplate> t = makeTemplate("Foo_br");
  t->setGenericName("Foo");
  struct Case {
    MSTStringKeyType type;
    const char* expected;
  };
  const Case cases[] = {
      {SUMMARY, "MissionTest^Foo_br_Summary"},               // the nation's own text
      {NONOWNERSUMMARY, "MissionTest^Foo_NonOwnerSummary"},  // only the generic text
      {COMPLETION, "MissionTest^Foo_br_Completion"},         // neither
      {FULL, "MissionTest^Foo_br_Full"},                     // both
  };
  for (const Case& c : cases) {
    igStringRef field("previous");
    t->CheckForSTKOverride(c.type, "MissionTest", &field);
    EXPECT_STREQ(field.c_str(), c.expected);
  }
}

TEST_F(StageTemplateTest, PreparingRenamesLinksAndChoosesEveryTextKey) {
  MissionStrings strings;
  igSmartPointer<qenMissionStageTemplate> first = makeTemplate("Foo");
  first->setSequelStageName("@qenMissionStageTemplate:Bar");
  first->initForNation("MissionTest", qenEnums::SPAIN, nullptr, nullptr);
  EXPECT_STREQ(first->getName(), "Foo_sp");
  EXPECT_STREQ(first->getGenericName(), "Foo");
  EXPECT_STREQ(first->getSequelStageName(), "@qenMissionStageTemplate:Bar_sp");
  EXPECT_STREQ(first->getFailureStageName(), "") << "an empty link stays empty";
  EXPECT_STREQ(first->getMissionName(), "MissionTest^Foo_MissionName");
  EXPECT_STREQ(first->getUnderwayText(), "MissionTest^Foo_sp_Underway");
  EXPECT_STREQ(first->getFullText(), "MissionTest^Foo_Full");
  EXPECT_STREQ(first->getTweakerInfo()->getExitTextOverride(), "MissionTest^Foo_sp_ExitSuccess");
  EXPECT_STREQ(first->getTweakerInfo()->getExitFailOverride(), "MissionTest^Foo_sp_ExitFailure");
  EXPECT_STREQ(first->getFailureFullText(), "") << "the full failure text is never looked up";
  // No summary key at all: a plain template keeps what it had.
  EXPECT_STREQ(first->getSummaryText(), "");

  // A stage without a title of its own inherits the one before it.
  igSmartPointer<qenMissionStageTemplate> second = makeTemplate("Bar");
  second->initForNation("MissionTest", qenEnums::SPAIN, nullptr, first.get());
  EXPECT_STREQ(second->getMissionName(), "MissionTest^Foo_MissionName");
  igSmartPointer<qenMissionStageTemplate> alone = makeTemplate("Bar");
  alone->initForNation("MissionTest", qenEnums::SPAIN, nullptr, nullptr);
  EXPECT_STREQ(alone->getMissionName(), "MissionTest^Bar_sp_MissionName");
}

TEST_F(StageTemplateTest, PersonaStagesWithoutSummaryKeysTalkToOrReturnToThePersona) {
  MissionStrings strings;
  for (bool returnToPatron : {false, true}) {
    igSmartPointer<qenPersonaStageTemplate> t = makeTemplate<qenPersonaStageTemplate>("Quiet");
    t->setSummaryText("kept");
    t->setTargetReturnToPatron(returnToPatron);
    t->initForNation("MissionTest", qenEnums::ENGLAND, nullptr, nullptr);
    const char* expected = returnToPatron ? "Mission_ReturnToPersona" : "Mission_TalkToPersona";
    EXPECT_STREQ(t->getSummaryText(), expected);
    EXPECT_STREQ(t->getNonOwnerSummaryText(), expected);
  }
  // With a key the persona stage takes it like any other.
  igSmartPointer<qenPersonaStageTemplate> keyed = makeTemplate<qenPersonaStageTemplate>("Foo");
  keyed->initForNation("MissionTest", qenEnums::ENGLAND, nullptr, nullptr);
  EXPECT_STREQ(keyed->getSummaryText(), "MissionTest^Foo_br_Summary");
}

// --- overrides --------------------------------------------------------------------------------------

igSmartPointer<qenReqNationMember> nationReq(qenEnums::Nation nation) {
  igSmartPointer<qenReqNationMember> req = qenReqNationMember::_instantiateRef();
  req->setNation(nation);
  return req;
}

TEST_F(StageTemplateTest, EachOverrideBitReplacesExactlyItsField) {
  struct Case {
    uint64_t bit;
    const char* what;
    bool (*applied)(qenMissionStageTemplate*);
  };
  const Case cases[] = {
      {0x1, "requirements", [](qenMissionStageTemplate* t) { return t->getRequirements()->getCount() == 1; }},
      {0x2, "results", [](qenMissionStageTemplate* t) { return t->getResults()->getCount() == 1; }},
      {0x4, "start results", [](qenMissionStageTemplate* t) { return t->getStartResults()->getCount() == 1; }},
      {0x10, "cancel results", [](qenMissionStageTemplate* t) { return t->getCancelResults()->getCount() == 1; }},
      {0x20, "role mapping",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getRoleMapping()->getCount() == 1; }},
      {0x40, "persona mapping",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getPersonaMapping()->getCount() == 1; }},
      {0x80, "persona-to-role mapping",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getPersonaToRoleMapping()->getCount() == 1; }},
      {0x200000, "spawn mappings",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getSpawnMappings()->getCount() == 1; }},
      {0x100, "tweaker events",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getTweakerEvents()->getCount() == 1; }},
      {0x200, "tweaker rules",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getTweakerRules()->getCount() == 1; }},
      {0x10000, "required roles", [](qenMissionStageTemplate* t) { return t->getRequiredRoles()->getCount() == 1; }},
      {0x40000, "owner flag",
       [](qenMissionStageTemplate* t) { return std::strcmp(t->getTweakerInfo()->getOwnerFlagOverride(), "o") == 0; }},
      {0x80000, "group flag",
       [](qenMissionStageTemplate* t) { return std::strcmp(t->getTweakerInfo()->getPcGroupFlagOverride(), "g") == 0; }},
      {0x100000, "side flag",
       [](qenMissionStageTemplate* t) { return std::strcmp(t->getTweakerInfo()->getSideFlagOverride(), "s") == 0; }},
      {0x20000, "string-key mappings",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getStkMapping()->getCount() == 1; }},
      {0x400000, "time of day",
       [](qenMissionStageTemplate* t) { return t->getTweakerInfo()->getTimeOfDay() == qenEnums::TIME_NIGHT; }},
      {0x800000, "room information file",
       [](qenMissionStageTemplate* t) { return std::strcmp(t->getTweakerInfo()->getRoomInfoFileName(), "r") == 0; }},
  };
  auto prepared = [](uint64_t flags) {
    igSmartPointer<qenMissionStageTemplate> t = makeTemplate("Foo");
    // What the template held before: two of each list, so a replacement shows.
    for (int n = 0; n < 2; ++n) {
      t->getRequirements()->append(nationReq(qenEnums::SPAIN).get());
      t->getRequiredRoles()->append("crew");
      t->getTweakerInfo()->getTweakerEvents()->append("old");
    }
    qenMSTNationOverride* o = t->getFrenchOverride();
    o->setFlags(flags);
    o->getRequirements()->append(nationReq(qenEnums::FRANCE).get());
    o->getResults()->append(fresh<qenResAwardXP>().get());
    o->getStartResults()->append(fresh<qenResAwardXP>().get());
    o->getCancelResults()->append(fresh<qenResAwardXP>().get());
    o->getRequiredRoles()->append("captain");
    o->getRoleMapping()->append("role");
    o->getPersonaMapping()->append(fresh<qenPersonaMapping>().get());
    o->getPersonaToRoleMapping()->append(fresh<qenPersonaToRoleMapping>().get());
    o->getSpawnMappings()->append(fresh<qenSpawnPersonaMapping>().get());
    o->getTweakerEvents()->append("new");
    o->getTweakerRules()->append("rule");
    o->getStkMapping()->append(fresh<qenSTKMapping>().get());
    o->setOwnerFlagOverride("o");
    o->setPcGroupFlagOverride("g");
    o->setSideFlagOverride("s");
    o->setTimeOfDay(qenEnums::TIME_NIGHT);
    o->setRoomInfoFileOverride("r");
    t->initForNation("File", qenEnums::FRANCE, nullptr, nullptr);
    return t;
  };
  for (const Case& c : cases) {
    igSmartPointer<qenMissionStageTemplate> with = prepared(c.bit);
    EXPECT_TRUE(c.applied(with.get())) << c.what;
    igSmartPointer<qenMissionStageTemplate> others = prepared(0xFFFFFFFFull & ~c.bit);
    EXPECT_FALSE(c.applied(others.get())) << c.what << " without its bit";
  }
  // The bits carried for no kind change nothing; "replace" shares the override's entries.
  igSmartPointer<qenMissionStageTemplate> unused = prepared(0x8 | 0x1000);
  EXPECT_EQ(unused->getRequirements()->getCount(), 2);
  EXPECT_EQ(unused->getTweakerInfo()->getTweakerEvents()->getCount(), 2);
  igSmartPointer<qenMissionStageTemplate> shared = prepared(0x1);
  EXPECT_EQ(shared->getRequirements()->get(0), shared->getFrenchOverride()->getRequirements()->get(0));
  shared->postInitForNation();
  EXPECT_EQ(shared->getFrenchOverride(), nullptr);
  EXPECT_EQ(shared->getEnglishOverride(), nullptr);
}

TEST_F(StageTemplateTest, AnOverrideOfNoRequirementsLeavesNone) {
  igSmartPointer<qenMissionStageTemplate> t = makeTemplate("Foo");
  t->getRequirements()->append(nationReq(qenEnums::SPAIN).get());
  t->getEnglishOverride()->setFlags(0x1);
  t->initForNation("File", qenEnums::ENGLAND, nullptr, nullptr);
  EXPECT_EQ(t->getRequirements()->getCount(), 0);
}

TEST_F(StageTemplateTest, SpawnMappingsAreCopiedNotShared) {
  igSmartPointer<qenMissionStageTemplate> t = makeTemplate("Foo");
  igSmartPointer<qenSpawnPersonaMapping> mapping = qenSpawnPersonaMapping::_instantiateRef();
  mapping->setTag("Harbour");
  t->getTweakerInfo()->getSpawnMappings()->append(fresh<qenSpawnMappingBase>().get());
  t->getPirateOverride()->setFlags(0x200000);
  t->getPirateOverride()->getSpawnMappings()->append(mapping.get());
  t->initForNation("File", qenEnums::PIRATE, nullptr, nullptr);
  qenSpawnMappingList* spawns = t->getTweakerInfo()->getSpawnMappings();
  ASSERT_EQ(spawns->getCount(), 1);
  EXPECT_NE(spawns->get(0), mapping.get());
  EXPECT_STREQ(spawns->get(0)->getTag(), "Harbour");
}

// --- substitutions ----------------------------------------------------------------------------------

igSmartPointer<qenSubstRequirementList> substitutions(
    std::initializer_list<std::pair<qenEnums::Nation, qenEnums::Nation>> pairs) {
  igSmartPointer<qenSubstRequirementList> list = qenSubstRequirementList::_instantiateRef();
  for (const auto& [from, to] : pairs) {
    igSmartPointer<qenSubstRequirement> s = qenSubstRequirement::_instantiateRef();
    s->setFromReq(nationReq(from).get());
    s->setToReq(nationReq(to).get());
    list->append(s.get());
  }
  return list;
}

std::string nationsOf(const qenRequirementList* list) {
  std::string out;
  for (int i = 0; i < list->getCount(); ++i) {
    const auto* req = qenReqNationMember::dynamicCast(list->get(i));
    out += req ? std::to_string(static_cast<int>(req->getNation())) : "?";
  }
  return out;
}

TEST_F(StageTemplateTest, SubstitutionsReplaceAlikeTopLevelEntriesInTurn) {
  const auto A = qenEnums::ENGLAND, B = qenEnums::SPAIN, C = qenEnums::FRANCE;
  igSmartPointer<qenRequirementList> reqs = qenRequirementList::_instantiateRef();
  for (auto n : {A, C, A}) reqs->append(nationReq(n).get());
  substitutions({{A, B}})->checkForSubstitution(reqs.get());
  EXPECT_EQ(nationsOf(reqs.get()), "121");
  EXPECT_NE(reqs->get(0), reqs->get(2)) << "each substituted entry is an object of its own";

  // Chained: a later substitution sees what an earlier one made; not in the other order.
  igSmartPointer<qenRequirementList> chained = qenRequirementList::_instantiateRef();
  chained->append(nationReq(A).get());
  substitutions({{A, B}, {B, C}})->checkForSubstitution(chained.get());
  EXPECT_EQ(nationsOf(chained.get()), "2");
  igSmartPointer<qenRequirementList> reversed = qenRequirementList::_instantiateRef();
  reversed->append(nationReq(A).get());
  substitutions({{B, C}, {A, B}})->checkForSubstitution(reversed.get());
  EXPECT_EQ(nationsOf(reversed.get()), "1");

  // One differing field, or a nested requirement, is left alone.
  igSmartPointer<qenRequirementList> others = qenRequirementList::_instantiateRef();
  igSmartPointer<qenReqNationMember> negated = nationReq(A);
  negated->setNegated(true);
  others->append(negated.get());
  igSmartPointer<qenReqAnd> compound = qenReqAnd::_instantiateRef();
  compound->getReqList()->append(nationReq(A).get());
  others->append(compound.get());
  substitutions({{A, B}})->checkForSubstitution(others.get());
  EXPECT_EQ(others->get(0), negated.get());
  EXPECT_EQ(others->get(1), compound.get());
  EXPECT_EQ(nationsOf(compound->getReqList()), "0");
}

TEST_F(StageTemplateTest, SubstitutionRunsAfterTheOverrideOnTheNationsList) {
  igSmartPointer<qenSubstRequirements> all = qenSubstRequirements::_instantiateRef();
  all->setSpain(substitutions({{qenEnums::ENGLAND, qenEnums::SPAIN}}).get());
  EXPECT_EQ(all->getSubstRequirementListForNation(qenEnums::FRANCE), nullptr);
  EXPECT_EQ(all->getSubstRequirementListForNation(qenEnums::DUTCH), nullptr);
  igSmartPointer<qenMissionStageTemplate> t = makeTemplate("Foo");
  t->getSpanishOverride()->setFlags(0x1);
  t->getSpanishOverride()->getRequirements()->append(nationReq(qenEnums::ENGLAND).get());
  t->initForNation("File", qenEnums::SPAIN, all->getSubstRequirementListForNation(qenEnums::SPAIN), nullptr);
  EXPECT_EQ(nationsOf(t->getRequirements()), "1");
}

// --- lists ------------------------------------------------------------------------------------------

TEST_F(StageTemplateTest, AListNumbersPartsGivesTheFirstItsRewardsAndEveryoneTheChecksum) {
  igSmartPointer<qenMissionStageTemplateList> list = qenMissionStageTemplateList::_instantiateRef();
  igSmartPointer<qenMissionStageTemplate> a = makeTemplate("A");
  igSmartPointer<qenTrivialStageTemplate> b = makeTemplate<qenTrivialStageTemplate>("B");
  igSmartPointer<qenMissionStageTemplate> c = makeTemplate("C");
  igSmartPointer<qenMissionStageTemplate> d = makeTemplate("D");
  for (qenMissionStageTemplate* t : {a.get(), static_cast<qenMissionStageTemplate*>(b.get()), c.get(), d.get()}) {
    t->setMissionPart(0);
    t->setCanCancelMission(false);
    list->append(t);
  }
  a->getAllRewards()->append("own");
  list->setMissionCancelOption(SOME_CAN_CANCEL);
  list->setRewardXPMult(2.5f);
  list->setStoryArcName("Arc");
  list->setChapterNumber(3);
  list->setMissionType(MISSIONTYPE_GROUP);
  list->setMissionShareableOverride(SHARE_NO);
  list->getAllRewards()->append("gold");
  list->getAnyRewards()->append("sword");
  list->getEnglishOverride()->setFlags(0x2);
  list->getEnglishOverride()->getAnyRewards()->append("pistol");
  unsigned char checksum[16];
  for (int i = 0; i < 16; ++i) checksum[i] = static_cast<unsigned char>(i + 1);

  list->initForNation("File", qenEnums::ENGLAND, nullptr, checksum);
  EXPECT_EQ(a->getMissionPart(), 1);
  EXPECT_EQ(b->getMissionPart(), 2) << "a trivial stage shares the next part's number";
  EXPECT_EQ(c->getMissionPart(), 2);
  EXPECT_EQ(d->getMissionPart(), 3);
  EXPECT_STREQ(b->getName(), "B_br");
  for (qenMissionStageTemplate* t : {a.get(), static_cast<qenMissionStageTemplate*>(b.get()), c.get(), d.get()}) {
    SCOPED_TRACE(t->getName());
    EXPECT_EQ(std::memcmp(t->getTemplateChecksum(), checksum, 16), 0);
    EXPECT_FALSE(t->getCanCancelMission()) << "each keeps its own cancel flag";
    EXPECT_STREQ(t->getStoryArcName(), "Arc");
    EXPECT_EQ(t->getChapterNumber(), 3);
    EXPECT_EQ(t->getMissionType(), MISSIONTYPE_GROUP);
    EXPECT_FALSE(t->isShareable());
    EXPECT_EQ(t->getEnglishOverride(), nullptr);
  }
  // Only the first receives the rewards (appended; the override's any-list by its bit) and the
  // multiplier.
  ASSERT_EQ(a->getAllRewards()->getCount(), 2);
  EXPECT_STREQ(a->getAllRewards()->get(1), "gold");
  ASSERT_EQ(a->getAnyRewards()->getCount(), 1);
  EXPECT_STREQ(a->getAnyRewards()->get(0), "pistol");
  EXPECT_FLOAT_EQ(a->getRewardXPMult(), 2.5f);
  EXPECT_EQ(c->getAllRewards()->getCount(), 0);
  EXPECT_FLOAT_EQ(c->getRewardXPMult(), 1.0f);
  EXPECT_NE(list->getEnglishOverride(), nullptr) << "the list's overrides stay";
}

TEST_F(StageTemplateTest, CancelOptionsAndNationsOfAList) {
  struct Case {
    CANCELOPTIONS option;
    bool own;
    bool expected;
  };
  const Case cases[] = {{ALL_CAN_CANCEL, false, true},
                        {NONE_CAN_CANCEL, true, false},
                        {SOME_CAN_CANCEL, true, true},
                        {SOME_CAN_CANCEL, false, false}};
  for (const Case& c : cases) {
    igSmartPointer<qenMissionStageTemplateList> list = qenMissionStageTemplateList::_instantiateRef();
    igSmartPointer<qenMissionStageTemplate> t = makeTemplate("T");
    t->setCanCancelMission(c.own);
    list->append(t.get());
    list->setMissionCancelOption(c.option);
    const unsigned char zero[16] = {};
    list->initForNation("File", qenEnums::PIRATE, nullptr, zero);
    EXPECT_EQ(t->getCanCancelMission(), c.expected) << c.option << " " << c.own;
    EXPECT_EQ(t->getMissionPart(), -1) << "a part left at -1 keeps it";
  }
  igSmartPointer<qenMissionStageTemplateList> list = qenMissionStageTemplateList::_instantiateRef();
  for (int n = qenEnums::ENGLAND; n <= qenEnums::PIRATE; ++n)
    EXPECT_FALSE(list->getValidForNation(static_cast<qenEnums::Nation>(n)));
  list->setValidForNation(qenEnums::FRANCE, true);
  list->setValidForNation(qenEnums::DUTCH, true);
  EXPECT_TRUE(list->getValidForNation(qenEnums::FRANCE));
  EXPECT_FALSE(list->getValidForNation(qenEnums::DUTCH));
  EXPECT_EQ(list->getNationOverride(qenEnums::DUTCH), nullptr);
  EXPECT_EQ(list->getNationOverride(qenEnums::SPAIN), list->getSpanishOverride());
}

TEST_F(StageTemplateTest, TheMapKeepsTemplatesOfOneNameIdAndRemovesOnePerCall) {
  igSmartPointer<qenMissionTemplateMap> map = qenMissionTemplateMap::_instantiateRef();
  igSmartPointer<qenMissionStageTemplate> early = makeTemplate("Same");
  igSmartPointer<qenMissionStageTemplate> late = makeTemplate("Same");
  igSmartPointer<qenMissionStageTemplate> other = makeTemplate("Other");
  early->setMissionStringID(50);
  late->setMissionStringID(50);
  other->setMissionStringID(7);
  map->insertByKey(qenMissionStageTemplate::k_missionStringID, early.get());
  map->insertByKey(qenMissionStageTemplate::k_missionStringID, other.get());
  map->insertByKey(qenMissionStageTemplate::k_missionStringID, late.get());
  ASSERT_EQ(map->getCount(), 3);
  EXPECT_EQ(map->get(0), other.get());
  EXPECT_EQ(map->get(1), late.get()) << "the later one goes before the earlier one";
  EXPECT_EQ(map->get(2), early.get());
  EXPECT_NE(map->findByKey(qenMissionStageTemplate::k_missionStringID, 50u), nullptr);
  EXPECT_EQ(map->removeByKey(qenMissionStageTemplate::k_missionStringID, 50u), 0);
  EXPECT_EQ(map->removeByKey(qenMissionStageTemplate::k_missionStringID, 50u), 0);
  EXPECT_EQ(map->removeByKey(qenMissionStageTemplate::k_missionStringID, 50u), 1);
  EXPECT_EQ(map->getCount(), 1);
}

// --- the template's answers -------------------------------------------------------------------------

TEST_F(StageTemplateTest, GroupingSharingLevelsAndChecksums) {
  igSmartPointer<qenMissionStageTemplate> t = makeTemplate("T");
  struct Case {
    MSTMissionType type;
    MSTShareableOverride share;
    bool groupable;
    bool shareable;
  };
  const Case cases[] = {
      {MISSIONTYPE_NONE, SHARE_DEFAULT, true, true},       {MISSIONTYPE_TUTORIAL, SHARE_DEFAULT, false, false},
      {MISSIONTYPE_SOLOONLY, SHARE_YES, false, true},      {MISSIONTYPE_GROUP, SHARE_NO, true, false},
      {MISSIONTYPE_ROLEPLAY, SHARE_DEFAULT, false, false}, {MISSIONTYPE_DUNGEON, SHARE_DEFAULT, true, true}};
  for (const Case& c : cases) {
    t->setMissionType(c.type);
    t->setMissionShareableOverride(c.share);
    EXPECT_EQ(t->isGroupable(), c.groupable) << c.type;
    EXPECT_EQ(t->isShareable(), c.shareable) << c.type << " " << c.share;
  }
  t->setMissionType(static_cast<MSTMissionType>(9));
  EXPECT_FALSE(t->isGroupable());
  EXPECT_TRUE(log.contains("qenMissionStageTemplate::isGroupable: unknown enum value 9")) << log.dump();

  t->setMissionLevelDynamic(3);
  EXPECT_EQ(t->determineMissionLevel(12), 15);
  t->setMissionLevelStatic(0);
  EXPECT_EQ(t->determineMissionLevel(12), 0);
}

TEST_F(StageTemplateTest, TheSequelResolvesToThePublishedTemplateOrIsLogged) {
  addClass(150, qenMissionStageTemplate::getClassMetaSafe(), true);
  igSmartPointer<qenMissionStageTemplate> next = makeTemplate("Next_br");
  ASSERT_EQ(next->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(next->getMissionStringID(), makeStringID("Next_br"));
  igSmartPointer<qenMissionStageTemplate> t = makeTemplate("Here_br");
  ASSERT_EQ(t->addToDatabase(-1), ErrorCode::None);

  t->fixSequelPointer();
  EXPECT_EQ(t->getSequelStage(), nullptr);
  EXPECT_EQ(log.count(LogSevError), 0) << log.dump();

  t->setSequelStageName("@qenMissionStageTemplate:Next_br");
  t->fixSequelPointer();
  EXPECT_EQ(t->getSequelStage(), next.get());

  t->setSequelStageName("@qenMissionStageTemplate:Missing_br");
  t->fixSequelPointer();
  EXPECT_EQ(t->getSequelStage(), nullptr);
  EXPECT_TRUE(log.contains("Sequel @qenMissionStageTemplate:Missing_br to stage Here_br was not found")) << log.dump();

  t->setSequelStageName("@qenMissionStageTemplate:Here_br");
  t->fixSequelPointer();
  EXPECT_EQ(t->getSequelStage(), nullptr);
  EXPECT_TRUE(log.contains("Sequel @qenMissionStageTemplate:Here_br to trying to point to itself as a sequel"))
      << log.dump();
}

TEST_F(StageTemplateTest, TheEncounterKindSuffixesItsAliasAndChoosesItsHudTexts) {
  igSmartPointer<qenEncounterStageTemplate> raid = makeTemplate<qenEncounterStageTemplate>("Raid");
  raid->setEncounterAlias("Raid");
  raid->initForNation("File", qenEnums::SPAIN, nullptr, nullptr);
  EXPECT_STREQ(raid->getEncounterAlias(), "Raid_sp");
  // Without string tables no key exists, so the generic ones are taken.
  EXPECT_STREQ(raid->getSuccessHudText(), "File^Raid_EncounterHUDSuccess");
  EXPECT_STREQ(raid->getFailureHudText(), "File^Raid_EncounterHUDFailure");
  EXPECT_EQ(log.count(LogSevError), 0) << log.dump();

  igSmartPointer<qenEncounterStageTemplate> bare = makeTemplate<qenEncounterStageTemplate>("Bare");
  bare->initForNation("File", qenEnums::SPAIN, nullptr, nullptr);
  EXPECT_STREQ(bare->getEncounterAlias(), "_sp");
  EXPECT_TRUE(log.contains("Mission File File, encounter stage Bare_sp does not have an encounter alias"))
      << log.dump();
}

}  // namespace stageTemplateTest
