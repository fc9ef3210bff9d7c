#pragma once
// The physics library's owner: starts and stops it, holds the one lock every scene and actor
// call takes, makes and releases scenes, installs the program's sinks, drives the debug drawing,
// and keeps the table of convex meshes loaded by id.
#include <cstdint>

#include "BaseKit/frame/qenCriticalSection.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/math/igMath.h"
#include "platform/physics/NxPhysics.h"

class CPackedData;

namespace Zez::Qen {

class qenNxScene;

// Every block carries its 32-bit size in front; the running total is what the library holds.
class qenPhysicsAllocator : public NxUserAllocator {
 public:
  void* mallocDEBUG(size_t size, const char*, int) override { return malloc(size); }
  void* malloc(size_t size) override;
  void* reallocDEBUG(void* memory, size_t size, const char*, int) override { return realloc(memory, size); }
  void* realloc(void* memory, size_t size) override;
  void free(void* memory) override;
  void checkDEBUG() override {}
  int64_t getTotal() const { return _total; }

 private:
  int64_t _total = 0;
};

class qenPhysicsOutputStream : public NxUserOutputStream {
 public:
  void reportError(NxErrorCode code, const char* message, const char* file, int line) override;
  NxAssertResponse reportAssertViolation(const char*, const char*, int) override { return NX_AR_CONTINUE; }
  void print(const char* message) override;
};

class qenPhysicsContactReport : public NxUserContactReport {
 public:
  void onContactNotify(NxContactPair& pair, NxU32 events) override;
};

class qenPhysicsTriggerReport : public NxUserTriggerReport {
 public:
  void onTrigger(NxShape& triggerShape, NxShape& otherShape, NxShapeFlag status) override;
};

class qenNxPhysics : public igObject {
  IG_DECLARE_CLASS(qenNxPhysics, igObject)

 public:
  // Mesh ids that are no table index.
  static constexpr uint64_t kNoHull = 0xFFFFFFFEull;     // no usable hull: use a box
  static constexpr uint64_t kNotLoaded = 0xFFFFFFFFull;  // not asked for yet

  // Starts the library once; 0 on success (also when started), else its creation error code.
  static int32_t init();
  static bool isInitialized() { return s_sdk != nullptr; }
  static void cleanup();
  static NxPhysicsSDK* getSDK() { return s_sdk; }
  static int64_t getTotalMemoryAllocated() { return s_allocator.getTotal(); }
  // The lock around every scene and actor call; null while the library is stopped.
  static qenCriticalSection* getSceneLock() { return s_sceneLock; }

  static igSmartPointer<qenNxScene> loadScene();
  static void unloadScene(qenNxScene* scene);

  static void setRenderer(NxUserDebugRenderer* renderer) { s_renderer = renderer; }
  static void visualize(qenNxScene* scene);
  static void startVisualization();
  static void stopVisualization();
  static void setVisualizationParam(NxParameter parameter, float value);

  // --- convex meshes by id ---------------------------------------------------------------------
  static uint64_t initMesh(const char* path);
  static NxConvexMesh* getMesh(uint64_t id);
  static void getMeshDims(uint64_t id, igVec3f& min, igVec3f& max);
  static void getMeshDims(const NxConvexMesh* mesh, igVec3f& min, igVec3f& max);
  static int32_t getMeshCount();
  static NxConvexMesh* createConvexMesh(CPackedData* packet, const igVec3f* points, uint32_t count,
                                        uint32_t strideBytes);
  static NxConvexMesh* createMeshFromPacket(CPackedData* packet);
  static bool saveMeshToPacket(CPackedData* packet, NxConvexMesh* mesh);
  static void saveMeshToFile(NxConvexMesh* mesh, const char* path);
  static void releaseConvexMesh(NxConvexMesh* mesh);
  static bool meshRayIntersectPoint(const igVec3f& from, const igVec3f& to, const NxConvexMesh* mesh, igVec3f& hit,
                                    float& distance, bool twoSided);

  static qenPhysicsContactReport* getContactReport() { return s_contactReport; }
  static qenPhysicsTriggerReport* getTriggerReport() { return &s_triggerReport; }
  static uint8_t getPulseInterval() { return s_pulseInterval; }

 private:
  static NxPhysicsSDK* s_sdk;
  static qenCriticalSection* s_sceneLock;
  static qenPhysicsOutputStream* s_outputStream;
  static qenPhysicsContactReport* s_contactReport;
  static qenPhysicsTriggerReport s_triggerReport;
  static qenPhysicsAllocator s_allocator;
  static NxUserDebugRenderer* s_renderer;
  static uint8_t s_pulseInterval;
};

}  // namespace Zez::Qen
