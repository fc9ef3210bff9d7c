#include "NetBase/util/MemoryMap.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

MemoryMap::MemoryMap(const char* fileName) {
  const std::string path = qplat::resolvePath(fileName ? fileName : "");
  m_file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (m_file < 0) {
    describeLastError("MemoryMap: Unable to open file");
    return;
  }
  struct stat st {};
  if (::fstat(m_file, &st) != 0) {
    describeLastError("MemoryMap: Unable to get file size");
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    // Only regular files can be mapped; tell it the way a refused mapping is told.
    errno = ENODEV;
    describeLastError("MemoryMap: Unable to create file mapping");
    return;
  }
  m_fileSize = static_cast<int64_t>(st.st_size);
  if (m_fileSize == 0) {
    NETBASE_LOG(LogSevError, Log::Generic, "MemoryMap: Cannot create file mapping on 0-byte file");
    return;
  }
  void* view = ::mmap(nullptr, static_cast<size_t>(m_fileSize), PROT_READ, MAP_PRIVATE, m_file, 0);
  if (view == MAP_FAILED) {
    describeLastError("MemoryMap: Unable to map view of file");
    return;
  }
  m_view = view;
  m_mapped = true;
}

MemoryMap::~MemoryMap() {
  if (m_mapped) ::munmap(m_view, static_cast<size_t>(m_fileSize));
  if (m_file >= 0) ::close(m_file);
}

}  // namespace Zez::Qen
