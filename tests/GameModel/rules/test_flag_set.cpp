// Flag sets: groups made only by a true flag, dirty marks only for changes, the group's words on
// the wire (tagged and untagged), a group following its enumeration after a read, and the two
// rule kinds.
#include <string>
#include <vector>

#include "GameModel/rules/qenFlagSet.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "SoftEnumScope.h"
#include "platform/engine/core/igBitMask.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace flagSetTest {

class FlagSetTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    SoftEnumScope::add("mission", {"a", "b", "c"});
    character = makeCharacter();
    flags = character->getFlagSet();
  }
  void TearDown() override {
    flags = nullptr;
    character = nullptr;
    CharacterTest::TearDown();
  }

  // An enumeration of `count` names "f0", "f1", ...
  static qenSoftEnum* wideEnum(const char* name, int count) {
    igSmartPointer<igStringRefList> values = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
    for (int i = 0; i < count; ++i) values->append(("f" + std::to_string(i)).c_str());
    return qenSoftEnum::createFromStrings(name, values.get());
  }

  SoftEnumScope enums;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenFlagSet> flags;
};

TEST_F(FlagSetTest, AGroupIsMadeOnlyByATrueFlagAndOnlyChangesMarkIt) {
  flags->setFlagValue("mission", "a", false);
  EXPECT_EQ(flags->getGroupCount(), 0) << "clearing never makes a group";
  EXPECT_FALSE(flags->getGroups()->getFlag(SO_UpdateDirty));

  flags->setFlagValue("mission", "b", true);
  ASSERT_EQ(flags->getGroupCount(), 1);
  qenFlagGroup* group = flags->getGroup(0);
  EXPECT_STREQ(group->getEnumName(), "mission");
  EXPECT_EQ(group->getBitMask()->getWordCount(), 1);
  EXPECT_TRUE(group->getFlag(SO_UpdateDirty));
  EXPECT_GE(group->getLocalId(), 0) << "the group has an object id";
  EXPECT_EQ(group->getParent(), flags->getGroups());
  EXPECT_TRUE(flags->getFlagValue("mission", "b"));
  EXPECT_FALSE(flags->getFlagValue("mission", "a"));
  EXPECT_EQ(flags->getGroup(1), nullptr);
  EXPECT_EQ(flags->getGroup(-1), nullptr);

  group->setFlag(SO_UpdateDirty, false);
  flags->setFlagValue("mission", "b", true);
  EXPECT_FALSE(group->getFlag(SO_UpdateDirty)) << "the value it already has";
  flags->setFlagValue("mission", "b", false);
  EXPECT_TRUE(group->getFlag(SO_UpdateDirty));
  EXPECT_EQ(flags->getGroupCount(), 1) << "cleared groups stay";

  flags->setFlagValue("mission", "zz", true);
  EXPECT_TRUE(log.contains("Invalid set flag zz in group mission")) << log.dump();
  EXPECT_FALSE(group->getFlagValue("zz"));
  EXPECT_TRUE(log.contains("Invalid get flag zz in group mission"));

  flags->setFlagValue("ghost", "a", true);
  EXPECT_TRUE(log.contains("Unable to find flag set enum ghost in set"));
  EXPECT_FALSE(flags->getFlagValue("ghost", "a"));
  EXPECT_TRUE(log.contains("Unable to find flag set enum ghost in get"));
  EXPECT_EQ(flags->getGroupCount(), 1);

  // A misspelt flag set true still leaves its new group behind, empty.
  SoftEnumScope::add("daily", {"x"});
  flags->setFlagValue("daily", "nope", true);
  ASSERT_EQ(flags->getGroupCount(), 2);
  EXPECT_FALSE(flags->doesGroupHaveFlagsSet("daily"));
}

