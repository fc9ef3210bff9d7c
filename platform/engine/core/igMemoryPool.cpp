#include "platform/engine/core/igMemoryPool.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igMemoryPool, igCore, IG_CONCRETE)
IG_NO_FIELDS(igMemoryPool)
IG_IMPLEMENT_CLASS(igMemoryPoolContext, igCore, IG_CONCRETE)
IG_NO_FIELDS(igMemoryPoolContext)

namespace memoryPool {

struct PoolTable {
  std::mutex lock;
  igMemoryPool* slots[igMemoryPool::kPoolCount] = {};
  std::atomic<igMemoryPool::AllocationFailureCallback> callback{nullptr};
};

igMemoryPool* makePool(PoolTable& t, int32_t index, const char* name);

// Created on first use with the three fixed pools; never destroyed.
PoolTable& pools() {
  static PoolTable* t = [] {
    auto* table = new PoolTable;
    makePool(*table, igMemoryPool::kDefaultPoolIndex, "Default");
    makePool(*table, igMemoryPool::kMetaDataPoolIndex, "MetaData");
    makePool(*table, igMemoryPool::kStringPoolIndex, "String");
    // Slots nobody configured share the default pool until a named pool takes them.
    for (int32_t i = igMemoryPool::kStringPoolIndex + 1; i < igMemoryPool::kPoolCount; ++i)
      table->slots[i] = table->slots[igMemoryPool::kDefaultPoolIndex];
    // The graphics pools the engine names itself: images, vertex data and the UI classes.
    makePool(*table, igMemoryPool::kImagePoolIndex, "Image");
    makePool(*table, igMemoryPool::kVertexPoolIndex, "Vertex");
    makePool(*table, igMemoryPool::kUIPoolIndex, "UI");
    return table;
  }();
  return *t;
}

// Block header in front of every igMalloc block: its size and pool, padded to keep the
// block 16-byte aligned.
struct alignas(16) BlockHeader {
  uint64_t size;
  int32_t poolIndex;
  uint32_t magic;
};
constexpr uint32_t kBlockMagic = 0x1A110C8Du;

}  // namespace memoryPool

// Pools are built here (not through createInstance) because instance creation itself
// accounts into a pool.
struct igMemoryPoolFactory {
  static igMemoryPool* make(int32_t index, const char* name) {
    auto* pool = new igMemoryPool();
    pool->addRef();
    pool->_poolName = name ? name : "";
    pool->_index = index;
    return pool;
  }
};

namespace memoryPool {
igMemoryPool* makePool(PoolTable& t, int32_t index, const char* name) {
  igMemoryPool* pool = igMemoryPoolFactory::make(index, name);
  t.slots[index] = pool;
  return pool;
}
}  // namespace memoryPool

void igMemoryPool::setAllocationFailureCallback(AllocationFailureCallback callback) {
  memoryPool::pools().callback.store(callback);
}

igMemoryPool::AllocationFailureCallback igMemoryPool::getAllocationFailureCallback() {
  return memoryPool::pools().callback.load();
}

igMemoryPool* igMemoryPool::getPool(int32_t index) {
  if (index < 0 || index >= kPoolCount) return nullptr;
  memoryPool::PoolTable& t = memoryPool::pools();
  std::lock_guard<std::mutex> guard(t.lock);
  return t.slots[index];
}

igMemoryPool* igMemoryPool::findPool(const char* name) {
  if (!name) return nullptr;
  memoryPool::PoolTable& t = memoryPool::pools();
  std::lock_guard<std::mutex> guard(t.lock);
  for (igMemoryPool* p : t.slots)
    if (p && p->_poolName == name) return p;
  return nullptr;
}

igMemoryPool* igMemoryPool::createPool(const char* name) {
  memoryPool::PoolTable& t = memoryPool::pools();
  std::lock_guard<std::mutex> guard(t.lock);
  for (int32_t i = kStringPoolIndex + 1; i < kPoolCount; ++i)
    if (t.slots[i] == t.slots[kDefaultPoolIndex]) return memoryPool::makePool(t, i, name);
  return nullptr;
}

igMemoryPool* igMemoryPool::getDefaultPool() { return getPool(kDefaultPoolIndex); }
igMemoryPool* igMemoryPool::getMetaDataPool() { return getPool(kMetaDataPoolIndex); }
igMemoryPool* igGetMemoryPool(int32_t index) { return igMemoryPool::getPool(index); }

