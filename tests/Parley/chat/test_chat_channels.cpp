// Named chat channels: the channel file, who may join (career) and speak (level, capability) in
// each, and the pirate nation's display-key suffix.
#include <cstring>
#include <string>
#include <vector>

#include "GameModelTestSupport.h"
#include "Parley/ParleyLibrary.h"
#include "Parley/chat/qenChatChannelDesc.h"

using namespace Zez;
using namespace Zez::Qen;

namespace chatChannelsTest {

// What the checks read of a chat character: its career, level and capabilities (held in lower
// case, as the chat character holds them).
struct Speaker {
  qenEnums::CAREER career;
  int level;
  std::vector<std::string> capabilities;
  qenEnums::CAREER getCareer() const { return career; }
  int getLevel() const { return level; }
  bool hasCapability(const char* name) const {
    for (const std::string& held : capabilities)
      if (held == name) return true;
    return false;
  }
};

TEST(ChatChannelRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libParley_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenChatChannelDesc::getClassMetaSafe,
       "qenChatChannelDesc",
       "igNamedObject",
       false,
       {"_joinCareer:igEnumMetaField", "_speakLevel:igIntMetaField", "_speakCapability:igStringMetaField",
        "_separateNations:igBoolMetaField", "_coverage:igEnumMetaField", "_pirateSTKSuffix:igStringMetaField"}},
      {&qenChatChannelDescList::getClassMetaSafe, "qenChatChannelDescList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  igSmartPointer<qenChatChannelDesc> channel = qenChatChannelDesc::_instantiateRef();
  EXPECT_EQ(channel->getJoinCareer(), qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(channel->getSpeakLevel(), 0);
  EXPECT_STREQ(channel->getSpeakCapability(), "");
  EXPECT_TRUE(channel->getSeparateNations());
  EXPECT_EQ(channel->getCoverage(), qenChatChannelDesc::WORLDWIDE);
  EXPECT_STREQ(qenChatChannelDesc::getCoverageMetaEnum()->getEnumName(2), "AREA_WITH_SEA");
}

class ChatChannels : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libParley_arkRegister();
    channels = qenChatChannelDescList::load(VEXIL_FIXTURES_DIR "/parley/namedChatChannels.xml");
    ASSERT_NE(channels, nullptr) << LogCapture::dump();
  }
  const qenChatChannelDesc* channel(const char* name) const {
    for (int i = 0; i < channels->getCount(); ++i)
      if (std::strcmp(channels->get(i)->getName(), name) == 0) return channels->get(i);
    return nullptr;
  }

  igSmartPointer<qenChatChannelDescList> channels;
};

TEST_F(ChatChannels, TheChannelFileGivesEachChannelItsRules) {
  ASSERT_EQ(channels->getCount(), 3);
  const qenChatChannelDesc* trade = channel("Trade");
  ASSERT_NE(trade, nullptr);
  EXPECT_EQ(trade->getSpeakLevel(), 10);
  EXPECT_STREQ(trade->getSpeakCapability(), "trade");
  EXPECT_FALSE(trade->getSeparateNations());
  const qenChatChannelDesc* admiralty = channel("Admiralty");
  ASSERT_NE(admiralty, nullptr);
  EXPECT_EQ(admiralty->getJoinCareer(), qenEnums::CAREER_NAVY);
  EXPECT_EQ(admiralty->getCoverage(), qenChatChannelDesc::AREA_WITH_SEA);
  EXPECT_TRUE(channel("General")->getSeparateNations());

  EXPECT_EQ(qenChatChannelDescList::load(VEXIL_FIXTURES_DIR "/parley/missing.xml"), nullptr);
  EXPECT_TRUE(LogCapture::contains("initChat: Load of chat channel descriptors failed " VEXIL_FIXTURES_DIR
                                   "/parley/missing.xml"))
      << LogCapture::dump();
}

TEST_F(ChatChannels, JoinAndSpeakFollowCareerThenLevelThenCapability) {
  const struct {
    const char* channel;
    Speaker speaker;
    Error join;
    Error speak;
  } cases[] = {
      {"General", {qenEnums::CAREER_UNKNOWN, 0, {}}, ErrorCode::None, ErrorCode::None},
      {"General", {qenEnums::CAREER_CUTTHROAT, 1, {}}, ErrorCode::None, ErrorCode::None},
      {"Admiralty", {qenEnums::CAREER_NAVY, 20, {}}, ErrorCode::None, ErrorCode::None},
      {"Admiralty", {qenEnums::CAREER_NAVY, 19, {}}, ErrorCode::None, ErrorCode::LevelTooLow},
      {"Admiralty", {qenEnums::CAREER_PRIVATEER, 50, {}}, ErrorCode::WrongCareer, ErrorCode::WrongCareer},
      {"Admiralty", {qenEnums::CAREER_UNKNOWN, 50, {}}, ErrorCode::WrongCareer, ErrorCode::WrongCareer},
      // may not join: the join error, not the level error
      {"Admiralty", {qenEnums::CAREER_FREETRADER, 1, {}}, ErrorCode::WrongCareer, ErrorCode::WrongCareer},
      {"Trade", {qenEnums::CAREER_FREETRADER, 10, {"trade"}}, ErrorCode::None, ErrorCode::None},
      {"Trade", {qenEnums::CAREER_FREETRADER, 9, {"trade"}}, ErrorCode::None, ErrorCode::LevelTooLow},
      {"Trade", {qenEnums::CAREER_FREETRADER, 10, {"moderator"}}, ErrorCode::None, ErrorCode::MissingSkill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " level " + std::to_string(c.speaker.level));
    const qenChatChannelDesc* desc = channel(c.channel);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->canJoin(&c.speaker), c.join);
    EXPECT_EQ(desc->canSpeak(&c.speaker), c.speak);
  }
  EXPECT_EQ(channel("General")->canSpeak<Speaker>(nullptr), ErrorCode::InvalidCharacter);
}

TEST_F(ChatChannels, OnlyThePirateNationTakesTheSuffix) {
  const qenChatChannelDesc* trade = channel("Trade");
  const qenChatChannelDesc* general = channel("General");
  EXPECT_STREQ(trade->getSTKSuffix(qenEnums::PIRATE), "_pirate");
  for (qenEnums::Nation nation : {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::FRANCE, qenEnums::UNKNOWN_NATION})
    EXPECT_STREQ(trade->getSTKSuffix(nation), "") << nation;
  EXPECT_STREQ(general->getSTKSuffix(qenEnums::PIRATE), "");
}

}  // namespace chatChannelsTest
