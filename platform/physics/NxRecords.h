#pragma once
// The stored forms of actor, body and shape descriptions: fixed-size little-endian records of
// our own layout. Actor records begin with the pose (3×3 rotation row by row, then the
// translation), the body reference at 48, the density at 52, the actor flags at 56 and the
// 16-bit group at 60; shape records are the description without its table pointer. Unused
// bytes are zero. References are written as 0 or 1 (present) and never read back as pointers.
#include <cstdint>
#include <string>

#include "platform/physics/NxPhysics.h"

constexpr uint32_t kNxActorRecordSize = 96;
constexpr uint32_t kNxBodyRecordSize = 132;
// The actor's name travels in the record's tail, cut to this many bytes.
constexpr uint32_t kNxActorRecordNameOffset = 64;
constexpr uint32_t kNxActorRecordMaxName = kNxActorRecordSize - kNxActorRecordNameOffset - 1;

// Size of a shape record of the kind, or 0 for a kind without one.
uint32_t NxShapeRecordSize(uint32_t type);

void NxWriteActorRecord(const NxActorDesc& desc, uint8_t* out);
// Fills pose, density, flags and group; the name goes to `name`. The body reference is not read.
void NxReadActorRecord(const uint8_t* in, NxActorDesc& desc, std::string& name);

void NxWriteBodyRecord(const NxBodyDesc& desc, uint8_t* out);
void NxReadBodyRecord(const uint8_t* in, NxBodyDesc& desc);

// Writes NxShapeRecordSize(desc.type) bytes. Mesh and skeleton references are written as
// presence flags only.
void NxWriteShapeRecord(const NxShapeDesc& desc, uint8_t* out);
// Reads the value fields of a description of the record's kind; references stay null.
void NxReadShapeRecord(const uint8_t* in, NxShapeDesc& desc);
