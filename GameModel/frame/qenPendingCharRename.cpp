#include "GameModel/frame/qenPendingCharRename.h"

#include <string>

#include "GameModel/frame/qenPackedListField.h"
#include "ModelBase/names/qenNameMapping.h"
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
  const std::string full = std::string(firstName ? firstName : "") + " " + (lastName ? lastName : "");
  return qenNameMapping::getLocalIdFromName(full.c_str());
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
  append(rename, false);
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

void qenPendingResult::pack(CPackedData* data) const { listToPack(_resultList)->pack(data); }

void qenPendingResult::unpack(CPackedData* data) { listToUnpack(_resultList)->unpack(data); }

}  // namespace Zez::Qen
