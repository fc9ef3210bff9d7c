#pragma once
// The system's portable lock: recursive on the owning thread, with its scope guard.
#include "platform/os/Locks.h"

namespace Zez::Qen {

class qenCriticalSection {
 public:
  qenCriticalSection();
  ~qenCriticalSection();
  qenCriticalSection(const qenCriticalSection&) = delete;
  qenCriticalSection& operator=(const qenCriticalSection&) = delete;

  // Each is a no-op (TryEnter answers false) when the section could not be allocated.
  void Enter();
  bool TryEnter();
  void Leave();

 private:
  qplat::CriticalSection* _section;
};

class qenScopedLock {
 public:
  // Enters the section (when not null) until the end of the scope.
  explicit qenScopedLock(qenCriticalSection* section);
  ~qenScopedLock();
  qenScopedLock(const qenScopedLock&) = delete;
  qenScopedLock& operator=(const qenScopedLock&) = delete;

 private:
  qenCriticalSection* _section;
};

}  // namespace Zez::Qen
