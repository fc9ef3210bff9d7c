#pragma once
// The props an avatar carries at the sockets of its model: one attachment, lists of them (whose
// elements may be shared between lists) and the replicated set the avatar owns, which carries
// its list in every packet ahead of the fields.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenAttachmentInfo : public igObject {
  IG_DECLARE_CLASS(qenAttachmentInfo, igObject)

 public:
  IG_FIELD(igStringRef, socket);
  IG_FIELD(igStringRef, prop);
  IG_FIELD(igStringRef, transition);
  IG_FIELD(int8_t, group);
  IG_FIELD(uint8_t, priority);

  IG_GETSET(socket, Socket)
  IG_GETSET(prop, Prop)
  IG_GETSET(transition, Transition)
  IG_GETSET(group, Group)
  IG_GETSET(priority, Priority)

  // Every field equal, texts with regard to case.
  bool equals(const qenAttachmentInfo* other) const;
  igStringRef getDesc() const;
};

class qenAttachmentInfoList : public qenTPacketObjectList<qenAttachmentInfo> {
  IG_DECLARE_CLASS(qenAttachmentInfoList, qenTPacketObjectList<qenAttachmentInfo>)

 public:
  // The first attachment at that socket, compared without regard to case; null when none.
  const qenAttachmentInfo* findBySocket(const char* socket) const;
  // Appends the other list's elements themselves, in order.
  void addAttachments(const qenAttachmentInfoList* other);
  void setAttachments(const qenAttachmentInfoList* other);
  void setGroup(char group);
  // A null list counts as empty; elements compare pairwise in order.
  bool equals(const qenAttachmentInfoList* other) const;
  igStringRef getDesc() const;
};

class qenSharedAttachments : public qenSharedObject {
  IG_DECLARE_CLASS(qenSharedAttachments, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenAttachmentInfoList>, attachments);

  // Changes made on the list directly do not mark the set dirty.
  qenAttachmentInfoList* getAttachments() const { return _attachments.get(); }
  // Each marks the set dirty when it changes it.
  void addAttachments(const qenAttachmentInfoList* list);
  void clearAttachments();
  void setAttachments(const qenAttachmentInfoList* list);

  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  // A refused packet is read into a list that is thrown away, so the packet stays aligned.
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
};

}  // namespace Zez::Qen
