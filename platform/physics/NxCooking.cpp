// Cooking into our own stored form, reading it back, mesh data access and the utility routines.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/NxMeshes.h"

namespace nxCooking {

constexpr NxU32 kConvexTag = 0x4D435856;    // "VXCM"
constexpr NxU32 kTriangleTag = 0x4D545856;  // "VXTM"
constexpr NxU32 kEndTag = 0x444E4556;       // "VEND"
constexpr NxU32 kVersion = 1;
constexpr NxU32 kMaxConvexVertices = 65536;
constexpr NxU32 kMaxMeshVertices = 1u << 20;
constexpr NxU32 kMaxMeshTriangles = 1u << 21;

int g_cookingOpen = 0;
NxUserOutputStream* g_cookingErrors = nullptr;

void report(const char* message) {
  if (g_cookingErrors) g_cookingErrors->reportError(kNxErrorBadValue, message, __FILE__, __LINE__);
}

NxVec3 pointAt(const NxSimpleTriangleMeshDesc& d, NxU32 i) {
  const auto* base = static_cast<const uint8_t*>(d.points) + static_cast<size_t>(i) * d.pointStrideBytes;
  NxVec3 v;
  std::memcpy(&v, base, sizeof(v));
  return v;
}

NxU32 indexAt(const NxSimpleTriangleMeshDesc& d, NxU32 triangle, int corner, bool sixteen) {
  const NxU32 stride = d.triangleStrideBytes ? d.triangleStrideBytes : (sixteen ? 6 : 12);
  const auto* base = static_cast<const uint8_t*>(d.triangles) + static_cast<size_t>(triangle) * stride;
  if (sixteen) {
    uint16_t v;
    std::memcpy(&v, base + corner * 2, 2);
    return v;
  }
  NxU32 v;
  std::memcpy(&v, base + corner * 4, 4);
  return v;
}

// Finite and within a world far larger than any room.
bool finite(const NxVec3& v) {
  auto ok = [](float f) { return std::isfinite(f) && std::fabs(f) <= 1.0e9f; };
  return ok(v.x) && ok(v.y) && ok(v.z);
}

// Vertices and triangles of the description, checked; false when unusable.
bool takeMesh(const NxSimpleTriangleMeshDesc& d, bool sixteen, NxMeshData& mesh) {
  if (d.numVertices == 0 || !d.points || d.pointStrideBytes < sizeof(NxVec3)) return false;
  mesh._vertices.resize(d.numVertices);
  for (NxU32 i = 0; i < d.numVertices; ++i) {
    mesh._vertices[i] = pointAt(d, i);
    if (!finite(mesh._vertices[i])) return false;
  }
  if (d.numTriangles && !d.triangles) return false;
  mesh._triangles.resize(static_cast<size_t>(d.numTriangles) * 3);
  for (NxU32 t = 0; t < d.numTriangles; ++t)
    for (int c = 0; c < 3; ++c) {
      const NxU32 index = indexAt(d, t, c, sixteen);
      if (index >= d.numVertices) return false;
      mesh._triangles[static_cast<size_t>(t) * 3 + c] = index;
    }
  return true;
}

// The convex hull of the points, its faces cut into triangles facing outwards.
bool computeHull(const NxSimpleTriangleMeshDesc& d, NxMeshData& mesh) {
  std::vector<float> coords;
  coords.reserve(static_cast<size_t>(d.numVertices) * 3);
  for (NxU32 i = 0; i < d.numVertices; ++i) {
    const NxVec3 p = pointAt(d, i);
    if (!finite(p)) return false;
    coords.insert(coords.end(), {p.x, p.y, p.z});
  }
  btConvexHullComputer hull;
  hull.compute(coords.data(), 3 * sizeof(float), static_cast<int>(d.numVertices), 0, 0);
  if (hull.vertices.size() < 3) return false;
  mesh._vertices.clear();
  NxVec3 centre;
  for (int i = 0; i < hull.vertices.size(); ++i) {
    const btVector3& v = hull.vertices[i];
    mesh._vertices.push_back({v.x(), v.y(), v.z()});
    centre = centre + mesh._vertices.back();
  }
  centre = centre * (1.0f / static_cast<float>(mesh._vertices.size()));
  mesh._triangles.clear();
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    std::vector<NxU32> ring;
    const btConvexHullComputer::Edge* e = first;
    do {
      ring.push_back(static_cast<NxU32>(e->getSourceVertex()));
      e = e->getNextEdgeOfFace();
    } while (e != first && ring.size() <= mesh._vertices.size());
    for (size_t k = 1; k + 1 < ring.size(); ++k) {
      NxU32 a = ring[0], b = ring[k], c = ring[k + 1];
      const NxVec3 n = (mesh._vertices[b] - mesh._vertices[a]).cross(mesh._vertices[c] - mesh._vertices[a]);
      if (n.dot(mesh._vertices[a] - centre) < 0) std::swap(b, c);
      mesh._triangles.insert(mesh._triangles.end(), {a, b, c});
    }
  }
  return true;
}

