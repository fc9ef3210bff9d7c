// Learning a skill (and its toolbar command), re-linking running effects to the active skills after
// a load, and dropping skills whose purchase rules a character no longer passes.
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/skills/qenSkillType.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// A skill whose purchase rules every character fails.
class qenTestRefusedSkillType : public qenSkillType {
  IG_DECLARE_CLASS(qenTestRefusedSkillType, qenSkillType)

 public:
  Error canPurchase(qenRuleParameters*) const override { return ErrorCode::LevelTooLow; }
};
IG_IMPLEMENT_CLASS(qenTestRefusedSkillType, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRefusedSkillType)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace characterSkillsTest {

template <class T = qenSkillType>
igSmartPointer<T> skill(const char* name, int toolbar, std::vector<const char*> effects = {},
                        qenEnums::SKILL_DURATION duration = qenEnums::DURATION_TIMED) {
  igSmartPointer<T> type = T::_instantiateRef();
  type->setName(name);
  type->_addToToolbar = static_cast<qenEnums::ACTOR_TYPE>(toolbar);
  for (const char* e : effects) type->addSelfEffect(e);
  type->_duration = duration;
  return type;
}

class CharacterSkillsTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    addClass(400, qenSkillUnit::getClassMetaSafe());
    character = makeCharacter();
    character->setLocalId(3);
  }
  igSmartPointer<qenCharacter> character;
};

