#pragma once
// Looks for a part of a captured log line (LogCapture::contains wants the whole text).
#include <algorithm>
#include <string>

#include "tests/support/LogCapture.h"

inline bool logLineContains(const std::string& part) {
  const auto& all = LogCapture::lines();
  return std::any_of(all.begin(), all.end(),
                     [&](const CapturedLine& l) { return l.text.find(part) != std::string::npos; });
}

inline int logLinesContaining(const std::string& part) {
  const auto& all = LogCapture::lines();
  return static_cast<int>(std::count_if(all.begin(), all.end(),
                                        [&](const CapturedLine& l) { return l.text.find(part) != std::string::npos; }));
}
