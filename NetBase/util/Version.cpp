#include "NetBase/util/Version.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"

// Build settings; a build may override them on the compiler's command line.
#ifndef VEXIL_VERSION_MAJOR
#define VEXIL_VERSION_MAJOR 1
#endif
#ifndef VEXIL_VERSION_MINOR
#define VEXIL_VERSION_MINOR 0
#endif
#ifndef VEXIL_VERSION_MINOR2
#define VEXIL_VERSION_MINOR2 0
#endif
#ifndef VEXIL_VERSION_BUILD
#define VEXIL_VERSION_BUILD 0
#endif
#ifndef VEXIL_BUILD_USER
#define VEXIL_BUILD_USER "builder"
#endif
#ifndef VEXIL_BUILD_MACHINE
#define VEXIL_BUILD_MACHINE "buildhost"
#endif

namespace Zez::Qen {

const Version Version::s_current(VEXIL_VERSION_MAJOR, VEXIL_VERSION_MINOR, VEXIL_VERSION_MINOR2, VEXIL_VERSION_BUILD);

int Version::compare(Version other) const {
  if (m_major != other.m_major) return int(m_major) - int(other.m_major);
  if (m_minor != other.m_minor) return int(m_minor) - int(other.m_minor);
  if (m_minor2 != other.m_minor2) return int(m_minor2) - int(other.m_minor2);
  return int(m_build) - int(other.m_build);
}

int32_t Version::toInt() const {
  const auto part = [](uint16_t v) { return static_cast<int64_t>(static_cast<int8_t>(v & 0xFF)); };
  // Four negative parts reach below the 32-bit range; the result wraps as 32-bit arithmetic
  // would instead of overflowing.
  return static_cast<int32_t>(((part(m_major) * 256 + part(m_minor)) * 256 + part(m_minor2)) * 256 + part(m_build));
}

void Version::pack(CPackedData& data) const {
  data.PutUint16(m_major);
  data.PutUint16(m_minor);
  data.PutUint16(m_minor2);
  data.PutUint16(m_build);
}

void Version::unpack(CPackedData& data) {
  m_major = data.GetUint16();
  m_minor = data.GetUint16();
  m_minor2 = data.GetUint16();
  m_build = data.GetUint16();
}

Version Version::find(const char* file) {
  // ELF files have no version resource. Report it the way a file without one is reported:
  // the file name with the reason (the open error when the file cannot be read at all).
  const int fd = file ? ::open(file, O_RDONLY | O_CLOEXEC) : -1;
  if (fd >= 0) {
    ::close(fd);
    errno = ENODATA;
  } else if (!file) {
    errno = EINVAL;
  }
  describeLastError(file ? file : "");
  return Version();
}

const char* Version::currentUser() { return VEXIL_BUILD_USER; }
const char* Version::currentMachine() { return VEXIL_BUILD_MACHINE; }

const char* Version::getDebug() {
#ifdef NDEBUG
  return "";
#else
  return "Debug";
#endif
}

}  // namespace Zez::Qen
