#pragma once
// Who may take part in a skirmish: side and player limits, level and ship-size ranges, and the
// characters the lobby's owner has excluded (by the local id of their names).
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/qenSharedObject.h"

class CPackedData;

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSkirmishEntryRestrictions : public qenSharedObject {
  IG_DECLARE_CLASS(qenSkirmishEntryRestrictions, qenSharedObject)

 public:
  IG_FIELD(uint32_t, maxPlayersPerSide);
  IG_FIELD(uint32_t, maxPointsPerSide);  // 0: no point limit
  IG_FIELD(uint16_t, minSides);
  IG_FIELD(uint16_t, maxSides);
  IG_FIELD(uint16_t, minCharLevel);
  IG_FIELD(uint16_t, maxCharLevel);
  IG_FIELD(uint16_t, minShipLevel);
  IG_FIELD(uint16_t, maxShipLevel);
  IG_FIELD(qenEnums::OutfitSize, minShipSize);
  IG_FIELD(qenEnums::OutfitSize, maxShipSize);
  IG_FIELD(igSmartPointer<qenSharedIntList>, ignoreList);  // travels after the fields
  IG_FIELD(int32_t, cloneId);                              // reserved when the record is first packed; -1 none yet

  IG_GETSET(maxPlayersPerSide, MaxPlayersPerSide)
  IG_GETSET(maxPointsPerSide, MaxPointsPerSide)
  IG_GETSET(minSides, MinSides)
  IG_GETSET(maxSides, MaxSides)
  IG_GETSET(minCharLevel, MinCharLevel)
  IG_GETSET(maxCharLevel, MaxCharLevel)
  IG_GETSET(minShipLevel, MinShipLevel)
  IG_GETSET(maxShipLevel, MaxShipLevel)
  IG_GETSET(minShipSize, MinShipSize)
  IG_GETSET(maxShipSize, MaxShipSize)
  IG_GETSET(ignoreList, IgnoreList)
  IG_GETSET(cloneId, CloneId)

  // The clone id (reserved first when none is held), the fields, then the ignore list as a count
  // and its ids; a list too long to count is cut.
  void pack(CPackedData* data);
  // The ids read are appended to the ignore list held.
  void unpack(CPackedData* data);
};

}  // namespace Zez::Qen
