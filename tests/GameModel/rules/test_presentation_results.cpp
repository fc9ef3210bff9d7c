// The speech, sound, emote and animation results: their fields, sides, fixed answers and texts,
// the movable sound they give a controlled object, the theme-music override sent to the
// character's client, and their wire form inside a result list.
#include <string>
#include <vector>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenPresentationResults.h"
#include "NetBase/rpc/Rpc.h"
#include "RpcCallTestSupport.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/GameModel/rules/CharacterRuleTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace presentationResultsTest {

std::string text(const char* value) { return value != nullptr ? value : ""; }

TEST(PresentationResultsRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string str = ":igStringMetaField", flag = ":igBoolMetaField", list = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenResSpeech::getClassMetaSafe, "qenResSpeech", "qenResult", false, {"_speech" + str, "_withBubble" + flag}},
      {&qenResBogusSpeech::getClassMetaSafe,
       "qenResBogusSpeech",
       "qenResult",
       false,
       {"_speech" + str, "_chatOverride" + str, "_persona" + str, "_personaName" + str}},
      {&qenResSound::getClassMetaSafe,
       "qenResSound",
       "qenResult",
       false,
       {"_delay:igFloatMetaField", "_placer" + str, "_sound" + str, "_soundType:igEnumMetaField"}},
      {&qenResSetNPCSound::getClassMetaSafe, "qenResSetNPCSound", "qenResult", false, {"_soundEffectName" + str}},
      {&qenResPlayNPCSound::getClassMetaSafe, "qenResPlayNPCSound", "qenResult", false, {"_playing" + flag}},
      {&qenResEmote::getClassMetaSafe,
       "qenResEmote",
       "qenResult",
       false,
       {"_emote" + str, "_randomEmotes" + list, "_followerEmote" + str, "_randomFollowerEmotes" + list,
        "_skillType" + str, "_forcePlayEmote" + flag}},
      {&qenResCancelEmote::getClassMetaSafe, "qenResCancelEmote", "qenResult", false, {"_emote" + str}},
      {&qenResAnimation::getClassMetaSafe, "qenResAnimation", "qenResult", false, {"_animation" + str}},
      {&qenResAnimationSuffix::getClassMetaSafe,
       "qenResAnimationSuffix",
       "qenResult",
       false,
       {"_animationSuffix" + str}},
      {&qenResAudioSuffix::getClassMetaSafe, "qenResAudioSuffix", "qenResult", false, {"_audioSuffix" + str}},
      {&qenResParticleSuffix::getClassMetaSafe, "qenResParticleSuffix", "qenResult", false, {"_particleSuffix" + str}},
      {&qenResOverrideThemeMusic::getClassMetaSafe,
       "qenResOverrideThemeMusic",
       "qenResult",
       false,
       {"_musicTheme" + str}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

// What the client's handler of the override call got.
struct Shown {
  int calls = 0;
  std::string event;
  igSmartPointer<qenStringKeyDesc> keyDesc;
  igSmartPointer<qenClientNotificationOverride> presentation;
  igSmartPointer<qenControlledZoneObject> zoneObject;
};
Shown& shown() {
  static Shown s_shown;
  return s_shown;
}
void keepShown(qenContextObj*, const std::string& event, igSmartPointer<qenStringKeyDesc> keyDesc,
               igSmartPointer<qenClientNotificationOverride> presentation,
               igSmartPointer<qenControlledZoneObject> zoneObject) {
  Shown& s = shown();
  ++s.calls;
  s.event = event;
  s.keyDesc = keyDesc;
  s.presentation = presentation;
  s.zoneObject = zoneObject;
}

// An NPC ship in the manager beside the character; calls without a target go to the send hook,
// and the call registry and the override call's slot are put back around each test.
class PresentationResults : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    addClass(430, qenTestControlledObject::getClassMetaSafe());
    npc = qenTestControlledObject::_instantiateRef();
    npc->setLocalId(31);
    npc->addToManager(false);
    onNpc = qenRuleParameters::_instantiateRef();
    onNpc->setControlledObj(npc.get());
    CRpcMgr::Cleanup();
    rpctest::clearSent();
    CRpcMgr::RegisterSendMessage(&keepSent);
  }
  void TearDown() override {
    ShowClientNotificationOverride::slot() = nullptr;
    shown() = Shown{};
    CRpcMgr::RegisterSendMessage(nullptr);
    rpctest::clearSent();
    CRpcMgr::Reopen();
    CRpcMgr::Cleanup();
    onNpc = nullptr;
    npc = nullptr;
    CharacterRuleTest::TearDown();
  }
  static void keepSent(CConnection*, CPackedData& data) {
    rpctest::CallTableTest::sentForHook().emplace_back(data.data(), data.size());
  }
  // Runs a captured override call as the character's client would.
  static void showOnClient(const std::string& bytes) {
    shown() = Shown{};
    ShowClientNotificationOverride::slot() = &keepShown;
    igSmartPointer<qenContextObj> client = qenContextObj::_instantiateRef();
    rpctest::receiveOn(client.get(), bytes);
    ShowClientNotificationOverride::slot() = nullptr;
  }

  igSmartPointer<qenTestControlledObject> npc;
  igSmartPointer<qenRuleParameters> onNpc;
};

