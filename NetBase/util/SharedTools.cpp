#include "NetBase/util/SharedTools.h"

#include "NetBase/util/EpochSource.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "NetBase/logger/Logger.h"
#include "platform/os/Locks.h"
#include "platform/os/Path.h"

namespace sharedTools {

int64_t s_epochOffset = 0;
std::atomic<int64_t (*)()> s_secondsSource{nullptr};
std::atomic<qplat::CriticalSection*> s_clockLock{nullptr};

// Created on first use; a compare-exchange makes a first use from two threads at once safe.
qplat::CriticalSection& clockLock() {
  qplat::CriticalSection* lock = s_clockLock.load(std::memory_order_acquire);
  if (lock) return *lock;
  auto* fresh = new qplat::CriticalSection;
  if (s_clockLock.compare_exchange_strong(lock, fresh, std::memory_order_acq_rel)) return *fresh;
  delete fresh;
  return *lock;
}

}  // namespace sharedTools

namespace sharedTools {
int64_t systemSeconds() {
  int64_t (*source)() = s_secondsSource.load(std::memory_order_acquire);
  return source ? source() : static_cast<int64_t>(std::time(nullptr));
}
}  // namespace sharedTools

int64_t GetSecondsSinceEpoch() {
  qplat::ScopedLock guard(sharedTools::clockLock());
  return sharedTools::systemSeconds() + sharedTools::s_epochOffset;
}

void SetSecondsSinceEpoch(int64_t serverNow) {
  qplat::ScopedLock guard(sharedTools::clockLock());
  sharedTools::s_epochOffset = serverNow - sharedTools::systemSeconds();
}

void setSecondsSinceEpochSource(int64_t (*source)()) {
  sharedTools::s_secondsSource.store(source, std::memory_order_release);
}

void cleanupSharedTools() { delete sharedTools::s_clockLock.exchange(nullptr); }

uint32_t getTimeSessionId() {
  constexpr int64_t kThreeYears = 94608000;  // seconds of three 365-day years
  return static_cast<uint32_t>((GetSecondsSinceEpoch() % kThreeYears) * 30);
}

namespace Zez::Qen {
bool isSet(const char* text) { return text && *text; }
}  // namespace Zez::Qen

void makeUpper(char* text) {
  for (; text && *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

void makeLower(char* text) {
  for (; text && *text; ++text)
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
}

bool ensureDirectoryExists(const char* path) {
  if (!Zez::Qen::isSet(path)) return false;
  const std::string resolved = qplat::resolvePath(path);
  if (::access(resolved.c_str(), W_OK) == 0) return true;
  if (::access(resolved.c_str(), F_OK) == 0) return false;  // there, but not writable
  return qplat::makeDirectory(path);
}

void describeLastError(const char* context) {
  const int error = errno;
  const std::string text = std::generic_category().message(error);
  NETBASE_LOG(LogSevError, Log::Generic, "%s: %s", context ? context : "", text.c_str());
}

void DumpMemory(const void*, int) {}

bool SetSocketBlockingFlag(unsigned socket, bool blocking) {
  const int fd = static_cast<int>(socket);
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0) return false;
  const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  return ::fcntl(fd, F_SETFL, wanted) == 0;
}
