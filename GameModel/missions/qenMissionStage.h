#pragma once
// A character's mission stage as the rule engine reads it: the level of the accepted mission and
// whether the stage succeeded; and the character's container of stages. The mission subsystem
// completes both (fields, templates, objectives, replication).
#include <cstdint>

#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMissionStage : public qenSharedObject {
  IG_DECLARE_CLASS(qenMissionStage, qenSharedObject)

 public:
  int32_t getMissionLevel() const { return m_missionLevel; }
  void setMissionLevel(int32_t level) { m_missionLevel = level; }
  // Whether the stage succeeded; a stage compiles its results for that outcome.
  virtual bool calcMissionSuccess() { return false; }

 private:
  int32_t m_missionLevel = 0;  // becomes the meta field _missionLevel with the stage's own fields
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMissionContainer : public qenSharedObjectList<qenMissionStage> {
  IG_DECLARE_CLASS(qenMissionContainer, qenSharedObjectList<qenMissionStage>)
};

}  // namespace Zez::Qen