// The context holds a character but no controlled object.
TEST_F(PresentationResults, EveryKindAnswersItsSideFixedCodesAndDefaultDescription) {
  const Error invalid = ErrorCode::RequirementInvalid;
  struct Row {
    igMetaObject* meta;
    Error validation;
    Error application;
    const char* description;
  } rows[] = {
      {qenResSpeech::getClassMetaSafe(), invalid, ErrorCode::None, "Say text: "},
      {qenResBogusSpeech::getClassMetaSafe(), invalid, ErrorCode::None, "Say text:  using fake persona named "},
      {qenResSound::getClassMetaSafe(), invalid, ErrorCode::None, "Play sound "},
      {qenResSetNPCSound::getClassMetaSafe(), ErrorCode::ResultInvalid, ErrorCode::Generic,
       "Set the NPC's movable sound to "},
      {qenResPlayNPCSound::getClassMetaSafe(), ErrorCode::ResultInvalid, ErrorCode::Generic,
       "Play the participant's movable sound"},
      {qenResEmote::getClassMetaSafe(), invalid, ErrorCode::None, "Play emote , skill type: -"},
      {qenResCancelEmote::getClassMetaSafe(), ErrorCode::ResultInvalid, ErrorCode::None,
       "Cancels the emote on the character "},
      {qenResAnimation::getClassMetaSafe(), invalid, ErrorCode::None, "Play animation "},
      {qenResAnimationSuffix::getClassMetaSafe(), invalid, ErrorCode::None, "Set animation suffix "},
      {qenResAudioSuffix::getClassMetaSafe(), invalid, ErrorCode::None, "Set audio suffix "},
      {qenResParticleSuffix::getClassMetaSafe(), invalid, ErrorCode::None, "Set particle suffix "},
      {qenResOverrideThemeMusic::getClassMetaSafe(), invalid, ErrorCode::None, "Override current theme music with "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.meta->getName());
    igSmartPointer<qenResult> made =
        igSmartPointer<qenResult>::adopt(qenResult::dynamicCast(row.meta->createInstance()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getResultType(), RES_ZONE);
    EXPECT_EQ(made->validate(context.get()), row.validation);
    EXPECT_EQ(made->apply(context.get()), row.application);
    EXPECT_EQ(ruleText(made->getDescription()), row.description);
  }
  igSmartPointer<qenResEmote> emote = fresh<qenResEmote>();
  for (const igStringRefList* list : {emote->getRandomEmotes(), emote->getRandomFollowerEmotes()}) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCount(), 0);
  }
  EXPECT_TRUE(emote->getForcePlayEmote());
  EXPECT_EQ(fresh<qenResSound>()->getSoundType(), qenEnums::ST_LOCAL);
}

