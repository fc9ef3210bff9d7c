// The organisation's checks and operations over a table of cases: the full list counts
// invitees, ranks stop at the top and at the lowest rank, the last full member cannot be
// demoted, removal goes by rank, and the name-based forms look the changer up first (checks)
// or the member first (operations). Log lines and error codes exactly.
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "Parley/chat/qenOrganization.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// An organisation with the base's behaviour and a size of our choosing.
class qenTestOrganization : public qenOrganization {
  IG_DECLARE_CLASS(qenTestOrganization, qenOrganization)

 public:
  int maxMembers = 5;
  int lowestRank = 2;
  int getLowestRank() const override { return lowestRank; }
  qenEnums::OrgType getOrgType() const override { return qenEnums::ORG_SOCIETY; }
  int maxMemberCount() const override { return maxMembers; }
  const char* getRankKey(int rank) const override { return rank == 0 ? "test_rank_top" : "test_rank_other"; }
  const char* getName() const override { return "Brethren"; }
};

IG_IMPLEMENT_CLASS(qenTestOrganization, ParleyChatTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestOrganization)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace organizationsTest {

class OrganizationsTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    org = qenTestOrganization::_instantiateRef();
    // Captain (0), mate (1), hand (2), deckhand (2) and an invitee.
    for (const auto& [name, rank] : std::vector<std::pair<const char*, int>>{
             {"Captain", 0}, {"Mate", 1}, {"Hand", 2}, {"Deckhand", 2}, {"Guest", 100}})
      org->getMembers()->append(orgMember(name, rank).get(), true);
  }
  void TearDown() override {
    org = nullptr;
    ChatTest::TearDown();
  }
  qenOrgMember* m(const char* name) const { return name ? org->findMember(name) : nullptr; }
  std::vector<std::string> roster() const {
    std::vector<std::string> out;
    for (int i = 0; i < org->getMemberCount(); ++i)
      out.push_back(std::string(org->getMembers()->get(i)->getFullName()) + ":" +
                    std::to_string(org->getMembers()->get(i)->getRank()));
    return out;
  }

  igSmartPointer<qenTestOrganization> org;
};

TEST_F(OrganizationsTest, CountsAndLookUpsTellInviteesFromMembers) {
  EXPECT_EQ(org->getMemberCount(), 5);
  EXPECT_EQ(org->getFullMemberCount(), 4);
  EXPECT_TRUE(org->isMember("captain"));
  EXPECT_FALSE(org->isMember("Guest"));
  EXPECT_TRUE(org->isInvited("GUEST"));
  EXPECT_TRUE(org->isExecutive("Captain"));
  EXPECT_FALSE(org->isExecutive("Mate"));
  EXPECT_FALSE(org->isMember("Stranger"));
  EXPECT_EQ(org->findMember(""), nullptr);
  EXPECT_FALSE(org->isMember(static_cast<const qenOrgMember*>(nullptr)));
  igSmartPointer<qenOrgMember> outsider = orgMember("Captain", 0);
  EXPECT_FALSE(org->isMember(outsider.get())) << "a record is a member only when it is on the list";
  EXPECT_TRUE(org->containsNonRestrictedMember(m("Captain")));
  EXPECT_TRUE(org->isViable());
  EXPECT_EQ(m("Mate")->getOrganization(), org.get());
  EXPECT_STREQ(m("Captain")->getRankKey(), "test_rank_top");
  EXPECT_STREQ(outsider->getRankKey(), "");
}

