#pragma once
// Convex and triangle meshes: their descriptions, the meshes themselves (vertices and 32-bit
// triangle indices, one sub-mesh) and our cooked form of them.
#include <memory>
#include <vector>

#include "platform/physics/NxFoundation.h"

enum NxMeshFlag : NxU32 { kNxMeshFlipped = 1, kNxMeshShortIndices = 2 };
enum NxConvexFlag : NxU32 { kNxConvexFlipped = 1, kNxConvexShortIndices = 2, kNxConvexFromPoints = 4 };

enum NxInternalArray : NxU32 { kNxTriangleArray = 0, kNxVertexArray = 1 };
enum NxInternalFormat : NxU32 { kNxNoData = 0, kNxFloats = 1, kNxBytes = 2, kNxShorts = 3, kNxInts = 4 };

struct NxSimpleTriangleMeshDesc {
  NxU32 numVertices = 0;
  NxU32 numTriangles = 0;
  NxU32 pointStrideBytes = 0;
  NxU32 triangleStrideBytes = 0;
  const void* points = nullptr;
  const void* triangles = nullptr;
  NxU32 flags = 0;
  void setToDefault() { *this = NxSimpleTriangleMeshDesc{}; }
};
struct NxConvexMeshDesc : NxSimpleTriangleMeshDesc {};
struct NxTriangleMeshDesc : NxSimpleTriangleMeshDesc {};

// Mesh data common to both kinds. A backend may hang its own collision shape on it.
class NxMeshData {
 public:
  virtual ~NxMeshData() = default;
  NxU32 getSubmeshCount() const { return 1; }
  NxU32 getCount(NxU32 submesh, NxInternalArray array) const;
  NxInternalFormat getFormat(NxU32 submesh, NxInternalArray array) const;
  const void* getBase(NxU32 submesh, NxInternalArray array) const;
  // The description points into this mesh's own arrays.
  void saveToDesc(NxSimpleTriangleMeshDesc& desc) const;

  const std::vector<NxVec3>& vertices() const { return _vertices; }
  const std::vector<NxU32>& triangles() const { return _triangles; }

  std::vector<NxVec3> _vertices;
  std::vector<NxU32> _triangles;  // three indices per triangle
  std::shared_ptr<void> backendShape;
};

class NxConvexMesh : public NxMeshData {
 public:
  bool saveToDesc(NxConvexMeshDesc& desc) const {
    NxMeshData::saveToDesc(desc);
    return true;
  }
};

class NxTriangleMesh : public NxMeshData {
 public:
  bool saveToDesc(NxTriangleMeshDesc& desc) const {
    NxMeshData::saveToDesc(desc);
    return true;
  }
};

// Cooking: opened and closed around use; the error stream gets failures.
bool NxInitCooking(NxUserAllocator* allocator = nullptr, NxUserOutputStream* errorStream = nullptr);
void NxCloseCooking();
bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream);
bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream);

// Reads the cooked forms back; null for anything that is not one (bad tag, counts beyond what
// the data can hold, indices out of range, values that are not finite).
std::unique_ptr<NxConvexMesh> NxReadCookedConvexMesh(const NxStream& stream);
std::unique_ptr<NxTriangleMesh> NxReadCookedTriangleMesh(const NxStream& stream);

// The mesh utility routines.
class NxUtilLib {
 public:
  virtual ~NxUtilLib() = default;
  // Bounds of `count` points `stride` bytes apart.
  virtual void NxComputeBounds(NxVec3& min, NxVec3& max, NxU32 count, const NxVec3* points,
                               NxU32 strideBytes = sizeof(NxVec3)) const;
  // Ray against one triangle: t along dir (dir need not be unit), barycentric u and v. With
  // cull, a triangle seen from behind (counter-clockwise winding is the front) is not hit.
  virtual bool NxRayTriIntersect(const NxVec3& orig, const NxVec3& dir, const NxVec3& v0, const NxVec3& v1,
                                 const NxVec3& v2, NxReal& t, NxReal& u, NxReal& v, bool cull) const;
  // First intersection of a segment with a sphere; false when missed.
  virtual bool NxRaySphereIntersect(const NxVec3& orig, const NxVec3& dir, NxReal length, const NxVec3& center,
                                    NxReal radius, NxReal& t, NxVec3& hit) const;
  // Separating-axis test of a triangle against a box given by centre and half extents.
  virtual bool NxTriBoxIntersect(const NxVec3& v0, const NxVec3& v1, const NxVec3& v2, const NxVec3& center,
                                 const NxVec3& extents) const;
};
NxUtilLib* NxGetUtilLib();