void writeMesh(NxU32 tag, const NxMeshData& mesh, NxStream& out) {
  out.storeDword(tag).storeDword(kVersion);
  out.storeDword(static_cast<NxU32>(mesh._vertices.size()));
  out.storeDword(static_cast<NxU32>(mesh._triangles.size() / 3));
  if (!mesh._vertices.empty())
    out.storeBuffer(mesh._vertices.data(), static_cast<NxU32>(mesh._vertices.size() * sizeof(NxVec3)));
  if (!mesh._triangles.empty())
    out.storeBuffer(mesh._triangles.data(), static_cast<NxU32>(mesh._triangles.size() * sizeof(NxU32)));
  out.storeDword(kEndTag);
}

bool readMesh(NxU32 tag, NxU32 maxVertices, NxU32 maxTriangles, bool needTriangles, const NxStream& in,
              NxMeshData& mesh) {
  if (in.readDword() != tag || in.readDword() != kVersion) return false;
  const NxU32 nv = in.readDword();
  const NxU32 nt = in.readDword();
  if (nv == 0 || nv > maxVertices || nt > maxTriangles || (needTriangles && nt == 0)) return false;
  mesh._vertices.resize(nv);
  mesh._triangles.resize(static_cast<size_t>(nt) * 3);
  in.readBuffer(mesh._vertices.data(), nv * static_cast<NxU32>(sizeof(NxVec3)));
  if (nt) in.readBuffer(mesh._triangles.data(), nt * 3 * static_cast<NxU32>(sizeof(NxU32)));
  // A short buffer read copies nothing and does not advance, so the end tag cannot match.
  if (in.readDword() != kEndTag) return false;
  for (const NxVec3& v : mesh._vertices)
    if (!finite(v)) return false;
  for (NxU32 i : mesh._triangles)
    if (i >= nv) return false;
  return true;
}

}  // namespace nxCooking

bool NxInitCooking(NxUserAllocator*, NxUserOutputStream* errorStream) {
  ++nxCooking::g_cookingOpen;
  nxCooking::g_cookingErrors = errorStream;
  return true;
}

void NxCloseCooking() {
  if (nxCooking::g_cookingOpen > 0 && --nxCooking::g_cookingOpen == 0) nxCooking::g_cookingErrors = nullptr;
}

bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream) {
  if (nxCooking::g_cookingOpen == 0) return false;
  NxConvexMesh mesh;
  const bool ok = (desc.flags & kNxConvexFromPoints)
                      ? nxCooking::computeHull(desc, mesh)
                      : nxCooking::takeMesh(desc, (desc.flags & kNxConvexShortIndices) != 0, mesh);
  if (!ok || mesh._vertices.size() > nxCooking::kMaxConvexVertices) {
    nxCooking::report("cooking a convex mesh failed: unusable points or triangles");
    return false;
  }
  nxCooking::writeMesh(nxCooking::kConvexTag, mesh, stream);
  return true;
}

bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream) {
  if (nxCooking::g_cookingOpen == 0) return false;
  NxTriangleMesh mesh;
  if (!nxCooking::takeMesh(desc, (desc.flags & kNxMeshShortIndices) != 0, mesh) || mesh._triangles.empty() ||
      mesh._vertices.size() > nxCooking::kMaxMeshVertices) {
    nxCooking::report("cooking a triangle mesh failed: unusable points or triangles");
    return false;
  }
  nxCooking::writeMesh(nxCooking::kTriangleTag, mesh, stream);
  return true;
}

std::unique_ptr<NxConvexMesh> NxReadCookedConvexMesh(const NxStream& stream) {
  auto mesh = std::make_unique<NxConvexMesh>();
  if (!nxCooking::readMesh(nxCooking::kConvexTag, nxCooking::kMaxConvexVertices, 2 * nxCooking::kMaxConvexVertices,
                           false, stream, *mesh))
    return nullptr;
  return mesh;
}

std::unique_ptr<NxTriangleMesh> NxReadCookedTriangleMesh(const NxStream& stream) {
  auto mesh = std::make_unique<NxTriangleMesh>();
  if (!nxCooking::readMesh(nxCooking::kTriangleTag, nxCooking::kMaxMeshVertices, nxCooking::kMaxMeshTriangles, true,
                           stream, *mesh))
    return nullptr;
  return mesh;
}

// --- mesh data ---------------------------------------------------------------------------------

