#include "ModelBase/csv/qenCsvParser.h"

#include <string>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/AsciiText.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCsvParser, ModelBase, IG_CONCRETE, IG_DEPENDS(igFile))
void qenCsvParser::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(file);
}

namespace csvParser {

// The next line without its line feed; false at the end of the file with nothing read. The
// text ends at a NUL byte, as a C string would.
bool readWholeLine(igFile* file, std::string& line) {
  line.clear();
  bool any = false;
  bool cut = false;
  for (int c = file->fgetc(); c >= 0; c = file->fgetc()) {
    any = true;
    if (c == '\n') break;
    if (c == 0) cut = true;
    if (!cut) line.push_back(static_cast<char>(c));
  }
  return any;
}

}  // namespace csvParser

igSmartPointer<qenCsvParser> qenCsvParser::construct(igSmartPointer<igFile> file) {
  igSmartPointer<qenCsvParser> parser = qenCsvParser::_instantiateRef();
  parser->_file = file;
  return parser;
}

igSmartPointer<igStringRefList> qenCsvParser::readLine() {
  using namespace csvParser;
  if (!_file) return nullptr;
  std::string line;
  while (readWholeLine(_file.get(), line)) {
    size_t end = line.size();
    while (end > 0 && qplat::isCSpace(line[end - 1])) --end;
    if (end == 0) continue;
    const char last = line[end - 1];
    size_t start = 0;
    while (start < end && qplat::isCSpace(line[start])) ++start;
    if (start == end || line[start] == ';') continue;

    igSmartPointer<igStringObj> text = igStringObj::_instantiateRef();
    text->setString(line.substr(start, end - start).c_str());
    igSmartPointer<igStringRefList> fields = text->tokenize(',');
    if (!fields) return nullptr;
    // A trailing comma gives exactly one empty last field.
    const int32_t count = fields->getCount();
    if (last == ',' && (count == 0 || !fields->getRef(count - 1).isEmpty())) fields->append("");
    return fields;
  }
  return nullptr;
}

}  // namespace Zez::Qen
