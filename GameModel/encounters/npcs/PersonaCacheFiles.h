#pragma once
// What the two persona look-up tables share when they go to and from their cache files under the
// game path: opening for writing (making missing folders), and reading whole lines.
#include <cstdio>
#include <string>

namespace Zez::Qen::personaCacheFiles {

// Opens the file (relative to the game path) for writing; when that fails, makes every missing
// folder of its path from the outermost down and tries once more. Null when it still cannot.
FILE* openForWriting(const char* relativePath);

// The next whole line without its newline and a "\r" before it; false at the end of the file.
bool readLine(FILE* file, std::string& line);

// Comment lines start with ';', and a line starting with white space (a blank one included) is
// skipped as well.
bool isSkipped(const std::string& line);

// The text, or "" for null.
inline const char* textOf(const char* text) { return text != nullptr ? text : ""; }

// The text without white space at either end.
std::string trimmed(const std::string& text);

}  // namespace Zez::Qen::personaCacheFiles
