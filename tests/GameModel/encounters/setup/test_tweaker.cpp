// The per-instance set-up of an encounter: its packed form (own fields, then each object in a
// fixed order, rules by name only), what unpacking empties and what it appends to, the nearest
// ports by nation, realm ranks, mapping merges by tag and the copy that shares its lists.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenTweaker.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace tweakerTest {

using Tweaker = GameModelTest;

std::vector<std::string> textsOf(const igStringRefList* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < list->getCount(); ++i) out.emplace_back(list->get(i) ? list->get(i) : "(null)");
  return out;
}

std::string packed(const qenTweaker* tweaker, bool tagged) {
  CPackedData out;
  out.setDebug(tagged);
  tweaker->pack(&out);
  return std::string(out.data(), out.size());
}

igSmartPointer<qenTweaker> unpacked(const std::string& bytes, bool* readError = nullptr) {
  igSmartPointer<qenTweaker> tweaker = qenTweaker::_instantiateRef();
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  tweaker->unpack(&in);
  if (readError != nullptr) *readError = in.getReadErrorFlag();
  return tweaker;
}

igSmartPointer<qenTweakerRuleBase> rule(const char* name) {
  igSmartPointer<qenTweakerRuleBase> r = qenTweakerRuleBase::_instantiateRef();
  r->setRuleName(name);
  r->initRule();
  return r;
}

// A tweaker with a value in every field and an entry in every list.
igSmartPointer<qenTweaker> everythingSet() {
  igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
  t->setOriginator(0x1122334455LL);
  t->setUnderwayID(7);
  t->setMissionNameID(makeStringID("RescueTheGovernor"));
  t->setGroupMissionNameID(3);
  t->setBattleID(-9);
  t->setLevel(42);
  t->setTimeOfDay(qenEnums::TIME_DUSK);
  t->setSubencounterRoomSuffix("_b");
  t->setRoomInfoFileName("rooms.ini");
  t->setPersistentEncounter(true);
  t->setEncounterStartTime(1700000000);
  t->setPvP(true);
  t->setInitialAttackerId(11);
  t->setInitialDefenderId(12);
  t->setAreaName("Windward");
  t->getLandmarkInfo()->setLandmarkName("Tortue");
  t->getLandmarkInfo()->setTaxRate(qenEnums::PIRATE, 0.5f);
  t->setExitTextOverride("exit");
  t->setExitFailOverride("fail");
  t->setOwnerShipOverride("Frigate");
  t->setGroupShipOverride("Brig");
  t->setOwnerFlagOverride("flagA");
  t->setPcGroupFlagOverride("flagB");
  t->setSideFlagOverride("flagC");
  t->getSailColorOverrides()->addSailColor("crimson", igVec3f{1.0f, 0.0f, 0.0f});
  EXPECT_TRUE(t->addRoleMapping("Captain", "Blackbeard"));
  igSmartPointer<qenSideMapping> side = qenSideMapping::_instantiateRef();
  side->setCharacterID(99);
  side->setSideID(makeStringID("Pirates"));
  t->getSideMapping()->append(side.get());
  EXPECT_TRUE(t->addPersonaMapping("Merchant", "Smuggler"));
  igSmartPointer<qenPersonaToRoleMapping> toRole = qenPersonaToRoleMapping::_instantiateRef();
  toRole->setPersonaToRemap("Smuggler");
  toRole->setRole("Escort");
  t->getPersonaToRoleMapping()->append(toRole.get());
  igSmartPointer<qenSpawnRoleMapping> spawn = qenSpawnRoleMapping::_instantiateRef();
  spawn->setTag("wave1");
  spawn->setRole("Guard");
  spawn->setPersona("Marine");
  t->getSpawnMappings()->append(spawn.get());
  t->getEvents()->append("Ambush");
  t->getRuleNames()->append("NoFleeing");
  igSmartPointer<qenSTKMapping> key = qenSTKMapping::_instantiateRef();
  key->setSrcSTK("a^b");
  key->setDestSTK("c^d");
  t->getStkMapping()->append(key.get());
  t->addRule(rule("NoFleeing").get());
  igSmartPointer<qenSkirmishParameters> params = qenSkirmishParameters::_instantiateRef();
  params->setEncounter("Arena");
  params->setRespawnCount(3);
  t->setSkirmishParams(params.get());
  igSmartPointer<qenSkirmishEntryRestrictions> limits = qenSkirmishEntryRestrictions::_instantiateRef();
  limits->setMaxSides(2);
  limits->getIgnoreList()->append(77);
  t->setSkirmishEntryRestrictions(limits.get());
  igSmartPointer<qenPlayerLocationMapping> place = qenPlayerLocationMapping::_instantiateRef();
  place->setLevel(20);
  t->getLocationMapping()->append(place.get());
  igSmartPointer<qenAISpawn> ai = qenAISpawn::_instantiateRef();
  ai->setPersona("Corsair");
  ai->setShipLevel(15);
  t->getAISpawns()->append(ai.get());
  t->setDifficulty(2);
  t->setZonePosition(igVec3f{1.0f, 2.0f, 3.0f});
  t->setNearestFriendlyPort(qenEnums::ENGLAND, "Kingston");
  t->setNearestFriendlyPort(qenEnums::SPAIN, "Havana");
  t->setNation(qenEnums::FRANCE);
  t->setMissionStageName("stage1");
  t->setBattleName("Battle of the Keys");
  t->setUserSurveyContext("survey");
  t->setMusicTheme("storm");
  t->setLocationKey("loc^key");
  t->setWindRadians(1.5f);
  t->setWindSpeed(12.0f);
  t->setRvRRank(qenEnums::SPAIN, RANK_THIRD);
  return t;
}

