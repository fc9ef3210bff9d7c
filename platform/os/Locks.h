#pragma once
// Re-entrant lock with the enter/leave shape callers expect from a Windows critical section.
#include <mutex>

namespace qplat {

class CriticalSection {
 public:
  CriticalSection() = default;
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  // The owning thread may enter again; each enter needs a matching leave.
  void enter() { m_mutex.lock(); }
  bool tryEnter() { return m_mutex.try_lock(); }
  void leave() { m_mutex.unlock(); }

  // Lets std::lock_guard / std::unique_lock work on it too.
  void lock() { enter(); }
  bool try_lock() { return tryEnter(); }
  void unlock() { leave(); }

 private:
  std::recursive_mutex m_mutex;
};

class ScopedLock {
 public:
  explicit ScopedLock(CriticalSection& section) : m_section(section) { m_section.enter(); }
  ~ScopedLock() { m_section.leave(); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

 private:
  CriticalSection& m_section;
};

}  // namespace qplat
