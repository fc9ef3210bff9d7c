#include "ModelBase/accounts/qenAccount.h"

#include <cinttypes>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAccountCharInfo, ModelBase, IG_CONCRETE, IG_DEPENDS(qenLoginStats))
void qenAccountCharInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(charLocalID).def(-1);
  IG_F(charName).def("");
  IG_F(loginStats).construct();
  IG_F(charMarkedUpFullName).def("");
}

IG_IMPLEMENT_CLASS(qenAccountCharInfoList, ModelBase, IG_CONCRETE, IG_DEPENDS(qenAccountCharInfo))
IG_NO_FIELDS(qenAccountCharInfoList)

IG_IMPLEMENT_CLASS(qenAccount, ModelBase, IG_CONCRETE, IG_DEPENDS(qenLoginStats, qenAccountCharInfoList))
void qenAccount::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(accountName).def("");
  IG_F(loginStats).construct();
  IG_F(charList).construct();
  IG_F(lastDeleteTime).def(int64_t{0});
  IG_F(activeNation).def(qenEnums::UNKNOWN_NATION);
  IG_F(muteUntil).def(int64_t{0});
  IG_F(rmtPoints).def(int64_t{0});
}

IG_IMPLEMENT_CLASS(qenAccountIdList, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenAccountIdList)

// --- character info ------------------------------------------------------------------------------

void qenAccountCharInfo::init(int64_t characterId, const char* name, const char* markedUpFullName) {
  _charLocalID = static_cast<int32_t>(characterId);
  _charName = name;
  _charMarkedUpFullName = markedUpFullName;
  if (characterId < 0)
    NETBASE_LOG(LogSevAssert, Log::Login, "Created qenAccountCharInfo %s with invalid id %" PRId64, name ? name : "",
                characterId);
  if (name == nullptr || *name == '\0')
    NETBASE_LOG(LogSevAssert, Log::Login, "Created qenAccountCharInfo %" PRId64 " with no name", characterId);
}

const qenAccountCharInfo* qenAccountCharInfoList::findByNameID(int nameId) const {
  for (int i = 0; i < getCount(); ++i) {
    const qenAccountCharInfo* entry = get(i);
    if (entry && getCharacterLocalIdFromName(entry->getCharName()) == nameId) return entry;
  }
  return nullptr;
}

// --- account ---------------------------------------------------------------------------------------

void qenAccount::setRmtPoints(int64_t points) {
  _rmtPoints = points;
  markDirty();
}

int qenAccount::getCharacterCount() const { return _charList ? _charList->getCount() : 0; }

bool qenAccount::canSwitchNation() const {
  return _activeNation == qenEnums::UNKNOWN_NATION || getCharacterCount() == 0;
}

void qenAccount::startLoginSession() {
  if (_loginStats) _loginStats->startSession();
}

void qenAccount::endLoginSession() {
  if (_loginStats) _loginStats->endSession();
}

qenAccountCharInfo* qenAccount::findCharInfo(int64_t characterId) const {
  const int32_t localId = static_cast<int32_t>(characterId);
  for (int i = 0; i < getCharacterCount(); ++i) {
    qenAccountCharInfo* entry = _charList->get(i);
    if (entry && entry->getCharLocalID() == localId) return entry;
  }
  return nullptr;
}

void qenAccount::addCharacter(int64_t characterId, const char* name, const char* markedUpFullName) {
  if (!_charList) return;
  igSmartPointer<qenAccountCharInfo> entry = qenAccountCharInfo::_instantiateRef();
  entry->init(characterId, name, markedUpFullName);
  entry->addToDatabase(-1);
  _charList->append(entry.get(), false);
  _charList->markDirty();
}

bool qenAccount::deleteCharacter(int64_t characterId) {
  qenAccountCharInfo* entry = findCharInfo(characterId);
  if (entry == nullptr) return false;
  const int index = _charList->find(entry);
  if (index >= 0) _charList->remove(index, true);
  _charList->markDirty();
  return true;
}

void qenAccount::startCharacterSession(int64_t characterId) {
  if (qenAccountCharInfo* entry = findCharInfo(characterId))
    if (qenLoginStats* stats = entry->getLoginStats()) stats->startSession();
}

void qenAccount::endCharacterSession(int64_t characterId) {
  if (qenAccountCharInfo* entry = findCharInfo(characterId))
    if (qenLoginStats* stats = entry->getLoginStats()) stats->endSession();
}

}  // namespace Zez::Qen
