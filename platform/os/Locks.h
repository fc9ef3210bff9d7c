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
  void enter() { _mutex.lock(); }
  bool tryEnter() { return _mutex.try_lock(); }
  void leave() { _mutex.unlock(); }

  // Lets std::lock_guard / std::unique_lock work on it too.
  void lock() { enter(); }
  bool try_lock() { return tryEnter(); }
  void unlock() { leave(); }

 private:
  std::recursive_mutex _mutex;
};

class ScopedLock {
 public:
  explicit ScopedLock(CriticalSection& section) : _section(section) { _section.enter(); }
  ~ScopedLock() { _section.leave(); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

 private:
  CriticalSection& _section;
};

}  // namespace qplat
