#include "GameModel/missions/qenEOWaypoint.h"

#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEOWaypointTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenEOWaypointTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(mapIcon).def("mapicon_waypoint");
  IG_F(activationRadius).def(1000.0f);
  IG_F(requirements).construct();
}

igMetaObject* qenEOWaypointTemplate::getEOMeta() const { return qenEOWaypoint::getClassMetaSafe(); }

void qenEOWaypointTemplate::prefixNames(const char* prefix) {
  qenEOTemplate::prefixNames(prefix);
  if (_requirements) _requirements->prefixNames(prefix);
}

IG_IMPLEMENT_CLASS(qenEOWaypoint, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEOWaypoint)

IG_IMPLEMENT_CLASS(qenEOEscortTemplate, GameModel, IG_CONCRETE)
void qenEOEscortTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(targetAll).def(false);
}

igMetaObject* qenEOEscortTemplate::getEOMeta() const { return qenEOEscort::getClassMetaSafe(); }

IG_IMPLEMENT_CLASS(qenEOEscort, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEOEscort)

// --- the sensor ------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEOWaypointSensor, GameModel, IG_CONCRETE, IG_DEPENDS(qenEOWaypoint))
void qenEOWaypointSensor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eo);
  IG_F(position);
  IG_F(radius).def(0.0f);
  IG_F(mapIcon);
  IG_F(displayName);
}

void qenEOWaypointSensor::init(qenEOWaypoint* objective, const igVec3f& position) {
  storeReference(this, k_eo, objective);
  _position = position;
  qenEOWaypointTemplate* eoTemplate = objective ? objective->getWaypointTemplate() : nullptr;
  if (eoTemplate == nullptr) return;
  _radius = eoTemplate->getActivationRadius();
  _mapIcon = eoTemplate->getMapIcon();
  _displayName = eoTemplate->getDisplayName();
}

void qenEOWaypointSensor::fillFieldList(qenSharedMeta* classData) {
  qenZoneObject::fillFieldList(classData);
  classData->removeField(k_eo);
}

float qenEOWaypointSensor::getEnterRange(qenZoneObject* observer) {
  qenEOWaypointTemplate* eoTemplate = _eo ? _eo->getWaypointTemplate() : nullptr;
  qenRequirementList* requirements = eoTemplate ? eoTemplate->getRequirements() : nullptr;
  if (requirements == nullptr || requirements->getCount() == 0) return _radius;
  qenEncounter* encounter = qenEncounter::getInstance();
  if (encounter == nullptr) return _radius;
  igSmartPointer<qenRuleParameters> parameters =
      encounter->buildRuleParam(qenControlledZoneObject::dynamicCast(observer));
  if (!parameters) return _radius;
  return requirements->test(parameters.get(), REQ_UNKNOWN) != ErrorCode::None ? 0.0f : _radius;
}

void qenEOWaypointSensor::onEnter(qenZoneObject* observer) {
  const char* name = observer && observer->getName() ? observer->getName() : "";
  igSmartPointer<qenEOWaypoint> objective(_eo);
  igSmartPointer<qenEOHandler> handler(objective ? objective->getHandler() : nullptr);
  if (!handler || !handler->isRelevantZoneObject(observer)) {
    NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "%s entered waypoint sensor and was ignored.", name);
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "%s entered waypoint sensor and set it off.", name);
  if (objective->getState() == qenEO::Active) objective->incrementProgress(1);
  handler->runTargetResults(observer);
  // A completed objective went out with its transition.
  if (objective->getState() == qenEO::Active) objective->makeClean(false);
}

}  // namespace Zez::Qen
