#pragma once
// The persistent player organisation. Only what the chat records need of it is here so far: the
// class with its name, its rank keys and its limits from the chat configuration.
#include "Parley/chat/qenOrganization.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSociety : public qenOrganization {
  IG_DECLARE_CLASS(qenSociety, qenOrganization)

 public:
  IG_FIELD(igStringRef, name);

  const char* getName() const override { return _name.c_str(); }
  // The configured rank of plain members (2 by default).
  int getLowestRank() const override;
  qenEnums::OrgType getOrgType() const override { return qenEnums::ORG_SOCIETY; }
  // The configured size (30 by default), invitees included.
  int maxMemberCount() const override;
  const char* getRankKey(int rank) const override;
};

}  // namespace Zez::Qen
