#include "Parley/chat/qenBuddy.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/util/SharedTools.h"
#include "Parley/chat/qenChatCharacter.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBuddy, Parley, IG_CONCRETE)
IG_NO_FIELDS(qenBuddy)

IG_IMPLEMENT_CLASS(qenBuddyList, Parley, IG_CONCRETE, IG_DEPENDS(qenBuddy))
void qenBuddyList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ready).def(false);
}

IG_IMPLEMENT_CLASS(qenBuddyListInternal, Parley, IG_CONCRETE)
IG_NO_FIELDS(qenBuddyListInternal)

qenChatCharacter* qenBuddy::getCharacter() const {
  qenSharedObject* list = getParent();
  return list ? qenChatCharacter::dynamicCast(list->getParent()) : nullptr;
}

igMetaEnum* qenBuddyList::getListTypeMetaEnum() {
  static const int32_t values[] = {Unknown, Friend, Ignore};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("ListType", "Unknown, Friend, Ignore", values, 3);
  return metaEnum;
}

void qenBuddyList::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObjectList<qenBuddy>::fillFieldList(classData);
  classData->setFieldLevel(k_ready, true, false);
}

qenBuddy* qenBuddyList::getBuddy(int index) const { return get(index); }

int qenBuddyList::findBuddy(const char* name) const {
  if (!isSet(name)) return -1;
  return findBuddy(name, getCharacterLocalIdFromName(name));
}

int qenBuddyList::findBuddy(const char* name, int nameId) const {
  if (!isSet(name)) return -1;
  const igMetaObject* buddyClass = qenBuddy::getClassMeta();
  for (int i = 0; i < getCount(); ++i) {
    qenSharedObject* element = getUntyped(i);
    qenChatMember* entry = nullptr;
    if (element && element->getMeta() == buddyClass) {
      entry = static_cast<qenBuddy*>(element);
    } else {
      // An entry of another class is reported, and still compared when it is a chat member.
      assertCast(element, qenBuddy::getClassMeta());
      entry = qenChatMember::dynamicCast(element);
    }
    if (entry && entry->isNamed(name, nameId)) return i;
  }
  return -1;
}

}  // namespace Zez::Qen
