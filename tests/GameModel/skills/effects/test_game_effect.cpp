// Game effects and their templates: registered shapes and replication flags, timing at start,
// delay and expiry on a driven clock, the stored wall-clock expiry, and relinking by name.
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/effects/qenChannelingEffect.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModelTestSupport.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/skills/effects/EffectTestSupport.h"
#include "tests/GameModel/triggers/TriggerTestSupport.h"
#include "NetBase/util/SharedTools.h"

using namespace Zez;
using namespace Zez::Qen;

namespace gameEffectTest {

class GameEffects : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    qenGameEffectManager::init();
  }
  void TearDown() override {
    qenGameEffectManager::cleanup();
    SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)));
    GameModelTest::TearDown();
  }

  static qenGameEffectTemplate* addTemplate(const char* name, float duration) {
    igSmartPointer<qenGameEffectTemplate> made = qenGameEffectTemplate::_instantiateRef();
    made->setEffectType(name);
    made->setBaseDuration(duration);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
    return made.get();
  }
};

TEST(GameEffectRegistration, EveryClassHasItsBaseFieldsAndReplicationFlags) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenGameEffectTemplate::getClassMetaSafe,
       "qenGameEffectTemplate",
       "igObject",
       false,
       {"_effectClass:igStringMetaField",
        "_delayTime:igFloatMetaField",
        "_baseDuration:igFloatMetaField",
        "_baseDurationName:igStringMetaField",
        "_effectType:igStringMetaField",
        "_effectTypeID:igUnsignedIntMetaField",
        "_categories:igObjectRefMetaField",
        "_priority:igIntMetaField",
        "_cancelEvents:igObjectRefMetaField",
        "_statusIcon:igStringMetaField",
        "_minimapIcon:igStringMetaField",
        "_minimapIconColor:igUnsignedIntMetaField",
        "_friendFloatyIcon:igStringMetaField",
        "_enemyFloatyIcon:igStringMetaField",
        "_neutralFloatyIcon:igStringMetaField",
        "_delayInit:igBoolMetaField",
        "_update:igBoolMetaField",
        "_masterEffect:igBoolMetaField",
        "_addOnce:igBoolMetaField",
        "_persistent:igBoolMetaField",
        "_startEvent:igIntMetaField",
        "_finishEvent:igIntMetaField",
        "_startResults:igObjectRefMetaField",
        "_finishResults:igObjectRefMetaField",
        "_displayKey:igStringMetaField",
        "_interactionEffect:igBoolMetaField",
        "_displayTimer:igBoolMetaField"}},
      {&qenGameEffectManager::getClassMetaSafe,
       "qenGameEffectManager",
       "igObject",
       false,
       {"_gameEffectFile:igStringMetaField", "_effectTemplates:igObjectRefMetaField",
        "_namedTimes:igObjectRefMetaField"}},
      {&qenGameEffectTemplateList::getClassMetaSafe, "qenGameEffectTemplateList", "igObjectList", false, {}},
      {&qenGameEffectList::getClassMetaSafe, "qenGameEffectList", "igObjectList", false, {}},
      {&qenGameEffectNugget::getClassMetaSafe,
       "qenGameEffectNugget",
       "qenNugget",
       false,
       {"_effectTemplates:igObjectRefMetaField", "_namedTimes:igObjectRefMetaField"}},
      {&qenGameEffect::getClassMetaSafe,
       "qenGameEffect",
       "qenSharedObject",
       false,
       {"_effectType:igStringMetaField", "_delayTarget:igFloatMetaField", "_expireTargetShared:igFloatMetaField",
        "_expireTargetPersistent:igLongMetaField", "_calcDuration:igFloatMetaField", "_durationMult:igFloatMetaField",
        "_hasInitialized:igBoolMetaField", "_hasExpired:igBoolMetaField", "_creatorStringID:igUnsignedIntMetaField",
        "_effectTemplate:igObjectRefMetaField", "_intensityMult:igFloatMetaField",
        "_clientCalcDuration:igFloatMetaField", "_displayedYet:igBoolMetaField"}},
      {&qenGameEffectContainer::getClassMetaSafe,
       "qenGameEffectContainer",
       "qenSharedStupidObjectList",
       false,
       {"_timedEffects:igIntMetaField", "_masterContainer:igObjectRefMetaField", "_isMasterContainer:igBoolMetaField",
        "_blockTypes:igObjectRefMetaField", "_animationSuffix:igStringMetaField"}},
      {&qenBlockingEffect::getClassMetaSafe,
       "qenBlockingEffect",
       "qenGameEffect",
       false,
       {"_targetID:igLongMetaField"}},
      {&qenBlockingEffectTemplate::getClassMetaSafe,
       "qenBlockingEffectTemplate",
       "qenGameEffectTemplate",
       false,
       {"_blockTypes:igObjectRefMetaField", "_isTargetType:igBoolMetaField", "_blockType:igStringMetaField"}},
      {&qenChannelingEffect::getClassMetaSafe,
       "qenChannelingEffect",
       "qenGameEffect",
       false,
       {"_floatyName:igStringMetaField", "_floatyIconName:igStringMetaField"}},
      {&qenChannelingEffectTemplate::getClassMetaSafe,
       "qenChannelingEffectTemplate",
       "qenGameEffectTemplate",
       false,
       {"_interruptedResults:igObjectRefMetaField"}},
      {&qenSuffixEffectTemplate::getClassMetaSafe,
       "qenSuffixEffectTemplate",
       "qenGameEffectTemplate",
       false,
       {"_suffix:igStringMetaField", "_suffixPriority:igIntMetaField"}},
      {&qenSuffixEffect::getClassMetaSafe, "qenSuffixEffect", "qenGameEffect", false, {}},
      {&qenIFFColorEffectTemplate::getClassMetaSafe,
       "qenIFFColorEffectTemplate",
       "qenGameEffectTemplate",
       false,
       {"_IFFColorType:igEnumMetaField"}},
      {&qenBoardingModEffectTemplate::getClassMetaSafe,
       "qenBoardingModEffectTemplate",
       "qenGameEffectTemplate",
       false,
       {"_spawnTable:igStringMetaField", "_isLieutenant:igBoolMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  igSmartPointer<qenGameEffectTemplate> made = qenGameEffectTemplate::_instantiateRef();
  EXPECT_FLOAT_EQ(made->getBaseDuration(), -1.0f);
  EXPECT_TRUE(made->getMasterEffect());
  EXPECT_TRUE(made->getPersistent());
  EXPECT_TRUE(made->getDisplayTimer());
  EXPECT_EQ(made->getStartEvent(), -1);
  EXPECT_EQ(made->getFinishEvent(), -1);
  EXPECT_NE(made->getCategories(), nullptr);
  EXPECT_NE(made->getCancelEvents(), nullptr);
  igSmartPointer<qenIFFColorEffectTemplate> iff = qenIFFColorEffectTemplate::_instantiateRef();
  EXPECT_EQ(iff->getIFFColorType(), qenEnums::IFF_COLOR_UNKNOWN);
}

TEST_F(GameEffects, OnlyTheTableFieldsTravelAndOnlyTheStoredOnesAreStored) {
  EXPECT_EQ(replicatedFieldsOf(addClass(81, qenGameEffect::getClassMetaSafe())),
            (std::vector<std::string>{"_effectType 1 0 1", "_delayTarget 0 0 1", "_expireTargetShared 1 1 0",
                                      "_expireTargetPersistent 0 0 1", "_calcDuration 1 1 1", "_durationMult 0 0 1",
                                      "_hasInitialized 0 0 1", "_hasExpired 0 0 1", "_creatorStringID 0 0 1",
                                      "_intensityMult 1 1 1"}));
  const std::vector<std::string> blocking = replicatedFieldsOf(addClass(82, qenBlockingEffect::getClassMetaSafe()));
  ASSERT_FALSE(blocking.empty());
  EXPECT_EQ(blocking.back(), "_targetID 1 0 1");
  EXPECT_EQ(replicatedFieldsOf(addClass(83, qenGameEffectContainer::getClassMetaSafe())),
            (std::vector<std::string>{"_timedEffects 1 1 1", "_masterContainer 1 1 0", "_isMasterContainer 1 1 0",
                                      "_animationSuffix 1 1 1"}));
}

TEST_F(GameEffects, WithoutTemplateEveryQuestionHasItsNeutralAnswer) {
  igSmartPointer<qenGameEffect> effect = qenGameEffect::_instantiateRef();
  EXPECT_FALSE(effect->isTimedEffect());
  EXPECT_FALSE(effect->isCountingInit());
  EXPECT_FALSE(effect->isUpdating());
  EXPECT_FALSE(effect->isExpiring());
  EXPECT_FALSE(effect->isPersistent());
  EXPECT_FALSE(effect->getIsMasterEffect());
  EXPECT_FALSE(effect->onStart(nullptr));
  EXPECT_FALSE(effect->update(nullptr));
  EXPECT_FALSE(effect->isType(0));
  EXPECT_FALSE(effect->hasCategory(""));
  EXPECT_EQ(effect->getPriority(), 2147483647);
  EXPECT_STREQ(effect->getEffectName(), "");
  EXPECT_STREQ(effect->getStatusIcon(), "");
}

TEST_F(GameEffects, StartSetsTheExpiryFromTheMultipliedDurationAndAZeroDurationExpiresAtOnce) {
  setClock(100000);
  qenGameEffectTemplate* timed = addTemplate("Slowed", 5.0f);
  qenGameEffectTemplate* untimed = addTemplate("Marked", -1.0f);
  struct Case {
    qenGameEffectTemplate* from;
    float mult;
    bool expiredAtOnce;
    float expiry;
  } cases[] = {{timed, 1.0f, false, 105.0f},
               {timed, 2.0f, false, 110.0f},
               {timed, 0.0f, true, 105.0f},
               {untimed, 1.0f, false, 99.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mult);
    igSmartPointer<qenGameEffect> effect = c.from->createEffect();
    EXPECT_STREQ(effect->getEffectType(), c.from->getEffectType());
    EXPECT_EQ(effect->getEffectTemplate(), c.from);
    effect->setDurationMult(c.mult);
    EXPECT_EQ(effect->onStart(nullptr), c.expiredAtOnce);
    EXPECT_TRUE(effect->getHasInitialized());
    EXPECT_FLOAT_EQ(effect->getExpireTargetShared(), c.expiry);
    EXPECT_EQ(effect->isTimedEffect(), c.from == timed);
    EXPECT_EQ(effect->isExpiring(), c.from == timed);
  }
}

TEST_F(GameEffects, ADelayedEffectWaitsAndExpiresOnTheDrivenClock) {
  setClock(10000);
  qenGameEffectTemplate* made = addTemplate("Fuse", 4.0f);
  made->setDelayInit(true);
  made->setDelayTime(3.0f);
  igSmartPointer<qenGameEffect> effect = made->createEffect();
  EXPECT_TRUE(effect->isCountingInit());
  EXPECT_TRUE(effect->onPreInit(nullptr));
  EXPECT_FLOAT_EQ(effect->getDelayTarget(), 13.0f);
  EXPECT_FALSE(effect->checkInitExpire(12.9f));
  EXPECT_TRUE(effect->checkInitExpire(13.0f));
  setClock(13000);
  EXPECT_FALSE(effect->onStart(nullptr));
  EXPECT_FALSE(effect->isCountingInit());
  EXPECT_FALSE(effect->checkExpire(16.9f));
  EXPECT_TRUE(effect->checkExpire(17.0f));

  qenGameEffectTemplate* plain = addTemplate("Plain", 4.0f);
  igSmartPointer<qenGameEffect> undelayed = plain->createEffect();
  EXPECT_FALSE(undelayed->onPreInit(nullptr));
  EXPECT_FLOAT_EQ(undelayed->getDelayTarget(), 0.0f);
}

TEST_F(GameEffects, TheStoredExpiryIsWallClockAndRunsOnWhileTheEffectIsStored) {
  setClock(50000);
  SetSecondsSinceEpoch(1'000'000);
  qenGameEffectTemplate* made = addTemplate("Curse", 200.0f);
  igSmartPointer<qenGameEffect> effect = made->createEffect();
  effect->setExpireTargetShared(150.5f);  // 100.5 s left
  CPackedData packet;
  effect->preBuildPacket(&packet, qenEnums::PACKET_DATABASE, nullptr);
  const int64_t stored = effect->getExpireTargetPersistent();
  EXPECT_GE(stored, 1'000'100);
  EXPECT_LE(stored, 1'000'101);

  igSmartPointer<qenGameEffect> read = qenGameEffect::_instantiateRef();
  read->setEffectType("Curse");
  read->setExpireTargetPersistent(stored);
  SetSecondsSinceEpoch(1'000'030);
  setClock(7000);
  read->postReadFromDatabase();
  EXPECT_NEAR(read->getExpireTargetShared(), 7.0f + static_cast<float>(stored - 1'000'030), 1.0f);
  EXPECT_EQ(read->getEffectTemplate(), made);

  effect->setExpireTargetShared(0.0f);
  effect->preBuildPacket(&packet, qenEnums::PACKET_DATABASE, nullptr);
  EXPECT_EQ(effect->getExpireTargetPersistent(), 0);
  read->setExpireTargetPersistent(0);
  read->postReadFromDatabase();
  EXPECT_FLOAT_EQ(read->getExpireTargetShared(), 0.0f);
}

TEST_F(GameEffects, PacketsCarryTheTypeNameExceptUpdatesAndAFailedRelinkIsLogged) {
  qenGameEffectTemplate* made = addTemplate("Haste", 30.0f);
  igSmartPointer<qenGameEffect> effect = made->createEffect();
  for (qenEnums::PacketType type : {qenEnums::PACKET_CREATE, qenEnums::PACKET_EVENT, qenEnums::PACKET_DATABASE}) {
    CPackedData packet;
    effect->preBuildPacket(&packet, type, nullptr);
    igSmartPointer<qenGameEffect> receiver = qenGameEffect::_instantiateRef();
    EXPECT_TRUE(receiver->preParsePacket(&packet, type));
    EXPECT_EQ(receiver->getEffectTemplate(), made);
  }
  CPackedData update;
  effect->preBuildPacket(&update, qenEnums::PACKET_UPDATE, nullptr);
  CPackedData empty;
  EXPECT_EQ(bytesOf(update), bytesOf(empty));

  igSmartPointer<qenGameEffect> orphan = qenGameEffect::_instantiateRef();
  CPackedData packet;
  orphan->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);
  igSmartPointer<qenGameEffect> receiver = qenGameEffect::_instantiateRef();
  EXPECT_TRUE(receiver->preParsePacket(&packet, qenEnums::PACKET_CREATE));
  EXPECT_EQ(receiver->getEffectTemplate(), nullptr);
  EXPECT_TRUE(log.contains("Unable to relink effect  in preParsePacket... was template removed?"));
}

