#pragma once
// Memory pools as accounting: allocations come from the C heap and each pool counts what it
// hands out. A pool may have a preset size; a request beyond it, beyond the single-request cap
// or refused by the heap goes to the allocation-failure callback, and is retried for as long
// as the callback answers true.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

enum igAllocationFailureReason : int32_t {
  IG_ALLOCATION_FAILURE_NONE = 0,
  IG_ALLOCATION_FAILURE_OUT_OF_MEMORY = 1,      // the C heap refused the request
  IG_ALLOCATION_FAILURE_REQUEST_TOO_LARGE = 2,  // above the single-request cap
  IG_ALLOCATION_FAILURE_PRESIZE_REACHED = 5,    // the pool reached its preset size
};

struct igMemoryPoolStatistics {
  uint64_t bytesInUse = 0;
  uint64_t highWaterMark = 0;
  uint64_t poolSize = 0;       // preset size, 0 when unlimited
  uint64_t spanningBytes = 0;  // what the pool has taken from the heap
  uint64_t allocationCount = 0;
};

class igMemoryPool : public igObject {
  IG_DECLARE_CLASS(igMemoryPool, igObject)

 public:
  // Pool index slots; index 0 is the default pool.
  static constexpr int32_t kPoolCount = 74;
  static constexpr int32_t kDefaultPoolIndex = 0;
  static constexpr int32_t kMetaDataPoolIndex = 1;
  static constexpr int32_t kStringPoolIndex = 2;
  // Graphics pools that exist from the start, named "Vertex", "Image" and "UI".
  static constexpr int32_t kVertexPoolIndex = 23;
  static constexpr int32_t kImagePoolIndex = 24;
  static constexpr int32_t kUIPoolIndex = 42;
  // No single request above this is ever granted, so oversized requests fail on any machine.
  static constexpr uint64_t kMaxRequestBytes = uint64_t(1) << 31;

  using AllocationFailureCallback = bool (*)(igMemoryPool* pool, uint32_t size, igAllocationFailureReason reason,
                                             int32_t attempt);
  static void setAllocationFailureCallback(AllocationFailureCallback callback);
  static AllocationFailureCallback getAllocationFailureCallback();

  // The pool of an index slot (null out of range). Slots without a pool of their own answer
  // the default pool.
  static igMemoryPool* getPool(int32_t index);
  // The pool of that name (exact), or null.
  static igMemoryPool* findPool(const char* name);
  // A new pool in the first slot without one (null when every slot is taken). Pools are never
  // freed.
  static igMemoryPool* createPool(const char* name);
  static igMemoryPool* getDefaultPool();
  static igMemoryPool* getMetaDataPool();

  const char* getName() const { return _poolName.c_str(); }
  void setName(const char* name) { _poolName = name ? name : ""; }
  int32_t getIndex() const { return _index; }
  bool isAlias() const { return _aliasOf != nullptr; }
  // An alias pool accounts into the pool it stands for.
  void setAliasOf(igMemoryPool* pool) { _aliasOf = pool; }
  bool isStringPool() const { return _index == kStringPoolIndex; }

  void setPoolSize(uint64_t bytes) { _poolSize = bytes; }
  uint64_t getPoolSize() const { return _poolSize; }
  void setMinimumGrowthIncrement(uint32_t bytes) { _minimumIncrement = bytes; }
  uint32_t getMinimumGrowthIncrement() const { return _minimumIncrement; }
  igMemoryPoolStatistics getStatistics() const;
  // The engine's own attempt to free memory before a failure is reported; with the C heap
  // underneath there is nothing to reclaim.
  bool reclaimMemory() { return false; }
  // Writes the pool's figures to standard error.
  void dumpHeap() const;

  // Accounting of memory the pool hands out.
  void noteAllocation(uint64_t bytes);
  void noteFree(uint64_t bytes);
  // The pool holds at least this much of the heap from now on (a reservation).
  void noteReserve(uint64_t bytes) {
    if (bytes > _spanning.load()) _spanning.store(bytes);
  }

