#pragma once
// The ranked base of groups and societies: members and invitees in order of arrival, the
// permission checks that answer the shared error codes, the member operations that apply them,
// and the client notifications that announce rank changes. Rank 0 is the executive, 1 up to
// getLowestRank() are members, 100 is an invitee: listed, but not a member.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "NetBase/logger/Errors.h"
#include "Parley/chat/qenChatMember.h"

namespace Zez::Qen {

class qenOrganization;
class qenStringKeyDesc;
class qenStringRefList;

class qenOrgMember : public qenChatMember {
  IG_DECLARE_CLASS(qenOrgMember, qenChatMember)

 public:
  IG_FIELD(int32_t, rank);
  IG_FIELD(igStringRef, inviter);
  IG_FIELD(int32_t, roleId);

  static constexpr int kInvitedRank = 100;

  IG_GET(rank, Rank)
  IG_GET(inviter, Inviter)
  // No dirty mark.
  void setRank(int rank) { _rank = rank; }
  void setInviter(const char* name) { _inviter = name; }
  int getRoleIndex() const { return _roleId; }
  // Marks dirty when the index changes.
  void setRoleIndex(int index);
  bool isInvited() const { return _rank == kInvitedRank; }
  // The organisation whose member list holds this member, or null.
  qenOrganization* getOrganization() const;
  // The organisation's key for this member's rank; empty without an organisation.
  const char* getRankKey() const;
};

class qenOrgMemberList : public qenSharedObjectList<qenOrgMember> {
  IG_DECLARE_CLASS(qenOrgMemberList, qenSharedObjectList<qenOrgMember>)

 public:
  // The index of the entry for `name` (by name id), -1 when none or the name is unset.
  int findMemberIndex(const char* name) const;
};

// The target of an organisation's client notifications: whoever listens to it hears them.
class qenChannel : public qenSharedObject {
  IG_DECLARE_CLASS(qenChannel, qenSharedObject)
};

class qenOrganization : public qenSharedObject {
  IG_DECLARE_CLASS(qenOrganization, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenOrgMemberList>, members);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(igSmartPointer<qenChannel>, channel);
  IG_FIELD(uint32_t, orgMissionNameID);

  // --- plain access --------------------------------------------------------------------------------
  // Sets the nation without marking dirty.
  void initialize(qenEnums::Nation nation) { _nation = nation; }
  qenEnums::Nation getNation() const { return _nation; }
  qenOrgMemberList* getMembers() const { return _members.get(); }
  qenChannel* getChannel() const { return _channel.get(); }
  uint32_t getOrgMissionNameID() const { return _orgMissionNameID; }
  void setOrgMissionNameID(uint32_t id) { _orgMissionNameID = id; }

  // Entries of the member list, invitees included.
  int getMemberCount() const;
  // Entries that are not invitees.
  int getFullMemberCount() const;
  // By name id; null for an unset name or nobody of that name.
  qenOrgMember* findMember(const char* name) const;
  bool isMember(const qenOrgMember* member) const;
  bool isMember(const char* name) const;
  bool isInvited(const qenOrgMember* member) const { return member && member->isInvited(); }
  bool isInvited(const char* name) const;
  bool isExecutive(const qenOrgMember* member) const { return member && member->getRank() == 0; }
  bool isExecutive(const char* name) const;
  const char* getRankKeyForMember(const qenOrgMember* member) const;
  // Whether an entry other than `member` is a full member.
  bool containsNonRestrictedMember(const qenOrgMember* member) const;
  // The membership test every check shares: the changer first, then the member.
  Error checkMemberOperation(const qenOrgMember* member, const qenOrgMember* changer) const;

  // --- checks and operations (null records skip the tests that need them) -----------------------
  virtual Error canInvite(const char* name, const qenOrgMember* inviter) const;
  virtual Error canPromote(const qenOrgMember* member, const qenOrgMember* changer) const;
  virtual Error canDemote(const qenOrgMember* member, const qenOrgMember* changer) const;
  virtual Error canRemove(const qenOrgMember* member, const qenOrgMember* changer) const;
  virtual Error canAccept(const qenOrgMember* member) const;
  virtual Error canDisband(const qenOrgMember* member) const;
  virtual Error acceptMember(qenOrgMember* member);
  // The new invitee (rank 100), or null when the invitation is refused.
  virtual igSmartPointer<qenOrgMember> addInvited(const char* name, const char* markedUpName, qenOrgMember* inviter);
  virtual Error removeMember(qenOrgMember* member, qenOrgMember* changer);
  virtual Error promoteMember(qenOrgMember* member, qenOrgMember* changer);
  virtual Error demoteMember(qenOrgMember* member, qenOrgMember* changer);
  virtual bool isViable() const { return getFullMemberCount() > 0; }
  // One step at a time until rank 0 or a refusal.
  virtual void promoteToExecutive(qenOrgMember* member);
  virtual int getLowestRank() const { return 1; }
  virtual bool getPersistent() const { return false; }
  virtual igSmartPointer<qenStringRefList> getFeatures() const;
  virtual qenEnums::OrgType getOrgType() const = 0;
  virtual int maxMemberCount() const = 0;
  virtual const char* getRankKey(int rank) const = 0;
  virtual igSmartPointer<qenOrgMember> instantiateMember() const;
  // Names set, rank 100.
  virtual void initializeMember(qenOrgMember* member, const char* fullName, const char* markedUpName) const;
  virtual void eventAllMembers(qenSharedEvent* event, bool includeInvited);
  virtual void eventAllMembers(Event event, bool includeInvited);

  // --- the same by name: the characters are looked up first -------------------------------------
  Error canInvite(const char* name, const char* inviterName) const;
  Error canPromote(const char* name, const char* changerName) const;
  Error canDemote(const char* name, const char* changerName) const;
  Error canRemove(const char* name, const char* changerName) const;
  Error removeMember(const char* name, const char* changerName);
  Error promoteMember(const char* name, const char* changerName);
  Error demoteMember(const char* name, const char* changerName);
  Error canAccept(const char* name) const;
  Error acceptMember(const char* name);
  Error canDisband(const char* name) const;
  igSmartPointer<qenOrgMember> addInvited(const char* name, const char* markedUpName, const char* inviterName);

  // --- client notifications (to the listeners of the channel) ------------------------------------
  // Key: the organisation type's name, "_", `eventName`; argument ORGNAME.
  void showClientEvent(const char* eventName, qenStringKeyDesc* description, const qenOrgMember* member);
  // Adds NAME (the marked-up name); nothing without a member.
  void showMemberNameClientEvent(const char* eventName, const qenOrgMember* member, qenStringKeyDesc* description);
  // Adds RANK (the rank's key), then tells the member's listeners of the rank change.
  void showRankClientEvent(const char* eventName, qenOrgMember* member, qenStringKeyDesc* description);

  const char* getName() const override { return ""; }
  void userInstantiate(bool full) override;
  void fillFieldList(qenSharedMeta* classData) override;

 protected:
  // Which form of a name-based operation failed first: the member, then the changer.
  Error findForOperation(const char* name, const char* changerName, qenOrgMember*& member,
                         qenOrgMember*& changer) const;
  // The changer first, then the member.
  Error findForCheck(const char* name, const char* changerName, qenOrgMember*& member, qenOrgMember*& changer) const;
};

}  // namespace Zez::Qen
