// Groups: the group size from the chat configuration, leader-only changes after the base
// checks, the leadership handed over on promotion (the old leader demoted and told first) and
// a leaving leader replaced by the first full member, with the notices the clients receive.
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "Parley/chat/qenGroup.h"

using namespace Zez;
using namespace Zez::Qen;

namespace groupsTest {

class GroupsTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    group = qenGroup::_instantiateRef();
    channel = qenTestChatListener::_instantiateRef();
    group->getChannel()->addListener(channel);
  }
  void TearDown() override {
    if (group->getChannel()) group->getChannel()->removeListener(channel);
    channel = nullptr;
    group = nullptr;
    ChatTest::TearDown();
  }
  // Members in list order, each "name" at `rank`.
  void form(const std::vector<std::pair<const char*, int>>& members) {
    for (const auto& [name, rank] : members) group->getMembers()->append(orgMember(name, rank).get(), true);
  }
  qenOrgMember* m(const char* name) const { return name ? group->findMember(name) : nullptr; }
  std::vector<std::string> roster() const {
    std::vector<std::string> out;
    for (int i = 0; i < group->getMemberCount(); ++i)
      out.push_back(std::string(group->getMembers()->get(i)->getFullName()) + ":" +
                    std::to_string(group->getMembers()->get(i)->getRank()));
    return out;
  }
  static ChatNotice notice(const char* event, const char* name, const char* rankKey) {
    const std::string marked = std::string("<b>") + name + "</b>";
    return {std::string("ORG_GROUP_") + event, "", marked, std::string("key:") + rankKey, name, marked};
  }

  igSmartPointer<qenGroup> group;
  igSmartPointer<qenTestChatListener> channel;
};

TEST_F(GroupsTest, OnlyTheLeaderChangesOthersButAnyoneMayLeave) {
  config->_groupMaxCount = 8;
  form({{"Leader", 0}, {"Ann", 1}, {"Bob", 1}, {"Guest", 100}});
  const struct {
    const char* what;
    Error answer;
    Error expected;
  } cases[] = {
      {"member invites", group->canInvite("Stranger", m("Ann")), ErrorCode::OrgNotLeader},
      {"leader invites", group->canInvite("Stranger", m("Leader")), ErrorCode::None},
      {"member promotes", group->canPromote(m("Bob"), m("Ann")), ErrorCode::OrgNotLeader},
      {"member demotes", group->canDemote(m("Leader"), m("Ann")), ErrorCode::OrgNotLeader},
      {"member kicks", group->canRemove(m("Bob"), m("Ann")), ErrorCode::OrgOnlyRemoveLowerRank},
      {"member leaves", group->canRemove(m("Ann"), m("Ann")), ErrorCode::None},
      {"leader kicks", group->canRemove(m("Bob"), m("Leader")), ErrorCode::None},
      {"base check first", group->canPromote(m("Leader"), m("Ann")), ErrorCode::OrgNoRoomToPromote},
      {"system acts", group->canPromote(m("Ann"), nullptr), ErrorCode::None},
      {"invitee promoted", group->canPromote(m("Guest"), m("Leader")), ErrorCode::OrgNotMember},
      {"by names", group->canInvite("Stranger", "ann"), ErrorCode::OrgNotLeader},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.answer, c.expected) << Error_ValueToName(c.answer);
  }
}

TEST_F(GroupsTest, SizeComesFromTheConfigurationAndCountsInvitees) {
  form({{"Leader", 0}, {"Ann", 1}, {"Guest", 100}});
  EXPECT_EQ(group->maxMemberCount(), 4);
  EXPECT_EQ(group->canInvite("Stranger", m("Leader")), ErrorCode::None);
  form({{"Guest Two", 100}});
  EXPECT_EQ(group->canInvite("Stranger", m("Leader")), ErrorCode::OrgFull);

  qenChatConfig::initialize(static_cast<qenChatConfig*>(nullptr));
  LogCapture::clear();
  EXPECT_EQ(group->maxMemberCount(), 0);
  EXPECT_EQ(group->canInvite("Stranger", static_cast<const qenOrgMember*>(nullptr)), ErrorCode::OrgFull);
  EXPECT_TRUE(LogCapture::contains("qenGroup::maxMemberCount: chatConfig is NULL."));
  EXPECT_EQ(LogCapture::count(LogSevWarning), 2) << "one warning per look-up";
}