TEST_F(GameEffects, TheClientTimerTakesTheLongestRemainingTimeAndNeverGoesNegative) {
  setClock(20000);
  qenGameEffectTemplate* made = addTemplate("Burn", 10.0f);
  igSmartPointer<qenGameEffect> effect = made->createEffect();
  effect->setExpireTargetShared(15.0f);
  effect->postCreate();
  EXPECT_FLOAT_EQ(effect->getClientCalcDuration(), 0.0f) << "already past";
  effect->setExpireTargetShared(26.0f);
  effect->postUpdate();
  EXPECT_FLOAT_EQ(effect->getClientCalcDuration(), 6.0f);
  effect->setExpireTargetShared(24.0f);
  effect->postUpdate();
  EXPECT_FLOAT_EQ(effect->getClientCalcDuration(), 6.0f) << "never shrinks";
}

TEST_F(GameEffects, TheFirstTemplateOfANameWinsAndLookupsIgnoreCase) {
  qenGameEffectTemplate* first = addTemplate("Stun", 1.0f);
  addTemplate("STUN", 2.0f);
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  EXPECT_EQ(manager->findTemplate("stun"), first);
  EXPECT_EQ(manager->findTemplate("Missing"), nullptr);
  EXPECT_FALSE(manager->createEffect("Missing"));
  EXPECT_TRUE(log.contains("No effect template for desired effect Missing"));
  igSmartPointer<qenGameEffect> made = manager->createEffect("Stun");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->getEffectTemplate(), first);
}