TEST_F(Tweaker, ANewTweakerHoldsItsDefaultsAndAnEmptyObjectInEveryObjectField) {
  igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
  EXPECT_EQ(t->getOriginator(), -1);
  EXPECT_EQ(t->getUnderwayID(), -1);
  EXPECT_EQ(t->getBattleID(), -1);
  EXPECT_EQ(t->getLevel(), 1);
  EXPECT_EQ(t->getTimeOfDay(), qenEnums::TIME_UNKNOWN);
  EXPECT_EQ(t->getEncounterStartTime(), -1);
  EXPECT_EQ(t->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_STREQ(t->getAreaName(), "");
  EXPECT_EQ(t->getMissionStageName(), nullptr);
  EXPECT_EQ(t->getBattleName(), nullptr);
  EXPECT_EQ(t->getUserSurveyContext(), nullptr);
  for (int nation = 0; nation < 4; ++nation)
    EXPECT_EQ(t->getRvRRank(static_cast<qenEnums::Nation>(nation)), RANK_DEFAULT);
  const igObject* objects[] = {t->getLandmarkInfo(),
                               t->getSailColorOverrides(),
                               t->getRoleMapping(),
                               t->getSideMapping(),
                               t->getPersonaMapping(),
                               t->getPersonaToRoleMapping(),
                               t->getSpawnMappings(),
                               t->getEvents(),
                               t->getRuleNames(),
                               t->getStkMapping(),
                               t->getRules(),
                               t->getSkirmishParams(),
                               t->getSkirmishEntryRestrictions(),
                               t->getLocationMapping(),
                               t->getAISpawns(),
                               t->getNearestFriendlyPorts()};
  for (const igObject* object : objects) EXPECT_NE(object, nullptr);
}

TEST_F(Tweaker, ADefaultTweakerPacksItsOwnFieldsThenEveryObjectInOrder) {
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
    CPackedData expected;
    expected.setDebug(tagged);
    const auto block = [&expected](auto value) { expected.PutData(&value, sizeof value); };
    block(int64_t{-1});                                  // originator
    block(int64_t{-1});                                  // underway id
    block(uint32_t{0});                                  // mission name id
    block(uint32_t{0});                                  // group mission name id
    block(int64_t{-1});                                  // battle id
    block(int32_t{1});                                   // level
    block(int32_t{-1});                                  // time of day
    expected.PutString("");                              // sub-encounter room suffix
    expected.PutString("");                              // room information file
    block(uint8_t{0});                                   // persistent
    block(int64_t{-1});                                  // start time
    block(uint8_t{0});                                   // player versus player
    block(int64_t{-1});                                  // first attacker
    block(int64_t{-1});                                  // first defender
    expected.PutString("");                              // area
    for (int i = 0; i < 7; ++i) expected.PutString("");  // the text, ship and flag overrides
    block(int32_t{0});                                   // difficulty
    block(igVec3f{0.0f, 0.0f, 0.0f});
    expected.PutUint16(0);                               // nearest friendly ports
    block(int32_t{-1});                                  // nation
    for (int i = 0; i < 3; ++i) expected.PutString("");  // the three unset names
    expected.PutString("");                              // music
    expected.PutString("");                              // location key
    block(0.0f);
    block(0.0f);
    const int32_t ranks[4] = {0, 0, 0, 0};
    expected.PutData(ranks, sizeof ranks);
    fresh<qenLandmarkInfo>()->pack(&expected);
    fresh<qenSkirmishParameters>()->pack(&expected);
    fresh<qenSkirmishEntryRestrictions>()->pack(&expected);
    fresh<qenSailColorOverrides>()->pack(&expected);
    for (int list = 0; list < 10; ++list) expected.PutUint16(0);  // two string lists, eight object lists
    EXPECT_EQ(packed(t.get(), tagged), bytesOf(expected));
  }
}

