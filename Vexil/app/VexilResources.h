#pragma once
// The resources the program carries: the two texts of the initialisation-error box, the
// window-class icon and the cursors the user interface loads by name. They are in the
// process's resource table as soon as the program's image is loaded.
#include <cstdint>
#include <span>

namespace Zez::Qen {

inline constexpr uint32_t kResourceWindowIcon = 107;
inline constexpr uint32_t kResourceInitErrorHead = 110;
inline constexpr uint32_t kResourceInitErrorTail = 111;

// The names of the cursors the program carries.
std::span<const char* const> programCursorNames();

// Puts the program's resources into the resource table (again: the same ones replace them).
void registerProgramResources();

}  // namespace Zez::Qen
