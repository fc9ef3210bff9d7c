#pragma once
// In-game mail: a character's mailbox holds messages with plain subject, body and sender and,
// for messages the system writes, localised descriptions of the same three that each client
// renders in its own language. Servers create and change messages; the client only reads them.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "Parley/chat/qenSharedStringKeyDesc.h"

namespace Zez::Qen {

class qenMailMessage : public qenSharedObject {
  IG_DECLARE_CLASS(qenMailMessage, qenSharedObject)

 public:
  IG_FIELD(bool, unread);
  IG_FIELD(bool, bounced);
  IG_FIELD(int64_t, date);
  IG_FIELD(int64_t, expires);
  IG_FIELD(igStringRef, subject);
  IG_FIELD(igStringRef, body);
  IG_FIELD(igStringRef, from);
  IG_FIELD(int32_t, fromLocalID);
  IG_FIELD(igStringRef, to);
  IG_FIELD(qenEnums::MAIL_DESTINATION, dest);
  IG_FIELD(int32_t, destID);
  IG_FIELD(bool, isSystemMessage);
  IG_FIELD(igSmartPointer<qenSharedStringKeyDesc>, subjectDesc);
  IG_FIELD(igSmartPointer<qenSharedStringKeyDesc>, bodyDesc);
  IG_FIELD(igSmartPointer<qenSharedStringKeyDesc>, fromDesc);
  IG_FIELD(int64_t, fromLastRenameDate);

  // Plain accessors: the writer marks the message.
  IG_GETSET(unread, Unread)
  IG_GETSET(bounced, Bounced)
  IG_GETSET(date, Date)
  IG_GETSET(expires, Expires)
  IG_GETSET(subject, Subject)
  IG_GETSET(body, Body)
  IG_GETSET(from, From)
  IG_GETSET(fromLocalID, FromLocalID)
  IG_GETSET(to, To)
  IG_GETSET(dest, Dest)
  IG_GETSET(destID, DestID)
  IG_GETSET(isSystemMessage, IsSystemMessage)
  IG_GETSET(fromLastRenameDate, FromLastRenameDate)
  qenSharedStringKeyDesc* getSubjectDesc() const { return _subjectDesc.get(); }
  qenSharedStringKeyDesc* getBodyDesc() const { return _bodyDesc.get(); }
  qenSharedStringKeyDesc* getFromDesc() const { return _fromDesc.get(); }
  void setSubjectDesc(qenSharedStringKeyDesc* description) { _subjectDesc = description; }
  void setBodyDesc(qenSharedStringKeyDesc* description) { _bodyDesc = description; }
  void setFromDesc(qenSharedStringKeyDesc* description) { _fromDesc = description; }

  void userInstantiate(bool full) override;
  void fillFieldList(qenSharedMeta* classData) override;
};

class qenMailMessageList : public qenSharedObjectList<qenMailMessage> {
  IG_DECLARE_CLASS(qenMailMessageList, qenSharedObjectList<qenMailMessage>)

 public:
  IG_FIELD(bool, ready);

  bool getReady() const { return _ready; }
  // No dirty mark: qenChatCharacter::setInboxReady is the marking form.
  void setReady(bool ready) { _ready = ready; }

  void fillFieldList(qenSharedMeta* classData) override;
};

// Holds messages owned elsewhere: it never becomes their parent.
class qenMailMessageListInternal : public qenMailMessageList {
  IG_DECLARE_CLASS(qenMailMessageListInternal, qenMailMessageList)

 public:
  bool shouldSetParent() const override { return false; }
};

}  // namespace Zez::Qen
