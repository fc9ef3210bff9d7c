#pragma once
// The template a mission stage is made from, as far as zone aliases need it: the mission's name.
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMissionStageTemplate : public igObject {
  IG_DECLARE_CLASS(qenMissionStageTemplate, igObject)

 public:
  IG_FIELD(igStringRef, missionName);
  const char* getMissionName() const { return _missionName.c_str(); }
  void setMissionName(const char* name) { _missionName = name; }
};

}  // namespace Zez::Qen
