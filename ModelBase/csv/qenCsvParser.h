#pragma once
// Simple comma-separated tables read one record per call. No quoting: a field is whatever lies
// between two commas. Empty and blank lines, and lines whose first non-blank character is ';',
// are skipped so data files can carry comments.
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez {
inline namespace Core {
class igFile;
}

namespace Qen {

class qenCsvParser : public igObject {
  IG_DECLARE_CLASS(qenCsvParser, igObject)

 public:
  IG_FIELD(igSmartPointer<igFile>, file);

  // Reads from `file`, which the caller opened and closes.
  static igSmartPointer<qenCsvParser> construct(igSmartPointer<igFile> file);
  // The next record's fields (untrimmed), or null at the end of the file. A line ending in ','
  // ends with one empty field. Lines of any length are one record.
  igSmartPointer<igStringRefList> readLine();
};

}  // namespace Qen
}  // namespace Zez
