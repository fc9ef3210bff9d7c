#include "NetBase/transport/FifoBuffer.h"

#include <sys/socket.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/ConnectionLog.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/Clock.h"
#include "platform/os/SocketError.h"

// ---- CBundleManager -------------------------------------------------------------------------

CBundleManager& CBundleManager::getInstance() {
  // Never destroyed: queues of connections that outlive static destruction may still
  // return their bundles.
  static CBundleManager* instance = new CBundleManager();
  return *instance;
}

CBundleManager::~CBundleManager() { clear(); }

BufferBundle* CBundleManager::getBundle(int size) {
  CBundleManager& self = getInstance();
  self.m_bundleSize = size;
  while (BufferBundle* bundle = self.m_freeList) {
    self.m_freeList = bundle->next;
    --self.m_freeCount;
    if (bundle->allocated < size) {
      // Allocated for a smaller bundle size than is now asked for.
      ++self.m_freeCount;
      deallocBundle(bundle);
      continue;
    }
    bundle->next = nullptr;
    bundle->capacity = size;
    bundle->used = 0;
    return bundle;
  }
  return allocBundle(size);
}

BufferBundle* CBundleManager::allocBundle(int size) {
  if (size < 0) size = 0;
  void* block = std::malloc(sizeof(BufferBundle) + static_cast<size_t>(size));
  if (!block) throw std::bad_alloc();
  auto* bundle = static_cast<BufferBundle*>(block);
  bundle->next = nullptr;
  bundle->capacity = size;
  bundle->used = 0;
  bundle->allocated = size;
  ++getInstance().m_totalCount;
  return bundle;
}

void CBundleManager::returnBundle(BufferBundle* bundle) {
  CBundleManager& self = getInstance();
  bundle->next = self.m_freeList;
  self.m_freeList = bundle;
  ++self.m_freeCount;
}

void CBundleManager::deallocBundle(BufferBundle* bundle) {
  CBundleManager& self = getInstance();
  std::free(bundle);
  --self.m_totalCount;
  --self.m_freeCount;
}

void CBundleManager::clear() {
  CBundleManager& self = getInstance();
  while (BufferBundle* bundle = self.m_freeList) {
    self.m_freeList = bundle->next;
    deallocBundle(bundle);
  }
}

void CBundleManager::init() {
  CBundleManager& self = getInstance();
  self.m_freeList = nullptr;
  self.m_bundleSize = 0;
  self.m_totalCount = 0;
  self.m_freeCount = 0;
}

// ---- CFifoBuffer ----------------------------------------------------------------------------

CFifoBuffer::~CFifoBuffer() { clear(); }

BufferBundle* CFifoBuffer::appendBundle(BufferBundle* after) {
  // A queue with no bundle size would never make room; it takes the connections' size.
  if (m_bundleSize <= 0)
    m_bundleSize = CConnection::s_outboundBundleSize > 0 ? CConnection::s_outboundBundleSize : 10000;
  BufferBundle* bundle = CBundleManager::getBundle(m_bundleSize);
  if (after)
    after->next = bundle;
  else
    m_head = bundle;
  ++m_bundleCount;
  return bundle;
}

void CFifoBuffer::recycleFirstBundle() {
  BufferBundle* old = m_head;
  m_head = old->next;
  CBundleManager::returnBundle(old);
  --m_bundleCount;
}

void CFifoBuffer::append(const void* data, int length) {
  if (length <= 0) return;
  if (!m_head) {
    appendBundle(nullptr);
    m_readOffset = 0;
  }
  const char* from = static_cast<const char*>(data);
  int remaining = length;
  BufferBundle* last = m_tail ? m_tail : m_head;
  for (;;) {
    const int writePos = (last == m_head ? m_readOffset : 0) + last->used;
    const int room = last->capacity - writePos;
    const int n = room < remaining ? room : remaining;
    if (n > 0) {
      std::memcpy(last->data() + writePos, from, static_cast<size_t>(n));
      last->used += n;
      from += n;
      remaining -= n;
    }
    if (remaining == 0) break;
    last = appendBundle(last);
    m_tail = last;
  }
  m_byteCount += length;
}

void CFifoBuffer::getFirstBundle(const char** data, int* length) const {
  if (!m_head) {
    *data = nullptr;
    *length = 0;
    return;
  }
  *data = m_head->data() + m_readOffset;
  *length = m_head->used;
}

void CFifoBuffer::clearBytes(int count) {
  if (!m_head || count <= 0) return;
  if (m_head->used > count) {
    m_head->used -= count;
    m_readOffset += count;
  } else {
    int rest = count;
    for (;;) {
      rest -= m_head->used;
      recycleFirstBundle();
      if (!m_head || m_head->used > rest) break;
    }
    if (m_head) {
      m_head->used -= rest;
      m_readOffset = rest;
    } else {
      m_readOffset = 0;
    }
  }
  if (m_bundleCount <= 1) m_tail = nullptr;
  m_byteCount -= count;
  if (!m_head) m_byteCount = 0;
}

void CFifoBuffer::clear() {
  while (m_head) recycleFirstBundle();
  m_tail = nullptr;
  m_readOffset = 0;
  m_byteCount = 0;
}

int CFifoBuffer::getBundleCount() const {
  int n = 0;
  for (const BufferBundle* b = m_head; b; b = b->next) ++n;
  return n;
}

// ---- CConnFifoBuffer ------------------------------------------------------------------------

