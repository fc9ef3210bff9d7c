#include "Parley/chat/qenGroup.h"

#include "ModelBase/config/qenChatConfig.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGroup, Parley, IG_CONCRETE)
IG_NO_FIELDS(qenGroup)

namespace group {

bool isLeader(const qenOrgMember* member) { return member && member->getRank() == 0; }

}  // namespace group

int qenGroup::maxMemberCount() const {
  igSmartPointer<qenChatConfig> config = qenChatConfig::getInstance();
  if (!config) {
    NETBASE_LOG(LogSevWarning, Log::Group, "qenGroup::maxMemberCount: chatConfig is NULL.");
    return 0;
  }
  return config->getGroupMaxCount();
}

const char* qenGroup::getRankKey(int rank) const {
  if (rank == 0) return "group_rank_leader";
  if (rank == qenOrgMember::kInvitedRank) return "group_rank_invited";
  return "group_rank_member";
}

Error qenGroup::canInvite(const char* name, const qenOrgMember* inviter) const {
  const Error error = qenOrganization::canInvite(name, inviter);
  if (error != ErrorCode::None) return error;
  if (inviter && !group::isLeader(inviter)) return ErrorCode::OrgNotLeader;
  return ErrorCode::None;
}

Error qenGroup::canPromote(const qenOrgMember* member, const qenOrgMember* changer) const {
  const Error error = qenOrganization::canPromote(member, changer);
  if (error != ErrorCode::None) return error;
  if (changer && !group::isLeader(changer)) return ErrorCode::OrgNotLeader;
  return ErrorCode::None;
}

Error qenGroup::canDemote(const qenOrgMember* member, const qenOrgMember* changer) const {
  const Error error = qenOrganization::canDemote(member, changer);
  if (error != ErrorCode::None) return error;
  if (changer && !group::isLeader(changer)) return ErrorCode::OrgNotLeader;
  return ErrorCode::None;
}

Error qenGroup::canRemove(const qenOrgMember* member, const qenOrgMember* changer) const {
  const Error error = qenOrganization::canRemove(member, changer);
  if (error != ErrorCode::None) return error;
  // Anyone may leave; only the leader removes others.
  if (changer && !group::isLeader(changer) && changer != member) return ErrorCode::OrgNotLeader;
  return ErrorCode::None;
}

Error qenGroup::promoteMember(qenOrgMember* member, qenOrgMember* changer) {
  const Error check = canPromote(member, changer);
  if (check != ErrorCode::None) return check;
  // One leader at a time: the current one steps down first.
  const int count = getMemberCount();
  for (int i = 0; i < count && i < getMemberCount(); ++i) {
    qenOrgMember* leader = getMembers()->get(i);
    if (!group::isLeader(leader)) continue;
    if (demoteMember(leader, nullptr) == ErrorCode::None) showRankClientEvent("Demote", leader, nullptr);
  }
  return qenOrganization::promoteMember(member, nullptr);
}

Error qenGroup::removeMember(qenOrgMember* member, qenOrgMember* changer) {
  const bool wasLeader = group::isLeader(member);
  const Error error = qenOrganization::removeMember(member, changer);
  if (error != ErrorCode::None || !wasLeader) return error;
  for (int i = 0; i < getMemberCount(); ++i) {
    qenOrgMember* entry = getMembers()->get(i);
    if (entry == nullptr || entry->isInvited()) continue;
    const Error promoted = promoteMember(entry, nullptr);
    if (promoted == ErrorCode::None) showRankClientEvent("Promote", entry, nullptr);
    return promoted;
  }
  return ErrorCode::None;
}

}  // namespace Zez::Qen