NxU32 NxMeshData::getCount(NxU32 submesh, NxInternalArray array) const {
  if (submesh != 0) return 0;
  return array == kNxVertexArray ? static_cast<NxU32>(_vertices.size()) : static_cast<NxU32>(_triangles.size() / 3);
}

NxInternalFormat NxMeshData::getFormat(NxU32 submesh, NxInternalArray array) const {
  if (submesh != 0) return kNxNoData;
  return array == kNxVertexArray ? kNxFloats : kNxInts;
}

const void* NxMeshData::getBase(NxU32 submesh, NxInternalArray array) const {
  if (submesh != 0) return nullptr;
  return array == kNxVertexArray ? static_cast<const void*>(_vertices.data())
                                 : static_cast<const void*>(_triangles.data());
}

void NxMeshData::saveToDesc(NxSimpleTriangleMeshDesc& desc) const {
  desc.setToDefault();
  desc.numVertices = static_cast<NxU32>(_vertices.size());
  desc.numTriangles = static_cast<NxU32>(_triangles.size() / 3);
  desc.pointStrideBytes = sizeof(NxVec3);
  desc.triangleStrideBytes = 3 * sizeof(NxU32);
  desc.points = _vertices.data();
  desc.triangles = _triangles.data();
}

// --- utility routines ----------------------------------------------------------------------------

void NxUtilLib::NxComputeBounds(NxVec3& min, NxVec3& max, NxU32 count, const NxVec3* points, NxU32 strideBytes) const {
  NxBounds3 b;
  for (NxU32 i = 0; i < count; ++i) {
    NxVec3 p;
    std::memcpy(&p, reinterpret_cast<const uint8_t*>(points) + static_cast<size_t>(i) * strideBytes, sizeof(p));
    b.include(p);
  }
  min = b.min;
  max = b.max;
}

bool NxUtilLib::NxRayTriIntersect(const NxVec3& orig, const NxVec3& dir, const NxVec3& v0, const NxVec3& v1,
                                  const NxVec3& v2, NxReal& t, NxReal& u, NxReal& v, bool cull) const {
  constexpr NxReal kEpsilon = 1e-6f;
  const NxVec3 e1 = v1 - v0, e2 = v2 - v0;
  const NxVec3 p = dir.cross(e2);
  const NxReal det = e1.dot(p);
  if (cull ? det < kEpsilon : std::fabs(det) < kEpsilon) return false;
  const NxReal inv = 1.0f / det;
  const NxVec3 s = orig - v0;
  u = s.dot(p) * inv;
  if (u < 0 || u > 1) return false;
  const NxVec3 q = s.cross(e1);
  v = dir.dot(q) * inv;
  if (v < 0 || u + v > 1) return false;
  t = e2.dot(q) * inv;
  return true;
}

bool NxUtilLib::NxRaySphereIntersect(const NxVec3& orig, const NxVec3& dir, NxReal length, const NxVec3& center,
                                     NxReal radius, NxReal& t, NxVec3& hit) const {
  const NxVec3 m = orig - center;
  const NxReal a = dir.dot(dir);
  if (a == 0) return false;
  const NxReal b = m.dot(dir);
  const NxReal c = m.dot(m) - radius * radius;
  if (c <= 0) {  // starts inside
    t = 0;
    hit = orig;
    return true;
  }
  const NxReal disc = b * b - a * c;
  if (disc < 0) return false;
  const NxReal root = (-b - std::sqrt(disc)) / a;
  if (root < 0 || root * std::sqrt(a) > length) return false;
  t = root;
  hit = orig + dir * root;
  return true;
}

bool NxUtilLib::NxTriBoxIntersect(const NxVec3& a, const NxVec3& b, const NxVec3& c, const NxVec3& center,
                                  const NxVec3& e) const {
  const NxVec3 v[3] = {a - center, b - center, c - center};
  auto separated = [&](const NxVec3& axis) {
    if (axis.isZero()) return false;
    NxReal lo = kNxMaxReal, hi = -kNxMaxReal;
    for (const NxVec3& p : v) {
      const NxReal d = p.dot(axis);
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    const NxReal r = e.x * std::fabs(axis.x) + e.y * std::fabs(axis.y) + e.z * std::fabs(axis.z);
    return lo > r || hi < -r;
  };
  const NxVec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const NxVec3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
  for (const NxVec3& ax : axes)
    if (separated(ax)) return false;
  if (separated(edges[0].cross(edges[1]))) return false;
  for (const NxVec3& ax : axes)
    for (const NxVec3& ed : edges)
      if (separated(ax.cross(ed))) return false;
  return true;
}

NxUtilLib* NxGetUtilLib() {
  static NxUtilLib lib;
  return &lib;
}
