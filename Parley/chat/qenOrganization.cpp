#include "Parley/chat/qenOrganization.h"

#include <string>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/accounts/qenCharacterNameInfo.h"
#include "ModelBase/calls/CoreCalls.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenOrgMember, Parley, IG_CONCRETE)
void qenOrgMember::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(rank).def(0);
  IG_F(inviter).def(nullptr);
  IG_F(roleId).def(0);
}

IG_IMPLEMENT_CLASS(qenOrgMemberList, Parley, IG_CONCRETE, IG_DEPENDS(qenOrgMember))
IG_NO_FIELDS(qenOrgMemberList)

IG_IMPLEMENT_CLASS(qenChannel, Parley, IG_CONCRETE)
IG_NO_FIELDS(qenChannel)

IG_IMPLEMENT_CLASS(qenOrganization, Parley, IG_ABSTRACT, IG_DEPENDS(qenOrgMemberList, qenChannel))
void qenOrganization::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(members).construct();
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(channel).construct();
  IG_F(orgMissionNameID).def(0u);
}

namespace organization {

const char* nameOf(const qenOrgMember* member) {
  const char* name = member ? member->getFullName() : nullptr;
  return name ? name : "(null)";
}

// The line of an operation, with or without the changer that asked for it.
void logOperation(LogItemSeverityLevel severity, const char* byChanger, const char* alone, const qenOrgMember* member,
                  const qenOrgMember* changer, Error error) {
  if (changer) {
    if (severity == LogSevWarning)
      NETBASE_LOG(severity, Log::Group, byChanger, nameOf(member), nameOf(changer), Error_ValueToName(error));
    else
      NETBASE_LOG(severity, Log::Group, byChanger, nameOf(member), nameOf(changer));
  } else if (severity == LogSevWarning) {
    NETBASE_LOG(severity, Log::Group, alone, nameOf(member), Error_ValueToName(error));
  } else {
    NETBASE_LOG(severity, Log::Group, alone, nameOf(member));
  }
}

}  // namespace organization

// --- members -----------------------------------------------------------------------------------------

void qenOrgMember::setRoleIndex(int index) {
  if (index == _roleId) return;
  _roleId = index;
  markDirty();
}

qenOrganization* qenOrgMember::getOrganization() const {
  qenSharedObject* list = getParent();
  return list ? qenOrganization::dynamicCast(list->getParent()) : nullptr;
}

const char* qenOrgMember::getRankKey() const {
  const qenOrganization* organization = getOrganization();
  return organization ? organization->getRankKey(_rank) : "";
}

int qenOrgMemberList::findMemberIndex(const char* name) const {
  if (!isSet(name)) return -1;
  const int nameId = getCharacterLocalIdFromName(name);
  const igMetaObject* memberClass = qenOrgMember::getClassMeta();
  for (int i = 0; i < getCount(); ++i) {
    qenSharedObject* element = getUntyped(i);
    qenChatMember* entry = nullptr;
    if (element && element->getMeta() == memberClass) {
      entry = static_cast<qenOrgMember*>(element);
    } else {
      // An entry of another class is reported, and still compared when it is a chat member.
      assertCast(element, qenOrgMember::getClassMeta());
      entry = qenChatMember::dynamicCast(element);
    }
    if (entry && entry->isNamed(name, nameId)) return i;
  }
  return -1;
}

// --- look-ups ----------------------------------------------------------------------------------------

void qenOrganization::userInstantiate(bool full) {
  qenSharedObject::userInstantiate(full);
  if (_members) _members->setParent(this);
  if (_channel) _channel->setParent(this);
}

void qenOrganization::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->setFieldLevel(k_channel, true, false);
}

int qenOrganization::getMemberCount() const { return _members ? _members->getCount() : 0; }

int qenOrganization::getFullMemberCount() const {
  int count = 0;
  for (int i = 0; i < getMemberCount(); ++i) {
    const qenOrgMember* member = _members->get(i);
    if (member && !member->isInvited()) ++count;
  }
  return count;
}

qenOrgMember* qenOrganization::findMember(const char* name) const {
  if (!_members) return nullptr;
  const int index = _members->findMemberIndex(name);
  return index < 0 ? nullptr : qenOrgMember::dynamicCast(_members->getUntyped(index));
}

bool qenOrganization::isMember(const qenOrgMember* member) const {
  if (member == nullptr || !_members) return false;
  return _members->findUntyped(member) >= 0 && !member->isInvited();
}

bool qenOrganization::isMember(const char* name) const {
  const qenOrgMember* member = findMember(name);
  return member && !member->isInvited();
}

