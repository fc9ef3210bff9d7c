#include "Parley/chat/qenChatMember.h"

#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/names/qenNameMapping.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenChatMember, Parley, IG_CONCRETE)
void qenChatMember::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fullName).def(nullptr);
  IG_F(markedUpFullName).def(nullptr);
  IG_F(chatStatus).def(qenEnums::CHAT_OFFLINE);
  IG_F(level).def(0);
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(locationKey).def(nullptr);
  IG_F(truncCharCreationTime).def(0u);
  IG_F(charNameID).def(-1);
  IG_F(lastLogout).def(int64_t{-1});
  IG_F(characterID).def(-1);
  IG_F(lastRenameDate).def(int64_t{-1});
  IG_F(buddyNotes).def(nullptr);
}

void qenChatMember::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->setFieldLevel(k_level, true, false);
  classData->setFieldLevel(k_locationKey, true, false);
  // Every holder computes the name id from the name itself.
  classData->removeField(k_charNameID);
}

void qenChatMember::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  if (!isSet(_markedUpFullName.c_str())) {
    _markedUpFullName = _fullName;
    markDirty();
  }
}

void qenChatMember::setFullName(const char* fullName, const char* markedUpFullName) {
  _fullName = fullName;
  _markedUpFullName = markedUpFullName;
  _charNameID = -1;
  markDirty();
}

void qenChatMember::setChatStatus(qenEnums::ChatStatus status) {
  if (status == _chatStatus) return;
  _chatStatus = status;
  markDirty();
}

void qenChatMember::setLevel(int level) {
  if (level == _level) return;
  _level = level;
  markDirty();
}

void qenChatMember::setCareer(qenEnums::CAREER career) {
  if (career == _career) return;
  _career = career;
  markDirty();
}

void qenChatMember::setLocationKey(const char* key) {
  const bool hadKey = isSet(_locationKey.c_str());
  const bool hasKey = isSet(key);
  if (!hadKey && !hasKey) return;
  if (hadKey && hasKey && qplat::_stricmp(_locationKey.c_str(), key) == 0) return;
  _locationKey = key;
  markDirty();
}

const char* qenChatMember::getLocationKey() const {
  return isSet(_locationKey.c_str()) ? _locationKey.c_str() : "Location_ZONE_UNKNOWN";
}

bool qenChatMember::isSameCharCreationTime(int64_t time) const {
  const uint64_t bits = static_cast<uint64_t>(time);
  return (bits >> 32) == 0 && static_cast<uint32_t>(bits) == _truncCharCreationTime;
}

int qenChatMember::getCharNameID() {
  if (_charNameID == -1) _charNameID = getCharacterLocalIdFromName(_fullName.c_str());
  return _charNameID;
}

bool qenChatMember::isNamed(const char* name, int nameId) {
  if (getCharNameID() != nameId) return false;
  // Texts equal but for ASCII case fold alike; only others need the folding table.
  if (name && _fullName.c_str() && qplat::_stricmp(_fullName.c_str(), name) == 0) return true;
  if (qenNameMapping::isSameFoldedName(_fullName.c_str(), name)) return true;
  NETBASE_LOG(LogSevError, Log::Chat, "qenChatMember::isNamed: %s and %s share the name id %d; not the same character",
              _fullName.c_str() ? _fullName.c_str() : "(null)", name ? name : "(null)", nameId);
  return false;
}

}  // namespace Zez::Qen