TEST_F(PresentationResults, DescriptionsFillTheirPlaceholders) {
  igSmartPointer<qenResSpeech> speech = fresh<qenResSpeech>();
  speech->setSpeech("Ahoy");
  EXPECT_EQ(ruleText(speech->getDescription()), "Say text: Ahoy");
  speech->setWithBubble(true);
  EXPECT_EQ(ruleText(speech->getDescription()), "Say text (with bubble): Ahoy");

  igSmartPointer<qenResBogusSpeech> bogus = fresh<qenResBogusSpeech>();
  bogus->setSpeech("Yarr");
  bogus->setPersonaName("Old Tom");
  EXPECT_EQ(ruleText(bogus->getDescription()), "Say text: Yarr using fake persona named Old Tom");
  bogus->setPersona("Harbourmaster");
  EXPECT_EQ(ruleText(bogus->getDescription()), "Say text: Yarr from persona Harbourmaster");

  igSmartPointer<qenResPlayNPCSound> play = fresh<qenResPlayNPCSound>();
  play->setPlaying(false);
  EXPECT_EQ(ruleText(play->getDescription()), "Stop the participant's movable sound");

  igSmartPointer<qenResEmote> emote = fresh<qenResEmote>();
  emote->setEmote("wave");
  emote->setSkillType("Cutlass");
  emote->setFollowerEmote("cheer");
  EXPECT_EQ(ruleText(emote->getDescription()), "Play emote wave, skill type: Cutlass");

  igSmartPointer<qenResOverrideThemeMusic> music = fresh<qenResOverrideThemeMusic>();
  music->setMusicTheme("Storm");
  EXPECT_EQ(ruleText(music->getDescription()), "Override current theme music with Storm");
}

TEST_F(PresentationResults, NpcSoundResultsChangeTheControlledObjectAndMarkItForItsListeners) {
  igSmartPointer<qenTestCharacterListener> updates = qenTestCharacterListener::_instantiateRef();
  npc->addListener(updates);
  npc->makeClean(true);
  const int before = updates->updates;
  ASSERT_FALSE(npc->getFlag(SO_UpdateDirty));

  igSmartPointer<qenResSetNPCSound> set = fresh<qenResSetNPCSound>();
  set->setSoundEffectName("creaking_rigging");
  EXPECT_EQ(set->validate(onNpc.get()), ErrorCode::None);
  EXPECT_EQ(set->apply(onNpc.get()), ErrorCode::None);
  EXPECT_STREQ(npc->getSoundEffectName(), "creaking_rigging");
  EXPECT_TRUE(npc->getFlag(SO_UpdateDirty));
  npc->makeClean(false);
  EXPECT_EQ(updates->updates, before + 1) << "the change goes out with the next update";

  set->setSoundEffectName("");
  EXPECT_EQ(set->apply(onNpc.get()), ErrorCode::None);
  EXPECT_STREQ(npc->getSoundEffectName(), "") << "an empty name clears the sound";
  EXPECT_TRUE(npc->getFlag(SO_UpdateDirty));
  npc->makeClean(false);

  igSmartPointer<qenResPlayNPCSound> play = fresh<qenResPlayNPCSound>();
  EXPECT_EQ(play->validate(onNpc.get()), ErrorCode::None);
  EXPECT_EQ(play->apply(onNpc.get()), ErrorCode::None);
  EXPECT_TRUE(npc->getSoundEffectPlaying()) << "left at its default, it plays";
  EXPECT_TRUE(npc->getFlag(SO_UpdateDirty));
  npc->makeClean(false);
  play->setPlaying(false);
  EXPECT_EQ(play->apply(onNpc.get()), ErrorCode::None);
  EXPECT_FALSE(npc->getSoundEffectPlaying());
  EXPECT_TRUE(npc->getFlag(SO_UpdateDirty));
  EXPECT_EQ(LogCapture::count(LogSevWarning), 0);
}