TEST_F(OrganizationsTest, ChecksAnswerTheFirstFailingTest) {
  enum Check { Invite, Promote, Demote, Remove, Accept, Disband };
  const struct {
    const char* what;
    Check check;
    const char* member;
    const char* changer;
    int maxMembers;
    Error expected;
  } cases[] = {
      {"invite a stranger", Invite, "Stranger", "Mate", 6, ErrorCode::None},
      {"invite with invitees filling the list", Invite, "Stranger", "Captain", 5, ErrorCode::OrgFull},
      {"full comes before already invited", Invite, "Guest", nullptr, 5, ErrorCode::OrgFull},
      {"invite the invited", Invite, "guest", nullptr, 6, ErrorCode::OrgAlreadyInvited},
      {"invite a member", Invite, "Hand", nullptr, 6, ErrorCode::OrgAlreadyMember},
      {"inviter who is only invited", Invite, "Stranger", "Guest", 6, ErrorCode::OrgChangerNotMember},
      {"invite nobody", Invite, nullptr, nullptr, 6, ErrorCode::None},
      {"promote past the top", Promote, "Captain", "Mate", 6, ErrorCode::OrgNoRoomToPromote},
      {"promote a hand", Promote, "Hand", "Captain", 6, ErrorCode::None},
      {"promote an invitee", Promote, "Guest", "Captain", 6, ErrorCode::OrgNotMember},
      {"invitee as changer", Promote, "Hand", "Guest", 6, ErrorCode::OrgChangerNotMember},
      {"demote below the lowest rank", Demote, "Hand", "Captain", 6, ErrorCode::OrgNoRoomToDemote},
      {"demote the mate", Demote, "Mate", "Captain", 6, ErrorCode::None},
      {"demote an invitee", Demote, "Guest", nullptr, 6, ErrorCode::OrgNotMember},
      {"remove a lower rank", Remove, "Hand", "Mate", 6, ErrorCode::None},
      {"remove an equal rank", Remove, "Deckhand", "Hand", 6, ErrorCode::OrgOnlyRemoveLowerRank},
      {"remove a higher rank", Remove, "Captain", "Mate", 6, ErrorCode::OrgOnlyRemoveLowerRank},
      {"remove oneself at any rank", Remove, "Captain", "Captain", 6, ErrorCode::None},
      {"withdraw an invitation", Remove, "Guest", "Hand", 6, ErrorCode::None},
      {"invitee removing others", Remove, "Hand", "Guest", 6, ErrorCode::OrgChangerNotMember},
      {"accept an invitation", Accept, "Guest", nullptr, 6, ErrorCode::None},
      {"accept a member", Accept, "Hand", nullptr, 6, ErrorCode::OrgAlreadyMember},
      {"disband by the executive", Disband, "Captain", nullptr, 6, ErrorCode::None},
      {"disband by a member", Disband, "Mate", nullptr, 6, ErrorCode::OrgNotLeader},
      {"disband by an invitee", Disband, "Guest", nullptr, 6, ErrorCode::OrgNotMember},
      {"disband by nobody", Disband, nullptr, nullptr, 6, ErrorCode::OrgNotMember},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    org->maxMembers = c.maxMembers;
    Error answer = ErrorCode::Generic;
    switch (c.check) {
      case Invite:
        answer = org->canInvite(c.member, m(c.changer));
        break;
      case Promote:
        answer = org->canPromote(m(c.member), m(c.changer));
        break;
      case Demote:
        answer = org->canDemote(m(c.member), m(c.changer));
        break;
      case Remove:
        answer = org->canRemove(m(c.member), m(c.changer));
        break;
      case Accept:
        answer = org->canAccept(m(c.member));
        break;
      case Disband:
        answer = org->canDisband(m(c.member));
        break;
    }
    EXPECT_EQ(answer, c.expected) << Error_ValueToName(answer);
  }
}

TEST_F(OrganizationsTest, TheLastFullMemberCannotBeDemoted) {
  for (const char* name : {"Mate", "Hand", "Deckhand"}) org->getMembers()->remove(m(name), false);
  org->lowestRank = 3;
  EXPECT_EQ(org->canDemote(m("Captain"), nullptr), ErrorCode::OrgDemoteNoLeader);
  EXPECT_EQ(org->demoteMember(m("Captain"), nullptr), ErrorCode::OrgDemoteNoLeader);
  EXPECT_EQ(m("Captain")->getRank(), 0);
}

TEST_F(OrganizationsTest, NameBasedFormsLookUpInTheirOwnOrder) {
  // Checks: an unknown changer is reported before an unknown member.
  EXPECT_EQ(org->canPromote("Stranger", "Nobody"), ErrorCode::OrgChangerNotMember);
  EXPECT_EQ(org->canDemote("Stranger", "Captain"), ErrorCode::OrgNotMember);
  EXPECT_EQ(org->canRemove("Hand", "Nobody"), ErrorCode::OrgChangerNotMember);
  EXPECT_EQ(org->canInvite("Stranger", "Nobody"), ErrorCode::OrgChangerNotMember);
  EXPECT_EQ(org->canPromote("HAND", "captain"), ErrorCode::None);
  EXPECT_EQ(org->canPromote("Hand", nullptr), ErrorCode::None) << "no changer: the system acts";
  // Operations: an unknown member is reported before an unknown changer.
  EXPECT_EQ(org->promoteMember("Stranger", "Nobody"), ErrorCode::OrgNotMember);
  EXPECT_EQ(org->demoteMember("Mate", "Nobody"), ErrorCode::OrgChangerNotMember);
  EXPECT_EQ(org->removeMember("Stranger", "Captain"), ErrorCode::OrgNotMember);
  EXPECT_EQ(org->acceptMember("Stranger"), ErrorCode::OrgNotMember);
  EXPECT_EQ(org->canAccept("Nobody"), ErrorCode::OrgNotMember);
  EXPECT_EQ(org->canDisband("Nobody"), ErrorCode::OrgNotMember);
  EXPECT_EQ(org->addInvited("Stranger", "<b>Stranger</b>", "Nobody"), nullptr);
  EXPECT_EQ(roster(), (std::vector<std::string>{"Captain:0", "Mate:1", "Hand:2", "Deckhand:2", "Guest:100"}));
}

