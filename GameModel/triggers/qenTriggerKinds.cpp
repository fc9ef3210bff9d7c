#include "GameModel/triggers/qenTriggerKinds.h"

#include <vector>

#include "GameModel/rooms/qenRoomPlacer.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenScoreTrigger, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenScoreTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(goal).def(-1);
  IG_F(scoreInc).def(1);
  IG_F(goalEvents).construct();
  IG_F(qualifier);
  IG_F(score).def(0).transient();
}

bool qenScoreTrigger::isReportQualifier() const { return _qualifier.c_str() != nullptr && *_qualifier.c_str() != '\0'; }

IG_IMPLEMENT_CLASS(qenMissionHookTrigger, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenMissionHookTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionSeeds).construct();
}

IG_IMPLEMENT_CLASS(qenQualifierTrigger, GameModel, IG_CONCRETE)
void qenQualifierTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(qualifierName);
  IG_F(isMultiStage).def(false);
}

IG_IMPLEMENT_CLASS(qenStationTrigger, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenStationTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stationTypeFile).def("All");
  IG_F(stationType);
  IG_F(enforceRotation).def(true);
  IG_F(rotationOverride).def(-1.0f);
  IG_F(reachedEvents).construct();
  IG_F(leftEvents).construct();
}

IG_IMPLEMENT_CLASS(qenProximityTrigger, GameModel, IG_CONCRETE, IG_DEPENDS(qenProximityZoneObjectTemplate))
void qenProximityTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(template).construct();
}

void qenProximityTrigger::prefixNames(const char* prefix) {
  qenTrigger::prefixNames(prefix);
  if (!_template) return;
  for (qenResultList* list : {_template->getDetectResults(), _template->getDisregardResults(),
                              _template->getEnterResults(), _template->getExitResults()})
    if (list != nullptr) list->prefixNames(prefix);
}

IG_IMPLEMENT_CLASS(qenChannelingTrigger, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList, qenControlledZoneObjectList))
void qenChannelingTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxConcurrentChannels).def(1);
  IG_F(interruptOnComplete).def(true);
  IG_F(useCount).def(0);
  IG_F(effectName);
  IG_F(baseDuration).def(0);
  IG_F(floatyIconName);
  IG_F(floatyName);
  IG_F(startResults).construct();
  IG_F(interruptResults).construct();
  IG_F(finishResults).construct();
  IG_F(inUseOverrideKey);
  IG_F(participants).construct().transient();
}

void qenChannelingTrigger::addParticipant(qenControlledZoneObject* object) {
  if (object == nullptr) return;
  if (!_participants) _participants = qenControlledZoneObjectList::_instantiateRef();
  _participants->append(object);
  ++_useCount;
}

void qenChannelingTrigger::removeParticipant(qenControlledZoneObject* object, bool completed) {
  if (object == nullptr) return;
  if (!_participants) _participants = qenControlledZoneObjectList::_instantiateRef();
  // An object that is not channelling here does not lower the count.
  const int32_t at = _participants->find(object);
  if (at >= 0) {
    _participants->remove(at);
    --_useCount;
  }
  if (!completed || !_interruptOnComplete) return;
  // Ending an effect may bring its object back here: walk a copy and ask again for each one.
  std::vector<igSmartPointer<qenControlledZoneObject>> others;
  for (int32_t i = 0; i < _participants->getCount(); ++i) others.emplace_back(_participants->get(i));
  const char* effect = _effectName.c_str() ? _effectName.c_str() : "";
  for (const igSmartPointer<qenControlledZoneObject>& other : others)
    if (other && _participants->find(other.get()) >= 0) other->removeEffectsByName(effect);
  _participants->removeAll();
  _useCount = 0;
}

bool qenChannelingTrigger::initTrigger() {
  bool ok = qenTrigger::initTrigger();
  for (qenResultList* list : {_startResults.get(), _interruptResults.get(), _finishResults.get()})
    if (list != nullptr) ok = list->callPostObjectsInit() && ok;
  return ok;
}

bool qenChannelingTrigger::postLoadEncounter(qenEncounter* encounter) {
  bool ok = qenTrigger::postLoadEncounter(encounter);
  for (qenResultList* list : {_startResults.get(), _interruptResults.get(), _finishResults.get()})
    if (list != nullptr) ok = list->postLoadEncounter(encounter) && ok;
  return ok;
}

}  // namespace Zez::Qen
