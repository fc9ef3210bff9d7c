#pragma once
// File-system access for paths written the Windows way: backslashes, and letter case that
// need not match the files on disk.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace qplat {

// Every backslash becomes a slash; nothing else changes.
std::string toForwardSlashes(std::string_view path);

// Converts the separators and, when the exact path does not exist, matches each component
// ASCII-case-insensitively against the entries of its directory (the first match in listing
// order wins). A component that matches nothing is kept as written, and so is everything after
// it. Paths for writing resolve the same way: a file about to be created keeps the case given,
// while an existing file spelled in another case is the one that gets written, so a file is
// never doubled by case. `forWriting` states the caller's intent; both resolve alike.
std::string resolvePath(std::string_view path, bool forWriting = false);

// Forgets cached directory listings; call after creating or renaming files other than
// through openFile/makeDirectory, which do it themselves.
void invalidatePathCache();

// Resolves (for writing when `mode` contains 'w' or 'a'), then fopen.
FILE* openFile(std::string_view path, const char* mode);

bool fileExists(std::string_view path);   // resolved path names an existing entry
bool isDirectory(std::string_view path);  // resolved path names a directory
// Creates one directory (parents must exist); true when it exists afterwards.
bool makeDirectory(std::string_view path);

// Entry names including "." and "..", sorted ASCII-case-insensitively; empty when the
// directory cannot be read.
std::vector<std::string> listDirectory(std::string_view dir);

// The user's documents folder: $XDG_DOCUMENTS_DIR, else the entry in
// ~/.config/user-dirs.dirs, else $HOME/Documents. No trailing slash.
std::string documentsFolder();

// Absolute path of the running executable; empty when it cannot be determined.
std::string executablePath();

std::string currentDirectory();
bool setCurrentDirectory(std::string_view path);  // resolves the path first

}  // namespace qplat
