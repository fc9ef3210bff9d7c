#pragma once
// Line-break escapes in texts shown to the player.
#include <cstddef>

namespace Zez::Qen {

// Copies at most count-1 wide characters of source into destination (always terminated when
// count > 0), turning backslash-n into a line feed and backslash-r into a carriage return.
void replaceNewlinesUnicode(char16_t* destination, size_t count, const char16_t* source);

}  // namespace Zez::Qen
