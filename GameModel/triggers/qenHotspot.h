#pragma once
// Hotspots: the proximity objects around contested ports. Ships within a hotspot's outer range
// detect it, those within its inner range enter it, and the template matching the port's state
// says what happens to them. A hotspot is described by a small record, filled from the port and
// its template, that servers pass to each other packed.
#include "GameModel/ports/qenLandmark.h"
#include "GameModel/triggers/qenProximityZoneObject.h"
#include "BaseKit/data/qenPackedContainers.h"

class CPackedData;

namespace Zez::Qen {

class qenHotspotInfo : public igObject {
  IG_DECLARE_CLASS(qenHotspotInfo, igObject)

 public:
  IG_FIELD(igStringRef, landmarkName);  // the port template's name: names the hotspot
  IG_FIELD(igVec3f, position);
  IG_FIELD(LandmarkState, state);
  IG_FIELD(qenEnums::Nation, owner);
  IG_FIELD(qenEnums::Nation, attacker);
  IG_FIELD(float, innerRangeCM);
  IG_FIELD(float, outerRangeCM);

  IG_GET(landmarkName, LandmarkName)
  IG_GET(position, Position)
  IG_GET(state, State)
  IG_GETSET(owner, Owner)
  IG_GETSET(attacker, Attacker)
  IG_GET(innerRangeCM, InnerRangeCM)
  IG_GET(outerRangeCM, OuterRangeCM)

  // From the port and its template; a port in its normal state has no ranges.
  void init(const qenLandmark& port);
  // Every field, in order, in the engine's field packing.
  virtual void pack(CPackedData* data) const;
  // Replaces every field.
  virtual void unpack(CPackedData* data);
};

class qenHotspotInfoList : public qenTPacketObjectList<qenHotspotInfo> {
  IG_DECLARE_CLASS(qenHotspotInfoList, qenTPacketObjectList<qenHotspotInfo>)

 public:
  // None for an element of another class.
  qenHotspotInfo* get(int index) const { return qenHotspotInfo::dynamicCast(getUntyped(index)); }
};

class qenHotspot : public qenProximityZoneObject {
  IG_DECLARE_CLASS(qenHotspot, qenProximityZoneObject)

 public:
  IG_FIELD(igSmartPointer<qenHotspotInfo>, info);
  IG_FIELD(float, maxDetectingRange);  // the info's outer range
  IG_FIELD(float, maxEnteringRange);   // the info's inner range
  IG_FIELD(igVec3f, position);         // the info's position

  static igSmartPointer<qenHotspot> createHotspot(qenHotspotInfo* info);
  // Binds the info and the template of its port's state; a state without a hotspot template
  // keeps the template there was. Nothing for no info.
  void initialize(qenHotspotInfo* info);
  using qenProximityZoneObject::initialize;
  qenHotspotInfo* getInfo() const { return _info.get(); }

  // Lets the map of its room re-check the objects around it while it has no info (no ranges),
  // then takes the info back.
  virtual void clean();
  // Follows the port's name.
  int getSuggestedLocalId() const override;
  igVec3f getPosition() const override;
  // NPCs never detect a hotspot; they still enter it.
  float getDetectRange(qenZoneObject* observer) override;
  float getDisregardRange(qenZoneObject* observer) override;
  float getEnterRange(qenZoneObject* observer) override;
  float getExitRange(qenZoneObject* observer) override;
  float getMaxDetectingRange() override { return _maxDetectingRange; }
  float getMaxEnteringRange() override { return _maxEnteringRange; }

  // The proximity template for a port state, or null for a state without one.
  static const char* templateNameFor(LandmarkState state);
};

class qenHotspotList : public igTObjectList<qenHotspot> {
  IG_DECLARE_CLASS(qenHotspotList, igTObjectList<qenHotspot>)
};

}  // namespace Zez::Qen
