// The comma-separated record reader over arbitrary file contents.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenMemoryFile.h"
#include "ModelBase/csv/qenCsvParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  std::vector<uint8_t> bytes(data, data + size);
  igSmartPointer<qenMemoryFile> file = qenMemoryFile::_instantiateRef();
  file->init(bytes.data(), static_cast<int>(bytes.size()));
  file->open(igFile::kReadBinary);
  igSmartPointer<qenCsvParser> parser = qenCsvParser::construct(igSmartPointer<igFile>(file.get()));
  for (int records = 0; records <= static_cast<int>(size); ++records) {
    igSmartPointer<igStringRefList> fields = parser->readLine();
    if (!fields) break;
    if (fields->getCount() == 0) __builtin_trap();  // a record is never empty
  }
  file->close();
  return 0;
}
