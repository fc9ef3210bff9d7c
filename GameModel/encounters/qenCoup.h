#pragma once
// A relation from one encounter side to another (an enemy or an ally), the map of them a side
// keeps sorted by the target's name id, and the packed list in which they travel to clients.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenCoup : public igObject {
  IG_DECLARE_CLASS(qenCoup, igObject)

 public:
  IG_FIELD(igStringRef, targetName);
  IG_FIELD(uint32_t, targetNameID);  // the string id of _targetName; the key of the coup maps
  IG_FIELD(int32_t, targetValue);
  IG_FIELD(igObject*, targetPtr);  // the target side itself: borrowed, never packed

  IG_GETSET(targetName, TargetName)
  IG_GETSET(targetNameID, TargetNameID)
  IG_GETSET(targetValue, TargetValue)
  IG_GETSET(targetPtr, TargetPtr)
};

using qenCoupKeyedList = qenTKeyObjectList<qenCoup, uint32_t, igUnsignedIntMetaField>;

// Coups sorted ascending by target name id. A second coup with a key already held is kept beside
// the first; adding the very coup found at its place again changes nothing.
class qenCoupMap : public qenCoupKeyedList {
  IG_DECLARE_CLASS(qenCoupMap, qenCoupKeyedList)

 public:
  void addCoup(qenCoup* coup);
  qenCoup* findCoup(uint32_t id) const;
  qenCoup* findCoup(const char* name) const;
};

// Coups in transit: name, name id and value of each; the target pointer stays behind.
class qenCoupPacketList : public qenTPacketObjectList<qenCoup> {
  IG_DECLARE_CLASS(qenCoupPacketList, qenTPacketObjectList<qenCoup>)
};

}  // namespace Zez::Qen
