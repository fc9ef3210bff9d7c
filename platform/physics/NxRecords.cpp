#include "platform/physics/NxRecords.h"

#include <cstring>

namespace nxRecords {

// Little-endian writer and reader over a fixed record; the caller gives the size.
struct Writer {
  uint8_t* out;
  uint32_t at = 0;
  void u32(uint32_t v) {
    std::memcpy(out + at, &v, 4);
    at += 4;
  }
  void u16(uint16_t v) {
    std::memcpy(out + at, &v, 2);
    at += 2;
  }
  void f(float v) {
    std::memcpy(out + at, &v, 4);
    at += 4;
  }
  void vec(const NxVec3& v) {
    f(v.x);
    f(v.y);
    f(v.z);
  }
  void pose(const NxMat34& p) {
    for (const auto& row : p.M.m)
      for (float v : row) f(v);
    vec(p.t);
  }
};

struct Reader {
  const uint8_t* in;
  uint32_t at = 0;
  uint32_t u32() {
    uint32_t v;
    std::memcpy(&v, in + at, 4);
    at += 4;
    return v;
  }
  uint16_t u16() {
    uint16_t v;
    std::memcpy(&v, in + at, 2);
    at += 2;
    return v;
  }
  float f() {
    float v;
    std::memcpy(&v, in + at, 4);
    at += 4;
    return v;
  }
  NxVec3 vec() {
    NxVec3 v;
    v.x = f();
    v.y = f();
    v.z = f();
    return v;
  }
  NxMat34 pose() {
    NxMat34 p;
    for (auto& row : p.M.m)
      for (float& v : row) v = f();
    p.t = vec();
    return p;
  }
};

constexpr uint32_t kShapeCommonSize = 80;

}  // namespace nxRecords

uint32_t NxShapeRecordSize(uint32_t type) {
  switch (type) {
    case kNxShapePlane:
      return 116;
    case kNxShapeSphere:
      return 104;
    case kNxShapeBox:
      return 112;
    case kNxShapeCapsule:
      return 112;
    case kNxShapeConvex:
      return 108;
    case kNxShapeMesh:
      return 112;
    default:
      return 0;
  }
}

void NxWriteActorRecord(const NxActorDesc& desc, uint8_t* out) {
  std::memset(out, 0, kNxActorRecordSize);
  nxRecords::Writer w{out};
  w.pose(desc.globalPose);
  w.u32(desc.body ? 1 : 0);
  w.f(desc.density);
  w.u32(desc.flags);
  w.u16(desc.group);
  if (desc.name) {
    const size_t n = std::min<size_t>(std::strlen(desc.name), kNxActorRecordMaxName);
    std::memcpy(out + kNxActorRecordNameOffset, desc.name, n);
  }
}

void NxReadActorRecord(const uint8_t* in, NxActorDesc& desc, std::string& name) {
  nxRecords::Reader r{in};
  desc.globalPose = r.pose();
  r.u32();  // body reference: set by the reader from what it made
  desc.density = r.f();
  desc.flags = r.u32();
  desc.group = r.u16();
  const char* text = reinterpret_cast<const char*>(in + kNxActorRecordNameOffset);
  name.assign(text, strnlen(text, kNxActorRecordMaxName));
}

void NxWriteBodyRecord(const NxBodyDesc& d, uint8_t* out) {
  std::memset(out, 0, kNxBodyRecordSize);
  nxRecords::Writer w{out};
  w.pose(d.massLocalPose);
  w.vec(d.massSpaceInertia);
  w.f(d.mass);
  w.vec(d.linearVelocity);
  w.vec(d.angularVelocity);
  w.f(d.wakeUpCounter);
  w.f(d.linearDamping);
  w.f(d.angularDamping);
  w.f(d.maxAngularVelocity);
  w.f(d.CCDMotionThreshold);
  w.u32(d.flags);
  w.f(d.sleepLinearVelocity);
  w.f(d.sleepAngularVelocity);
  w.u32(d.solverIterationCount);
  w.f(d.sleepEnergyThreshold);
  w.f(d.sleepDamping);
}