TEST_F(CharacterSkillsTest, ALearntSkillAsksAPlayersClientForItsToolbarSlot) {
  struct Case {
    const char* name;
    int pid;
    int toolbar;
    const char* arguments;  // null: no command
  };
  const Case cases[] = {
      {"player, toolbar slot 3", 12, 3, "3 /use Broadside"},
      {"player, no toolbar slot", 12, -1, nullptr},
      {"computer character", -1, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenCharacter> learner = makeCharacter();
    learner->setLocalId(3);
    learner->setPid(c.pid);
    igSmartPointer<qenTestCharacterListener> listener = qenTestCharacterListener::_instantiateRef();
    learner->addListener(listener);
    listener->packets.clear();
    igSmartPointer<qenSkillType> type = skill("Broadside", c.toolbar);
    learner->addSkill(type.get());
    ASSERT_EQ(learner->getSkills()->getItemCount(), 1);
    EXPECT_NE(dynamic_cast<qenSkillUnit*>(learner->getSkills()->getItem(0)), nullptr);
    if (c.arguments == nullptr) {
      EXPECT_TRUE(listener->packets.empty());
      continue;
    }
    ASSERT_EQ(listener->packets.size(), 1u);
    CPackedData reader(listener->packets[0].data(), static_cast<int>(listener->packets[0].size()));
    reader.GetUint8();
    EXPECT_EQ(reader.GetUint32(), 0x4552DBB0u);
    EXPECT_EQ(reader.GetString(), "addToToolbar");
    EXPECT_EQ(reader.GetString(), c.arguments);
  }
}

TEST_F(CharacterSkillsTest, RunningEffectsAreLinkedToTheFirstActiveSkillThatNamesThem) {
  igSmartPointer<qenSkillType> aura = skill("Aura", -1, {"Glow", "Glow"}, qenEnums::DURATION_NONE);
  igSmartPointer<qenSkillType> timed = skill("Timed", -1, {"Haste"}, qenEnums::DURATION_TIMED);
  igSmartPointer<qenSkillType> idle = skill("Idle", -1, {"Glow"}, qenEnums::DURATION_NONE);
  character->addSkill(idle.get());
  character->addSkill(aura.get());
  character->addSkill(timed.get());
  auto* idleUnit = dynamic_cast<qenSkillUnit*>(character->getSkills()->getItem(0));
  auto* auraUnit = dynamic_cast<qenSkillUnit*>(character->getSkills()->getItem(1));
  auto* timedUnit = dynamic_cast<qenSkillUnit*>(character->getSkills()->getItem(2));
  auraUnit->setActive(true);
  timedUnit->setActive(true);
  character->getMasterEffects()->addEffect("Glow");
  character->getMasterEffects()->addEffect("Other");

  character->relinkSkills();
  EXPECT_EQ(idleUnit->getSelfEffects()->getCount(), 0) << "an inactive skill takes nothing";
  ASSERT_EQ(auraUnit->getSelfEffects()->getCount(), 1) << "one running effect links once";
  EXPECT_EQ(auraUnit->getSelfEffects()->get(0), character->getMasterEffects()->getEffect(0));
  EXPECT_TRUE(loggedAt("Linking effect Glow to skill Aura on UNKNOWN", LogSevInfo));
  EXPECT_TRUE(loggedAt("Unable to relink skill Aura to effect Glow, on UNKNOWN.", LogSevInfo)) << "no duration: info";
  EXPECT_TRUE(loggedAt("Unable to relink skill Timed to effect Haste, on UNKNOWN.", LogSevError)) << "timed: error";
}

TEST_F(CharacterSkillsTest, SkillsFailingTheirPurchaseRulesAreDroppedAndTheRestStay) {
  igSmartPointer<qenSkillType> kept = skill("Kept", -1);
  igSmartPointer<qenTestRefusedSkillType> refused = skill<qenTestRefusedSkillType>("Refused", -1);
  character->addSkill(refused.get());
  character->addSkill(kept.get());
  character->addSkill(refused.get());
  character->validateSkills(nullptr);
  ASSERT_EQ(character->getSkills()->getItemCount(), 1);
  EXPECT_EQ(character->getSkills()->getItem(0)->getCargoType(), kept.get());
  EXPECT_TRUE(loggedAt("Removing Refused from UNKNOWN, as they do not pass purchase requirements.", LogSevWarning));
}

TEST_F(CharacterSkillsTest, RespecTakesBackTheChosenKindForGoldAndResetsItsPoints) {
  igSmartPointer<qenAdvancementManager> previous = qenAdvancementManager::sm_instance;
  qenAdvancementManager::sm_instance = qenAdvancementManager::_instantiateRef();
  igSmartPointer<qenAdvancementManagerConfig> config = qenAdvancementManagerConfig::_instantiateRef();
  config->_startingAvatarSkillPoints = 1;
  config->_avatarSkillPointsPerLevel = 1;
  config->_avatarSkillPointsStartLevel = 2;
  config->_startingShipSkillPoints = 1;
  config->_shipSkillPointsPerLevel = 1;
  config->_shipSkillPointsStartLevel = 3;
  qenAdvancementManager::sm_instance->_config = config;  // level 10: 6 avatar points, 5 ship points

  struct Case {
    const char* name;
    qenEnums::RespecType type;
    std::vector<const char*> left;
    int64_t gold;
    int32_t avatarPoints;
    int32_t shipPoints;
    const char* key;
  };
  const Case cases[] = {
      {"career: ship skills only", qenEnums::RT_Career, {"Kept", "Fencing"}, 200, 9, 5, "RespecShipSkillPointsGained"},
      {"swashbuckling: avatar skills only",
       qenEnums::RT_Swashbuckling,
       {"Kept", "Gunnery"},
       100,
       6,
       0,
       "RespecAvatarSkillPointsGained"},
      {"all", qenEnums::RT_All, {"Kept"}, 300, 6, 5, "RespecBothSkillPointsGained"},
  };
  igSmartPointer<qenSkillType> kept = skill("Kept", -1);
  kept->setNoRespec(true);
  kept->setAvatarSkill(true);
  kept->_priceGold = 1000;
  igSmartPointer<qenSkillType> fencing = skill("Fencing", -1);
  fencing->setAvatarSkill(true);
  fencing->_priceGold = 100;
  igSmartPointer<qenSkillType> gunnery = skill("Gunnery", -1);
  gunnery->_priceGold = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenCharacter> learner = makeCharacter();
    learner->setLocalId(3);
    learner->assignNewLevel(10);
    learner->setAvatarSkillPoints(9);
    learner->setShipSkillPoints(0);
    learner->getSkillCapabilities()->addString("auctionEverywhere");
    for (qenSkillType* type : {kept.get(), fencing.get(), gunnery.get()}) learner->addSkill(type);
    dynamic_cast<qenSkillUnit*>(learner->getSkills()->getItem(1))->setActive(true);
    igSmartPointer<qenTestCharacterListener> listener = qenTestCharacterListener::_instantiateRef();
    learner->addListener(listener);
    listener->packets.clear();

    learner->respec(nullptr, c.type);
    std::vector<std::string> left;
    for (int i = 0; i < learner->getSkills()->getItemCount(); ++i)
      left.emplace_back(learner->getSkills()->getItem(i)->getCargoType()->getName());
    EXPECT_EQ(left, std::vector<std::string>(c.left.begin(), c.left.end()));
    EXPECT_EQ(learner->getShipMoney(), c.gold) << "the refund leaves out skills that stay";
    EXPECT_EQ(learner->getAvatarSkillPoints(), c.avatarPoints);
    EXPECT_EQ(learner->getShipSkillPoints(), c.shipPoints);
    EXPECT_FALSE(learner->canAuctionEverywhere()) << "capabilities are emptied";
    bool noticed = false;
    for (const std::string& bytes : listener->packets) {
      CPackedData reader(bytes.data(), static_cast<int>(bytes.size()));
      reader.GetUint8();
      if (reader.GetUint32() == 0xAD9D0A3Du && reader.GetString() == c.key) noticed = true;
    }
    EXPECT_TRUE(noticed);
  }
  qenAdvancementManager::sm_instance = previous;
}

// A skill that costs nothing in every currency.
igSmartPointer<qenSkillType> freeSkill(const char* name, bool avatar) {
  igSmartPointer<qenSkillType> type = skill(name, -1);
  type->_priceAvatarSkill = 0;
  type->_priceShipSkill = 0;
  type->_priceGold = 0;
  type->_priceFaction = 0;
  type->setAvatarSkill(avatar);
  return type;
}

std::vector<std::string> namesOf(const qenContainer* skills) {
  std::vector<std::string> names;
  for (int i = 0; i < skills->getItemCount(); ++i) names.emplace_back(skills->getItem(i)->getCargoType()->getName());
  return names;
}

