#pragma once
// Value types, numbered flags and the program-side interfaces (allocator, message sink, stream)
// of the physics layer. Poses are column-vector 3×4 matrices: a point p becomes M × p + t.
#include <cstddef>
#include <cstdint>

using NxU8 = uint8_t;
using NxU16 = uint16_t;
using NxU32 = uint32_t;
using NxI32 = int32_t;
using NxReal = float;
using NxF32 = float;
using NxF64 = double;
using NxCollisionGroup = NxU16;  // 0..31
using NxActorGroup = NxU16;
using NxMaterialIndex = NxU16;

constexpr NxU32 kNxSdkVersion = 0x02070000;
constexpr NxReal kNxMaxReal = 3.4028235e38f;

struct NxVec3 {
  NxReal x = 0, y = 0, z = 0;
  NxVec3 operator+(const NxVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  NxVec3 operator-(const NxVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  NxVec3 operator-() const { return {-x, -y, -z}; }
  NxVec3 operator*(NxReal s) const { return {x * s, y * s, z * s}; }
  bool operator==(const NxVec3&) const = default;
  NxReal dot(const NxVec3& o) const { return x * o.x + y * o.y + z * o.z; }
  NxVec3 cross(const NxVec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  NxReal magnitude() const;
  bool isZero() const { return x == 0 && y == 0 && z == 0; }
};

// Rows of a rotation; m[r][c].
struct NxMat33 {
  NxReal m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  NxVec3 operator*(const NxVec3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  NxMat33 operator*(const NxMat33& o) const;
  NxMat33 transposed() const;
  NxReal determinant() const;
  // False (and the identity) for a singular matrix.
  bool getInverse(NxMat33& out) const;
  void id() { *this = NxMat33{}; }
  bool operator==(const NxMat33&) const = default;
};

struct NxMat34 {
  NxMat33 M;
  NxVec3 t;
  NxVec3 operator*(const NxVec3& p) const { return M * p + t; }
  NxMat34 operator*(const NxMat34& o) const { return {M * o.M, M * o.t + t}; }
  bool getInverse(NxMat34& out) const;
  void id() { *this = NxMat34{}; }
  bool operator==(const NxMat34&) const = default;
};

struct NxBounds3 {
  NxVec3 min{kNxMaxReal, kNxMaxReal, kNxMaxReal};
  NxVec3 max{-kNxMaxReal, -kNxMaxReal, -kNxMaxReal};
  void include(const NxVec3& p);
  void combine(const NxBounds3& b);
  bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  bool intersects(const NxBounds3& b) const;
  NxVec3 center() const { return (min + max) * 0.5f; }
  NxVec3 extents() const { return (max - min) * 0.5f; }
};

struct NxSphere {
  NxVec3 center;
  NxReal radius = 0;
};

struct NxRay {
  NxVec3 orig;
  NxVec3 dir;
};

// --- numbered values ---------------------------------------------------------------------------

enum NxShapeType : NxU32 {
  kNxShapePlane = 0,
  kNxShapeSphere = 1,
  kNxShapeBox = 2,
  kNxShapeCapsule = 3,
  kNxShapeWheel = 4,
  kNxShapeConvex = 5,
  kNxShapeMesh = 6,
};

enum NxShapesType : NxU32 { kNxStaticShapes = 1, kNxDynamicShapes = 2, kNxAllShapes = 3 };

// Shape flags: the three trigger bits and drawing.
enum NxShapeFlag : NxU32 {
  kNxTriggerOnEnter = 1,
  kNxTriggerOnLeave = 2,
  kNxTriggerOnStay = 4,
  kNxTriggerAny = 7,
  kNxShapeDrawn = 8,
};

enum NxActorFlag : NxU32 {
  kNxActorNoCollision = 1,
  kNxActorNoResponse = 2,
  kNxActorFixedCentre = 4,
  kNxActorFromPacket = 8,  // marks actors the program rebuilt from stored data
};

enum NxBodyFlag : NxU32 {
  kNxBodyNoGravity = 1,
  kNxBodyFixedX = 2,
  kNxBodyFixedY = 4,
  kNxBodyFixedZ = 8,
  kNxBodyNoTurnX = 16,
  kNxBodyNoTurnY = 32,
  kNxBodyNoTurnZ = 64,
  kNxBodyFixedAll = 126,
  kNxBodyKinematic = 128,
  kNxBodyDrawn = 256,
};

// Contact-report bits of actor pairs and of the events handed to the contact sink.
enum NxContactPairFlag : NxU32 {
  kNxTouchStarts = 2,
  kNxTouchEnds = 4,
  kNxTouching = 8,
  kNxImpact = 16,
};

enum NxForceMode : NxU32 { kNxForce = 0, kNxImpulse = 1, kNxVelocityChange = 2, kNxAcceleration = 5 };

enum NxTimeStepMethod : NxU32 { kNxFixedStep = 0, kNxVariableStep = 1 };

enum NxParameter : NxU32 {
  kNxDrawScale = 9,
  kNxDrawShapes = 39,
  kNxParameterCount = 100,
};

enum NxErrorCode : NxI32 {
  kNxErrorNone = 0,
  kNxErrorBadValue = 1,
  kNxErrorBadCall = 2,
  kNxErrorNoMemory = 3,
  kNxErrorInternal = 4
};
enum NxAssertResponse : NxI32 { kNxAssertContinue = 0, kNxAssertIgnore = 1, kNxAssertStop = 2 };

// Why creating the SDK failed; 0 on success.
enum NxSDKCreateError : NxI32 {
  kNxSdkLoaded = 0,
  kNxSdkNotFound = 1,
  kNxSdkBadVersion = 2,
  kNxSdkBadDescriptor = 3,
  kNxSdkConnectionError = 4,
  kNxSdkResetError = 5,
  kNxSdkInUse = 6,
  kNxSdkFirmware = 7,
  kNxSdkUnknown = 8,
};

// --- interfaces the program implements -----------------------------------------------------------

class NxUserAllocator {
 public:
  virtual ~NxUserAllocator() = default;
  virtual void* mallocDebug(size_t size, const char* fileName, int line) = 0;
  virtual void* malloc(size_t size) = 0;
  virtual void* reallocDebug(void* memory, size_t size, const char* fileName, int line) = 0;
  virtual void* realloc(void* memory, size_t size) = 0;
  virtual void free(void* memory) = 0;
  virtual void checkDebug() {}
};

class NxUserOutputStream {
 public:
  virtual ~NxUserOutputStream() = default;
  virtual void reportError(NxErrorCode code, const char* message, const char* file, int line) = 0;
  virtual NxAssertResponse reportAssertViolation(const char* message, const char* file, int line) = 0;
  virtual void print(const char* message) = 0;
};

// Byte stream that cooked meshes are written to and read from; little-endian.
class NxStream {
 public:
  virtual ~NxStream() = default;
  virtual NxU8 readByte() const = 0;
  virtual NxU16 readWord() const = 0;
  virtual NxU32 readDword() const = 0;
  virtual NxF32 readFloat() const = 0;
  virtual NxF64 readDouble() const = 0;
  virtual void readBuffer(void* buffer, NxU32 size) const = 0;
  virtual NxStream& storeByte(NxU8 b) = 0;
  virtual NxStream& storeWord(NxU16 w) = 0;
  virtual NxStream& storeDword(NxU32 d) = 0;
  virtual NxStream& storeFloat(NxF32 f) = 0;
  virtual NxStream& storeDouble(NxF64 f) = 0;
  virtual NxStream& storeBuffer(const void* buffer, NxU32 size) = 0;
};
