#pragma once
// The player group: a leader (rank 0), members (rank 1) and invitees (rank 100). Only the leader
// invites, promotes, demotes and removes others; promoting a member hands the leadership over,
// and a leaving leader is replaced by the first remaining full member.
#include "Parley/chat/qenOrganization.h"

namespace Zez::Qen {

class qenGroup : public qenOrganization {
  IG_DECLARE_CLASS(qenGroup, qenOrganization)

 public:
  using qenOrganization::canDemote;
  using qenOrganization::canInvite;
  using qenOrganization::canPromote;
  using qenOrganization::canRemove;
  using qenOrganization::promoteMember;
  using qenOrganization::removeMember;

  Error canInvite(const char* name, const qenOrgMember* inviter) const override;
  Error canPromote(const qenOrgMember* member, const qenOrgMember* changer) const override;
  Error canDemote(const qenOrgMember* member, const qenOrgMember* changer) const override;
  Error canRemove(const qenOrgMember* member, const qenOrgMember* changer) const override;
  Error removeMember(qenOrgMember* member, qenOrgMember* changer) override;
  Error promoteMember(qenOrgMember* member, qenOrgMember* changer) override;
  // At least two full members.
  bool isViable() const override { return getFullMemberCount() > 1; }
  int getLowestRank() const override { return 1; }
  qenEnums::OrgType getOrgType() const override { return qenEnums::ORG_GROUP; }
  // The chat configuration's group size; 0, with a warning, without a configuration.
  int maxMemberCount() const override;
  const char* getRankKey(int rank) const override;
};

}  // namespace Zez::Qen
