#pragma once
// Sail colours by name: an encounter's set-up carries the table so that its ships can be given
// sail colours by name instead of their own.
#include <cstdint>
#include <map>
#include <string>

#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenSailColorOverrides : public igObject {
  IG_DECLARE_CLASS(qenSailColorOverrides, igObject)

 public:
  void addSailColor(const std::string& name, igVec3f colour);
  // The colour in the engine's packed form.
  void addSailColor(const std::string& name, unsigned int packed);
  // Null when the table has no entry of that name.
  const igVec3f* getSailColor(const std::string& name) const;
  int getCount() const { return static_cast<int>(_colors.size()); }
  // The count, then each name and packed colour in name order.
  void pack(CPackedData* data) const;
  // Sets each named colour, keeping entries the packet does not name.
  void unpack(CPackedData* data);

 private:
  // Ordered by the names' bytes, letter case counting.
  std::map<std::string, igVec3f> _colors;
};

}  // namespace Zez::Qen
