#include "GameModel/frame/qenPendingCharRename.h"

#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenUnicodeMapping.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPendingCharRename, GameModel, IG_CONCRETE)
void qenPendingCharRename::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(charID).def(-1);
  IG_F(accountID).def(-1);
  IG_F(accountName).def("");
  IG_F(renamerID).def(-1);
  IG_F(firstName).def(nullptr);
  IG_F(lastName).def(nullptr);
  IG_F(declensionID).def(-1);
  IG_F(nameHash).def(-1);
  IG_F(requestDate).def(int64_t{-1});
}

IG_IMPLEMENT_CLASS(qenPendingCharRenameSortedList, GameModel, IG_CONCRETE | IG_ELEMENT(qenPendingCharRename),
                   IG_DEPENDS(qenPendingCharRename, igIntMetaField))
IG_NO_FIELDS(qenPendingCharRenameSortedList)

IG_IMPLEMENT_CLASS(qenPendingCharRenameList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPendingCharRename, igIntMetaField))
IG_NO_FIELDS(qenPendingCharRenameList)

IG_IMPLEMENT_CLASS(qenPendingResult, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenPendingResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(resultList);
}

IG_IMPLEMENT_CLASS(qenPendingResultList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPendingResult))
IG_NO_FIELDS(qenPendingResultList)

// --- renames ----------------------------------------------------------------------------------------

int qenPendingCharRename::getNameId(const char* firstName, const char* lastName) {
  // The folded-name id of the character name mappings: each UTF-16 unit folded, its high byte
  // (when any) and low byte (when not 0) hashed.
  static const bool s_unicodeTableBuilt = (initUnicodeHashTable(), true);
  (void)s_unicodeTableBuilt;
  const std::string full = std::string(firstName ? firstName : "") + " " + (lastName ? lastName : "");
  const uint16_t* units = qenMBCSToUnicode(full.c_str());
  std::string folded;
  for (int i = 0; units != nullptr && units[i] != 0 && i < 2047; ++i) {
    const uint16_t value = mapUnicodeValue(units[i]);
    if (value >= 256) folded.push_back(static_cast<char>(value >> 8));
    if ((value & 0xFF) != 0) folded.push_back(static_cast<char>(value & 0xFF));
  }
  const int32_t hash = static_cast<int32_t>(hashData(folded.c_str(), static_cast<uint32_t>(folded.size())));
  return hash < 0 ? -hash : hash;
}

igSmartPointer<qenPendingCharRename> qenPendingCharRename::create(int charID, int accountID, const char* accountName,
                                                                  int renamerID, const char* firstName,
                                                                  const char* lastName, int declensionID) {
  igSmartPointer<qenPendingCharRename> rename = _instantiateRef();
  rename->_charID = charID;
  rename->_accountID = accountID;
  rename->_accountName = accountName;
  rename->_renamerID = renamerID;
  rename->_firstName = firstName;
  rename->_lastName = lastName;
  rename->_declensionID = declensionID;
  rename->_nameHash = getNameId(firstName, lastName);
  rename->_requestDate = GetSecondsSinceEpoch();
  return rename;
}

// --- the rename list ------------------------------------------------------------------------------

igIntMetaField* qenPendingCharRenameList::getKeyField() const {
  qenPendingCharRename::getClassTypeSafe();
  return qenPendingCharRename::getk_charID();
}

igSmartPointer<igObjectList> qenPendingCharRenameList::allocListClass() {
  igSmartPointer<qenPendingCharRenameSortedList> storage = qenPendingCharRenameSortedList::_instantiateRef();
  return igSmartPointer<igObjectList>(storage.get());
}

bool qenPendingCharRenameList::addPendingRename(qenPendingCharRename* rename) {
  if (rename == nullptr || findIndexByKey(rename->getCharID()) >= 0) return false;
  insertByKey(rename, false);
  return true;
}

bool qenPendingCharRenameList::removePendingRenames(int charID) {
  bool removed = false;
  for (int32_t pos = findIndexByKey(charID); pos >= 0; pos = findIndexByKey(charID)) {
    const int before = getCount();
    remove(pos, true);
    if (getCount() >= before) break;  // nothing left the list: do not spin
    removed = true;
  }
  return removed;
}

qenPendingCharRename* qenPendingCharRenameList::findPendingRename(int charID) const { return findByKey(charID); }

qenPendingCharRename* qenPendingCharRenameList::findPendingRename(const char* firstName, const char* lastName) const {
  const int nameId = qenPendingCharRename::getNameId(firstName, lastName);
  for (int32_t i = 0; i < getCount(); ++i) {
    qenSharedObject* element = getUntyped(i);
    if (element == nullptr) continue;
    // An element of another class is reported and passed over: it has no name id to read.
    if (!assertCast(element, qenPendingCharRename::getClassMeta())) continue;
    auto* rename = static_cast<qenPendingCharRename*>(element);
    if (rename->getNameHash() == nameId) return rename;
  }
  return nullptr;
}

// --- pending results --------------------------------------------------------------------------------

void qenPendingResult::pack(CPackedData* data) const {
  if (_resultList) {
    _resultList->pack(data);
  } else {
    igSmartPointer<qenResultList> empty = qenResultList::_instantiateRef();
    empty->pack(data);
  }
}

void qenPendingResult::unpack(CPackedData* data) {
  if (!_resultList) _resultList = qenResultList::_instantiateRef();
  _resultList->unpack(data);
}

}  // namespace Zez::Qen