  // Bit of the flag word: report (reason 5 to the failure callback) when the pool's use first
  // passes its pre-size.
  static constexpr uint32_t kFlagReportPreSize = 0x80;
  uint32_t getFlags() const { return _flags; }
  void setFlags(uint32_t flags) { _flags = flags; }
  // What the pool reserves up front (0: nothing); growth past it is allowed, and reported when
  // the flag asks. Takes effect with apply().
  void setPreSize(uint64_t bytes) { _preSize = bytes; }
  uint64_t getPreSize() const { return _preSize; }
  // Takes the pre-size, minimum increment and flags into use: reserves the pre-size and arms
  // the pre-size report again.
  virtual void apply();

  // The pool a slot holds itself, or null when the slot shares the default pool.
  static igMemoryPool* getOwnPool(int32_t index);
  // Puts a pool into a slot (taking a reference); false for a slot out of range or null.
  static bool setPool(int32_t index, igMemoryPool* pool);

 private:
  friend class igMemory;
  friend struct igMemoryPoolFactory;
  igMemoryPool* accountingPool() { return _aliasOf ? _aliasOf : this; }

  std::string _poolName;
  int32_t _index = -1;
  igMemoryPool* _aliasOf = nullptr;
  uint64_t _poolSize = 0;
  uint32_t _minimumIncrement = 0;
  uint32_t _flags = 0;
  uint64_t _preSize = 0;
  std::atomic<bool> _preSizeReported{false};
  std::atomic<uint64_t> _bytesInUse{0};
  std::atomic<uint64_t> _highWater{0};
  std::atomic<uint64_t> _spanning{0};
  std::atomic<uint64_t> _allocations{0};
};

class igMemory {
 public:
  // `size` bytes from `pool` (null: the default pool), or null when the request failed and
  // the failure callback did not ask for another attempt. A size of 0 gives a valid block.
  static void* igMalloc(size_t size, igMemoryPool* pool = nullptr);
  static void* igCalloc(size_t count, size_t size, igMemoryPool* pool = nullptr);
  static void igFree(void* block);
  static size_t getBlockSize(const void* block);
};

igMemoryPool* igGetMemoryPool(int32_t index);
// Installs a pool for a slot, and names a slot's pool (the pool the slot holds).
bool igSetMemoryPool(int32_t index, igMemoryPool* pool);
bool igSetMemoryPoolName(int32_t index, const char* name);

// A pool that reserves its pre-size up front and grows by at least its minimum increment.
class igArenaMemoryPool : public igMemoryPool {
  IG_DECLARE_CLASS(igArenaMemoryPool, igMemoryPool)

 public:
  // Reserves the pre-size: the pool's spanning bytes are at least its pre-size from now on.
  void apply() override;
};

// A named set of pools that creation code can make current.
class igMemoryPoolContext : public igObject {
  IG_DECLARE_CLASS(igMemoryPoolContext, igObject)

 public:
  igMemoryPoolContext();
  igMemoryPoolContext(const igMemoryPoolContext&) = delete;
  igMemoryPoolContext& operator=(const igMemoryPoolContext&) = delete;
  ~igMemoryPoolContext() override;
  // The pool of that name in this context, created (and added to the index slots) on first use.
  igMemoryPool* getMemoryPool(const char* name);
  igMemoryPool* findMemoryPool(const char* name) const;
  int32_t getMemoryPoolCount() const;
  igMemoryPool* getIndexedMemoryPool(int32_t index) const;
  void dumpHeap(igMemoryPool* pool, const char* title) const;

  // The context in force (a process-wide default context when none was pushed).
  static igMemoryPoolContext* getCurrentMemoryPoolContext();
  static void pushMemoryPoolContext(igMemoryPoolContext* context);
  static void popMemoryPoolContext();

 private:
  struct Impl;
  Impl* _impl;
};

}  // namespace Core
}  // namespace Zez
