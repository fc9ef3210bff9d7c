#pragma once
// Containers that several characters use (a society's port container derives from this): only
// tradable item types may enter, and items move only between such a container and containers
// that belong to a top-level database object. Also the chat server receiver, whose one operation
// names the id it is dispatched under.
#include <cstdint>

#include "BaseKit/frame/qenCriticalSection.h"
#include "GameModel/items/containers/qenContainer.h"

namespace Zez::Qen {

// The first object, starting with `object` itself and going up its parents, whose class is a
// top-level database class; null when the walk meets none. The walk stops at the first such
// class. Takes no reference and changes nothing.
qenSharedObject* findTopLevelDatabaseObject(const qenSharedObject* object);

class qenSharedContainer : public qenContainer {
  IG_DECLARE_CLASS(qenSharedContainer, qenContainer)

 public:
  // Built and destroyed with the container; held for callers that share it between threads.
  IG_FIELD(qenCriticalSection, lock);

  Error canAddItem(qenInventoryUnit* unit, bool flag) override;
  Error canMove(const qenRuleParameters* parameters, const qenContainer* target) const override;
  int canAddHowMany(const qenInventoryType* type) const override;
};

class qenSharedContainerDescription : public qenContainerDescription {
  IG_DECLARE_CLASS(qenSharedContainerDescription, qenContainerDescription)

 public:
  bool typeIsAllowed(const qenInventoryType* type) const override;
};

class qenChatServerReceiver : public qenSharedObject {
  IG_DECLARE_CLASS(qenChatServerReceiver, qenSharedObject)

 public:
  // The class number in the high 32 bits, local id 0; -1 while the class has no class number.
  static int64_t getDispatchId();
};

}  // namespace Zez::Qen
