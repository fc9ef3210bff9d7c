#include "GameModel/frame/qenSharedContainer.h"

#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSharedContainer, GameModel, IG_CONCRETE)
void qenSharedContainer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lock);
}

IG_IMPLEMENT_CLASS(qenSharedContainerDescription, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSharedContainerDescription)

IG_IMPLEMENT_CLASS(qenChatServerReceiver, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenChatServerReceiver)

qenSharedObject* findTopLevelDatabaseObject(const qenSharedObject* object) {
  for (const qenSharedObject* candidate = object; candidate != nullptr; candidate = candidate->getParent()) {
    // An object whose class is not in the class table cannot be a database object: go on up.
    const qenSharedMeta* classData = candidate->getSharedMeta();
    if (classData != nullptr && classData->isTopLevelDB()) return const_cast<qenSharedObject*>(candidate);
  }
  return nullptr;
}

Error qenSharedContainer::canAddItem(qenInventoryUnit* unit, bool flag) {
  if (unit == nullptr || !unit->getTradable()) return ErrorCode::NotTradable;
  const qenContainer* holder = unit->findContainer();
  if (holder != nullptr && findTopLevelDatabaseObject(holder) == nullptr) return ErrorCode::IncompatibleContainer;
  return qenContainer::canAddItem(unit, flag);
}

Error qenSharedContainer::canMove(const qenRuleParameters* parameters, const qenContainer* target) const {
  if (target == nullptr) return ErrorCode::NoContainer;
  if (findTopLevelDatabaseObject(target) == nullptr) return ErrorCode::IncompatibleContainer;
  return qenContainer::canMove(parameters, target);
}

int qenSharedContainer::canAddHowMany(const qenInventoryType* type) const {
  if (type == nullptr || !type->getTradable()) return 0;
  return qenContainer::canAddHowMany(type);
}

bool qenSharedContainerDescription::typeIsAllowed(const qenInventoryType* type) const {
  if (type == nullptr || !type->getTradable()) return false;
  return qenContainerDescription::typeIsAllowed(type);
}

int64_t qenChatServerReceiver::getDispatchId() {
  const qenSharedMeta* classData = getClassSharedMeta(getClassTypeSafe());
  return classData ? makeId(classData->getDbId(), 0) : -1;
}

}  // namespace Zez::Qen
