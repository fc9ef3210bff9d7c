#include "Parley/chat/qenChatCharacter.h"

#include <initializer_list>
#include <string>

#include "BaseKit/text/qenString.h"
#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenChatCharacter, Parley, IG_CONCRETE,
                   IG_DEPENDS(qenBuddyList, qenChatSharedStringList, qenSociety, qenMailMessageList))
void qenChatCharacter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fullName).def(nullptr);
  IG_F(markedUpFullName).def(nullptr);
  IG_F(buddyList).construct();
  IG_F(ignoreList).construct();
  IG_F(sessionIgnoreList).construct();
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(level).def(0);
  IG_F(capabilities).construct();
  IG_F(creationTime).def(int64_t{0});
  IG_F(society);
  IG_F(player);
  IG_F(mailMessages).construct();
  IG_F(lookingForGroup).def(false);
  IG_F(lfgComment).def("");
  IG_F(landmarkGoverned).def("");
  IG_F(dbCharStatus).def(qenEnums::DB_CHAR_DELETED);
  IG_F(nationalFactionReputation).def(qenEnums::FR_UNKNOWN);
  IG_F(lastRenameDate).def(int64_t{-1});
}

void qenChatCharacter::userInstantiate(bool full) {
  qenSharedObject::userInstantiate(full);
  for (qenSharedObject* child : std::initializer_list<qenSharedObject*>{
           _buddyList.get(), _ignoreList.get(), _sessionIgnoreList.get(), _capabilities.get(), _mailMessages.get()})
    if (child) child->setParent(this);
}

void qenChatCharacter::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // The society is referred to, not owned: stored, never sent, and it may be gone since.
  classData->setFieldAsChild(k_society, false);
  if (qenSharedMetaField* society = classData->getField(k_society)) {
    society->setSendInPackets(false);
    society->setPermitMissing(true);
  }
  classData->setFieldLevel(k_capabilities, true, false);
  classData->setFieldLevel(k_lookingForGroup, true, false);
  classData->setFieldLevel(k_sessionIgnoreList, true, false);
  if (qenSharedMetaField* renamed = classData->getField(k_lastRenameDate)) renamed->setSendInPackets(false);
}

void qenChatCharacter::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  if (!isSet(_markedUpFullName.c_str())) {
    _markedUpFullName = _fullName;
    markDirty();
  }
}

void qenChatCharacter::setSociety(qenSociety* society) {
  if (society == _society.get()) return;
  _society = society;
  markDirty();
}

int qenChatCharacter::getNameId() const { return getCharacterLocalIdFromName(_fullName.c_str()); }

bool qenChatCharacter::isGovernor() const { return isSet(_landmarkGoverned.c_str()); }

bool qenChatCharacter::hasCapability(const char* name) const {
  if (!_capabilities) return false;
  qenString lowered(name ? name : "");
  lowered.toLower();
  return _capabilities->find(igStringRef(lowered.get())) >= 0;
}

bool qenChatCharacter::hasCapability(const char* prefix, const char* name) const {
  const std::string joined = std::string(prefix ? prefix : "") + (name ? name : "");
  return hasCapability(joined.c_str());
}

void qenChatCharacter::setCapabilities(const igStringRefList* list) {
  if (_capabilities) {
    _capabilities->clearRows();
    _capabilities->markDirty();
    for (int i = 0; list && i < list->getCount(); ++i) _capabilities->append(list->getRef(i));
  }
  markDirty();
}

bool qenChatCharacter::isIgnored(const char* name) const {
  if (!isSet(name)) return false;
  const int nameId = getCharacterLocalIdFromName(name);
  return (_ignoreList && _ignoreList->findBuddy(name, nameId) >= 0) ||
         (_sessionIgnoreList && _sessionIgnoreList->findBuddy(name, nameId) >= 0);
}

bool qenChatCharacter::isUChatDestination(const char* name) { return name && std::strchr(name, '@') != nullptr; }

void qenChatCharacter::setInboxReady(bool ready) {
  if (!_mailMessages || _mailMessages->getReady() == ready) return;
  _mailMessages->setReady(ready);
  _mailMessages->markDirty();
}

Error qenChatCharacter::removeBuddyFromList(qenBuddyList* list, const char* name, const char* listName) {
  const int index = list ? list->findBuddy(name) : -1;
  if (index < 0) return ErrorCode::ListNotMember;
  NETBASE_LOG(LogSevInfo, Log::Chat, "Removed %s in %s", name, listName ? listName : "");
  if (qenSharedObject* entry = list->getUntyped(index)) entry->removeFromDatabase();
  list->remove(index, false);
  return ErrorCode::None;
}

}  // namespace Zez::Qen