bool qenOrganization::isInvited(const char* name) const { return isInvited(findMember(name)); }

bool qenOrganization::isExecutive(const char* name) const { return isExecutive(findMember(name)); }

const char* qenOrganization::getRankKeyForMember(const qenOrgMember* member) const {
  return member ? getRankKey(member->getRank()) : "";
}

bool qenOrganization::containsNonRestrictedMember(const qenOrgMember* member) const {
  for (int i = 0; i < getMemberCount(); ++i) {
    const qenOrgMember* entry = _members->get(i);
    if (entry && entry != member && !entry->isInvited()) return true;
  }
  return false;
}

// --- checks ------------------------------------------------------------------------------------------

Error qenOrganization::checkMemberOperation(const qenOrgMember* member, const qenOrgMember* changer) const {
  if (changer && !isMember(changer)) return ErrorCode::OrgChangerNotMember;
  if (member && !isMember(member)) return ErrorCode::OrgNotMember;
  return ErrorCode::None;
}

Error qenOrganization::canInvite(const char* name, const qenOrgMember* inviter) const {
  if (getMemberCount() >= maxMemberCount()) return ErrorCode::OrgFull;
  if (inviter && !isMember(inviter)) return ErrorCode::OrgChangerNotMember;
  const qenOrgMember* found = findMember(name);
  if (found == nullptr) return ErrorCode::None;
  return found->isInvited() ? ErrorCode::OrgAlreadyInvited : ErrorCode::OrgAlreadyMember;
}

Error qenOrganization::canPromote(const qenOrgMember* member, const qenOrgMember* changer) const {
  if (member && member->getRank() == 0) return ErrorCode::OrgNoRoomToPromote;
  return checkMemberOperation(member, changer);
}

Error qenOrganization::canDemote(const qenOrgMember* member, const qenOrgMember* changer) const {
  if (member && member->getRank() == getLowestRank()) return ErrorCode::OrgNoRoomToDemote;
  if (member && getFullMemberCount() < 2) return ErrorCode::OrgDemoteNoLeader;
  return checkMemberOperation(member, changer);
}

Error qenOrganization::canRemove(const qenOrgMember* member, const qenOrgMember* changer) const {
  if (changer && !isMember(changer)) return ErrorCode::OrgChangerNotMember;
  if (changer && member && changer != member && changer->getRank() >= member->getRank())
    return ErrorCode::OrgOnlyRemoveLowerRank;
  // An invitee is on the list, so an invitation can be withdrawn.
  if (member && (!_members || _members->findUntyped(member) < 0)) return ErrorCode::OrgNotMember;
  return ErrorCode::None;
}

Error qenOrganization::canAccept(const qenOrgMember* member) const {
  if (member && !member->isInvited()) return ErrorCode::OrgAlreadyMember;
  return ErrorCode::None;
}

Error qenOrganization::canDisband(const qenOrgMember* member) const {
  if (!isMember(member)) return ErrorCode::OrgNotMember;
  if (member->getRank() != 0) return ErrorCode::OrgNotLeader;
  return ErrorCode::None;
}

// --- operations --------------------------------------------------------------------------------------

Error qenOrganization::acceptMember(qenOrgMember* member) {
  const Error error = canAccept(member);
  if (error != ErrorCode::None) return error;
  if (member == nullptr) return ErrorCode::None;
  NETBASE_LOG(LogSevInfo, Log::Group, "Invitation promoted to member for %s", organization::nameOf(member));
  member->setRank(getLowestRank());
  member->markDirty();
  return ErrorCode::None;
}

igSmartPointer<qenOrgMember> qenOrganization::addInvited(const char* name, const char* markedUpName,
                                                         qenOrgMember* inviter) {
  const char* shownName = name ? name : "(null)";
  const Error error = canInvite(name, inviter);
  if (error != ErrorCode::None) {
    if (inviter)
      NETBASE_LOG(LogSevWarning, Log::Group, "Invitation for %s by %s failed: %s", shownName,
                  organization::nameOf(inviter), Error_ValueToName(error));
    else
      NETBASE_LOG(LogSevWarning, Log::Group, "Invitation for %s failed: %s", shownName, Error_ValueToName(error));
    return nullptr;
  }
  igSmartPointer<qenOrgMember> member = instantiateMember();
  if (!member) return nullptr;
  initializeMember(member.get(), name, markedUpName);
  member->setInviter(inviter ? inviter->getFullName() : name);
  member->addToDatabase(-1);
  if (_members) {
    _members->append(member.get(), false);
    _members->markDirty();
  }
  if (inviter)
    NETBASE_LOG(LogSevInfo, Log::Group, "New member invited %s by %s", organization::nameOf(member.get()),
                organization::nameOf(inviter));
  else
    NETBASE_LOG(LogSevInfo, Log::Group, "New member invited %s", organization::nameOf(member.get()));
  return member;
}

