#pragma once
// One physics scene of a room: a pulse object that steps the library's scene, counts its ships
// and clickable actors, answers ray and overlap queries, makes actors of each kind and reads and
// writes the scene packet, the stored form of a room's static collision world.
#include <cstdint>

#include "BaseKit/frame/qenPulseManager.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/math/igVolume.h"
#include "platform/physics/NxPhysics.h"

class CPackedData;

namespace Zez::Qen {

class qenNxActor;

// Convex meshes a scene owns.
class qenNxHullList : public igTDataList<NxConvexMesh*> {
  IG_DECLARE_CLASS(qenNxHullList, igTDataList<NxConvexMesh*>)
};

// Triangle meshes a scene owns.
class qenNxMeshList : public igTDataList<NxTriangleMesh*> {
  IG_DECLARE_CLASS(qenNxMeshList, igTDataList<NxTriangleMesh*>)
};

class qenNxScene : public qenPulseObject {
  IG_DECLARE_CLASS(qenNxScene, qenPulseObject)

 public:
  // Groups of the library's 32, for actors and for shapes.
  static constexpr NxU16 kStaticGroup = 0;
  static constexpr NxU16 kShipGroup = 1;
  static constexpr NxU16 kInactiveGroup = 3;
  static constexpr NxU16 kSphereGroup = 4;
  static constexpr NxU16 kClickableGroup = 8;

  IG_FIELD(igStringRef, debugName);
  IG_FIELD_RAW(NxScene*, scene);
  IG_FIELD(bool, visualize);
  IG_FIELD(int32_t, shipCount);
  IG_FIELD(int32_t, clickCount);
  IG_FIELD(bool, paused);
  IG_FIELD(bool, active);
  IG_FIELD(igSmartPointer<qenNxHullList>, hulls);
  IG_FIELD(igSmartPointer<qenNxMeshList>, meshes);

  void setDebugName(const char* name) { _debugName = name; }
  const char* getDebugName() const { return _debugName.c_str() ? _debugName.c_str() : ""; }
  IG_GETSET(visualize, Visualize)
  IG_GET(shipCount, ShipCount)
  IG_GET(clickCount, ClickCount)
  IG_GET(paused, Paused)
  IG_GET(active, Active)
  IG_GET(hulls, Hulls)
  IG_GET(meshes, Meshes)
  NxScene* getScene() const { return _scene; }

  void activate();
  void deactivate();
  void setPaused(bool paused);
  void pulse(float elapsed, unsigned char interval) override;

  void setShipsCollide(bool on);
  void setAllShipsDetect();
  void activateActor(int32_t index, bool on);
  int32_t findActorByName(const char* name);

  bool findCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit, bool staticOnly);
  qenNxActor* findClosestActor(const igVec3f& from, const igVec3f& to, bool dynamicOnly, bool clickableOnly);
  // True when nothing solid is in the way.
  bool canAdd(const igAABox* box, const igMatrix44f& transform);
  bool canAddSphere(float radius, const igMatrix44f& transform);

  bool removeActor(igSmartPointer<qenNxActor> actor);
  bool addActor(igSmartPointer<qenNxActor> actor, const igAABox* box, const igVec3f& inertiaScale, float mass,
                uint64_t meshId);
  bool addActorSphere(igSmartPointer<qenNxActor> actor, float radius, float mass);
  bool addClickableBox(igSmartPointer<qenNxActor> actor, const igAABox* box);
  bool addClickableCapsule(igSmartPointer<qenNxActor> actor, const igVec3f& size);
  bool addClickableHull(igSmartPointer<qenNxActor> actor, CPackedData* packet);
  bool addClickableHull(igSmartPointer<qenNxActor> actor, uint64_t meshId);
  bool addCollideableHull(igSmartPointer<qenNxActor> actor, uint64_t meshId);

  void saveSceneToPacket(CPackedData* packet);
  // False when the packet could not be read to its end; actors made before that stay.
  bool addObjectFromPacket(CPackedData* packet);

  void userRelease() override;

  // The free-space check: no shape that is not a trigger, of any actor whose shapes the volume
  // reaches, overlaps the volume.
  static bool isFreeBox(NxScene& scene, const NxBounds3& box);
  static bool isFreeSphere(NxScene& scene, const NxSphere& sphere);

 private:
  // Creates the library actor and links it both ways; false (nothing linked) on failure.
  bool createLinked(qenNxActor* actor, const NxActorDesc& desc);
  bool addHull(qenNxActor* actor, NxConvexMesh* mesh, bool clickable);
};

}  // namespace Zez::Qen
