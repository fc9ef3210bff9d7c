#pragma once
// Small free helpers of NetBase: numbers to and from text, string and path trimming, a little
// angle and ratio math, running a helper program with its output in the log, the source-control
// client of the asset tools, and the processor mask.
#include <cstdint>
#include <string>
#include <vector>

namespace qplat {
struct RECT;
}

// ---- numbers from and to text (decimal; text that is not a number gives 0) ------------------

// The first `length` characters parsed like the C library would (leading blanks and a sign
// allowed, stopping at the first non-digit); the narrower forms keep the low bits.
int64_t stringToInt64(const char* text, int length);
int32_t stringToInt32(const char* text, int length);
int16_t stringToInt16(const char* text, int length);
int8_t stringToInt8(const char* text, int length);
int64_t stringToInt64(const char* text);
int32_t stringToInt32(const char* text);
int16_t stringToInt16(const char* text);
int8_t stringToInt8(const char* text);

// Values above the signed range are read exactly: from 16 characters on, the last ten digits
// and the ones before them are parsed apart. A length of -1 means the whole string.
uint64_t stringToUint64(const char* text, int length);
uint32_t stringToUint32(const char* text, int length);
uint16_t stringToUint16(const char* text, int length);
uint8_t stringToUint8(const char* text, int length);
uint64_t stringToUint64(const char* text);
uint32_t stringToUint32(const char* text);
uint16_t stringToUint16(const char* text);
uint8_t stringToUint8(const char* text);

double stringToFloat(const char* text, int length);
double stringToFloat(const char* text);

std::string int64ToString(int64_t value);
std::string uint64ToString(uint64_t value);
// 17 significant digits: enough to read the same double back.
std::string floatToString(double value);
std::string boolToString(bool value);

// ---- strings and paths ----------------------------------------------------------------------

// Byte for unit, no code-page conversion; units of 256 and above become a space.
void string2wstring(std::u16string& out, const std::string& in);
void wstring2string(std::string& out, const std::u16string& in);

// Spaces and tabs off the left, the right or both ends.
std::string strLTrim(const std::string& text);
std::string strRTrim(const std::string& text);
std::string strTrim(const std::string& text);

// What follows the last "\" or "/"; empty when the text ends with one.
std::string removePath(const std::string& path);
// Everything before the last "."; the whole text when there is none.
std::string removeExtension(const std::string& path);
void replaceExtension(std::string& path, const std::string& extension);

// ---- math -----------------------------------------------------------------------------------

float interpolate(float from, float to, float t);
float lerp(float t, float from, float to);
// The map's angles and the world's turn opposite ways.
float caribbeanAngleToWorld(float angle);
float worldAngleToCaribbean(float angle);
// Brings `angle` into [-period, period] by whole periods; a value on a bound stays.
void validateRotation(float& angle, float period);
void constrainAngle(float& angle, float limit);

namespace Zez::Qen {
// In this namespace because the C library owns the global ::roundf and ::round. Game code
// calling round/roundf unqualified gets these (halves round up, -2.5 gives -2); round also
// takes a double as a float and answers an int, so code that wants the C library's rounding of
// a double writes std::round.
float roundf(float x);  // floor(x + 0.5)
int round(float x);
}  // namespace Zez::Qen

// atan((r - 0.5) / 0.09) * 0.36 + 0.5, never below 0.
float makeRatioSShaped(float ratio);
// The power of two nearest to n within 1..8192; the smaller one on a tie.
int closestPowerOfTwo(int n);
// Chance of at least one success in amount / unitLength tries, scaled to maxChance.
float getChance(float chancePerUnit, float unitLength, float amount, float maxChance);

// ---- processes and processors ---------------------------------------------------------------

// Runs `program` (searched on PATH) with the arguments, no shell, and logs everything it
// prints at info on Generic. Returns its exit code, or -1 when it could not be started.
int spawnWithLoggedOutput(const char* program, const std::vector<std::string>& arguments);
// The same with the arguments given as C strings up to a null pointer.
int spawnWithLoggedOutputV(const char* program, ...);

// The source-control client of the asset tools: "p4" from PATH unless set otherwise.
void setPerforceProgram(const char* program);
const char* getPerforceProgram();
bool PerforceCheckoutFile(const char* path);
void PerforceRevertFile(const char* path);
void PerforceDeleteFile(const char* path);
void PerforceAddFile(const char* path);
void PerforceAddFileNoQuotes(const char* path);

// The processors this process may run on (bit i for processor i); 0 when unreadable.
uint64_t GetProcessAffinityMask();
// One processor of that mask picked at random; a mask below 2 is returned unchanged.
uint64_t ChooseRandomProcessor();

// ---- desktop --------------------------------------------------------------------------------

// Non-zero when the rectangle overlaps a display. There is no monitor list at this layer, so
// any non-empty rectangle counts as on the desktop.
int rectIsOnDesktop(const qplat::RECT* rect);
void MsgSleep(uint32_t milliseconds);
