#pragma once
// Where the program's data lives (the game path) and where it writes (the output path). Names
// are written the Windows way, joined with backslashes; every open goes through the
// case-insensitive path layer, which turns them into real paths.
#include <string>

// Called once at start-up, before the logger exists. The game path is the working directory,
// lower-cased; with `useMyDocuments` the output path is a folder under the user's documents
// folder (`subdir`, or "Corsa of the Amber Wake" when null or empty), otherwise the game path.
void InitGamePath(bool useMyDocuments, const char* subdir);
void InitRemotePath(const char* path);
void SetOutputPath(const char* path);

// Absolute names (drive letter, "\\" network path, or a leading '/') come back unchanged;
// anything else is joined to the game path.
std::string GetFullPath(const char* path);
std::string GetRemoteFullPath(const char* path);
// The same against the output path; a network path is not recognised here.
std::string GetOutputPath(const char* path);
// `path` without the game path and its separator when it starts with the game path (any case).
std::string GetRelativePath(const char* path);
// Game path + "\" + (dir + "\" when dir is not null) + file.
std::string MakeFullPath(const char* dir, const char* file);
std::string MakeRemoteFullPath(const char* dir, const char* file);
// The room's folder under data\World\Rooms and its file of the same name.
std::string MakeFullRoomPath(const char* room);

const char* GetGamePath();
const char* GetRemoteGamePath();
const char* GetGameOutputPath();
const char* GetParentPath();

// Whether the text after the last '.' equals `ext` ignoring case; false without a '.'.
bool hasExtension(const char* path, const char* ext);
// Whether a name taken from data can be joined into a folder and stay inside it: set, with no
// '\\', '/', ':' or "..".
bool isPlainFileName(const char* name);

// Makes the program's own folder the working directory; 0 on success, else the system error.
int ForceExePath();