Error qenOrganization::removeMember(qenOrgMember* member, qenOrgMember* changer) {
  using organization::logOperation;
  const Error error = canRemove(member, changer);
  if (error != ErrorCode::None) {
    logOperation(LogSevWarning, "Removal of %s from group by %s failed: %s", "Removal of %s from group failed: %s",
                 member, changer, error);
    return error;
  }
  logOperation(LogSevInfo, "Removed %s from group by %s", "Removed %s from group", member, changer, error);
  if (_members) {
    // The member stays alive until the list has let go of it.
    igSmartPointer<qenOrgMember> keep(member);
    const int index = _members->findUntyped(member);
    if (index >= 0) _members->remove(index, true);
    _members->markDirty();
  }
  return ErrorCode::None;
}

Error qenOrganization::promoteMember(qenOrgMember* member, qenOrgMember* changer) {
  using organization::logOperation;
  const Error error = canPromote(member, changer);
  if (error != ErrorCode::None) {
    logOperation(LogSevWarning, "Promotion of %s by %s failed: %s", "Promotion of %s failed: %s", member, changer,
                 error);
    return error;
  }
  if (member) {
    member->setRank(member->getRank() - 1);
    member->markDirty();
  }
  logOperation(LogSevInfo, "Promoted %s by %s", "Promoted %s", member, changer, error);
  return ErrorCode::None;
}

Error qenOrganization::demoteMember(qenOrgMember* member, qenOrgMember* changer) {
  using organization::logOperation;
  const Error error = canDemote(member, changer);
  if (error != ErrorCode::None) {
    logOperation(LogSevWarning, "Demotion of %s by %s failed: %s", "Demotion of %s failed: %s", member, changer, error);
    return error;
  }
  if (member) {
    member->setRank(member->getRank() + 1);
    member->markDirty();
  }
  logOperation(LogSevInfo, "Demoted %s by %s", "Demoted %s", member, changer, error);
  return ErrorCode::None;
}

void qenOrganization::promoteToExecutive(qenOrgMember* member) {
  while (member && member->getRank() > 0) {
    const int before = member->getRank();
    if (promoteMember(member, nullptr) != ErrorCode::None || member->getRank() >= before) return;
  }
}

igSmartPointer<qenStringRefList> qenOrganization::getFeatures() const { return qenStringRefList::_instantiateRef(); }

igSmartPointer<qenOrgMember> qenOrganization::instantiateMember() const { return qenOrgMember::_instantiateRef(); }

void qenOrganization::initializeMember(qenOrgMember* member, const char* fullName, const char* markedUpName) const {
  if (member == nullptr) return;
  member->setFullName(fullName, markedUpName);
  member->setRank(qenOrgMember::kInvitedRank);
}

void qenOrganization::eventAllMembers(qenSharedEvent* event, bool includeInvited) {
  for (int i = 0; i < getMemberCount(); ++i) {
    qenOrgMember* member = _members->get(i);
    if (member == nullptr || (member->isInvited() && !includeInvited)) continue;
    member->eventAllListeners(event);
  }
}

void qenOrganization::eventAllMembers(Event event, bool includeInvited) {
  igSmartPointer<qenSharedEvent> wrapped = qenSharedEvent::create(event);
  eventAllMembers(wrapped.get(), includeInvited);
}

// --- by name -----------------------------------------------------------------------------------------

Error qenOrganization::findForCheck(const char* name, const char* changerName, qenOrgMember*& member,
                                    qenOrgMember*& changer) const {
  changer = findMember(changerName);
  if (isSet(changerName) && changer == nullptr) return ErrorCode::OrgChangerNotMember;
  member = findMember(name);
  if (isSet(name) && member == nullptr) return ErrorCode::OrgNotMember;
  return ErrorCode::None;
}

Error qenOrganization::findForOperation(const char* name, const char* changerName, qenOrgMember*& member,
                                        qenOrgMember*& changer) const {
  member = findMember(name);
  if (isSet(name) && member == nullptr) return ErrorCode::OrgNotMember;
  changer = findMember(changerName);
  if (isSet(changerName) && changer == nullptr) return ErrorCode::OrgChangerNotMember;
  return ErrorCode::None;
}

Error qenOrganization::canInvite(const char* name, const char* inviterName) const {
  const qenOrgMember* inviter = findMember(inviterName);
  if (isSet(inviterName) && inviter == nullptr) return ErrorCode::OrgChangerNotMember;
  return canInvite(name, inviter);
}