igMemoryPool* igMemoryPool::getOwnPool(int32_t index) {
  if (index < 0 || index >= kPoolCount) return nullptr;
  memoryPool::PoolTable& t = memoryPool::pools();
  std::lock_guard<std::mutex> guard(t.lock);
  igMemoryPool* p = t.slots[index];
  return index != kDefaultPoolIndex && p == t.slots[kDefaultPoolIndex] ? nullptr : p;
}

bool igMemoryPool::setPool(int32_t index, igMemoryPool* pool) {
  if (index < 0 || index >= kPoolCount || !pool) return false;
  memoryPool::PoolTable& t = memoryPool::pools();
  std::lock_guard<std::mutex> guard(t.lock);
  pool->addRef();  // pools are never freed: the slot's reference is kept
  pool->_index = index;
  t.slots[index] = pool;
  return true;
}

bool igSetMemoryPool(int32_t index, igMemoryPool* pool) { return igMemoryPool::setPool(index, pool); }

bool igSetMemoryPoolName(int32_t index, const char* name) {
  igMemoryPool* pool = igMemoryPool::getOwnPool(index);
  if (!pool) return false;
  pool->setName(name);
  return true;
}

void igMemoryPool::apply() { _preSizeReported = false; }

IG_IMPLEMENT_CLASS(igArenaMemoryPool, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igArenaMemoryPool)

void igArenaMemoryPool::apply() {
  igMemoryPool::apply();
  igMemoryPool* p = this;
  if (p->getPreSize() > p->getStatistics().spanningBytes) noteReserve(p->getPreSize());
}

igMemoryPoolStatistics igMemoryPool::getStatistics() const {
  igMemoryPoolStatistics s;
  s.bytesInUse = _bytesInUse.load();
  s.highWaterMark = _highWater.load();
  s.poolSize = _poolSize;
  s.spanningBytes = _spanning.load();
  s.allocationCount = _allocations.load();
  return s;
}

void igMemoryPool::noteAllocation(uint64_t bytes) {
  igMemoryPool* p = accountingPool();
  const uint64_t now = p->_bytesInUse.fetch_add(bytes) + bytes;
  uint64_t high = p->_highWater.load();
  while (now > high && !p->_highWater.compare_exchange_weak(high, now)) {
  }
  if (now > p->_spanning.load()) p->_spanning.store(now);
  p->_allocations.fetch_add(1);
}

void igMemoryPool::noteFree(uint64_t bytes) {
  igMemoryPool* p = accountingPool();
  uint64_t cur = p->_bytesInUse.load();
  // Never below zero, whatever a caller reports.
  while (!p->_bytesInUse.compare_exchange_weak(cur, cur >= bytes ? cur - bytes : 0)) {
  }
}

void igMemoryPool::dumpHeap() const {
  const igMemoryPoolStatistics s = getStatistics();
  std::fprintf(stderr,
               "Pool %-20s using %10" PRIu64 " (high %10" PRIu64 ") pool size %10" PRIu64 " spanning %10" PRIu64
               " allocs %" PRIu64 "\n",
               getName(), s.bytesInUse, s.highWaterMark, s.poolSize, s.spanningBytes, s.allocationCount);
}

// --- igMemory -----------------------------------------------------------------------------------------

void* igMemory::igMalloc(size_t size, igMemoryPool* pool) {
  if (!pool) pool = igMemoryPool::getDefaultPool();
  igMemoryPool* accounting = pool->accountingPool();
  for (int32_t attempt = 1;; ++attempt) {
    igAllocationFailureReason reason = IG_ALLOCATION_FAILURE_NONE;
    void* raw = nullptr;
    if (size > igMemoryPool::kMaxRequestBytes) {
      reason = IG_ALLOCATION_FAILURE_REQUEST_TOO_LARGE;
    } else if (accounting->_poolSize != 0 && accounting->_bytesInUse.load() + size > accounting->_poolSize) {
      reason = IG_ALLOCATION_FAILURE_PRESIZE_REACHED;
    } else if ((accounting->_flags & igMemoryPool::kFlagReportPreSize) && accounting->_preSize != 0 &&
               accounting->_bytesInUse.load() + size > accounting->_preSize &&
               !accounting->_preSizeReported.exchange(true)) {
      // Reported once per apply; the callback's answer decides whether the pool grows.
      reason = IG_ALLOCATION_FAILURE_PRESIZE_REACHED;
    } else {
      raw = std::malloc(sizeof(memoryPool::BlockHeader) + size);
      if (!raw) reason = IG_ALLOCATION_FAILURE_OUT_OF_MEMORY;
    }
    if (raw) {
      auto* h = static_cast<memoryPool::BlockHeader*>(raw);
      h->size = size;
      h->poolIndex = pool->getIndex();
      h->magic = memoryPool::kBlockMagic;
      pool->noteAllocation(size);
      return h + 1;
    }
    auto callback = igMemoryPool::getAllocationFailureCallback();
    const uint32_t reported = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
    if (!callback || !callback(pool, reported, reason, attempt)) return nullptr;
  }
}

