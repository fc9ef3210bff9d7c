#include "platform/engine/system/igArkCore.h"

#include <atomic>
#include <mutex>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/system/igTimer.h"

namespace Zez {
inline namespace Core {

namespace arkCore {

struct CoreState {
  std::mutex lock;
  std::string alchemyPath;
  int32_t references = 0;
};

// Never destroyed: releases may come from static objects torn down at exit.
CoreState& coreState() {
  static CoreState* s = new CoreState;
  return *s;
}

}  // namespace arkCore

igArkCore* igArkCore::getInstance() {
  static igArkCore instance;
  return &instance;
}

void igArkCore::setAlchemyPath(const char* path) {
  arkCore::CoreState& s = arkCore::coreState();
  std::lock_guard hold(s.lock);
  s.alchemyPath = path ? path : "";
}

const char* igArkCore::getAlchemyPath() {
  arkCore::CoreState& s = arkCore::coreState();
  std::lock_guard hold(s.lock);
  // Stable until the next setAlchemyPath, which the program calls once at start-up.
  return s.alchemyPath.c_str();
}

int32_t igRefAlchemy(int32_t) {
  arkCore::CoreState& s = arkCore::coreState();
  bool first = false;
  int32_t count = 0;
  {
    std::lock_guard hold(s.lock);
    first = s.references == 0;
    count = ++s.references;
  }
  if (first) {
    igTimer::startGlobalTimer();
    igArkRegisterLibrary("igCore");
  }
  return count;
}

int32_t igReleaseAlchemy() {
  arkCore::CoreState& s = arkCore::coreState();
  bool last = false;
  int32_t count = 0;
  {
    std::lock_guard hold(s.lock);
    if (s.references > 0) {
      --s.references;
      last = s.references == 0;
    }
    count = s.references;
  }
  // The last reference tears the classes down: their class destructors run (once each).
  if (last) igMetaObject::runClassDestructors();
  return count;
}

void igArkRegisterForIGBFiles() {
  static constexpr igRegisterFn kClasses[] = {
      &igInfo::arkRegister,
      &igObjectList::arkRegister,
      &igStringRefList::arkRegister,
      &igIntList::arkRegister,
      &igUnsignedIntList::arkRegister,
      &igLongList::arkRegister,
      &igUnsignedLongList::arkRegister,
      &igShortList::arkRegister,
      &igUnsignedShortList::arkRegister,
      &igCharList::arkRegister,
      &igUnsignedCharList::arkRegister,
      &igFloatList::arkRegister,
      &igDoubleList::arkRegister,
      &igBoolList::arkRegister,
      &igVec2fList::arkRegister,
      &igVec3fList::arkRegister,
      &igVec4fList::arkRegister,
      &igMatrix44fList::arkRegister,
  };
  for (igRegisterFn fn : kClasses) fn();
}

}  // namespace Core
}  // namespace Zez
