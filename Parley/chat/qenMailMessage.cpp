#include "Parley/chat/qenMailMessage.h"

#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMailMessage, Parley, IG_CONCRETE, IG_DEPENDS(qenSharedStringKeyDesc))
void qenMailMessage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(unread).def(true);
  IG_F(bounced).def(false);
  IG_F(date).def(int64_t{0});
  IG_F(expires).def(int64_t{0});
  IG_F(subject).def("");
  IG_F(body).def("");
  IG_F(from).def("");
  IG_F(fromLocalID).def(-1);
  IG_F(to).def("");
  IG_F(dest).def(qenEnums::MAILDEST_CHARACTER);
  IG_F(destID).def(-1);
  IG_F(isSystemMessage).def(false);
  IG_F(subjectDesc).construct();
  IG_F(bodyDesc).construct();
  IG_F(fromDesc).construct();
  IG_F(fromLastRenameDate).def(int64_t{-1});
}

IG_IMPLEMENT_CLASS(qenMailMessageList, Parley, IG_CONCRETE, IG_DEPENDS(qenMailMessage))
void qenMailMessageList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ready).def(false);
}

IG_IMPLEMENT_CLASS(qenMailMessageListInternal, Parley, IG_CONCRETE)
IG_NO_FIELDS(qenMailMessageListInternal)

void qenMailMessage::userInstantiate(bool full) {
  qenSharedObject::userInstantiate(full);
  for (qenSharedStringKeyDesc* child : {_subjectDesc.get(), _bodyDesc.get(), _fromDesc.get()})
    if (child) child->setParent(this);
}

void qenMailMessage::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // Kept for the servers' rename checks; no client needs it.
  if (qenSharedMetaField* shared = classData->getField(k_fromLastRenameDate)) shared->setSendInPackets(false);
}

void qenMailMessageList::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObjectList<qenMailMessage>::fillFieldList(classData);
  classData->setFieldLevel(k_ready, true, false);
}

}  // namespace Zez::Qen