TEST_F(GameEffects, TheNuggetReadsEachSectionAsItsClassAndSkipsTheBadOnes) {
  igSmartPointer<qenNamedFloatList> times = qenNamedFloatList::_instantiateRef();
  igSmartPointer<qenNamedFloat> thirty = qenNamedFloat::_instantiateRef();
  thirty->setName("Long");
  thirty->setValue(30.0f);
  times->append(thirty.get());
  qenGameEffectManager::getInstance()->setNamedTimes(times.get());
  const std::string path = ::testing::TempDir() + "effects_nugget_test.ini";
  {
    std::ofstream file(path);
    file << "[Anchored]\neffectClass=qenBlockingEffectTemplate\nblockType= Move, Turn \nbaseDuration=10\n"
            "baseDurationName=Long\ncategories= Hold ,Stop\ncancelEventStrings=Attack,Move\n"
            "startEvent=combatentered\nfinishEvent=NoSuchEvent\npriority=4\n"
            "[NotATemplate]\neffectClass=qenGameEffect\n"
            "[NoClass]\nbaseDuration=3\n"
            "[Unnamed]\neffectClass=qenGameEffectTemplate\nbaseDurationName=Missing\nbaseDuration=10\n";
  }
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  registry->setCaseInsensitive(true);
  ASSERT_TRUE(registry->load(path.c_str()));
  std::remove(path.c_str());
  igSmartPointer<qenGameEffectNugget> nugget = qenGameEffectNugget::_instantiateRef();
  EXPECT_TRUE(nugget->initInternal(registry.get()));
  ASSERT_EQ(nugget->getEffectTemplates()->getCount(), 2);
  EXPECT_TRUE(log.contains("Failure to create effect template qenGameEffect"));
  EXPECT_TRUE(log.contains("Game effect type NoClass missing class type; cannot create"));
  EXPECT_TRUE(log.contains("Read 2 game effects"));

  auto* anchored = static_cast<qenBlockingEffectTemplate*>(nugget->getEffectTemplates()->get(0));
  ASSERT_TRUE(anchored->isOfType(qenBlockingEffectTemplate::getClassMeta()));
  EXPECT_STREQ(anchored->getEffectType(), "Anchored");
  EXPECT_TRUE(anchored->isType(makeStringID("anchored")));
  EXPECT_FLOAT_EQ(anchored->getBaseDuration(), 30.0f) << "the named time replaces the base duration";
  EXPECT_EQ(anchored->getPriority(), 4);
  EXPECT_TRUE(anchored->hasCategory("hold"));
  EXPECT_TRUE(anchored->hasCategory("Stop"));
  EXPECT_EQ(anchored->getCancelEvents()->getCount(), 2);
  EXPECT_EQ(anchored->getCancelEvents()->get(1), static_cast<int32_t>(makeStringID("Move")));
  EXPECT_EQ(anchored->getStartEvent(), static_cast<int32_t>(EventKind::CombatEntered));
  EXPECT_EQ(anchored->getFinishEvent(), -1);
  ASSERT_EQ(anchored->getBlockTypes()->getCount(), 2);
  auto* unnamed = static_cast<qenGameEffectTemplate*>(nugget->getEffectTemplates()->get(1));
  EXPECT_FLOAT_EQ(unnamed->getBaseDuration(), 0.0f) << "a missing named time never expires";

  EXPECT_TRUE(nugget->initFromNugget(nullptr));
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  EXPECT_EQ(manager->findTemplate("ANCHORED"), anchored);
  igStringRefList names;
  names.append("Unnamed");
  EXPECT_FLOAT_EQ(manager->calcEffectListDuration(&names), 0.0f);
  names.append("Anchored");
  EXPECT_FLOAT_EQ(manager->calcEffectListDuration(&names), 30.0f);
}