void* igMemory::igCalloc(size_t count, size_t size, igMemoryPool* pool) {
  if (size != 0 && count > SIZE_MAX / size) {
    // Overflowing products are refused like any other oversized request.
    return igMalloc(SIZE_MAX, pool);
  }
  void* block = igMalloc(count * size, pool);
  if (block) std::memset(block, 0, count * size);
  return block;
}

void igMemory::igFree(void* block) {
  if (!block) return;
  auto* h = static_cast<memoryPool::BlockHeader*>(block) - 1;
  if (h->magic != memoryPool::kBlockMagic) return;  // not one of ours: leave it alone
  h->magic = 0;
  if (igMemoryPool* pool = igMemoryPool::getPool(h->poolIndex)) pool->noteFree(h->size);
  std::free(h);
}

size_t igMemory::getBlockSize(const void* block) {
  if (!block) return 0;
  return static_cast<size_t>((static_cast<const memoryPool::BlockHeader*>(block) - 1)->size);
}

// --- igMemoryPoolContext ------------------------------------------------------------------------------

struct igMemoryPoolContext::Impl {
  std::vector<igMemoryPool*> pools;
};

namespace memoryPool {
struct ContextStack {
  std::mutex lock;
  std::vector<igMemoryPoolContext*> stack;
  igMemoryPoolContext* fallback = nullptr;
};
ContextStack& contexts() {
  static ContextStack* c = new ContextStack;
  return *c;
}
}  // namespace memoryPool

igMemoryPoolContext::igMemoryPoolContext() : _impl(new Impl) {}
igMemoryPoolContext::~igMemoryPoolContext() { delete _impl; }

igMemoryPool* igMemoryPoolContext::findMemoryPool(const char* name) const {
  if (!name) return nullptr;
  for (igMemoryPool* p : _impl->pools)
    if (std::strcmp(p->getName(), name) == 0) return p;
  return nullptr;
}

igMemoryPool* igMemoryPoolContext::getMemoryPool(const char* name) {
  if (igMemoryPool* p = findMemoryPool(name)) return p;
  igMemoryPool* p = igMemoryPool::findPool(name);
  if (!p) p = igMemoryPool::createPool(name);
  if (p) _impl->pools.push_back(p);
  return p;
}

int32_t igMemoryPoolContext::getMemoryPoolCount() const { return static_cast<int32_t>(_impl->pools.size()); }

igMemoryPool* igMemoryPoolContext::getIndexedMemoryPool(int32_t index) const {
  return index >= 0 && index < getMemoryPoolCount() ? _impl->pools[static_cast<size_t>(index)] : nullptr;
}

void igMemoryPoolContext::dumpHeap(igMemoryPool* pool, const char* title) const {
  std::fprintf(stderr, "%s\n", title ? title : "");
  if (pool) pool->dumpHeap();
  for (igMemoryPool* p : _impl->pools)
    if (p != pool) p->dumpHeap();
}

igMemoryPoolContext* igMemoryPoolContext::getCurrentMemoryPoolContext() {
  memoryPool::ContextStack& c = memoryPool::contexts();
  std::lock_guard<std::mutex> guard(c.lock);
  if (!c.stack.empty()) return c.stack.back();
  if (!c.fallback) {
    c.fallback = new igMemoryPoolContext();
    c.fallback->addRef();
  }
  return c.fallback;
}

void igMemoryPoolContext::pushMemoryPoolContext(igMemoryPoolContext* context) {
  if (!context) return;
  memoryPool::ContextStack& c = memoryPool::contexts();
  std::lock_guard<std::mutex> guard(c.lock);
  context->addRef();
  c.stack.push_back(context);
}

void igMemoryPoolContext::popMemoryPoolContext() {
  igMemoryPoolContext* top = nullptr;
  {
    memoryPool::ContextStack& c = memoryPool::contexts();
    std::lock_guard<std::mutex> guard(c.lock);
    if (c.stack.empty()) return;
    top = c.stack.back();
    c.stack.pop_back();
  }
  top->release();
}

}  // namespace Core
}  // namespace Zez