TEST_F(Tweaker, ARoundTripKeepsEveryValueAndListButNotTheRuleObjects) {
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    igSmartPointer<qenTweaker> source = everythingSet();
    ASSERT_EQ(source->getRules()->getCount(), 1);
    const std::string bytes = packed(source.get(), tagged);
    bool readError = true;
    igSmartPointer<qenTweaker> copy = unpacked(bytes, &readError);
    EXPECT_FALSE(readError);
    EXPECT_EQ(packed(copy.get(), tagged), bytes) << "every packed value came back";

    EXPECT_EQ(copy->getRules()->getCount(), 0) << "rules travel by name only";
    EXPECT_EQ(textsOf(copy->getRuleNames()), std::vector<std::string>{"NoFleeing"});
    EXPECT_EQ(copy->getOriginator(), 0x1122334455LL);
    EXPECT_EQ(copy->getTimeOfDay(), qenEnums::TIME_DUSK);
    EXPECT_STREQ(copy->getBattleName(), "Battle of the Keys");
    EXPECT_EQ(copy->getZonePosition().y, 2.0f);
    EXPECT_EQ(copy->getRvRRank(qenEnums::SPAIN), RANK_THIRD);
    EXPECT_STREQ(copy->getNearestFriendlyPort(qenEnums::SPAIN).c_str(), "Havana");
    EXPECT_FLOAT_EQ(copy->getLandmarkInfo()->getTaxRate(qenEnums::PIRATE), 0.5f);
    ASSERT_NE(copy->getSailColorOverrides()->getSailColor("crimson"), nullptr);
    EXPECT_STREQ(copy->getRoleMapping()->get(0)->getPersona(), "Blackbeard");
    EXPECT_EQ(copy->getSideMapping()->findMapping(99)->getSideID(), makeStringID("Pirates"));
    EXPECT_STREQ(copy->getPersonaToRoleMapping()->get(0)->getRole(), "Escort");
    ASSERT_EQ(copy->getSpawnMappings()->getCount(), 1);
    EXPECT_TRUE(copy->getSpawnMappings()->get(0)->isExactly(qenSpawnRoleMapping::getClassTypeSafe()));
    EXPECT_STREQ(copy->getStkMapping()->get(0)->getDestSTK(), "c^d");
    EXPECT_EQ(copy->getSkirmishParams()->getRespawnCount(), 3u);
    EXPECT_EQ(copy->getSkirmishEntryRestrictions()->getMaxSides(), 2);
    EXPECT_EQ(copy->getSkirmishEntryRestrictions()->getIgnoreList()->get(0), 77);
    EXPECT_EQ(copy->getLocationMapping()->get(0)->getLevel(), 20);
    EXPECT_STREQ(copy->getAISpawns()->get(0)->getPersona(), "Corsair");
  }
}