Error qenOrganization::canPromote(const char* name, const char* changerName) const {
  qenOrgMember *member = nullptr, *changer = nullptr;
  const Error error = findForCheck(name, changerName, member, changer);
  return error != ErrorCode::None ? error : canPromote(member, changer);
}

Error qenOrganization::canDemote(const char* name, const char* changerName) const {
  qenOrgMember *member = nullptr, *changer = nullptr;
  const Error error = findForCheck(name, changerName, member, changer);
  return error != ErrorCode::None ? error : canDemote(member, changer);
}

Error qenOrganization::canRemove(const char* name, const char* changerName) const {
  qenOrgMember *member = nullptr, *changer = nullptr;
  const Error error = findForCheck(name, changerName, member, changer);
  return error != ErrorCode::None ? error : canRemove(member, changer);
}

Error qenOrganization::removeMember(const char* name, const char* changerName) {
  qenOrgMember *member = nullptr, *changer = nullptr;
  const Error error = findForOperation(name, changerName, member, changer);
  return error != ErrorCode::None ? error : removeMember(member, changer);
}

Error qenOrganization::promoteMember(const char* name, const char* changerName) {
  qenOrgMember *member = nullptr, *changer = nullptr;
  const Error error = findForOperation(name, changerName, member, changer);
  return error != ErrorCode::None ? error : promoteMember(member, changer);
}

Error qenOrganization::demoteMember(const char* name, const char* changerName) {
  qenOrgMember *member = nullptr, *changer = nullptr;
  const Error error = findForOperation(name, changerName, member, changer);
  return error != ErrorCode::None ? error : demoteMember(member, changer);
}

Error qenOrganization::canAccept(const char* name) const {
  const qenOrgMember* member = findMember(name);
  return member ? canAccept(member) : ErrorCode::OrgNotMember;
}

Error qenOrganization::acceptMember(const char* name) {
  qenOrgMember* member = findMember(name);
  return member ? acceptMember(member) : ErrorCode::OrgNotMember;
}

Error qenOrganization::canDisband(const char* name) const {
  const qenOrgMember* member = findMember(name);
  return member ? canDisband(member) : ErrorCode::OrgNotMember;
}

igSmartPointer<qenOrgMember> qenOrganization::addInvited(const char* name, const char* markedUpName,
                                                         const char* inviterName) {
  qenOrgMember* inviter = findMember(inviterName);
  if (isSet(inviterName) && inviter == nullptr) return nullptr;
  return addInvited(name, markedUpName, inviter);
}

// --- notifications -----------------------------------------------------------------------------------

void qenOrganization::showClientEvent(const char* eventName, qenStringKeyDesc* description,
                                      const qenOrgMember* member) {
  const igMetaEnum* types = qenEnums::getOrgTypeMetaEnum();
  const char* typeName = types ? types->getEnumName(getOrgType()) : nullptr;
  const std::string key = std::string(typeName ? typeName : "") + "_" + (eventName ? eventName : "");
  igSmartPointer<qenStringKeyDesc> text(description);
  if (!text) text = qenStringKeyDesc::_instantiateRef();
  const char* orgName = getName();
  text->addStringLiteral("ORGNAME", orgName ? orgName : "");
  igSmartPointer<qenCharacterNameInfo> who = qenCharacterNameInfo::_instantiateRef();
  if (member) {
    who->setDbName(member->getFullName());
    who->setMarkedUpFullName(member->getMarkedUpFullName());
  }
  if (!_channel) return;
  ShowSimpleClientNotification{igSmartPointer<qenSharedObject>(_channel.get())}(key, text.get(), who.get());
}

void qenOrganization::showMemberNameClientEvent(const char* eventName, const qenOrgMember* member,
                                                qenStringKeyDesc* description) {
  if (member == nullptr) return;
  igSmartPointer<qenStringKeyDesc> text(description);
  if (!text) text = qenStringKeyDesc::_instantiateRef();
  text->addStringLiteral("NAME", member->getMarkedUpFullName());
  showClientEvent(eventName, text.get(), member);
}

void qenOrganization::showRankClientEvent(const char* eventName, qenOrgMember* member, qenStringKeyDesc* description) {
  if (member == nullptr) return;
  igSmartPointer<qenStringKeyDesc> text(description);
  if (!text) text = qenStringKeyDesc::_instantiateRef();
  text->addStringKey("RANK", getRankKey(member->getRank()));
  showMemberNameClientEvent(eventName, member, text.get());
  member->eventAllListeners(EventKind::OrgRankChange);
}

}  // namespace Zez::Qen
