#pragma once
// A ship's looks: its flag and sail patterns, replicated with the ship; and the same settings as
// a plain record that a new ship copies. Colours and pattern checks come with the customisation's
// own subsystem.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenShipCustomization : public qenSharedObject {
  IG_DECLARE_CLASS(qenShipCustomization, qenSharedObject)

 public:
  IG_FIELD(igStringRef, flagPattern);
  IG_FIELD(igStringRef, sailPattern);
  IG_GETSET(flagPattern, FlagPattern)
  IG_GETSET(sailPattern, SailPattern)

  // Takes the settings of the record and marks the ship's looks dirty.
  void setSettings(const class qenShipCustomizationNP* settings);
};

class qenShipCustomizationNP : public igObject {
  IG_DECLARE_CLASS(qenShipCustomizationNP, igObject)

 public:
  IG_FIELD(igStringRef, flagPattern);
  IG_FIELD(igStringRef, sailPattern);
  IG_GETSET(flagPattern, FlagPattern)
  IG_GETSET(sailPattern, SailPattern)

  void copyFrom(const qenShipCustomization* customization);
};

}  // namespace Zez::Qen