TEST_F(Tweaker, UnsetNamesComeBackEmptyNotUnset) {
  igSmartPointer<qenTweaker> copy = unpacked(packed(fresh<qenTweaker>().get(), false));
  for (const char* name : {copy->getMissionStageName(), copy->getBattleName(), copy->getUserSurveyContext()}) {
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "");
  }
}

TEST_F(Tweaker, UnpackingReplacesObjectListsButAppendsToStringListsAndSpawnMappings) {
  const std::string bytes = packed(everythingSet().get(), false);
  igSmartPointer<qenTweaker> target = qenTweaker::_instantiateRef();
  target->addRoleMapping("Lookout", "Sailor");
  igSmartPointer<qenAISpawn> ai = qenAISpawn::_instantiateRef();
  target->getAISpawns()->append(ai.get());
  target->getEvents()->append("Storm");
  target->getRuleNames()->append("Old");
  target->setNearestFriendlyPort(qenEnums::ENGLAND, "Nassau");
  igSmartPointer<qenSpawnPersonaMapping> spawn = qenSpawnPersonaMapping::_instantiateRef();
  spawn->setPersona("Held");
  target->getSpawnMappings()->append(spawn.get());
  target->addRule(rule("Kept").get());

  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  target->unpack(&in);
  ASSERT_EQ(target->getRoleMapping()->getCount(), 1);
  EXPECT_STREQ(target->getRoleMapping()->get(0)->getRoleToRemap(), "Captain");
  ASSERT_EQ(target->getAISpawns()->getCount(), 1);
  EXPECT_STREQ(target->getAISpawns()->get(0)->getPersona(), "Corsair");
  EXPECT_EQ(textsOf(target->getEvents()), (std::vector<std::string>{"Storm", "Ambush"}));
  EXPECT_EQ(textsOf(target->getRuleNames()), (std::vector<std::string>{"Old", "NoFleeing"}));
  EXPECT_EQ(textsOf(target->getNearestFriendlyPorts()), (std::vector<std::string>{"Nassau", "Kingston", "Havana"}));
  ASSERT_EQ(target->getSpawnMappings()->getCount(), 2);
  EXPECT_TRUE(target->getSpawnMappings()->get(0)->isExactly(qenSpawnPersonaMapping::getClassTypeSafe()));
  EXPECT_EQ(target->getRules()->getCount(), 1) << "the receiver's own rules stay";
}

TEST_F(Tweaker, APeersSpawnMappingNamingAnotherClassStopsTheRead) {
  igSmartPointer<qenTweaker> source = qenTweaker::_instantiateRef();
  CPackedData out;
  source->pack(&out);
  std::string bytes(out.data(), out.size());
  // The spawn-mapping count is the fourth of the ten trailing counts from the end (the string-key
  // mappings, player places and AI spawns follow): make it one element of a class that is no
  // spawn mapping.
  const size_t spawnCount = bytes.size() - 2 * 4;
  const uint32_t foreign = makeStringID("qenTweaker");
  std::string element("\x01\x00", 2);
  for (int b = 0; b < 4; ++b) element += static_cast<char>(foreign >> (8 * b));
  bytes.replace(spawnCount, 2, element);
  bool readError = false;
  igSmartPointer<qenTweaker> t = unpacked(bytes, &readError);
  EXPECT_TRUE(readError) << "the call carrying it is dropped";
  EXPECT_EQ(t->getSpawnMappings()->getCount(), 0);
  EXPECT_TRUE(log.contains("qenPolyPackObjectList: class id " + std::to_string(static_cast<int32_t>(foreign)) +
                           " is not a qenSpawnMappingBase; the rest of the list is dropped"))
      << log.dump();
}

