#include "RenderKit/context/qenMemoryPoolConfig.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenObjectHelpers.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

namespace memoryPoolConfig {
struct PoolSlot {
  int32_t poolId;
  qenMemoryPoolConfig::MemoryPool slot;
};
constexpr PoolSlot kPools[] = {{0, qenMemoryPoolConfig::Bootstrap}, {6, qenMemoryPoolConfig::Default},
                               {24, qenMemoryPoolConfig::Image},    {23, qenMemoryPoolConfig::Vertex},
                               {30, qenMemoryPoolConfig::Audio},    {43, qenMemoryPoolConfig::Room},
                               {42, qenMemoryPoolConfig::UI},       {21, qenMemoryPoolConfig::Anim}};
}  // namespace memoryPoolConfig

IG_IMPLEMENT_CLASS(qenMemoryPoolConfig, RenderKit, IG_CONCRETE)
void qenMemoryPoolConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(preSize);
  IG_F(minimumIncrement);
  IG_F(assertOnPreSize).def(false);
}

igMetaEnum* qenMemoryPoolConfig::getMemoryPoolMetaEnum() {
  static igMetaEnum* const meta = [] {
    const char* const names[] = {"Bootstrap", "Default", "Image", "Vertex",         "Audio",
                                 "Room",      "UI",      "Anim",  "MEMORY_POOL_MAX"};
    const int32_t values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    return igMetaEnum::createMetaEnum("MemoryPool", names, values, 9);
  }();
  return meta;
}

igSmartPointer<qenMemoryPoolConfig> qenMemoryPoolConfig::createFromRegistry(igRegistry* registry, const char* section) {
  const int index = registry ? registry->findSection(section) : -1;
  if (index < 0) {
    NETBASE_LOG(LogSevAssert, Log::Memory, "qenMemoryPoolConfig failed to find the MemoryPools config section");
    return nullptr;
  }
  igSmartPointer<qenMemoryPoolConfig> config = qenMemoryPoolConfig::_instantiateRef();
  // Both arrays are read before failing, so every missing key is reported at once.
  const bool sizes =
      readEnumNumberArrayFromRegistry(config.get(), k_preSize, getMemoryPoolMetaEnum(), registry, index, true, 0.0f);
  if (!sizes) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "couldn't init qenMemoryPoolConfig from registry.");
  }
  const bool increments = readEnumNumberArrayFromRegistry(config.get(), k_minimumIncrement, getMemoryPoolMetaEnum(),
                                                          registry, index, true, 0.0f);
  if (sizes && !increments) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "couldn't init qenMemoryPoolConfig from registry.");
  }
  if (!sizes || !increments) return nullptr;
  const char* text = "";
  if (registry->getValue(index, "AssertOnPreSize", text, "")) {
    bool value = false;
    if (registry->getValue(index, "AssertOnPreSize", value, false)) config->_assertOnPreSize = value;
  }
  return config;
}

void qenMemoryPoolConfig::configurePool(int32_t poolId, MemoryPool slot) {
  if (slot < 0 || slot >= MEMORY_POOL_MAX) return;
  const std::string name = std::string("Main.") + getMemoryPoolMetaEnum()->getEnumName(slot);
  igMemoryPool* pool = igMemoryPool::getOwnPool(poolId);
  if (!pool) {
    igSmartPointer<igArenaMemoryPool> arena = igArenaMemoryPool::_instantiateRef();
    arena->setName(name.c_str());
    igSetMemoryPool(poolId, arena.get());
    igSetMemoryPoolName(poolId, name.c_str());
    pool = igMemoryPool::getOwnPool(poolId);
    if (!pool) return;
  }
  igSmartPointer<igMemoryPool> held(pool);
  pool->setMinimumGrowthIncrement(
      static_cast<uint32_t>(std::min<uint64_t>(_minimumIncrement[slot] * kMiB, UINT32_MAX)));
  pool->setPreSize(_preSize[slot] * kMiB);
  uint32_t flags = pool->getFlags();
  flags = _assertOnPreSize ? (flags | igMemoryPool::kFlagReportPreSize) : (flags & ~igMemoryPool::kFlagReportPreSize);
  pool->setFlags(flags);
  pool->apply();
}

void initMemoryContext(igRegistry* registry) {
  igSmartPointer<qenMemoryPoolConfig> config = qenMemoryPoolConfig::createFromRegistry(registry, "MemoryPools");
  if (config)
    for (const auto& entry : memoryPoolConfig::kPools) config->configurePool(entry.poolId, entry.slot);
  // The failure report matters most when the pools could not be sized.
  if (!igMemoryPool::getAllocationFailureCallback()) igMemoryPool::setAllocationFailureCallback(&memAllocFailed);
}

}  // namespace Zez::Qen
