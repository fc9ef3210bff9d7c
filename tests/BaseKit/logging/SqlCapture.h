#pragma once
// Output handlers for the server-side log tests: there is no database here, so the generated
// statements and event lines are captured, and any one of them can be made to fail.
#include <string>
#include <vector>

#include "BaseKit/data/qenTextHelpers.h"
#include "BaseKit/logging/qenSODBLogger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenTestSODBOutput : public qenSODBLogOutputHandler {
  IG_DECLARE_CLASS(qenTestSODBOutput, qenSODBLogOutputHandler)

 public:
  bool runQuery(const char* sql) override {
    statements.emplace_back(sql);
    return static_cast<int>(statements.size()) != failAt;
  }
  int escapeString(char* out, const char* text, int length) override { return escapeDbString(out, text, length); }
  std::vector<std::string> statements;
  int failAt = -1;  // 1-based number of the statement that fails
};

}  // namespace Zez::Qen

#include "BaseKit/logging/qenFlogger.h"

namespace Zez::Qen {

class qenTestFlogOutput : public qenFlogOutputHandler {
  IG_DECLARE_CLASS(qenTestFlogOutput, qenFlogOutputHandler)

 public:
  struct Line {
    std::string text;
    std::string stream;
  };
  bool runQuery(const char* text, const char* streamName) override {
    lines.push_back({text, streamName ? streamName : ""});
    return true;
  }
  bool runQuery(const char* sql) override {
    statements.emplace_back(sql);
    return static_cast<int>(statements.size()) != failAt;
  }
  int escapeString(char* out, const char* text, int length) override { return escapeDbString(out, text, length); }
  std::vector<Line> lines;
  std::vector<std::string> statements;
  int failAt = -1;
};

}  // namespace Zez::Qen