std::vector<std::string> namesOf(const qenInventoryTypeList* types) {
  std::vector<std::string> names;
  for (int i = 0; i < types->getCount(); ++i) names.emplace_back(types->get(i)->getName());
  return names;
}

// An advancement manager offering, in order: two free skills (avatar, ship), a free ship skill
// with an NPC price, one with a gold price, one priced in ship points and a free one whose
// purchase rules fail.
class FreeSkillsTest : public CharacterSkillsTest {
 protected:
  void SetUp() override {
    CharacterSkillsTest::SetUp();
    previous = qenAdvancementManager::sm_instance;
    qenAdvancementManager::sm_instance = qenAdvancementManager::_instantiateRef();
    qenAdvancementManager::sm_instance->_skills = qenNamedStaticList::_instantiateRef();
    qenNamedStaticList* offered = qenAdvancementManager::sm_instance->_skills.get();
    igSmartPointer<qenSkillType> parry = freeSkill("Parry", true);
    igSmartPointer<qenSkillType> broadside = freeSkill("Broadside", false);
    igSmartPointer<qenSkillType> npcPriced = freeSkill("Command", false);
    npcPriced->setPriceNPC(3);
    igSmartPointer<qenSkillType> gold = freeSkill("Volley", false);
    gold->_priceGold = 5;
    igSmartPointer<qenSkillType> shipPoints = freeSkill("Boarding", false);
    shipPoints->_priceShipSkill = 1;
    igSmartPointer<qenTestRefusedSkillType> refused = skill<qenTestRefusedSkillType>("Refused", -1);
    for (qenSkillType* type : {parry.get(), broadside.get(), npcPriced.get(), gold.get(), shipPoints.get(),
                               static_cast<qenSkillType*>(refused.get())})
      offered->append(type);
  }
  void TearDown() override {
    qenAdvancementManager::sm_instance = previous;
    CharacterSkillsTest::TearDown();
  }
  igSmartPointer<qenAdvancementManager> previous;
};

TEST_F(FreeSkillsTest, ACharacterTakesEachFreeSkillItLacksOnceAndTheListsSayWhich) {
  character->setPid(9);
  igSmartPointer<qenInventoryTypeList> avatar = qenInventoryTypeList::_instantiateRef();
  igSmartPointer<qenInventoryTypeList> ship = qenInventoryTypeList::_instantiateRef();
  igSmartPointer<qenRuleParameters> parameters = character->buildRuleParam();
  qenAdvancementManager::sm_instance->takeFreeSkills(parameters.get(), avatar.get(), ship.get());
  EXPECT_EQ(namesOf(character->getSkills()), (std::vector<std::string>{"Parry", "Broadside", "Command"}));
  EXPECT_EQ(namesOf(avatar.get()), std::vector<std::string>{"Parry"});
  EXPECT_EQ(namesOf(ship.get()), (std::vector<std::string>{"Broadside", "Command"}));
  EXPECT_TRUE(loggedAt(" is acquiring free skill Parry", LogSevDetail));

  // Again: nothing new, and lists not given are simply left out.
  qenAdvancementManager::sm_instance->takeFreeSkills(parameters.get(), nullptr, nullptr);
  EXPECT_EQ(character->getSkills()->getItemCount(), 3);
  qenAdvancementManager::sm_instance->takeFreeSkills(nullptr, nullptr, nullptr);
  EXPECT_EQ(character->getSkills()->getItemCount(), 3);
}

TEST_F(FreeSkillsTest, ANonPlayerCharacterDoesNotGetSkillsThatHaveAnNPCPrice) {
  igSmartPointer<qenNPCCharacter> npc = qenNPCCharacter::_instantiateRef();
  igSmartPointer<qenRuleParameters> parameters = npc->buildRuleParam();
  qenAdvancementManager::sm_instance->takeFreeSkills(parameters.get(), nullptr, nullptr);
  EXPECT_EQ(namesOf(npc->getSkills()), (std::vector<std::string>{"Parry", "Broadside"}));
}

TEST_F(FreeSkillsTest, RespecGivesTheFreeSkillsBackAndInitialisationGivesThemToPlayersOnly) {
  character->setPid(9);
  character->addSkill(qenSkillType::dynamicCast(qenAdvancementManager::sm_instance->_skills->get(3)));  // Volley
  igSmartPointer<qenRuleParameters> parameters = character->buildRuleParam();
  qenAdvancementManager::sm_instance->takeFreeSkills(parameters.get(), nullptr, nullptr);
  character->respec(parameters.get(), qenEnums::RT_All);
  EXPECT_EQ(namesOf(character->getSkills()), (std::vector<std::string>{"Parry", "Broadside", "Command"}))
      << "the bought skill goes, the free ones come back";

  igSmartPointer<qenCharacter> player = makeCharacter();
  player->setPid(4);
  player->initializeCharacter();
  EXPECT_EQ(player->getSkills()->getItemCount(), 3);
  igSmartPointer<qenCharacter> computer = makeCharacter();
  computer->initializeCharacter();
  EXPECT_EQ(computer->getSkills()->getItemCount(), 0);
}

}  // namespace characterSkillsTest
