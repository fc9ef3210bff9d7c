#pragma once
// The user's camera preference set and the constraint sets it chooses between. So far they
// hold the five constraint sets and the current one; the limits and speeds come with the
// camera itself.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenPreferences.h"

namespace Zez::Qen {

// The limits of one camera situation (distance, height, pitch, floor, follow behaviour).
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCameraConstraints : public qenCommandLine {
  IG_DECLARE_CLASS(qenCameraConstraints, qenCommandLine)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCameraConfig : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenCameraConfig, qenClientPreferenceSet)

 public:
  enum CONSTRAINT_TYPE : int32_t {
    CONSTRAINTS_AVATAR = 0,
    CONSTRAINTS_SHIP = 1,
    CONSTRAINTS_SAILINGMAP = 2,
    CONSTRAINTS_CHAR_CREATE = 3,
    CONSTRAINTS_DEFAULT = 4,
    CONSTRAINTS_LAST = 5
  };

  IG_FIELD(igSmartPointer<qenCameraConstraints>, currentConstraints);
  IG_GETSET(currentConstraints, CurrentConstraints)

  // The constraint set of a type; null outside 0 .. CONSTRAINTS_LAST - 1.
  qenCameraConstraints* getConstraints(int32_t type) const;
  void setConstraints(int32_t type, qenCameraConstraints* constraints);

  // One counted reference per constraint type; the engine has no field kind for arrays of
  // references, so they are kept outside the registered fields.
  igSmartPointer<qenCameraConstraints> _constraints[CONSTRAINTS_LAST];
};

}  // namespace Zez::Qen