BufferBundle* CConnFifoBuffer::appendBundle(BufferBundle* after) {
  if (m_bundleSize == 0) m_bundleSize = CConnection::s_outboundBundleSize;
  BufferBundle* bundle = CFifoBuffer::appendBundle(after);
  checkSizeWarning();
  return bundle;
}

void CConnFifoBuffer::recycleFirstBundle() {
  CFifoBuffer::recycleFirstBundle();
  checkSizeWarning();
}

void CConnFifoBuffer::checkSizeWarning() {
  const int64_t capacity = static_cast<int64_t>(m_bundleSize) * m_bundleCount;
  const char* name = m_conn ? m_conn->GetHandlerName() : "Unhandled";
  if (m_warnedBundleCount == 0) {
    if (capacity >= CConnection::s_outboundSizeWarning) {
      m_warnedBundleCount = m_bundleCount;
      NETBASE_LOG(LogSevWarning, Log::Network, "Outbound queue capacity increased to %d bytes on %s to %s:%d",
                  static_cast<int>(capacity), name, m_conn ? m_conn->GetIpAsString().c_str() : "",
                  m_conn ? static_cast<int>(m_conn->GetRemotePort()) : 0);
    }
  } else if (m_bundleCount == 0) {
    m_warnedBundleCount = 0;
    NETBASE_LOG(LogSevWarning, Log::Network, "Outbound queue capacity emptied on %s to %s:%d", name,
                m_conn ? m_conn->GetIpAsString().c_str() : "", m_conn ? static_cast<int>(m_conn->GetRemotePort()) : 0);
  } else if (m_bundleCount >= 2 * m_warnedBundleCount) {
    m_warnedBundleCount = m_bundleCount;
    NETBASE_LOG(LogSevWarning, Log::Network, "Outbound queue capacity increased to %d bytes on %s to %s:%d",
                static_cast<int>(capacity), name, m_conn ? m_conn->GetIpAsString().c_str() : "",
                m_conn ? static_cast<int>(m_conn->GetRemotePort()) : 0);
  }
}

// ---- the write pass of a connection ---------------------------------------------------------

void CConnection::HandleWriteEvent(int) {
  const int64_t start = qplat::queryPerformanceCounter();
  while (!m_outbound.isEmpty()) {
    const int queued = m_outbound.getByteCount();
    if (queued > s_outboundSizeLimit) {
      CONN_LOG(LogSevWarning, Log::Network, "Size limit %d exceeded on %s. Buffer size %d", s_outboundSizeLimit,
               GetHandlerName(), queued);
      if (m_handler) m_handler->OnConnectionError(this, ErrorCode::ConnectWriteQueueLimit, queued);
      return;
    }
    const char* data = nullptr;
    int length = 0;
    m_outbound.getFirstBundle(&data, &length);
    if (length > 5000) CONN_LOG(LogSevInfo, Log::Network, "Attempting write of %d bytes", length);
    m_writeBlocked = false;
    const ssize_t sent = ::send(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (sent < 0) {
      const int code = qplat::lastSocketError();
      if (code == qplat::kWSAEWOULDBLOCK) {
        m_writeBlocked = true;
        const int64_t now = GetSecondsSinceEpoch();
        if (m_blockedSince == 0) {
          m_blockedSince = now;
          m_sizeAtBlock = queued;
          CONN_LOG(LogSevInfo, Log::Network, "Write blocked. Start timeout %d seconds. buffer size %d.",
                   s_outboundTimeout, queued);
          return;
        }
        const int64_t waited = now - m_blockedSince;
        if (waited < s_outboundTimeout) return;
        CONN_LOG(LogSevWarning, Log::Network,
                 "Timeout. Blocked writing. Waited %d seconds. Wrote %lld bytes in that time.",
                 static_cast<int>(waited), static_cast<long long>(m_bytesWrittenWhileBlocked));
        if (m_handler) m_handler->OnConnectionError(this, ErrorCode::ConnectWriteTimeout, static_cast<int>(waited));
        m_blockedSince = 0;
        m_bytesWrittenWhileBlocked = 0;
        return;
      }
      CONN_LOG(LogSevWarning, Log::Network, "Got a socket error %d on writing %d bytes", code, length);
      Cleanup();
      SetError(code, "send", "CConnection::HandleWriteEvent", true);
      OnConnect(false);
      return;
    }
    CONN_LOG(LogSevDetail, Log::Network, "Sent %d of %d bytes", static_cast<int>(sent), length);
    m_outbound.clearBytes(static_cast<int>(sent));
    if (m_blockedSince != 0 && sent > 0) {
      m_blockedSince = 0;
      m_sizeAtBlock = 0;
      m_bytesWrittenWhileBlocked = 0;
      NETBASE_LOG(LogSevInfo, Log::Network, "End write-blocked timeout on %s to %s:%d. Buffer size %d.",
                  GetHandlerName(), GetIpAsString().c_str(), static_cast<int>(m_remotePort), m_outbound.getByteCount());
    }
    const int64_t used = qplat::queryPerformanceCounter() - start;
    if (used > m_allowedProcessingTime) {
      NETBASE_LOG(LogSevInfo, Log::Network,
                  "we've used %lld which is more than our alotted time of %lld while writing network frames",
                  static_cast<long long>(used), static_cast<long long>(m_allowedProcessingTime));
      ++m_failedWriteFrames;
      return;
    }
  }
}
