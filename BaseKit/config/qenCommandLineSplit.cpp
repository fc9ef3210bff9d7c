#include <string>
#include <vector>

#include "BaseKit/config/qenCommandLine.h"

namespace Zez::Qen {

// Windows-style quoting, kept as the game has always split its command line: blanks separate
// arguments outside double quotes, a backslash escapes a following quote, and a doubled
// backslash stays doubled.
std::vector<std::string> qenCommandLine::splitCommandLine(const char* text) {
  std::vector<std::string> args;
  args.emplace_back();  // stands in for the program name
  if (text == nullptr) return args;

  bool inQuotes = false;
  bool backslashPending = false;
  bool argOpen = false;
  std::string current;

  auto openArg = [&]() {
    if (!argOpen) {
      argOpen = true;
      current.clear();
    }
  };

  for (const char* p = text; *p != '\0'; ++p) {
    const char ch = *p;
    if ((ch == ' ' || ch == '\t') && !inQuotes) {
      if (argOpen) {
        args.push_back(current);
        argOpen = false;
      }
      continue;
    }
    if (ch == '"' && !backslashPending) {
      inQuotes = !inQuotes;
      continue;
    }
    if (ch == '\\') {
      if (!backslashPending) {
        backslashPending = true;
      } else {
        openArg();
        current += "\\\\";
        backslashPending = false;
      }
      continue;
    }
    openArg();
    if (backslashPending && ch != '"') current += '\\';
    backslashPending = false;
    current += ch;
  }
  if (argOpen) args.push_back(current);
  return args;
}

}  // namespace Zez::Qen
