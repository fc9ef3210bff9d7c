#pragma once
// Objectives that ask an object to reach a place: the waypoint template and objective, the
// sensor that stands at the waypoint and advances the objective when an object that the
// handler counts enters it, and the escort kind built on them.
#include <cfloat>

#include "GameModel/missions/qenEO.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/world/qenZoneObject.h"

namespace Zez::Qen {

class qenEOWaypointTemplate : public qenEOTemplate {
  IG_DECLARE_CLASS(qenEOWaypointTemplate, qenEOTemplate)

 public:
  IG_FIELD(igStringRef, mapIcon);
  IG_FIELD(float, activationRadius);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);  // what an object needs to reach it

  IG_GETSET(mapIcon, MapIcon)
  IG_GETSET(activationRadius, ActivationRadius)
  qenRequirementList* getRequirements() const { return _requirements.get(); }

  igMetaObject* getEOMeta() const override;
  const char* getHandlerClass() const override { return "qenEOWaypointHandler"; }
  void prefixNames(const char* prefix) override;
};

class qenEOWaypoint : public qenEO {
  IG_DECLARE_CLASS(qenEOWaypoint, qenEO)

 public:
  qenEOWaypointTemplate* getWaypointTemplate() const { return qenEOWaypointTemplate::dynamicCast(getTemplate()); }
};

class qenEOEscortTemplate : public qenEOWaypointTemplate {
  IG_DECLARE_CLASS(qenEOEscortTemplate, qenEOWaypointTemplate)

 public:
  IG_FIELD(bool, targetAll);

  IG_GETSET(targetAll, TargetAll)

  igMetaObject* getEOMeta() const override;
  const char* getHandlerClass() const override { return "qenEOEscortHandler"; }
};

class qenEOEscort : public qenEOWaypoint {
  IG_DECLARE_CLASS(qenEOEscort, qenEOWaypoint)

 public:
  qenEOEscortTemplate* getEscortTemplate() const { return qenEOEscortTemplate::dynamicCast(getTemplate()); }
};

// The zone object at a waypoint. It observes nothing; observers that pass the template's
// requirements enter it within the activation radius and never leave it by distance, so each
// advances the objective at most once. Its objective never travels: a received sensor has none.
class qenEOWaypointSensor : public qenZoneObject {
  IG_DECLARE_CLASS(qenEOWaypointSensor, qenZoneObject)

 public:
  // A plain link, set through the core so that it reads as none once the objective is gone.
  IG_FIELD(qenEOWaypoint*, eo);
  IG_FIELD(igVec3f, position);
  IG_FIELD(float, radius);
  IG_FIELD(igStringRef, mapIcon);
  IG_FIELD(igStringRef, displayName);

  qenEOWaypoint* getEo() const { return _eo; }
  IG_GET(radius, Radius)

  // Takes the objective and the position, and from the objective's template the radius, the
  // map icon and the display name.
  void init(qenEOWaypoint* objective, const igVec3f& position);

  void fillFieldList(qenSharedMeta* classData) override;
  const char* getName() const override { return _displayName.c_str(); }
  igVec3f getPosition() const override { return _position; }
  qenEnums::ACTOR_TYPE getControlType() const override { return qenEnums::ACTOR_NONE; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
  float getDisregardRange(qenZoneObject*) override { return 1.0e9f; }
  // The radius, or 0 for an object that fails the template's requirements in the current
  // encounter's context for it. Without an objective, requirements, encounter or context: the
  // radius.
  float getEnterRange(qenZoneObject* observer) override;
  float getExitRange(qenZoneObject*) override { return FLT_MAX; }
  bool canObserve() const override { return false; }
  float getSpawnRange() const override { return 0.0f; }
  // An object the handler counts advances an active objective by one and has the handler run
  // its target results; anything else is only logged.
  void onEnter(qenZoneObject* observer) override;
  const char* getMapIconName() const override { return _mapIcon.c_str() ? _mapIcon.c_str() : ""; }
  float getDirectionRadians() const override { return 0.0f; }
};

}  // namespace Zez::Qen
