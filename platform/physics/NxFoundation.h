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

constexpr NxU32 NX_PHYSICS_SDK_VERSION = 0x02070000;
constexpr NxReal NX_MAX_REAL = 3.4028235e38f;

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
  NxVec3 min{NX_MAX_REAL, NX_MAX_REAL, NX_MAX_REAL};
  NxVec3 max{-NX_MAX_REAL, -NX_MAX_REAL, -NX_MAX_REAL};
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
  NX_SHAPE_PLANE = 0,
  NX_SHAPE_SPHERE = 1,
  NX_SHAPE_BOX = 2,
  NX_SHAPE_CAPSULE = 3,
  NX_SHAPE_WHEEL = 4,
  NX_SHAPE_CONVEX = 5,
  NX_SHAPE_MESH = 6,
};

enum NxShapesType : NxU32 { NX_STATIC_SHAPES = 1, NX_DYNAMIC_SHAPES = 2, NX_ALL_SHAPES = 3 };

// Shape flags: the three trigger bits and drawing.
enum NxShapeFlag : NxU32 {
  NX_TRIGGER_ON_ENTER = 1,
  NX_TRIGGER_ON_LEAVE = 2,
  NX_TRIGGER_ON_STAY = 4,
  NX_TRIGGER_ENABLE = 7,
  NX_SF_VISUALIZATION = 8,
};

enum NxActorFlag : NxU32 {
  NX_AF_DISABLE_COLLISION = 1,
  NX_AF_DISABLE_RESPONSE = 2,
  NX_AF_LOCK_COM = 4,
  NX_AF_STATIC_FROM_STREAM = 8,  // marks actors the program rebuilt from stored data
};

enum NxBodyFlag : NxU32 {
  NX_BF_DISABLE_GRAVITY = 1,
  NX_BF_FROZEN_POS_X = 2,
  NX_BF_FROZEN_POS_Y = 4,
  NX_BF_FROZEN_POS_Z = 8,
  NX_BF_FROZEN_ROT_X = 16,
  NX_BF_FROZEN_ROT_Y = 32,
  NX_BF_FROZEN_ROT_Z = 64,
  NX_BF_FROZEN = 126,
  NX_BF_KINEMATIC = 128,
  NX_BF_VISUALIZATION = 256,
};

// Contact-report bits of actor pairs and of the events handed to the contact sink.
enum NxContactPairFlag : NxU32 {
  NX_NOTIFY_ON_START_TOUCH = 2,
  NX_NOTIFY_ON_END_TOUCH = 4,
  NX_NOTIFY_ON_TOUCH = 8,
  NX_NOTIFY_ON_IMPACT = 16,
};

enum NxForceMode : NxU32 { NX_FORCE = 0, NX_IMPULSE = 1, NX_VELOCITY_CHANGE = 2, NX_ACCELERATION = 5 };

enum NxTimeStepMethod : NxU32 { NX_TIMESTEP_FIXED = 0, NX_TIMESTEP_VARIABLE = 1 };

enum NxParameter : NxU32 {
  NX_VISUALIZATION_SCALE = 9,
  NX_VISUALIZE_COLLISION_SHAPES = 39,
  NX_PARAMS_NUM_VALUES = 100,
};

enum NxErrorCode : NxI32 { NXE_NO_ERROR = 0, NXE_INVALID_PARAMETER = 1, NXE_INVALID_OPERATION = 2,
                           NXE_OUT_OF_MEMORY = 3, NXE_INTERNAL_ERROR = 4 };
enum NxAssertResponse : NxI32 { NX_AR_CONTINUE = 0, NX_AR_IGNORE = 1, NX_AR_BREAKPOINT = 2 };

// Why creating the SDK failed; 0 on success.
enum NxSDKCreateError : NxI32 {
  NXCE_NO_ERROR = 0,
  NXCE_PHYSX_NOT_FOUND = 1,
  NXCE_WRONG_VERSION = 2,
  NXCE_DESCRIPTOR_INVALID = 3,
  NXCE_CONNECTION_ERROR = 4,
  NXCE_RESET_ERROR = 5,
  NXCE_IN_USE_ERROR = 6,
  NXCE_BUNDLE_ERROR = 7,
  NXCE_UNKNOWN_ERROR = 8,
};

// --- interfaces the program implements -----------------------------------------------------------

class NxUserAllocator {
 public:
  virtual ~NxUserAllocator() = default;
  virtual void* mallocDEBUG(size_t size, const char* fileName, int line) = 0;
  virtual void* malloc(size_t size) = 0;
  virtual void* reallocDEBUG(void* memory, size_t size, const char* fileName, int line) = 0;
  virtual void* realloc(void* memory, size_t size) = 0;
  virtual void free(void* memory) = 0;
  virtual void checkDEBUG() {}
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
