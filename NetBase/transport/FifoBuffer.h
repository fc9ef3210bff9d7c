#pragma once
// The outbound byte queue of a connection: a first-in first-out queue of fixed-size blocks
// ("bundles") taken from and returned to one process-wide pool, so a steady stream of outgoing
// messages allocates nothing.
#include <cstdint>

class CConnection;

struct BufferBundle {
  BufferBundle* next;
  int32_t capacity;   // bytes of data room in use for this request
  int32_t used;       // pending bytes (in a queue's head: counted from the queue's read offset)
  int32_t allocated;  // bytes of data room the block really has; a pooled bundle is only
                      // handed out again for a request it can hold
  char* data() { return reinterpret_cast<char*>(this + 1); }
  const char* data() const { return reinterpret_cast<const char*>(this + 1); }
};

// The process-wide pool of bundles. Unlocked: every queue runs on the pumping thread.
class CBundleManager {
 public:
  virtual ~CBundleManager();

  static CBundleManager& getInstance();

  // A bundle with room for `size` bytes: a pooled one large enough, else a new one.
  static BufferBundle* getBundle(int size);
  static BufferBundle* allocBundle(int size);
  static void returnBundle(BufferBundle* bundle);
  static void deallocBundle(BufferBundle* bundle);
  // Frees every pooled bundle.
  static void clear();
  static void init();

  static int getTotalBundleCount() { return getInstance().m_totalCount; }
  static int getFreeBundleCount() { return getInstance().m_freeCount; }
  static int getBundleSize() { return getInstance().m_bundleSize; }

 private:
  CBundleManager() = default;

  BufferBundle* m_freeList = nullptr;
  int32_t m_bundleSize = 0;
  int32_t m_totalCount = 0;
  int32_t m_freeCount = 0;
};

class CFifoBuffer {
 public:
  CFifoBuffer() = default;
  virtual ~CFifoBuffer();
  CFifoBuffer(const CFifoBuffer&) = delete;
  CFifoBuffer& operator=(const CFifoBuffer&) = delete;

  void append(const void* data, int length);
  // The pending bytes of the first bundle; null and 0 on an empty queue.
  void getFirstBundle(const char** data, int* length) const;
  // Drops `count` bytes from the front after they were sent.
  void clearBytes(int count);
  void clear();

  bool isEmpty() const { return m_head == nullptr; }
  int getByteCount() const { return m_byteCount; }
  // Counted by walking the queue.
  int getBundleCount() const;
  void setBundleSize(int size) { m_bundleSize = size; }
  int getBundleSize() const { return m_bundleSize; }

 protected:
  virtual BufferBundle* appendBundle(BufferBundle* after);
  virtual void recycleFirstBundle();

  BufferBundle* m_head = nullptr;
  BufferBundle* m_tail = nullptr;  // null while there is at most one bundle
  int32_t m_readOffset = 0;
  int32_t m_bundleSize = 0;
  int32_t m_byteCount = 0;
  int32_t m_bundleCount = 0;
};

// A connection's queue: takes the process-wide bundle size and warns as it grows.
class CConnFifoBuffer : public CFifoBuffer {
 public:
  ~CConnFifoBuffer() override = default;
  void setConn(CConnection* conn) { m_conn = conn; }

 protected:
  BufferBundle* appendBundle(BufferBundle* after) override;
  void recycleFirstBundle() override;

 private:
  void checkSizeWarning();

  int32_t m_warnedBundleCount = 0;
  CConnection* m_conn = nullptr;
};
