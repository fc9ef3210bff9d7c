#pragma once
// The chat server's record of renames: per character id the name id of its current name and
// the time of its last rename, kept in a replicated list sorted by character id.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "ModelBase/collections/qenSortedSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igMetaField.h"

namespace Zez::Qen {

class qenChatCharRename : public qenSharedObject {
  IG_DECLARE_CLASS(qenChatCharRename, qenSharedObject)

 public:
  IG_FIELD(int32_t, charId);
  IG_FIELD(int64_t, lastRenameDate);
  IG_FIELD(int32_t, nameId);

  IG_GET(charId, CharId)
  IG_GET(lastRenameDate, LastRenameDate)
  IG_GET(nameId, NameId)

  // A record renamed now, not marked dirty; null (with an error line) for a negative id.
  static igSmartPointer<qenChatCharRename> create(int charId, int nameId);
  // Takes the new name id, renamed now, and marks the record dirty.
  void updateRename(int nameId);
};

// The storage of the rename map: ascending by character id, compared signed.
class qenChatCharRenameSortedList : public qenTKeyObjectList<qenChatCharRename, int, igIntMetaField> {
  using KeyedList = qenTKeyObjectList<qenChatCharRename, int, igIntMetaField>;
  IG_DECLARE_CLASS(qenChatCharRenameSortedList, KeyedList)

 public:
  bool isLessThan(const int& a, const int& b) const override { return a < b; }
};

class qenChatCharRenameMap : public qenSortedSharedObjectList<qenChatCharRename, int, igIntMetaField> {
  using SortedList = qenSortedSharedObjectList<qenChatCharRename, int, igIntMetaField>;
  IG_DECLARE_CLASS(qenChatCharRenameMap, SortedList)

 public:
  igIntMetaField* getKeyField() const override;
  igSmartPointer<igObjectList> allocListClass() override;

  // Adds the record at its place, or updates the character's record already there (`rename`
  // itself is then not kept); false only for null.
  bool addCharRename(qenChatCharRename* rename);
  qenChatCharRename* findCharRename(int charId) const { return findByKey(charId); }
};

}  // namespace Zez::Qen
