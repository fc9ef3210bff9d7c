#pragma once
// The full chat record of one character: names, the friends, ignore and session-ignore lists,
// nation, career, level, chat capabilities, society, mailbox, looking-for-group state, governed
// port, national reputation and rename date. The client holds the player's own record.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "NetBase/logger/Errors.h"
#include "Parley/chat/qenBuddy.h"
#include "Parley/chat/qenMailMessage.h"
#include "Parley/societies/qenSociety.h"

namespace Zez::Qen {

// The chat service's own record of a player; opaque here.
class qenChatPlayer;

class qenChatCharacter : public qenSharedObject {
  IG_DECLARE_CLASS(qenChatCharacter, qenSharedObject)

 public:
  IG_FIELD(igStringRef, fullName);
  IG_FIELD(igStringRef, markedUpFullName);
  IG_FIELD(igSmartPointer<qenBuddyList>, buddyList);
  IG_FIELD(igSmartPointer<qenBuddyList>, ignoreList);
  IG_FIELD(igSmartPointer<qenBuddyList>, sessionIgnoreList);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(int32_t, level);
  IG_FIELD(igSmartPointer<qenChatSharedStringList>, capabilities);
  IG_FIELD(int64_t, creationTime);
  IG_FIELD(igSmartPointer<qenSociety>, society);
  IG_FIELD_RAW(qenChatPlayer*, player);
  IG_FIELD(igSmartPointer<qenMailMessageList>, mailMessages);
  IG_FIELD(bool, lookingForGroup);
  IG_FIELD(igStringRef, lfgComment);
  IG_FIELD(igStringRef, landmarkGoverned);
  IG_FIELD(qenEnums::CharDBStatus, dbCharStatus);
  IG_FIELD(qenEnums::FACTION_REP, nationalFactionReputation);
  IG_FIELD(int64_t, lastRenameDate);

  // Plain accessors; the setters mark nothing (the caller marks the character).
  IG_GET(fullName, FullName)
  IG_GET(markedUpFullName, MarkedUpFullName)
  IG_GETSET(nation, Nation)
  IG_GETSET(career, Career)
  IG_GETSET(level, Level)
  IG_GETSET(creationTime, CreationTime)
  IG_GETSET(lookingForGroup, LookingForGroup)
  IG_GETSET(lfgComment, LfgComment)
  IG_GETSET(landmarkGoverned, LandmarkGoverned)
  IG_GETSET(dbCharStatus, DbCharStatus)
  IG_GETSET(nationalFactionReputation, NationalFactionReputation)
  IG_GETSET(lastRenameDate, LastRenameDate)
  void setName(const char* fullName, const char* markedUpFullName) {
    _fullName = fullName;
    _markedUpFullName = markedUpFullName;
  }
  qenChatPlayer* getPlayer() const { return _player; }
  void setPlayer(qenChatPlayer* player) { _player = player; }
  qenBuddyList* getBuddyList() const { return _buddyList.get(); }
  qenBuddyList* getIgnoreList() const { return _ignoreList.get(); }
  qenBuddyList* getSessionIgnoreList() const { return _sessionIgnoreList.get(); }
  qenChatSharedStringList* getCapabilities() const { return _capabilities.get(); }
  qenMailMessageList* getMailMessages() const { return _mailMessages.get(); }
  qenSociety* getSociety() const { return _society.get(); }
  // Marks the character dirty when the society changes.
  void setSociety(qenSociety* society);

  // The id of the full name, computed on every call.
  int getNameId() const;
  bool isGovernor() const;
  // Capabilities are found by their lower-case form, so they are expected stored in lower case.
  bool hasCapability(const char* name) const;
  bool hasCapability(const char* prefix, const char* name) const;
  // Replaces every capability by the strings of `list`, in order.
  void setCapabilities(const igStringRefList* list);
  // In the permanent or the session ignore list.
  bool isIgnored(const char* name) const;
  // Names with an at sign address the universal chat, not a character of this game.
  static bool isUChatDestination(const char* name);
  // Sets the mailbox's ready flag, marking the mailbox when it changes.
  void setInboxReady(bool ready);
  // ListNotMember when the name is not on `list`; the entry also leaves the database.
  Error removeBuddyFromList(qenBuddyList* list, const char* name, const char* listName);

  void userInstantiate(bool full) override;
  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;
};

}  // namespace Zez::Qen