TEST_F(OrganizationsTest, OperationsChangeRanksAndLogWhatTheyDid) {
  org->maxMembers = 8;
  igSmartPointer<qenOrgMember> invited = org->addInvited("Stranger", "<b>Stranger</b>", "Mate");
  ASSERT_NE(invited, nullptr);
  EXPECT_STREQ(invited->getInviter(), "Mate");
  EXPECT_EQ(invited->getParent(), org->getMembers());
  igSmartPointer<qenOrgMember> walkIn = org->addInvited("Walk In", "Walk In", static_cast<qenOrgMember*>(nullptr));
  ASSERT_NE(walkIn, nullptr);
  EXPECT_STREQ(walkIn->getInviter(), "Walk In") << "without inviter the invitee invited itself";
  EXPECT_EQ(org->addInvited("Hand", "Hand", "Captain"), nullptr);

  EXPECT_EQ(org->acceptMember("Stranger"), ErrorCode::None);
  EXPECT_EQ(org->promoteMember("Stranger", "Captain"), ErrorCode::None);
  EXPECT_EQ(org->demoteMember("Mate", nullptr), ErrorCode::None);
  EXPECT_EQ(org->promoteMember("Captain", "Mate"), ErrorCode::OrgNoRoomToPromote);
  EXPECT_EQ(org->removeMember("Deckhand", "Mate"), ErrorCode::OrgOnlyRemoveLowerRank);
  EXPECT_EQ(org->removeMember("Guest", "Hand"), ErrorCode::None);
  EXPECT_EQ(roster(),
            (std::vector<std::string>{"Captain:0", "Mate:2", "Hand:2", "Deckhand:2", "Stranger:1", "Walk In:100"}));
  for (const char* line :
       {"New member invited Stranger by Mate", "New member invited Walk In",
        "Invitation for Hand by Captain failed: OrgAlreadyMember", "Invitation promoted to member for Stranger",
        "Promoted Stranger by Captain", "Demoted Mate", "Promotion of Captain by Mate failed: OrgNoRoomToPromote",
        "Removal of Deckhand from group by Mate failed: OrgOnlyRemoveLowerRank", "Removed Guest from group by Hand"})
    EXPECT_TRUE(LogCapture::contains(line)) << line;
}

TEST_F(OrganizationsTest, PromotingToTheTopStopsAtRankZero) {
  org->promoteToExecutive(m("Deckhand"));
  EXPECT_EQ(m("Deckhand")->getRank(), 0);
  org->promoteToExecutive(m("Guest"));  // refused at once: not a member
  EXPECT_EQ(m("Guest")->getRank(), 100);
}

TEST_F(OrganizationsTest, EventsReachMembersAndInviteesOnlyWhenAsked) {
  igSmartPointer<qenTestEventListener> hand = qenTestEventListener::_instantiateRef();
  igSmartPointer<qenTestEventListener> guest = qenTestEventListener::_instantiateRef();
  m("Hand")->addListener(hand);
  m("Guest")->addListener(guest);
  org->eventAllMembers(EventKind::OrgRoleChange, false);
  EXPECT_EQ(hand->events, (std::vector<Event>{EventKind::OrgRoleChange}));
  EXPECT_TRUE(guest->events.empty());
  org->eventAllMembers(EventKind::OrgFeaturesChange, true);
  EXPECT_EQ(guest->events, (std::vector<Event>{EventKind::OrgFeaturesChange}));
  m("Hand")->removeListener(hand);
  m("Guest")->removeListener(guest);
}

TEST_F(OrganizationsTest, RankNoticeGoesToTheChannelAndTheMemberHearsTheChange) {
  igSmartPointer<qenTestChatListener> channel = qenTestChatListener::_instantiateRef();
  igSmartPointer<qenTestChatListener> mate = qenTestChatListener::_instantiateRef();
  org->getChannel()->addListener(channel);
  m("Mate")->addListener(mate);
  org->showRankClientEvent("Promote", m("Mate"), nullptr);
  org->showMemberNameClientEvent("Ignored", nullptr, nullptr);
  EXPECT_EQ(noticesIn(channel->packets), (std::vector<ChatNotice>{{"ORG_SOCIETY_Promote", "Brethren", "<b>Mate</b>",
                                                                   "key:test_rank_other", "Mate", "<b>Mate</b>"}}));
  EXPECT_EQ(mate->events, (std::vector<Event>{EventKind::OrgRankChange}));
  org->getChannel()->removeListener(channel);
  m("Mate")->removeListener(mate);
}

}  // namespace organizationsTest
