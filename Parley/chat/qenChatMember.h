#pragma once
// The light record of one character inside another object's list (a buddy, an ignore entry, an
// organisation member): names, chat status, level, career, location and a few ids. Lists find
// their entries by the id of the name, cached per entry.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenChatMember : public qenSharedObject {
  IG_DECLARE_CLASS(qenChatMember, qenSharedObject)

 public:
  IG_FIELD(igStringRef, fullName);
  IG_FIELD(igStringRef, markedUpFullName);
  IG_FIELD(qenEnums::ChatStatus, chatStatus);
  IG_FIELD(int32_t, level);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(igStringRef, locationKey);
  IG_FIELD(uint32_t, truncCharCreationTime);
  IG_FIELD(int32_t, charNameID);
  IG_FIELD(int64_t, lastLogout);
  IG_FIELD(int32_t, characterID);
  IG_FIELD(int64_t, lastRenameDate);
  IG_FIELD(igStringRef, buddyNotes);

  IG_GET(fullName, FullName)
  IG_GET(markedUpFullName, MarkedUpFullName)
  IG_GET(chatStatus, ChatStatus)
  IG_GET(level, Level)
  IG_GET(career, Career)
  IG_GET(characterID, CharacterID)
  IG_GET(lastLogout, LastLogout)
  IG_GET(lastRenameDate, LastRenameDate)
  IG_GET(buddyNotes, BuddyNotes)

  // Both names; the cached name id is computed again from the new name. Marks dirty.
  void setFullName(const char* fullName, const char* markedUpFullName);
  // Each marks dirty only when the value changes.
  void setChatStatus(qenEnums::ChatStatus status);
  void setLevel(int level);
  void setCareer(qenEnums::CAREER career);
  // Keys compare ignoring case, and two unset keys are equal: neither is a change.
  void setLocationKey(const char* key);
  // "Location_ZONE_UNKNOWN" while no key is set.
  const char* getLocationKey() const;
  // These store without marking dirty.
  void setCharacterID(int id) { _characterID = id; }
  void setLastLogout(int64_t time) { _lastLogout = time; }
  void setLastRenameDate(int64_t time) { _lastRenameDate = time; }
  void setBuddyNotes(const char* text) { _buddyNotes = text; }
  // Only the low 32 bits are kept; no dirty mark.
  void setCharCreationTime(int64_t time) { _truncCharCreationTime = static_cast<uint32_t>(time); }
  int64_t getCharCreationTime() const { return static_cast<int64_t>(_truncCharCreationTime); }
  // False for a time that does not fit in the 32 bits kept, whatever its low half.
  bool isSameCharCreationTime(int64_t time) const;

  // The id of the full name, computed on first use and kept until the name changes.
  int getCharNameID();
  // Whether this entry is the character `name`, whose id is `nameId`. Ids are 31-bit hashes, so
  // an id hit is confirmed on the folded names; an entry whose id collides with another name
  // is logged and is not that character.
  bool isNamed(const char* name, int nameId);

  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;
  // A received name change takes the cached id with it.
  void postUpdate() override { _charNameID = -1; }
};

}  // namespace Zez::Qen
