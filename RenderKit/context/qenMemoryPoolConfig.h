#pragma once
// Sizes of the engine's memory pools, read from the main ini file's "MemoryPools" section at
// start-up: how much each of eight pools reserves up front, by how much it grows, and whether
// reaching the reserved size is reported.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {
class igRegistry;
class igMetaEnum;
}  // namespace Core

namespace Qen {

class qenMemoryPoolConfig : public igObject {
  IG_DECLARE_CLASS(qenMemoryPoolConfig, igObject)

 public:
  // The configured pools; MEMORY_POOL_MAX is the count and has no entry in the arrays.
  enum MemoryPool : int32_t { Bootstrap, Default, Image, Vertex, Audio, Room, UI, Anim, MEMORY_POOL_MAX };
  static constexpr uint64_t kMiB = uint64_t(1) << 20;

  IG_FIELD_ARRAY(uint32_t, preSize, MEMORY_POOL_MAX);           // MiB
  IG_FIELD_ARRAY(uint32_t, minimumIncrement, MEMORY_POOL_MAX);  // MiB
  IG_FIELD(bool, assertOnPreSize);
  IG_GETSET(assertOnPreSize, AssertOnPreSize)

  static igMetaEnum* getMemoryPoolMetaEnum();
  // Null, with every missing key logged, when the section or any size is missing.
  static igSmartPointer<qenMemoryPoolConfig> createFromRegistry(igRegistry* registry, const char* section);
  // Applies one slot's sizes to one engine pool, making (and naming) the pool when the engine
  // has none of its own for that id.
  void configurePool(int32_t poolId, MemoryPool slot);
};

// Configures the engine pools from the "MemoryPools" section and installs the engine
// utilities' allocation-failure callback when none is installed.
void initMemoryContext(igRegistry* registry);

}  // namespace Qen
}  // namespace Zez
