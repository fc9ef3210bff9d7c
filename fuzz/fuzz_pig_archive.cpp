// Any bytes opened as a pig or hog archive, every entry then extracted with and without the
// digest check. The archive is served from memory, so each input leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenMemoryFile.h"
#include "BaseKit/data/qenPigFile.h"
#include "FuzzNetSupport.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = quietLogger();
  std::vector<uint8_t> bytes(data, data + size);
  auto file = igSmartPointer<qenMemoryFile>::adopt(qenMemoryFile::_instantiate());
  file->init(bytes.data(), static_cast<int>(bytes.size()));
  if (!file->fopen("fuzz.pig", "rb")) return 0;

  igSmartPointer<qenPigFileInterface> archive = qenPigFileInterface::createFromFile(file.get());
  if (!archive) return 0;
  const unsigned count = archive->getFileCount();
  for (unsigned i = 0; i < count && i < 256; ++i) {
    const char* name = archive->getFileName(i);
    if (!name) __builtin_trap();
    std::vector<uint8_t> out(archive->getFileSize(i));
    for (bool verify : {false, true}) {
      qenPigFileInterface::setVerifyChecksums(verify);
      archive->getFile(out.data(), static_cast<unsigned>(out.size()), i);
    }
    archive->getChecksum(i);
  }
  qenPigFileInterface::setVerifyChecksums(false);
  return 0;
}