TEST_F(GroupsTest, RankKeysAndViability) {
  EXPECT_STREQ(group->getRankKey(0), "group_rank_leader");
  EXPECT_STREQ(group->getRankKey(1), "group_rank_member");
  EXPECT_STREQ(group->getRankKey(100), "group_rank_invited");
  EXPECT_STREQ(group->getRankKey(7), "group_rank_member");
  EXPECT_EQ(group->getOrgType(), qenEnums::ORG_GROUP);
  EXPECT_STREQ(group->getName(), "");
  form({{"Leader", 0}, {"Guest", 100}});
  EXPECT_FALSE(group->isViable());
  form({{"Ann", 1}});
  EXPECT_TRUE(group->isViable());
}

TEST_F(GroupsTest, PromotionHandsTheLeadershipOverAndTellsOfTheOldLeader) {
  form({{"Leader", 0}, {"Ann", 1}, {"Bob", 1}});
  igSmartPointer<qenTestChatListener> leader = qenTestChatListener::_instantiateRef();
  m("Leader")->addListener(leader);
  EXPECT_EQ(group->promoteMember("Bob", "Leader"), ErrorCode::None);
  EXPECT_EQ(roster(), (std::vector<std::string>{"Leader:1", "Ann:1", "Bob:0"}));
  EXPECT_EQ(noticesIn(channel->packets), (std::vector<ChatNotice>{notice("Demote", "Leader", "group_rank_member")}));
  EXPECT_EQ(leader->events, (std::vector<Event>{EventKind::OrgRankChange}));
  EXPECT_TRUE(LogCapture::contains("Demoted Leader"));
  EXPECT_TRUE(LogCapture::contains("Promoted Bob")) << "the promotion itself runs without changer";
  m("Leader")->removeListener(leader);

  channel->packets.clear();
  EXPECT_EQ(group->promoteMember("Ann", "Leader"), ErrorCode::OrgNotLeader) << "no longer the leader";
  EXPECT_EQ(roster(), (std::vector<std::string>{"Leader:1", "Ann:1", "Bob:0"}));
  EXPECT_TRUE(channel->packets.empty());
}

TEST_F(GroupsTest, ALeavingLeaderIsFollowedByTheFirstFullMember) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, int>> members;
    const char* leaver;
    const char* changer;
    std::vector<std::string> after;
    std::vector<ChatNotice> notices;
  } cases[] = {
      {"invitee listed before the member",
       {{"Leader", 0}, {"Guest", 100}, {"Ann", 1}, {"Bob", 1}},
       "Leader",
       "Leader",
       {"Guest:100", "Ann:0", "Bob:1"},
       {notice("Promote", "Ann", "group_rank_leader")}},
      {"only invitees left", {{"Leader", 0}, {"Guest", 100}}, "Leader", nullptr, {"Guest:100"}, {}},
      {"a member leaves", {{"Leader", 0}, {"Ann", 1}, {"Bob", 1}}, "Ann", "Ann", {"Leader:0", "Bob:1"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    group->getMembers()->removeAll(false);
    channel->packets.clear();
    form(c.members);
    EXPECT_EQ(group->removeMember(c.leaver, c.changer), ErrorCode::None);
    EXPECT_EQ(roster(), c.after);
    EXPECT_EQ(noticesIn(channel->packets), c.notices);
  }
}

TEST_F(GroupsTest, NoticesWithoutAChannelAreDropped) {
  form({{"Leader", 0}, {"Ann", 1}});
  group->_channel = nullptr;
  EXPECT_EQ(group->promoteMember("Ann", "Leader"), ErrorCode::None);
  EXPECT_EQ(roster(), (std::vector<std::string>{"Leader:1", "Ann:0"}));
}

}  // namespace groupsTest
