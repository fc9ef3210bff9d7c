#pragma once
// Forward declarations of the engine core, so headers can name engine types without pulling in
// their definitions.
#include <cstddef>
#include <cstdint>

namespace Zez {
inline namespace Math {
struct igVec2f;
struct igVec3f;
struct igVec4f;
struct igMatrix44f;
}  // namespace Math

inline namespace Core {
class igObject;
class igMetaObject;
class igMetaEnum;
class igMemoryPool;
class igMemoryPoolContext;
class igStringRef;
class igStringObj;
class igLibrary;
class igNamedObject;
class igInfo;
class igCopyMap;
class igAlikeMap;

class igDataList;
class igObjectList;
class igStringRefList;
class igMetaObjectList;

class igMetaField;
class igBoolMetaField;
class igCharMetaField;
class igUnsignedCharMetaField;
class igShortMetaField;
class igUnsignedShortMetaField;
class igIntMetaField;
class igUnsignedIntMetaField;
class igLongMetaField;
class igUnsignedLongMetaField;
class igFloatMetaField;
class igDoubleMetaField;
class igEnumMetaField;
class igStringMetaField;
class igRefMetaField;
class igObjectRefMetaField;
class igRawRefMetaField;
class igMemoryRefMetaField;
class igStructMetaField;
class igVec2fMetaField;
class igVec3fMetaField;
class igVec4fMetaField;
class igMatrix44fMetaField;
class igArrayMetaField;
class igBoolArrayMetaField;
class igCharArrayMetaField;
class igUnsignedCharArrayMetaField;
class igShortArrayMetaField;
class igUnsignedShortArrayMetaField;
class igIntArrayMetaField;
class igUnsignedIntArrayMetaField;
class igLongArrayMetaField;
class igUnsignedLongArrayMetaField;
class igFloatArrayMetaField;
class igDoubleArrayMetaField;
class igEnumArrayMetaField;
class igStringArrayMetaField;
class igVec2fArrayMetaField;
class igVec3fArrayMetaField;
class igVec4fArrayMetaField;
class igMatrix44fArrayMetaField;
class igObjectRefArrayMetaField;
class igCompoundMetaField;

template <class T>
class igSmartPointer;
template <class T>
struct igTypeWrapper;
template <class T>
struct igTypeWrapperWithMemoryPool;
}  // namespace Core
}  // namespace Zez
