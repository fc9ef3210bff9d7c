#pragma once
// Work that waits for a character: a requested rename, kept in a list sorted by character id
// (one per character), and rule results still to be applied.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/rules/qenResult.h"
#include "ModelBase/collections/qenSortedSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenPendingCharRename : public qenSharedObject {
  IG_DECLARE_CLASS(qenPendingCharRename, qenSharedObject)

 public:
  IG_FIELD(int32_t, charID);
  IG_FIELD(int32_t, accountID);
  IG_FIELD(igStringRef, accountName);
  IG_FIELD(int32_t, renamerID);
  IG_FIELD(igStringRef, firstName);
  IG_FIELD(igStringRef, lastName);
  IG_FIELD(int32_t, declensionID);
  IG_FIELD(int32_t, nameHash);
  IG_FIELD(int64_t, requestDate);

  IG_GET(charID, CharID)
  IG_GET(accountID, AccountID)
  IG_GET(accountName, AccountName)
  IG_GET(renamerID, RenamerID)
  IG_GET(firstName, FirstName)
  IG_GET(lastName, LastName)
  IG_GET(declensionID, DeclensionID)
  IG_GET(nameHash, NameHash)
  IG_GET(requestDate, RequestDate)

  // A new rename requested now; its name id is that of "first last".
  static igSmartPointer<qenPendingCharRename> create(int charID, int accountID, const char* accountName, int renamerID,
                                                     const char* firstName, const char* lastName, int declensionID);
  // The name id of first name, one space, last name: the name mappings' folded-name id,
  // so every written form that folds alike gives the same id.
  static int getNameId(const char* firstName, const char* lastName);
};

// The storage of the rename list: ascending by character id.
class qenPendingCharRenameSortedList : public qenTKeyObjectList<qenPendingCharRename, int, igIntMetaField> {
  using KeyedList = qenTKeyObjectList<qenPendingCharRename, int, igIntMetaField>;
  IG_DECLARE_CLASS(qenPendingCharRenameSortedList, KeyedList)

 public:
  bool isLessThan(const int& a, const int& b) const override { return a < b; }
};

class qenPendingCharRenameList : public qenSortedSharedObjectList<qenPendingCharRename, int, igIntMetaField> {
  using SortedList = qenSortedSharedObjectList<qenPendingCharRename, int, igIntMetaField>;
  IG_DECLARE_CLASS(qenPendingCharRenameList, SortedList)

 public:
  igIntMetaField* getKeyField() const override;
  igSmartPointer<igObjectList> allocListClass() override;
  bool shouldSetParent() const override { return true; }
  bool listenToChildren() const override { return false; }

  // False, changing nothing, when the character already has a pending rename.
  bool addPendingRename(qenPendingCharRename* rename);
  // Removes every rename of the character, also from the database; true when one was removed.
  bool removePendingRenames(int charID);
  qenPendingCharRename* findPendingRename(int charID) const;
  // By name id, so any written form that folds to the same name matches.
  qenPendingCharRename* findPendingRename(const char* firstName, const char* lastName) const;
};

class qenPendingResult : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenPendingResult, qenCustomPackObject)

 public:
  IG_FIELD(igSmartPointer<qenResultList>, resultList);

  qenResultList* getResultList() const { return _resultList.get(); }
  void setResultList(qenResultList* list) { _resultList = list; }

  // Exactly the form of the held result list; an empty list stands in for a missing one.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

class qenPendingResultList : public qenTCustomPackObjectList<qenPendingResult> {
  IG_DECLARE_CLASS(qenPendingResultList, qenTCustomPackObjectList<qenPendingResult>)
};

}  // namespace Zez::Qen
