// Encounter stages' answers and encounter effects made by name.
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterEffect.h"
#include "GameModel/encounters/qenEncounterStage.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace encounterStagesTest {

class EncounterEffects : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    qenGameEffectManager::init();
  }
  void TearDown() override {
    qenGameEffectManager::cleanup();
    GameModelTest::TearDown();
  }
  static void addTemplate(qenGameEffectTemplate* made, const char* name) {
    made->setEffectType(name);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made);
  }
};

}  // namespace encounterStagesTest

using encounterStagesTest::EncounterEffects;

TEST(EncounterStage, TheStageAnswersFromItsOutcomeAndItsTemplate) {
  libGameModel_arkRegister();
  igSmartPointer<qenEncounterStage> stage = qenEncounterStage::_instantiateRef();
  EXPECT_TRUE(stage->getStageRequiresTracking());
  EXPECT_FALSE(stage->calcMissionSuccess());
  stage->setEncounterSuccess(true);
  EXPECT_TRUE(stage->calcMissionSuccess());
  for (int character : {-1, 0, 42}) EXPECT_TRUE(stage->canParticipate(character)) << character;
  EXPECT_EQ(stage->getTemplateMeta(), qenEncounterStageTemplate::getClassMetaSafe());

  // Blocking follows the template; without an encounter template the stage does not block.
  EXPECT_FALSE(stage->isBlocking());
  igSmartPointer<qenEncounterStageTemplate> blocking = qenEncounterStageTemplate::_instantiateRef();
  EXPECT_TRUE(blocking->getIsBlocking());
  EXPECT_FALSE(blocking->getInstantStart());
  stage->setTemplate(blocking.get());
  EXPECT_TRUE(stage->isBlocking());
  blocking->setIsBlocking(false);
  EXPECT_FALSE(stage->isBlocking());
  igSmartPointer<qenMissionStageTemplate> other = qenMissionStageTemplate::_instantiateRef();
  stage->setTemplate(other.get());
  EXPECT_FALSE(stage->isBlocking());
}

TEST_F(EncounterEffects, ANamedTemplateWinsAndOtherNamesMarkTheGenericEffect) {
  igSmartPointer<qenGameEffectTemplate> boarded = qenGameEffectTemplate::_instantiateRef();
  igSmartPointer<qenEncounterEffectTemplate> generic = qenEncounterEffectTemplate::_instantiateRef();
  addTemplate(boarded.get(), "Boarded");
  addTemplate(generic.get(), "GenericEncounter");

  igSmartPointer<qenGameEffect> own = qenEncounterEffect::createEncounterEffect("Boarded");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(qenEncounterEffect::dynamicCast(own.get()), nullptr);
  EXPECT_STREQ(own->getEffectName(), "Boarded");

  igSmartPointer<qenGameEffect> made = qenEncounterEffect::createEncounterEffect("Raider");
  auto* marked = qenEncounterEffect::dynamicCast(made.get());
  ASSERT_NE(marked, nullptr);
  EXPECT_STREQ(marked->getEffectName(), "Raider");
  EXPECT_EQ(marked->getEncounterTypeID(), makeStringID("Raider"));
  EXPECT_TRUE(marked->isType(makeStringID("raider")));
  EXPECT_FALSE(marked->isType(makeStringID("GenericEncounter")));
  EXPECT_FALSE(marked->isPersistent());
  for (const char* name : {"Raider", "RAIDER", "raider"}) EXPECT_TRUE(marked->checkEncounterType(name)) << name;
  for (const char* name : {"Raid", "", static_cast<const char*>(nullptr)})
    EXPECT_FALSE(marked->checkEncounterType(name));

  // An encounter effect without a type is named after its template.
  igSmartPointer<qenGameEffect> untyped = qenEncounterEffect::createEncounterEffect("GenericEncounter");
  ASSERT_NE(untyped, nullptr);
  EXPECT_STREQ(untyped->getEffectName(), "GenericEncounter");
}

TEST_F(EncounterEffects, WithoutTheGenericTemplateNothingIsMade) {
  EXPECT_EQ(qenEncounterEffect::createEncounterEffect("Raider"), nullptr);
  EXPECT_TRUE(log.contains("No effect template for desired effect GenericEncounter")) << log.dump();
  // A generic template of a plain class gives a plain effect, unmarked.
  igSmartPointer<qenGameEffectTemplate> generic = qenGameEffectTemplate::_instantiateRef();
  addTemplate(generic.get(), "GenericEncounter");
  igSmartPointer<qenGameEffect> plain = qenEncounterEffect::createEncounterEffect("Raider");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(qenEncounterEffect::dynamicCast(plain.get()), nullptr);
  EXPECT_STREQ(plain->getEffectName(), "GenericEncounter");
}