TEST_F(Tweaker, NearestPortsFillInNationOrderAndIgnoreAnyOtherNation) {
  igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
  struct Step {
    qenEnums::Nation nation;
    const char* port;
    std::vector<std::string> after;
  };
  const Step steps[] = {
      {qenEnums::SPAIN, "X", {}},  // not the next nation on an empty list
      {qenEnums::ENGLAND, "A", {"A"}},
      {qenEnums::SPAIN, "B", {"A", "B"}},
      {qenEnums::SPAIN, "C", {"A", "C"}},
      {qenEnums::PIRATE, "D", {"A", "C"}},
      {qenEnums::UNKNOWN_NATION, "E", {"A", "C"}},
  };
  for (const Step& step : steps) {
    t->setNearestFriendlyPort(step.nation, step.port);
    EXPECT_EQ(textsOf(t->getNearestFriendlyPorts()), step.after) << step.port;
  }
  EXPECT_STREQ(t->getNearestFriendlyPort(qenEnums::SPAIN).c_str(), "C");
  for (qenEnums::Nation outside : {qenEnums::FRANCE, qenEnums::DUTCH, qenEnums::UNKNOWN_NATION})
    EXPECT_EQ(t->getNearestFriendlyPort(outside).c_str(), nullptr) << outside;
}

TEST_F(Tweaker, RanksAreKeptPerPlayerNationAndOtherNationsAreRefused) {
  igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
  t->setRvRRank(qenEnums::PIRATE, RANK_SECOND);
  EXPECT_EQ(t->getRvRRank(qenEnums::PIRATE), RANK_SECOND);
  for (qenEnums::Nation other : {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::FRANCE})
    EXPECT_EQ(t->getRvRRank(other), RANK_DEFAULT) << other;

  for (qenEnums::Nation outside : {qenEnums::DUTCH, qenEnums::UNKNOWN_NATION, qenEnums::LAST_NATION}) {
    SCOPED_TRACE(static_cast<int>(outside));
    LogCapture::clear();
    t->setRvRRank(outside, RANK_FIRST);
    EXPECT_EQ(t->getRvRRank(outside), RANK_DEFAULT);
    EXPECT_EQ(LogCapture::count("qenTweaker::setRvRRank(1) ignored for nation " +
                                std::to_string(static_cast<int>(outside)) + ", not a player nation"),
              1);
  }
  for (int nation = 0; nation < 4; ++nation)
    EXPECT_EQ(t->getRvRRank(static_cast<qenEnums::Nation>(nation)),
              nation == qenEnums::PIRATE ? RANK_SECOND : RANK_DEFAULT);
}

TEST_F(Tweaker, AMappingForATagAlreadyHeldInOtherLetterCaseIsRefused) {
  igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
  EXPECT_TRUE(t->addRoleMapping("Captain", "Blackbeard"));
  EXPECT_FALSE(t->addRoleMapping("CAPTAIN", "Kidd"));
  ASSERT_EQ(t->getRoleMapping()->getCount(), 1);
  EXPECT_STREQ(t->getRoleMapping()->get(0)->getPersona(), "Blackbeard");

  igSmartPointer<qenPersonaMapping> first = qenPersonaMapping::_instantiateRef();
  first->setPersonaToRemap("merchant");
  first->setPersona("Smuggler");
  EXPECT_TRUE(t->addPersonaMapping(first));
  EXPECT_FALSE(t->addPersonaMapping("Merchant", "Trader"));
  ASSERT_EQ(t->getPersonaMapping()->getCount(), 1);
  EXPECT_STREQ(t->getPersonaMapping()->get(0)->getPersona(), "Smuggler");
}