TEST_F(PresentationResults, NpcSoundResultsWithoutAControlledObjectWarnAndChangeNothing) {
  igSmartPointer<qenResSetNPCSound> set = fresh<qenResSetNPCSound>();
  set->setSoundEffectName("bell");
  igSmartPointer<qenResPlayNPCSound> play = fresh<qenResPlayNPCSound>();
  struct Case {
    qenResult* result;
    const char* warning;
  } cases[] = {
      {set.get(), "qenZoneResSetNPCSound: the target agent had no controlled object"},
      {play.get(), "qenZoneResPlayNPCSound: the target agent had no controlled object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    LogCapture::clear();
    EXPECT_EQ(c.result->validate(context.get()), ErrorCode::ResultInvalid);
    EXPECT_EQ(c.result->apply(context.get()), ErrorCode::Generic);
    ASSERT_EQ(LogCapture::lines().size(), 1u);
    const CapturedLine& line = LogCapture::lines()[0];
    EXPECT_EQ(line.text, c.warning);
    EXPECT_EQ(line.severity, LogSevWarning);
    EXPECT_EQ(line.category, Log::Encounter);
  }
  EXPECT_STREQ(npc->getSoundEffectName(), "");
  EXPECT_FALSE(npc->getSoundEffectPlaying());
}

// One call per apply, to the character's client, naming only the music; without a character it
// leaves with no target in the same form.
TEST_F(PresentationResults, TheMusicOverrideReachesTheCharactersClientWithOnlyTheMusicSet) {
  igSmartPointer<qenRpcTestServerPeer> client = qenRpcTestServerPeer::_instantiateRef();
  character->addListener(client.get());
  igSmartPointer<qenResOverrideThemeMusic> music = fresh<qenResOverrideThemeMusic>();
  EXPECT_EQ(music->validate(context.get()), ErrorCode::RequirementInvalid);
  music->setMusicTheme("Battle_Theme");
  EXPECT_EQ(music->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(music->apply(context.get()), ErrorCode::None);
  ASSERT_EQ(client->packets.size(), 1u);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  const std::string bytes = client->packets[0];
  EXPECT_EQ(rpctest::hexBytes(bytes.substr(0, 6)), rpctest::callHeader(0x55C095FC));

  showOnClient(bytes);
  ASSERT_EQ(shown().calls, 1);
  EXPECT_EQ(shown().event, "AreaAnnouncement");
  ASSERT_TRUE(shown().keyDesc);
  igSmartPointer<qenStringKeyDesc> empty = qenStringKeyDesc::_instantiateRef();
  EXPECT_EQ(rpctest::valueText(shown().keyDesc), rpctest::valueText(empty));
  EXPECT_FALSE(shown().zoneObject);
  const qenClientNotificationOverride* presentation = shown().presentation.get();
  ASSERT_NE(presentation, nullptr);
  EXPECT_EQ(text(presentation->getMusicOverride()), "Battle_Theme");
  for (const char* other :
       {presentation->getHudOverride(), presentation->getChatOverride(), presentation->getBubbleOverride(),
        presentation->getPopupOverride(), presentation->getPopupCancelOverride(), presentation->getAudioOverride(),
        presentation->getWindowOpenOverride(), presentation->getWindowCloseOverride()}) {
    EXPECT_EQ(text(other), "");
  }

  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(music->apply(nobody.get()), ErrorCode::None);
  EXPECT_EQ(client->packets.size(), 1u);
  ASSERT_EQ(rpctest::sentCount(), 1u);
  EXPECT_EQ(rpctest::hexBytes(rpctest::lastSent()), rpctest::hexBytes(bytes));
}

// A list validates every member before it applies any: one carried kind stops the whole list
// for the zone side and for all sides, with its own code.
TEST_F(PresentationResults, AListHoldingACarriedKindAppliesNothing) {
  struct Case {
    igMetaObject* kind;
    RESULT_TYPE filter;
    Error expected;
  } cases[] = {
      {qenResSpeech::getClassMetaSafe(), RES_ZONE, ErrorCode::RequirementInvalid},
      {qenResAnimationSuffix::getClassMetaSafe(), RES_UNKNOWN, ErrorCode::RequirementInvalid},
      {qenResCancelEmote::getClassMetaSafe(), RES_ZONE, ErrorCode::ResultInvalid},
      {qenResCancelEmote::getClassMetaSafe(), RES_UNKNOWN, ErrorCode::ResultInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->getName());
    igSmartPointer<qenTestRuleResult> counted = qenTestRuleResult::_instantiateRef();
    igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
    list->append(counted.get());
    list->append(igSmartPointer<qenResult>::adopt(qenResult::dynamicCast(c.kind->createInstance())).get());
    EXPECT_EQ(list->apply(onNpc.get(), c.filter), c.expected);
    EXPECT_EQ(counted->applied, 0);
  }
}

// The base's fields, then the kind's in order: strings with their length, the enumeration and
// the float as their bytes, string lists as a count and their strings.
TEST_F(PresentationResults, KindsTravelInAResultListAndReadBackWhole) {
  igSmartPointer<qenResSound> sound = fresh<qenResSound>();
  sound->setDelay(1.5f);
  sound->setPlacer("bow");
  sound->setSound("cannon_far");
  sound->setSoundType(qenEnums::ST_PLACER);
  igSmartPointer<qenResEmote> emote = fresh<qenResEmote>();
  emote->setEmote("wave");
  emote->getRandomEmotes()->append("bow");
  emote->getRandomEmotes()->append("salute");
  emote->getRandomFollowerEmotes()->append("cheer");
  emote->setForcePlayEmote(false);
  igSmartPointer<qenResPlayNPCSound> stop = fresh<qenResPlayNPCSound>();
  stop->setPlaying(false);
  igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
  for (qenResult* r : {static_cast<qenResult*>(sound.get()), static_cast<qenResult*>(emote.get()),
                       static_cast<qenResult*>(stop.get())}) {
    list->append(r);
  }
  CPackedData packed;
  list->pack(&packed);

  CPackedData expected;
  auto base = [&expected](const char* className) {
    expected.PutString(className);
    expected.PutBool(false);
    expected.PutInt32(0);
    expected.PutString("");
    expected.PutString("");
    expected.PutInt32(1);
    expected.PutFloat(1.0f);
  };
  expected.PutUint16(3);
  base("qenResSound");
  expected.PutFloat(1.5f);
  expected.PutString("bow");
  expected.PutString("cannon_far");
  expected.PutInt32(qenEnums::ST_PLACER);
  base("qenResEmote");
  expected.PutString("wave");
  expected.PutUint16(2);
  expected.PutString("bow");
  expected.PutString("salute");
  expected.PutString("");
  expected.PutUint16(1);
  expected.PutString("cheer");
  expected.PutString("-");
  expected.PutBool(false);
  base("qenResPlayNPCSound");
  expected.PutBool(false);
  EXPECT_EQ(hexOf(packed.data(), packed.size()), hexOf(expected.data(), expected.size()));

  CPackedData in(packed.data(), packed.size());
  igSmartPointer<qenResultList> read = qenResultList::_instantiateRef();
  read->unpack(&in);
  ASSERT_EQ(read->getCount(), 3);
  const qenResSound* readSound = qenResSound::dynamicCast(read->get(0));
  ASSERT_NE(readSound, nullptr);
  EXPECT_EQ(readSound->getDelay(), 1.5f);
  EXPECT_EQ(text(readSound->getPlacer()), "bow");
  EXPECT_EQ(readSound->getSoundType(), qenEnums::ST_PLACER);
  const qenResEmote* readEmote = qenResEmote::dynamicCast(read->get(1));
  ASSERT_NE(readEmote, nullptr);
  ASSERT_EQ(readEmote->getRandomEmotes()->getCount(), 2);
  EXPECT_EQ(text(readEmote->getRandomEmotes()->get(1)), "salute");
  ASSERT_EQ(readEmote->getRandomFollowerEmotes()->getCount(), 1);
  EXPECT_EQ(text(readEmote->getRandomFollowerEmotes()->get(0)), "cheer");
  EXPECT_FALSE(readEmote->getForcePlayEmote());
  const qenResPlayNPCSound* readStop = qenResPlayNPCSound::dynamicCast(read->get(2));
  ASSERT_NE(readStop, nullptr);
  EXPECT_FALSE(readStop->getPlaying());
}

TEST_F(PresentationResults, ACopySharesTheEmoteListsAndCopiesTheRest) {
  igSmartPointer<qenResEmote> emote = fresh<qenResEmote>();
  emote->setEmote("wave");
  emote->setSkillType("Cutlass");
  emote->getRandomEmotes()->append("bow");
  igSmartPointer<qenResEmote> copy(qenResEmote::dynamicCast(emote->copyShallow().get()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getRandomEmotes(), emote->getRandomEmotes());
  EXPECT_EQ(copy->getRandomFollowerEmotes(), emote->getRandomFollowerEmotes());
  EXPECT_EQ(text(copy->getEmote()), "wave");
  EXPECT_EQ(text(copy->getSkillType()), "Cutlass");
  emote->setEmote("salute");
  EXPECT_EQ(text(copy->getEmote()), "wave") << "a later change of the source leaves the copy";
}

}  // namespace presentationResultsTest
