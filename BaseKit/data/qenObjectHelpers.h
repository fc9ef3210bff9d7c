#pragma once
// Generic operations on engine objects and their meta objects: case-insensitive field and
// enumeration look-up, setting a field from text, interpolating numeric fields, printing an
// object's fields, measuring an object graph, sort comparators, and the memory reports with
// the engine's allocation-failure callback.
#include <cstdint>

#include "platform/engine/core/igCoreFwd.h"
#include "platform/engine/core/igMemoryPool.h"

namespace Zez::Qen {

// --- comparators for the engine's sorts (two element pointers and a user argument) ------------
// Two interned strings (const char* elements), ignoring case.
int compareStringRefsNoCase(const void* a, const void* b, void* user);
// Two engine string objects (igStringObj* elements), null as empty, ignoring case.
int compareStringObjsNoCase(const void* a, const void* b, void* user);
// The same, byte-wise and case-sensitive.
int compareStringObjs(const void* a, const void* b, void* user);
// Two engine named objects (igNamedObject* elements) by name, null as empty, ignoring case.
int compareNamedObjectsNoCase(const void* a, const void* b, void* user);

// --- meta objects --------------------------------------------------------------------------------
// True when `base` is `meta` or one of its ancestors.
bool isDerivedFromClass(igMetaObject* meta, igMetaObject* base);
// The first field, in field order, whose name equals `name` ignoring case; null when none.
igMetaField* findMetaObjectMetaFieldNoCase(igMetaObject* meta, const char* name);
igMetaField* findMetaFieldNoCase(igObject* object, const char* name);
// The first registered meta enumeration named `name` ignoring case, or null.
igMetaEnum* findMetaEnum(const char* name);
// Gives the named pool to every subclass (depth first) and then to the class itself.
void setMemoryPoolRecurse(igMetaObject* meta, const char* pool);
// Sets the field `name`, or else "_" + name, from text; false for a null object or no field.
bool setObjectField(igObject* object, const char* name, const char* value);
// out.field = a + t * (b - a) for a number field or number array; false for any other field.
bool lerpFields(igObject* a, igObject* b, igObject* out, igMetaField* field, float t);
// Writes the object's fields to the engine's standard output, `depth` tabs in.
void printObjectFields(igObject* object, int depth, bool skipInternal, bool printElements);
// Bytes held by the object graph: each object, memory block and distinct text counted once.
int calcObjectSize(igObject* object);

// --- memory ------------------------------------------------------------------------------------------
void dumpMemoryStats(bool full);
void dumpMemoryUsageSort();
// The engine's allocation-failure callback: true asks for another attempt.
bool memAllocFailed(igMemoryPool* pool, uint32_t size, igAllocationFailureReason reason, int32_t attempt);

}  // namespace Zez::Qen