TEST_F(Tweaker, AMergedPersonaListAddsOnlyTagsNotHeldYet) {
  igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
  t->addPersonaMapping("Merchant", "Smuggler");
  igSmartPointer<qenPersonaMappingList> other = qenPersonaMappingList::_instantiateRef();
  for (const auto& [from, to] : {std::pair{"MERCHANT", "Trader"}, std::pair{"Guard", "Marine"}}) {
    igSmartPointer<qenPersonaMapping> m = qenPersonaMapping::_instantiateRef();
    m->setPersonaToRemap(from);
    m->setPersona(to);
    other->append(m.get());
  }
  t->addPersonaMappingList(other.get());
  ASSERT_EQ(t->getPersonaMapping()->getCount(), 2);
  EXPECT_STREQ(t->getPersonaMapping()->get(0)->getPersona(), "Smuggler");
  EXPECT_STREQ(t->getPersonaMapping()->get(1)->getPersona(), "Marine");
}

TEST_F(Tweaker, ACopySharesItsListsAndObjectsWithItsSource) {
  igSmartPointer<qenTweaker> source = everythingSet();
  // A copy starts without references of its own: the pointer takes the first.
  igSmartPointer<qenTweaker> copy(new qenTweaker(*source));
  EXPECT_EQ(copy->getLevel(), 42);
  EXPECT_STREQ(copy->getAreaName(), "Windward");
  EXPECT_EQ(copy->getRvRRank(qenEnums::SPAIN), RANK_THIRD);
  copy->addRoleMapping("Lookout", "Sailor");
  EXPECT_EQ(source->getRoleMapping()->getCount(), 2) << "one list seen through both";
  EXPECT_EQ(copy->getLandmarkInfo(), source->getLandmarkInfo());
  EXPECT_EQ(copy->getSkirmishParams(), source->getSkirmishParams());
  EXPECT_EQ(copy->getNearestFriendlyPorts(), source->getNearestFriendlyPorts());
  copy->setLevel(3);
  EXPECT_EQ(source->getLevel(), 42) << "values are copied, not shared";
}

TEST_F(Tweaker, SettersOfWholeObjectsReplaceThemAndAnEmptiedOneStillPacks) {
  igSmartPointer<qenTweaker> t = qenTweaker::_instantiateRef();
  const std::string before = packed(t.get(), true);
  igSmartPointer<qenAISpawnList> spawns = qenAISpawnList::_instantiateRef();
  t->setAISpawns(spawns.get());
  EXPECT_EQ(t->getAISpawns(), spawns.get());
  t->setLocationMapping(nullptr);
  t->setStkMapping(nullptr);
  t->setSkirmishParams(nullptr);
  t->setSkirmishEntryRestrictions(nullptr);
  EXPECT_EQ(packed(t.get(), true), before) << "an emptied part travels as an empty one";
  igSmartPointer<qenTweaker> back = unpacked(before);
  EXPECT_NE(back->getLocationMapping(), nullptr);
}

TEST_F(Tweaker, OnlyTheFieldsTheGenericPackingWritesCarryThePackingMark) {
  libGameModel_arkRegister();
  igMetaObject* meta = qenTweaker::getClassTypeSafe();
  const std::vector<std::string> unmarked = {
      "_roleMapping", "_sideMapping", "_personaMapping", "_personaToRoleMapping", "_spawnMappings", "_events",
      "_ruleNames",   "_stkMapping",  "_rules",          "_locationMapping",      "_AISpawns"};
  for (int32_t i = meta->getInheritedFieldCount(); i < meta->getMetaFieldCount(); ++i) {
    const igMetaField* field = meta->getIndexedMetaField(i);
    const bool expectMark = std::find(unmarked.begin(), unmarked.end(), field->getName()) == unmarked.end();
    EXPECT_EQ(field->isPersistent(), expectMark) << field->getName();
  }
}

}  // namespace tweakerTest