TEST_F(GameEffects, StartAndFinishResultsAreAppliedToTheOwnerOnlyWhenThereIsOne) {
  qenGameEffectTemplate* cheering = addTemplate("Cheering", 10.0f);
  igSmartPointer<qenTestCompiledResults> start = qenTestCompiledResults::_instantiateRef();
  igSmartPointer<qenTestCompiledResults> finish = qenTestCompiledResults::_instantiateRef();
  cheering->setStartResults(start.get());
  cheering->setFinishResults(finish.get());
  igSmartPointer<qenGameEffect> effect = cheering->createEffect();
  igSmartPointer<qenGameEffect> owner = qenGameEffect::_instantiateRef();

  effect->onStart(nullptr);
  effect->onFinish(nullptr);
  EXPECT_EQ(start->applied + finish->applied, 0);
  effect->onStart(owner.get());
  EXPECT_EQ(start->applied, 1);
  EXPECT_EQ(start->lastOwner, owner.get());
  EXPECT_EQ(finish->applied, 0);
  effect->onFinish(owner.get());
  EXPECT_EQ(finish->applied, 1);
  EXPECT_EQ(finish->lastOwner, owner.get());
}

TEST_F(GameEffects, OnlyATemplateWithADisplayKeyDescribesItself) {
  qenGameEffectTemplate* plain = addTemplate("Plain", -1.0f);
  qenGameEffectTemplate* keyed = addTemplate("Keyed", -1.0f);
  keyed->setDisplayKey("EFFECT_KEYED_DESC");
  igSmartPointer<qenStringKeyDescList> list = qenStringKeyDescList::_instantiateRef();
  EXPECT_FALSE(plain->appendUIDescription(list.get()));
  EXPECT_EQ(list->getCount(), 0);
  EXPECT_TRUE(keyed->appendUIDescription(list.get()));
  ASSERT_EQ(list->getCount(), 1);
  EXPECT_STREQ(list->get(0)->getFormat(), "EFFECT_KEYED_DESC");
  EXPECT_TRUE(list->get(0)->getIsKey());
}

