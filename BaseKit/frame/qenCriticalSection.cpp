#include "BaseKit/frame/qenCriticalSection.h"

#include <new>

namespace Zez::Qen {

qenCriticalSection::qenCriticalSection() : _section(new (std::nothrow) qplat::CriticalSection()) {}

qenCriticalSection::~qenCriticalSection() { delete _section; }

void qenCriticalSection::Enter() {
  if (_section) _section->enter();
}

bool qenCriticalSection::TryEnter() { return _section ? _section->tryEnter() : false; }

void qenCriticalSection::Leave() {
  if (_section) _section->leave();
}

qenScopedLock::qenScopedLock(qenCriticalSection* section) : _section(section) {
  if (_section) _section->Enter();
}

qenScopedLock::~qenScopedLock() {
  if (_section) _section->Leave();
}

}  // namespace Zez::Qen
