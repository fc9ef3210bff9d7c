// Rules on a character's mission-side state: the zone alias test and the alias results carried
// for the mission server, the patron mark requirement and result, the patron greeting, and the
// key substitution pairs.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/rules/qenMissionCharacterRules.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace missionCharacterRulesTest {

std::string s(const char* name) { return std::string(name) + ":igStringMetaField"; }
std::string b(const char* name) { return std::string(name) + ":igBoolMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }

TEST(MissionCharacterRulesRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenReqHasAlias::getClassMetaSafe, "qenReqHasAlias", "qenRequirement", false, {s("_aliasName")}},
      {&qenResAddAlias::getClassMetaSafe, "qenResAddAlias", "qenResult", false, {r("_aliasCriteria")}},
      {&qenResModifyAlias::getClassMetaSafe, "qenResModifyAlias", "qenResult", false, {r("_aliasCriteria")}},
      {&qenResRemoveAlias::getClassMetaSafe, "qenResRemoveAlias", "qenResult", false, {s("_aliasName")}},
      {&qenReqPatronFlag::getClassMetaSafe,
       "qenReqPatronFlag",
       "qenNumericRequirement",
       false,
       {s("_roleName"), b("_isPatron")}},
      {&qenResSetPatronFlag::getClassMetaSafe,
       "qenResSetPatronFlag",
       "qenResult",
       false,
       {s("_roleName"), b("_isPatron")}},
      {&qenResPatronGreeting::getClassMetaSafe,
       "qenResPatronGreeting",
       "qenResult",
       false,
       {s("_patronGreeting"), s("_patronComplete")}},
      {&qenKeySubstitutionPair::getClassMetaSafe,
       "qenKeySubstitutionPair",
       "igObject",
       false,
       {s("_key"), s("_substitution"), b("_literal")}},
      {&qenKeySubstitutionPairList::getClassMetaSafe, "qenKeySubstitutionPairList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class MissionCharacterRules : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(200, qenMissionCharacter::getClassMetaSafe(), true);
    addClass(201, qenCast::getClassMetaSafe());
    addClass(202, qenCastMember::getClassMetaSafe());
    addClass(203, qenPatronList::getClassMetaSafe());
    addClass(204, qenPersona::getClassMetaSafe(), true);
    addClass(205, qenZoneAliasList::getClassMetaSafe());
    character = qenMissionCharacter::_instantiateRef();
    context = qenRuleParameters::_instantiateRef();
    context->setMissionCharacter(character.get());
    patron = role("Patron");
    mentor = role("Mentor");
    reyes = persona("Captain Reyes");
  }
  void TearDown() override {
    context = nullptr;
    character = nullptr;
    reyes = nullptr;
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenRole> role(const char* name) {
    igSmartPointer<qenRole> made = qenRole::_instantiateRef();
    made->setRoleName(name);
    made->initRole();
    return made;
  }
  static igSmartPointer<qenPersona> persona(const char* name) {
    igSmartPointer<qenPersona> made = qenPersona::_instantiateRef();
    made->setName(name);
    EXPECT_EQ(made->addToDatabase(-1), ErrorCode::None);
    return made;
  }
  qenCastMember* cast(qenPersona* who, qenRole* part, bool isPatron) {
    igSmartPointer<qenCastMember> made = qenCastMember::_instantiateRef();
    made->setPersona(who);
    made->setRole(part);
    made->setRoleName(part->getRoleName());
    made->setIsPatron(isPatron);
    character->getCast()->append(made.get(), true);
    return made.get();
  }
  template <class T>
  static igSmartPointer<T> make(const char* roleName, bool isPatron) {
    igSmartPointer<T> made = T::_instantiateRef();
    made->setRoleName(roleName);
    made->setIsPatron(isPatron);
    return made;
  }
  void clean() {
    character->setFlag(SO_UpdateDirty, false);
    for (int i = 0; i < character->getCast()->getCount(); ++i)
      character->getCast()->get(i)->setFlag(SO_UpdateDirty, false);
  }

  igSmartPointer<qenMissionCharacter> character;
  igSmartPointer<qenRuleParameters> context;
  igSmartPointer<qenRole> patron;
  igSmartPointer<qenRole> mentor;
  igSmartPointer<qenPersona> reyes;
};

TEST_F(MissionCharacterRules, SettingTheMarkKeepsThePatronListInStepAndMarksBothObjects) {
  qenCastMember* asPatron = cast(reyes.get(), patron.get(), true);
  qenCastMember* asMentor = cast(reyes.get(), mentor.get(), true);
  character->addPatron(reyes.get());
  igSmartPointer<qenResSetPatronFlag> set = make<qenResSetPatronFlag>("Patron", true);
  ASSERT_EQ(set->validate(context.get()), ErrorCode::None);

  clean();
  EXPECT_EQ(set->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(character->getPatronList()->getCount(), 1) << "a persona already a patron is not listed twice";
  EXPECT_TRUE(asPatron->getFlag(SO_UpdateDirty));
  EXPECT_TRUE(character->getFlag(SO_UpdateDirty));

  // Clearing one role's mark drops the persona although another role still marks it.
  set->setIsPatron(false);
  EXPECT_EQ(set->apply(context.get()), ErrorCode::None);
  EXPECT_FALSE(asPatron->getIsPatron());
  EXPECT_TRUE(asMentor->getIsPatron());
  EXPECT_EQ(character->getPatronList()->getCount(), 0);
}

TEST_F(MissionCharacterRules, AMemberWithoutPersonaOnlyGetsItsMarkAndAMissingRoleChangesNothing) {
  qenCastMember* nobody = cast(nullptr, mentor.get(), false);
  igSmartPointer<qenResSetPatronFlag> set = make<qenResSetPatronFlag>("mentor", true);
  EXPECT_EQ(set->apply(context.get()), ErrorCode::None);
  EXPECT_TRUE(nobody->getIsPatron());
  EXPECT_EQ(character->getPatronList()->getCount(), 0);

  clean();
  igSmartPointer<qenResSetPatronFlag> missing = make<qenResSetPatronFlag>("Lookout", true);
  EXPECT_EQ(missing->apply(context.get()), ErrorCode::Generic);
  EXPECT_FALSE(character->getFlag(SO_UpdateDirty));

  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(set->validate(empty.get()), ErrorCode::RequirementInvalid);
}

TEST_F(MissionCharacterRules, TheMarkRequirementComparesTheRolesMarkWithItsOwn) {
  cast(reyes.get(), patron.get(), true);
  cast(reyes.get(), mentor.get(), false);
  struct Case {
    const char* role;
    bool isPatron;
    Error expected;
  };
  const Case cases[] = {
      {"Patron", true, ErrorCode::None},   {"Mentor", true, ErrorCode::Generic},  {"Mentor", false, ErrorCode::None},
      {"Lookout", false, ErrorCode::None}, {"Lookout", true, ErrorCode::Generic}, {"Patron", false, ErrorCode::Generic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.role) + (c.isPatron ? " patron" : " not patron"));
    igSmartPointer<qenReqPatronFlag> req = make<qenReqPatronFlag>(c.role, c.isPatron);
    req->setOperation(OP_EQUALS);
    ASSERT_EQ(req->validate(context.get()), ErrorCode::None);
    EXPECT_EQ(req->test(context.get()), c.expected);
  }
  igSmartPointer<qenReqPatronFlag> req = make<qenReqPatronFlag>("Patron", true);
  req->setOperation(OP_EQUALS);
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(req->validate(empty.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(req->getCompareConstant(nullptr), 1.0);
  EXPECT_EQ(ruleText(req->getDescription()), "Patron == 1");
}

TEST_F(MissionCharacterRules, TheAliasTestIgnoresLetterCaseAndNeedsTheAliasList) {
  igSmartPointer<qenZoneAliasList> aliases = qenZoneAliasList::_instantiateRef();
  igSmartPointer<qenZoneAlias> cove = qenZoneAlias::_instantiateRef();
  cove->setAliasName("Hidden Cove");
  ASSERT_TRUE(aliases->addAlias(cove.get()));
  igSmartPointer<qenReqHasAlias> has = qenReqHasAlias::_instantiateRef();
  has->setAliasName("HIDDEN cove");

  EXPECT_EQ(has->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(has->test(context.get()), ErrorCode::RequirementInvalid);
  context->setZoneAliases(aliases.get());
  EXPECT_EQ(has->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(has->test(context.get()), ErrorCode::None);
  has->setAliasName("Open Sea");
  EXPECT_EQ(has->test(context.get()), ErrorCode::Generic);
  EXPECT_EQ(ruleText(has->getDescription()), "Actor has the zone alias Open Sea");
}

TEST_F(MissionCharacterRules, ServerResultsAnswerFixedCodesAndDescribeThemselves) {
  igSmartPointer<qenResAddAlias> add = qenResAddAlias::_instantiateRef();
  add->getAliasCriteria()->setAliasName("cove");
  add->getAliasCriteria()->setEncounter("Tortuga");
  add->getAliasCriteria()->setPublic(false);
  add->getAliasCriteria()->setDescription("hideout");
  igSmartPointer<qenResModifyAlias> modify = qenResModifyAlias::_instantiateRef();
  igSmartPointer<qenResRemoveAlias> remove = qenResRemoveAlias::_instantiateRef();
  remove->setAliasName("cove");
  igSmartPointer<qenResPatronGreeting> greeting = qenResPatronGreeting::_instantiateRef();
  greeting->setPatronGreeting("greet_key");
  greeting->setPatronComplete("done_key");
  igSmartPointer<qenResSetPatronFlag> set = make<qenResSetPatronFlag>("Patron", false);
  const Error invalid = ErrorCode::RequirementInvalid;
  struct Row {
    qenResult* result;
    Error validation;
    Error application;
    const char* description;
  } rows[] = {
      {add.get(), invalid, ErrorCode::Generic,
       "Add zone alias: Nm: cove;Enc: Tortuga;; Persistent, Not Public;Trigger Events: ;Desc: hideout"},
      {modify.get(), invalid, ErrorCode::Generic,
       "Modify zone alias: Nm: ;Enc: ;; Persistent,  Public;Trigger Events: ;Desc: "},
      {remove.get(), invalid, ErrorCode::Generic, "Remove zone alias: cove"},
      {greeting.get(), ErrorCode::None, ErrorCode::None,
       "Change patron greeting to greet_key and complete to done_key"},
      {set.get(), ErrorCode::None, ErrorCode::Generic, "Set Patron Flag Patron to 0. Group, Any Completion, , Pri 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.result->getMeta()->getName());
    EXPECT_EQ(row.result->getResultType(), RES_MISSION);
    EXPECT_EQ(row.result->validate(context.get()), row.validation);
    EXPECT_EQ(row.result->apply(context.get()), row.application);
    EXPECT_EQ(ruleText(row.result->getDescription()), row.description);
  }
  EXPECT_TRUE(add->getAliasCriteria()) << "the criteria come with the result";
}

TEST(KeySubstitutionPairs, StartEmptyAndCarryTheirThreeFields) {
  libGameModel_arkRegister();
  igSmartPointer<qenKeySubstitutionPair> pair = qenKeySubstitutionPair::_instantiateRef();
  EXPECT_EQ(pair->getKey(), nullptr);
  EXPECT_EQ(pair->getSubstitution(), nullptr);
  EXPECT_FALSE(pair->getLiteral());
  pair->setKey("NAME");
  pair->setSubstitution("Anne");
  pair->setLiteral(true);
  igSmartPointer<qenKeySubstitutionPairList> list = qenKeySubstitutionPairList::_instantiateRef();
  list->append(pair.get());
  ASSERT_EQ(list->getCount(), 1);
  EXPECT_STREQ(list->get(0)->getSubstitution(), "Anne");
}

}  // namespace missionCharacterRulesTest
