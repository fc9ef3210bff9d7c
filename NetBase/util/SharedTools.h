#pragma once
// The server-following clock and small helpers every deliverable leans on.
#include <cstdint>

// "Now" in whole seconds since 1970 for all game logic: the system time plus the offset to the
// server's clock once SetSecondsSinceEpoch was called. Any thread.
int64_t GetSecondsSinceEpoch();
// Follow the server: the offset becomes serverNow minus the current system time.
void SetSecondsSinceEpoch(int64_t serverNow);
// Releases the clock's lock at shutdown.
void cleanupSharedTools();
// (GetSecondsSinceEpoch() mod three 365-day years) * 30.
uint32_t getTimeSessionId();

namespace Zez::Qen {
// Not null and not empty.
bool isSet(const char* text);
}  // namespace Zez::Qen

// ASCII letters only, in place; null is ignored.
void makeUpper(char* text);
void makeLower(char* text);

// True when `path` is a writable directory or could be created (one level, no parents).
bool ensureDirectoryExists(const char* path);

// Logs "<context>: <system text for errno>" at error on Generic.
void describeLastError(const char* context);

// Where packed data hands its bytes outside debug mode; writes nothing.
void DumpMemory(const void* data, int length);

// Switches the socket between blocking and non-blocking; false when the system refuses.
bool SetSocketBlockingFlag(unsigned socket, bool blocking);