void NxReadBodyRecord(const uint8_t* in, NxBodyDesc& d) {
  nxRecords::Reader r{in};
  d.massLocalPose = r.pose();
  d.massSpaceInertia = r.vec();
  d.mass = r.f();
  d.linearVelocity = r.vec();
  d.angularVelocity = r.vec();
  d.wakeUpCounter = r.f();
  d.linearDamping = r.f();
  d.angularDamping = r.f();
  d.maxAngularVelocity = r.f();
  d.CCDMotionThreshold = r.f();
  d.flags = r.u32();
  d.sleepLinearVelocity = r.f();
  d.sleepAngularVelocity = r.f();
  d.solverIterationCount = r.u32();
  d.sleepEnergyThreshold = r.f();
  d.sleepDamping = r.f();
}

void NxWriteShapeRecord(const NxShapeDesc& d, uint8_t* out) {
  const uint32_t size = NxShapeRecordSize(d.type);
  if (size == 0) return;
  std::memset(out, 0, size);
  nxRecords::Writer w{out};
  w.pose(d.localPose);
  w.u32(d.shapeFlags);
  w.u16(d.group);
  w.u16(d.materialIndex);
  w.f(d.density);
  w.f(d.mass);
  w.f(d.skinWidth);
  w.u32(d.ccdSkeleton ? 1 : 0);
  w.u32(0);  // name: not stored
  w.u32(0);  // user data: not stored
  switch (d.type) {
    case kNxShapePlane: {
      const auto& s = static_cast<const NxPlaneShapeDesc&>(d);
      w.vec(s.normal);
      w.f(s.d);
      break;
    }
    case kNxShapeSphere:
      w.f(static_cast<const NxSphereShapeDesc&>(d).radius);
      break;
    case kNxShapeBox:
      w.vec(static_cast<const NxBoxShapeDesc&>(d).dimensions);
      break;
    case kNxShapeCapsule: {
      const auto& s = static_cast<const NxCapsuleShapeDesc&>(d);
      w.f(s.radius);
      w.f(s.height);
      w.u32(s.flags);
      break;
    }
    case kNxShapeConvex: {
      const auto& s = static_cast<const NxConvexShapeDesc&>(d);
      w.u32(s.meshData ? 1 : 0);
      w.u32(s.meshFlags);
      break;
    }
    case kNxShapeMesh: {
      const auto& s = static_cast<const NxTriangleMeshShapeDesc&>(d);
      w.u32(s.meshData ? 1 : 0);
      w.u32(s.meshFlags);
      break;
    }
    default:
      break;
  }
}

void NxReadShapeRecord(const uint8_t* in, NxShapeDesc& d) {
  nxRecords::Reader r{in};
  d.localPose = r.pose();
  d.shapeFlags = r.u32();
  d.group = r.u16();
  d.materialIndex = r.u16();
  d.density = r.f();
  d.mass = r.f();
  d.skinWidth = r.f();
  r.at = nxRecords::kShapeCommonSize;  // references are never taken from stored bytes
  switch (d.type) {
    case kNxShapePlane: {
      auto& s = static_cast<NxPlaneShapeDesc&>(d);
      s.normal = r.vec();
      s.d = r.f();
      break;
    }
    case kNxShapeSphere:
      static_cast<NxSphereShapeDesc&>(d).radius = r.f();
      break;
    case kNxShapeBox:
      static_cast<NxBoxShapeDesc&>(d).dimensions = r.vec();
      break;
    case kNxShapeCapsule: {
      auto& s = static_cast<NxCapsuleShapeDesc&>(d);
      s.radius = r.f();
      s.height = r.f();
      s.flags = r.u32();
      break;
    }
    case kNxShapeConvex:
      r.u32();
      static_cast<NxConvexShapeDesc&>(d).meshFlags = r.u32();
      break;
    case kNxShapeMesh:
      r.u32();
      static_cast<NxTriangleMeshShapeDesc&>(d).meshFlags = r.u32();
      break;
    default:
      break;
  }
}

std::unique_ptr<NxShapeDesc> NxCreateShapeDesc(NxU32 type) {
  switch (type) {
    case kNxShapePlane:
      return std::make_unique<NxPlaneShapeDesc>();
    case kNxShapeSphere:
      return std::make_unique<NxSphereShapeDesc>();
    case kNxShapeBox:
      return std::make_unique<NxBoxShapeDesc>();
    case kNxShapeCapsule:
      return std::make_unique<NxCapsuleShapeDesc>();
    case kNxShapeConvex:
      return std::make_unique<NxConvexShapeDesc>();
    case kNxShapeMesh:
      return std::make_unique<NxTriangleMeshShapeDesc>();
    default:
      return nullptr;
  }
}