TEST_F(GameEffects, TemplatesLoadTheirNamedResultListsAndTheColourByMemberName) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/server/compiledResults"));
  igSmartPointer<qenResultList> cheer = qenResultList::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> result = qenTestTriggerResult::_instantiateRef();
  cheer->append(result.get());
  ASSERT_TRUE(writeObjectToXML(cheer.get(), dir.file("data/server/compiledResults/Cheer.xml").c_str()));
  const std::string ini =
      dir.write("effects.ini",
                "[Cheering]\neffectClass=qenChannelingEffectTemplate\nstartResults=Cheer.xml\n"
                "finishResults=Gone.xml\ninterruptedResults=cheer.xml\n"
                "[Marked]\neffectClass=qenIFFColorEffectTemplate\nIFFColorType=IFF_COLOR_PC_HATED\n");
  GamePathScope scope(dir.path());
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  registry->setCaseInsensitive(true);
  ASSERT_TRUE(registry->load(ini.c_str()));
  igSmartPointer<qenGameEffectNugget> nugget = qenGameEffectNugget::_instantiateRef();
  ASSERT_TRUE(nugget->initInternal(registry.get()));
  ASSERT_EQ(nugget->getEffectTemplates()->getCount(), 2) << LogCapture::dump();

  auto* cheering = static_cast<qenChannelingEffectTemplate*>(nugget->getEffectTemplates()->get(0));
  ASSERT_NE(cheering->getStartResults(), nullptr) << "read through a passing manager when none is installed";
  EXPECT_STREQ(cheering->getStartResults()->getListName(), "Cheer.xml");
  EXPECT_EQ(cheering->getStartResults()->getResults()->getCount(), 1);
  ASSERT_NE(cheering->getInterruptedResults(), nullptr);
  EXPECT_EQ(cheering->getFinishResults(), nullptr);
  EXPECT_TRUE(log.contains("Unable to load compiled results entries from path " + std::string(GetGamePath()) +
                           "\\data\\server\\compiledResults\\Gone.xml"));
  EXPECT_FALSE(qenCompiledResultsManager::getInstance());

  auto* marked = static_cast<qenIFFColorEffectTemplate*>(nugget->getEffectTemplates()->get(1));
  ASSERT_TRUE(marked->isOfType(qenIFFColorEffectTemplate::getClassMeta()));
  EXPECT_EQ(marked->getIFFColorType(), qenEnums::IFF_COLOR_PC_HATED);
  EXPECT_EQ(marked->createEffect()->getClassMeta(), qenGameEffect::getClassMeta()) << "a plain effect";
}

}  // namespace gameEffectTest
