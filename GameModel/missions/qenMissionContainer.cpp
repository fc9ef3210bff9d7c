#include "GameModel/missions/qenMissionContainer.h"

#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionContainer, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionStage))
IG_NO_FIELDS(qenMissionContainer)

IG_IMPLEMENT_CLASS(qenActiveMissionList, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE | IG_ELEMENT(qenMissionStage))
void qenActiveMissionList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionOwnerID).def(int64_t{-1});
  IG_F(missionOwnerName).def("");
  IG_F(missionOwnerDifficulty).def(1);
  IG_F(missionGroupDifficulty).def(0);
}

IG_IMPLEMENT_CLASS(qenDisabledMissionList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedStringList, qenSharedIntList))
void qenDisabledMissionList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionNames).construct();
  IG_F(missionNameIDs).construct();
}

// --- the container ----------------------------------------------------------------------------------

template <class Match>
qenMissionStage* qenMissionContainer::findLast(Match match) const {
  for (int i = getCount() - 1; i >= 0; --i) {
    // get() logs an element of another class and reads it as empty.
    qenMissionStage* stage = get(i);
    if (stage != nullptr && match(*stage)) return stage;
  }
  return nullptr;
}

bool qenMissionContainer::addMissionStage(igSmartPointer<qenMissionStage> stage) {
  if (!stage) return false;
  if (findMissionStage(stage->getId()) != nullptr) return false;
  append(stage.get(), false);
  markDirty();
  return true;
}

bool qenMissionContainer::removeMissionStage(qenMissionStage* stage) {
  if (stage != nullptr) {
    igSmartPointer<qenMissionStage> hold = stage;
    stage->removeFromDatabase();
    const int at = find(stage);
    if (at >= 0) remove(at, false);
  }
  markDirty();
  return true;
}

qenMissionStage* qenMissionContainer::findMissionStage(uint32_t missionStringID) const {
  return findLast([missionStringID](const qenMissionStage& s) { return s.getMissionStringID() == missionStringID; });
}

qenMissionStage* qenMissionContainer::findMissionStage(const char* stageTemplateName) const {
  return findMissionStage(makeStringID(stageTemplateName));
}

qenMissionStage* qenMissionContainer::findMissionStage(int64_t id) const {
  return findLast([id](const qenMissionStage& s) { return s.getId() == id; });
}

qenMissionStage* qenMissionContainer::findMissionByStartStageNameID(uint32_t id) const {
  return findLast([id](const qenMissionStage& s) { return static_cast<uint32_t>(s.getStartStageNameID()) == id; });
}

qenMissionStage* qenMissionContainer::findMissionStageByAliasID(int64_t aliasID) const {
  return findLast([aliasID](const qenMissionStage& s) { return s.getTargetAliasID() == aliasID; });
}

bool qenMissionContainer::anyStartStage(const char* startStageName) const {
  return findMissionByStartStageNameID(makeStringID(startStageName)) != nullptr;
}

// --- the active list ----------------------------------------------------------------------------------

qenMissionStage* qenActiveMissionList::getMissionStage(int index) const {
  if (index < 0 || index >= getCount()) return nullptr;
  return get(index);
}

// --- the disabled list -----------------------------------------------------------------------------------

void qenDisabledMissionList::addMission(const char* name, uint32_t missionID) {
  if (containsMissionID(missionID) || !_missionNames || !_missionNameIDs) return;
  _missionNames->append(igStringRef(name));
  _missionNameIDs->append(static_cast<int32_t>(missionID));
  markDirty();
}

void qenDisabledMissionList::removeMissionID(uint32_t missionID) {
  if (!_missionNames || !_missionNameIDs) return;
  const int at = _missionNameIDs->find(static_cast<int32_t>(missionID));
  if (at < 0) return;
  _missionNames->remove(at);
  _missionNameIDs->remove(at);
  markDirty();
}

bool qenDisabledMissionList::containsMissionID(uint32_t missionID) const {
  return _missionNameIDs && _missionNameIDs->find(static_cast<int32_t>(missionID)) >= 0;
}

const char* qenDisabledMissionList::getMissionName(int index) const {
  if (!_missionNames || index < 0 || index >= _missionNames->getCount()) return nullptr;
  return _missionNames->get(index).c_str();
}

}  // namespace Zez::Qen
