#pragma once
// A society's warehouse in a port: the container, who of the society may change it (members on
// foot in the port, within the record's rights), and one society role's access overrides per
// warehouse.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/frame/qenSharedContainer.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "ModelBase/collections/qenSharedMap.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

// Changes nothing of the shared container: it exists for its class identity.
class qenSocietyPortContainer : public qenSharedContainer {
  IG_DECLARE_CLASS(qenSocietyPortContainer, qenSharedContainer)
};

class qenSocietyPortContainerPermissions : public qenContainerPermissions {
  IG_DECLARE_CLASS(qenSocietyPortContainerPermissions, qenContainerPermissions)

 public:
  IG_FIELD(int64_t, societyID);

  IG_GETSET(societyID, SocietyID)

  // Any member of the owning society who walks in the port, within the record's rights; the
  // owning character's id plays no part. ContainerNotOwned without a character or for another
  // society, PresenceNotInPort at sea, then the right the operation needs.
  Error checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const override;
  using qenContainerPermissions::checkOperation;
};

// The servers' class of the same record: it changes nothing.
class qenServerSocietyPortContainerPermissions : public qenSocietyPortContainerPermissions {
  IG_DECLARE_CLASS(qenServerSocietyPortContainerPermissions, qenSocietyPortContainerPermissions)
};

using qenContainerAccessMap = qenSharedMap<int, qenEnums::CONTAINER_ACCESS>;

// For the log lines of the overrides: an access level's enumerator name ("" for none), and a
// warehouse id as C's "%#X" prints it ("0" for zero, else "0X" and upper-case digits).
namespace societyPortContainerOverrides {
const char* accessName(qenEnums::CONTAINER_ACCESS access);
inline unsigned idBits(int containerId) { return static_cast<unsigned>(containerId); }
}  // namespace societyPortContainerOverrides

// Warehouse id to access level, for one role. UNKNOWN in the map yields to the role's default.
class qenSocietyPortContainerOverrides : public qenContainerAccessMap {
  IG_DECLARE_CLASS(qenSocietyPortContainerOverrides, qenContainerAccessMap)

 public:
  // The warehouse's level when the map holds one other than UNKNOWN, else the default.
  qenEnums::CONTAINER_ACCESS getAccess(int containerId, qenEnums::CONTAINER_ACCESS defaultAccess) const;
  // The highest level of the map; UNKNOWN for an empty map.
  qenEnums::CONTAINER_ACCESS getMaximumAccess() const;
  void setOverride(int containerId, qenEnums::CONTAINER_ACCESS access);
  void removeOverride(int containerId);
  // Takes every entry of `other`; entries that `other` lacks stay.
  void update(const qenSocietyPortContainerOverrides* other);
};
// Sent by contents: a 16-bit count, then each warehouse id and its level in ascending id order.
using w_qenSocietyPortContainerOverridesRef =
    qenRpcByContents<qenSocietyPortContainerOverrides, "qenSocietyPortContainerOverridesRef">;

}  // namespace Zez::Qen
