#pragma once
// Privilege names of an account: those granted one by one (which answer privilege questions)
// and a plain list for the privileges of its billing level.
#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenPrivilegeList : public qenStringRefList {
  IG_DECLARE_CLASS(qenPrivilegeList, qenStringRefList)
};

class qenPrivilegeTracking : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenPrivilegeTracking, qenCustomPackObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, privileges);

  // Letter case is ignored.
  bool hasPrivilege(const char* name) const;
  // Holds each exact name once.
  void addPrivilege(const char* name);
  void removeAll();
  const igStringRefList* getPrivileges() const { return _privileges.get(); }
};

}  // namespace Zez::Qen
