#pragma once
// One kind of goods in a nation's unrest stockpile at a port: its item type key and how many
// items the stockpile holds.
#include <cstdint>

#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenEconUnrestLandmarkItem : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconUnrestLandmarkItem, qenSharedObject)

 public:
  IG_FIELD(int32_t, count);
  IG_FIELD(igStringRef, cargoTypeKey);

  IG_GETSET(count, Count)
  // Never null: an unset key reads as "".
  const char* getCargoTypeKey() const { return _cargoTypeKey.isNull() ? "" : _cargoTypeKey.c_str(); }
  void setCargoTypeKey(const char* key) { _cargoTypeKey = key; }
};

}  // namespace Zez::Qen
