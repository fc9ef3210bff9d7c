#include "ModelBase/accounts/qenPrivilegeTracking.h"

#include <strings.h>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPrivilegeList, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenPrivilegeList)

IG_IMPLEMENT_CLASS(qenPrivilegeTracking, ModelBase, IG_CONCRETE)
void qenPrivilegeTracking::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(privileges).construct();
}

bool qenPrivilegeTracking::hasPrivilege(const char* name) const {
  if (!_privileges || name == nullptr) return false;
  for (int32_t i = 0; i < _privileges->getCount(); ++i) {
    const char* held = _privileges->get(i);
    if (held && ::strcasecmp(held, name) == 0) return true;
  }
  return false;
}

void qenPrivilegeTracking::addPrivilege(const char* name) {
  NETBASE_LOG(LogSevInfo, Log::Privileges, "Adding privilege %s", name ? name : "");
  if (name == nullptr) return;
  if (!_privileges) _privileges = igStringRefList::_instantiateRef();
  if (_privileges->find(name) == igDataList::kNotFound) _privileges->append(name);
}

void qenPrivilegeTracking::removeAll() {
  if (_privileges) _privileges->removeAll();
}

}  // namespace Zez::Qen
