#pragma once
// Friends, permanent ignores and session ignores: three lists of one class, each entry the chat
// member record of the listed character with the owner's note. Look-ups go by name id, so the
// ignore test for a sender is one scan of a list.
#include "ModelBase/collections/qenSharedObjectList.h"
#include "Parley/chat/qenChatMember.h"

namespace Zez::Qen {

class qenChatCharacter;

class qenBuddy : public qenChatMember {
  IG_DECLARE_CLASS(qenBuddy, qenChatMember)

 public:
  // The character whose list holds this entry; null for an entry outside a list.
  qenChatCharacter* getCharacter() const;
};

class qenBuddyList : public qenSharedObjectList<qenBuddy> {
  IG_DECLARE_CLASS(qenBuddyList, qenSharedObjectList<qenBuddy>)

 public:
  IG_FIELD(bool, ready);

  // Which list an entry is on, for the requests that name one; no field holds it.
  enum ListType : int32_t { Unknown = -1, Friend = 0, Ignore = 1 };
  static igMetaEnum* getListTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(ListType*) { return getListTypeMetaEnum(); }

  bool getReady() const { return _ready; }
  // No dirty mark.
  void setReady(bool ready) { _ready = ready; }

  int getBuddyCount() const { return getCount(); }
  // Null outside 0..count-1.
  qenBuddy* getBuddy(int index) const;
  // The index of the entry for `name`, -1 when there is none or the name is unset.
  int findBuddy(const char* name) const;
  // The same for a name whose id is already known.
  int findBuddy(const char* name, int nameId) const;

  void fillFieldList(qenSharedMeta* classData) override;
};

// Holds entries owned elsewhere: it never becomes their parent.
class qenBuddyListInternal : public qenBuddyList {
  IG_DECLARE_CLASS(qenBuddyListInternal, qenBuddyList)

 public:
  bool shouldSetParent() const override { return false; }
};

}  // namespace Zez::Qen