TEST_F(FlagSetTest, SetFlagsCountOnlyWithinTheEnumerationWhereTheGroupIsAsked) {
  flags->setFlagValue("mission", "c", true);
  qenFlagGroup* group = flags->getGroup(0);
  EXPECT_TRUE(flags->doesGroupHaveFlagsSet("mission"));
  const uint32_t words[] = {0x80000000u};  // bit 31 only: past the three names
  group->getBitMask()->setWords(words, 1);
  EXPECT_EQ(group->getAbsoluteSetFlagCount(), 1);
  EXPECT_FALSE(flags->doesGroupHaveFlagsSet("mission"));

  flags->setFlagValue("mission", "a", true);
  flags->clearAllGroupFlags("mission");
  EXPECT_EQ(group->getAbsoluteSetFlagCount(), 0);
  flags->clearAllGroupFlags("ghost");
  EXPECT_FALSE(flags->doesGroupHaveFlagsSet("ghost"));
  EXPECT_GE(LogCapture::count(LogSevError), 2);
}

TEST_F(FlagSetTest, TheGroupsWordsTravelAsACountAndOneBlock) {
  qenSoftEnum* wide = wideEnum("wide", 40);
  ASSERT_NE(wide, nullptr);
  const std::string words = std::string("\x01\x00\x00\x00", 4) + std::string("\x82\x00\x00\x00", 4);
  const struct {
    bool tagged;
    std::string full;
    std::string empty;
  } cases[] = {
      // The packet's header byte first: 1 when values carry their type tags.
      {false, std::string("\x00\x02\x00", 3) + words, std::string("\x00\x00\x00", 3)},
      {true, std::string("\x01\x64\x02\x00\x68\x08\x00\x00\x00", 9) + words,
       std::string("\x01\x64\x00\x00\x68\x00\x00\x00\x00", 9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tagged ? "tagged" : "untagged");
    igSmartPointer<qenFlagGroup> group = qenFlagGroup::_instantiateRef();
    group->init(wide);
    for (const char* flag : {"f0", "f33", "f39"}) group->setFlagValue(flag, true);
    CPackedData out;
    out.setDebug(c.tagged);
    group->preBuildPacket(&out, qenEnums::PACKET_UPDATE, nullptr);
    EXPECT_EQ(bytesOf(out), c.full);

    igSmartPointer<qenFlagGroup> copy = qenFlagGroup::_instantiateRef();
    copy->init(wide);
    CPackedData in(c.full.data(), static_cast<int>(c.full.size()));
    EXPECT_TRUE(copy->preParsePacket(&in, qenEnums::PACKET_UPDATE));
    EXPECT_EQ(in.GetGetIndex(), c.full.size());
    EXPECT_TRUE(copy->getFlagValue("f33") && copy->getFlagValue("f39") && copy->getFlagValue("f0"));
    EXPECT_EQ(copy->getAbsoluteSetFlagCount(), 3);

    // An update with no words leaves every flag clear.
    CPackedData none(c.empty.data(), static_cast<int>(c.empty.size()));
    copy->preParsePacket(&none, qenEnums::PACKET_UPDATE);
    EXPECT_EQ(none.GetGetIndex(), c.empty.size());
    EXPECT_EQ(copy->getBitMask()->getWordCount(), 0);
    EXPECT_FALSE(copy->getFlagValue("f0"));
    copy->setFlagValue("f0", true);
    EXPECT_FALSE(copy->getFlagValue("f0")) << "no word holds it";
  }

  // A block cut short reads as zeros and the message counts as ended.
  const std::string cut = std::string("\x00\x02\x00\x01\x00\x00\x00", 7);
  igSmartPointer<qenFlagGroup> group = qenFlagGroup::_instantiateRef();
  group->init(wide);
  CPackedData in(cut.data(), static_cast<int>(cut.size()));
  group->preParsePacket(&in, qenEnums::PACKET_CREATE);
  EXPECT_EQ(group->getBitMask()->getWordCount(), 2);
  EXPECT_EQ(group->getAbsoluteSetFlagCount(), 0);
  EXPECT_GT(in.GetGetIndex(), in.size());
}

TEST_F(FlagSetTest, AStoredGroupFollowsItsEnumerationAndKeepsItsFlags) {
  flags->setFlagValue("mission", "c", true);
  qenFlagGroup* group = flags->getGroup(0);
  CPackedData stored;
  group->buildDatabasePacket(&stored, true);

  // The enumeration file gained names since the group was stored.
  qenSoftEnum::init(false);
  wideEnum("mission", 40);
  CPackedData in(stored.data(), static_cast<int>(stored.size()));
  igSmartPointer<qenSharedObject> read = qenSharedObject::createFromDatabase(&in, true, false);
  ASSERT_TRUE(read);
  read->callPostReadFromDatabase();
  auto* copy = qenFlagGroup::dynamicCast(read.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getBitMask()->getBitCount(), 40);
  EXPECT_EQ(copy->getBitMask()->getWordCount(), 2);
  EXPECT_TRUE(copy->getFlagValue("f2")) << "the third name keeps its bit";
  copy->setFlagValue("f39", true);
  EXPECT_TRUE(copy->getFlagValue("f39"));

  // Without its enumeration a group reads nothing and ignores sets.
  qenSoftEnum::init(false);
  CPackedData again(stored.data(), static_cast<int>(stored.size()));
  igSmartPointer<qenSharedObject> lost = qenSharedObject::createFromDatabase(&again, true, false);
  ASSERT_TRUE(lost);
  lost->callPostReadFromDatabase();
  EXPECT_TRUE(log.contains("Enum mission has gone missing and flag sets don't know how to cope.")) << log.dump();
  auto* orphan = qenFlagGroup::dynamicCast(lost.get());
  EXPECT_FALSE(orphan->getFlagValue("c"));
  orphan->setFlagValue("c", true);
  EXPECT_EQ(orphan->getEnum(), nullptr);
}

TEST_F(FlagSetTest, APeerCreatesTheGroupWithItsWordsAndTheNewCountOfItsEnumeration) {
  // A group this process never entered in its manager, so that a peer's copy can be.
  igSmartPointer<qenFlagGroup> sender = qenFlagGroup::_instantiateRef();
  sender->setLocalId(42);
  sender->init(qenSoftEnum::findEnum("mission"));
  sender->setFlagValue("c", true);
  CPackedData* built = sender->buildCreatePacket(nullptr);
  ASSERT_NE(built, nullptr);

  // The receiving side's enumeration has gained names.
  qenSoftEnum::init(false);
  wideEnum("mission", 33);
  std::vector<char> storage;
  auto create = receive(*built, storage);
  auto* received = qenFlagGroup::dynamicCast(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(received, nullptr);
  EXPECT_STREQ(received->getEnumName(), "mission");
  EXPECT_EQ(received->getBitMask()->getWordCount(), 2);
  EXPECT_TRUE(received->getFlagValue("f2"));
  EXPECT_EQ(received->getAbsoluteSetFlagCount(), 1);
}

TEST_F(FlagSetTest, TheRuleKindsTestAndSetTheContextsFlags) {
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenRuleParameters> none = qenRuleParameters::_instantiateRef();
  context->setCharacter(character.get());

  igSmartPointer<qenReqFlagSet> requirement = qenReqFlagSet::_instantiateRef();
  EXPECT_EQ(requirement->getDisplaySetting(), REQ_PURCHASE);
  EXPECT_EQ(requirement->getRequirementType(), REQ_ZONE);
  requirement->setFlagGroup("mission");
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid) << "no flag named";
  requirement->setFlag("b");
  EXPECT_EQ(requirement->validate(none.get()), ErrorCode::NoFlagSet);
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(requirement->test(context.get()), ErrorCode::FlagUnset);
  EXPECT_STREQ(requirement->getDescription().c_str(), "Flag mission.b");

  igSmartPointer<qenResFlagSet> result = qenResFlagSet::_instantiateRef();
  EXPECT_TRUE(result->getFlagValue());
  EXPECT_EQ(result->getResultType(), RES_ZONE);
  EXPECT_EQ(result->validate(context.get()), ErrorCode::RequirementInvalid);
  result->setFlagGroup("mission");
  result->setFlag("b");
  EXPECT_EQ(result->validate(none.get()), ErrorCode::NoFlagSet);
  EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(requirement->test(context.get()), ErrorCode::None);
  requirement->setNegated(true);
  EXPECT_EQ(requirement->test(context.get()), ErrorCode::FlagSet);

  result->setFlagValue(false);
  EXPECT_STREQ(result->getDescription().c_str(), "Set flag mission.b to false");
  EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(requirement->test(context.get()), ErrorCode::None) << "negated, and now clear";
  result->setFlag("misspelt");
  EXPECT_EQ(result->apply(context.get()), ErrorCode::None) << "only logged";
}

}  // namespace flagSetTest
