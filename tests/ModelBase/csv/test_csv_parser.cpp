// Comma-separated records read line by line from an engine file.
#include <string>
#include <vector>

#include "ModelBase/csv/qenCsvParser.h"
#include "platform/engine/io/igFile.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace csvParserTest {

using Record = std::vector<std::string>;

// Every record of a file holding `text`, until readLine gives null.
std::vector<Record> recordsOf(const std::string& text) {
  TempDir dir;
  const std::string path = dir.write("table.csv", text);
  igSmartPointer<igFile> file = igFile::_instantiateRef();
  EXPECT_NE(file->fopen(path.c_str(), "rb"), nullptr);
  igSmartPointer<qenCsvParser> parser = qenCsvParser::construct(file);
  std::vector<Record> out;
  while (igSmartPointer<igStringRefList> fields = parser->readLine()) {
    Record r;
    for (int i = 0; i < fields->getCount(); ++i) r.emplace_back(fields->get(i) ? fields->get(i) : "(null)");
    out.push_back(r);
    if (out.size() > 100) break;
  }
  EXPECT_EQ(parser->readLine(), nullptr) << "stays at the end";
  file->fclose();
  return out;
}

TEST(CsvParser, ReadsRecordsAsWrittenAndSkipsCommentsAndBlankLines) {
  struct Case {
    const char* text;
    std::vector<Record> records;
  };
  const Case cases[] = {
      {"; a comment\n\n1,2,3\n", {{"1", "2", "3"}}},
      {"a,b,\n", {{"a", "b", ""}}},
      {"a, b\n", {{"a", " b"}}},
      {"  \t \r\n x,y \t\r\n", {{"x", "y"}}},
      {"   ;indented comment\nk;v,w\n", {{"k;v", "w"}}},
      {"last line without feed", {{"last line without feed"}}},
      {"\"quoted, not\",1\n", {{"\"quoted", " not\"", "1"}}},
      {"", {}},
      {"\n\n   \n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(recordsOf(c.text), c.records) << c.text;
}

TEST(CsvParser, ALongLineIsOneRecord) {
  std::string first(1500, 'x');
  std::string second(900, 'y');
  const auto records = recordsOf(first + "," + second + "\nend\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (Record{first, second}));
  EXPECT_EQ(records[1], Record{"end"});
}

TEST(CsvParser, WithoutAFileThereIsNoData) {
  igSmartPointer<qenCsvParser> parser = qenCsvParser::construct(nullptr);
  EXPECT_EQ(parser->readLine(), nullptr);
  igSmartPointer<igFile> closed = igFile::_instantiateRef();
  EXPECT_EQ(qenCsvParser::construct(closed)->readLine(), nullptr);
}

}  // namespace csvParserTest
