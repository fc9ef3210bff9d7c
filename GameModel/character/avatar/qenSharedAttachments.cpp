#include "GameModel/character/avatar/qenSharedAttachments.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace sharedAttachments {

const char* text(const igStringRef& value) { return value.c_str() != nullptr ? value.c_str() : ""; }

bool same(const igStringRef& a, const igStringRef& b) { return std::strcmp(text(a), text(b)) == 0; }

int countOf(const qenAttachmentInfoList* list) { return list != nullptr ? list->getCount() : 0; }

}  // namespace sharedAttachments

IG_IMPLEMENT_CLASS(qenAttachmentInfo, GameModel, IG_CONCRETE)
void qenAttachmentInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(socket).def("");
  IG_F(prop).def("");
  IG_F(transition).def("");
  IG_F(group).def(int8_t{-1});
  IG_F(priority).def(uint8_t{255});
}

bool qenAttachmentInfo::equals(const qenAttachmentInfo* other) const {
  using sharedAttachments::same;
  return other != nullptr && _priority == other->_priority && _group == other->_group &&
         same(_transition, other->_transition) && same(_prop, other->_prop) && same(_socket, other->_socket);
}

igStringRef qenAttachmentInfo::getDesc() const {
  using sharedAttachments::text;
  const char* pattern = "   socket: %s prop: %s transition: %s: group: %d priority: %d\n";
  const int length = std::snprintf(nullptr, 0, pattern, text(_socket), text(_prop), text(_transition),
                                   static_cast<int>(_group), static_cast<int>(_priority));
  std::string out(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0)
    std::snprintf(out.data(), out.size() + 1, pattern, text(_socket), text(_prop), text(_transition),
                  static_cast<int>(_group), static_cast<int>(_priority));
  return igStringRef(out.c_str());
}

IG_IMPLEMENT_CLASS(qenAttachmentInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAttachmentInfo))
IG_NO_FIELDS(qenAttachmentInfoList)

const qenAttachmentInfo* qenAttachmentInfoList::findBySocket(const char* socket) const {
  if (socket == nullptr) return nullptr;
  for (int i = 0; i < getCount(); ++i) {
    const qenAttachmentInfo* info = get(i);
    if (info != nullptr && strcasecmp(sharedAttachments::text(info->getSocket()), socket) == 0) return info;
  }
  return nullptr;
}

void qenAttachmentInfoList::addAttachments(const qenAttachmentInfoList* other) {
  if (other == nullptr || other == this) return;
  for (int i = 0; i < other->getCount(); ++i) {
    qenAttachmentInfo* info = other->get(i);
    if (info == nullptr) continue;
    NETBASE_LOG(LogSevDetail, Log::AvatarAttachment, "  Adding attachment %s to socket %s with transition '%s'",
                sharedAttachments::text(info->getProp()), sharedAttachments::text(info->getSocket()),
                sharedAttachments::text(info->getTransition()));
    append(info);
  }
}

void qenAttachmentInfoList::setAttachments(const qenAttachmentInfoList* other) {
  if (other == this) return;
  removeAll();
  addAttachments(other);
}

void qenAttachmentInfoList::setGroup(char group) {
  for (int i = 0; i < getCount(); ++i)
    if (qenAttachmentInfo* info = get(i)) info->setGroup(static_cast<int8_t>(group));
}

bool qenAttachmentInfoList::equals(const qenAttachmentInfoList* other) const {
  if (getCount() != sharedAttachments::countOf(other)) return false;
  for (int i = 0; i < getCount(); ++i) {
    const qenAttachmentInfo* mine = get(i);
    if (mine == nullptr ? other->get(i) != nullptr : !mine->equals(other->get(i))) return false;
  }
  return true;
}

igStringRef qenAttachmentInfoList::getDesc() const {
  std::string out;
  for (int i = 0; i < getCount(); ++i)
    if (const qenAttachmentInfo* info = get(i)) out += sharedAttachments::text(info->getDesc());
  return igStringRef(out.c_str());
}

IG_IMPLEMENT_CLASS(qenSharedAttachments, GameModel, IG_CONCRETE, IG_DEPENDS(qenAttachmentInfoList))
void qenSharedAttachments::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attachments).construct();
}

void qenSharedAttachments::addAttachments(const qenAttachmentInfoList* list) {
  if (list == nullptr || list->getCount() == 0 || !_attachments) return;
  _attachments->addAttachments(list);
  markDirty();
}

void qenSharedAttachments::clearAttachments() {
  if (!_attachments || _attachments->getCount() == 0) return;
  _attachments->removeAll();
  markDirty();
}

void qenSharedAttachments::setAttachments(const qenAttachmentInfoList* list) {
  if (!_attachments || _attachments->equals(list)) return;
  clearAttachments();
  addAttachments(list);
}

void qenSharedAttachments::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(packet, type, listener);
  if (packet != nullptr && _attachments) _attachments->pack(packet);
}

bool qenSharedAttachments::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool accepted = qenSharedObject::preParsePacket(packet, type);
  if (packet == nullptr) return accepted;
  if (accepted && _attachments) {
    _attachments->unpack(packet);
  } else {
    igSmartPointer<qenAttachmentInfoList> discarded = qenAttachmentInfoList::_instantiateRef();
    discarded->unpack(packet);
  }
  return accepted;
}

}  // namespace Zez::Qen
