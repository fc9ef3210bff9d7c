#pragma once
// Clocks, time conversions, the process-wide random generator and the small angle, vector and
// colour helpers every subsystem shares. The random generator and the global clock are
// main-thread objects: a worker thread that needs random numbers keeps its own generator.
#include <cstdint>

#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenLongTimer;

// π and 2π as the float values the game uses for angles.
inline constexpr float qenPi = 3.1415927f;
inline constexpr float qenTwoPi = 6.2831855f;

// --- clocks and times --------------------------------------------------------------------------
// The local clock: the engine's global timer.
double getLocalTime();
int64_t getLocalTimeAsLong();
// The global clock: counts from 0 at initTools; 0 without one.
double getGlobalTime();
int64_t getGlobalTimeAsLong();
// The global clock object; null before initTools and after cleanupTools.
qenLongTimer* getClock();
// Nanoseconds to seconds, and back (truncated toward zero).
float getFloatTime(int64_t t);
float getTimeDifference(int64_t a, int64_t b);
int64_t getLongTime(float seconds);

// Starts a new global clock at 0, seeds the random generator and installs the allocation-failure
// callback when none is installed yet.
void initTools(unsigned seed);
void cleanupTools();

// --- random numbers (MT19937) ----------------------------------------------------------------------
void seedRand(unsigned seed);
// Uniform on [0, 1], both ends included.
float frand();
float frand(float a, float b);
// Triangular on [a, b], peaking in the middle.
float bellRand(float a, float b);
// Uniform over the inclusive range between a and b, given in either order.
int irand(int a, int b);

// --- angles and vectors ------------------------------------------------------------------------------
// Into [-π, π).
float normalizeAngleRadians(float x);
// b - a the short way round (one wrap).
float computeSignedRadianDistance(float a, float b);
float clampSignedToUnsignedLimit(float x, float limit);
// Angle between unit vectors a and b, positive when b lies on the far side of `side`.
float computeSignedAngle(const igVec3f& a, const igVec3f& b, const igVec3f& side);
float computeSignedAngle(const igVec2f& a, const igVec2f& b, const igVec2f& side);
// The three-vector form with side = Y axis × a.
float computeSignedAngle(const igVec3f& a, const igVec3f& b);
// Heading of the matrix's Z direction about the Y axis.
float getYRotation(const igMatrix44f& m);
// v becomes the complex product v · r.
void transform2dVec(igVec2f& v, const igVec2f& r);
void rotateVec2f(igVec2f& v, float angle);
void convertArray(float* values, int count, float s);
// Linear map of x from [x0, x1] to [y0, y1], x clamped to the range.
float interpolateClamped(float x, float x0, float x1, float y0, float y1);
// Distance along the unit ray `dir` to where it passes the centre, or -1 when it misses.
float raySphereIntersectPos(const igVec3f& origin, const igVec3f& dir, const igVec3f& centre, float radius);
// True when the ray hits the triangle (edges and corners included). `hit` is written whenever
// the triangle's plane is hit ahead of the origin.
bool rayTriangleIntersection(const igVec3f& origin, const igVec3f& dir, const igVec3f& A, const igVec3f& B,
                             const igVec3f& C, igVec3f& hit);
// Overlap in radians of two sectors of the given widths centred on directions a and b.
float getOverlappingRadians(const igVec3f& a, float widthA, const igVec3f& b, float widthB);
// Tilts v by a random angle up to `angle` in a random direction (two draws).
void perterbVectorToCone(igVec3f& v, float angle);
// The scaled vector `s * v` comes from the engine's math layer.

// --- colours -------------------------------------------------------------------------------------------
igVec4f makeVec4fColor(int r, int g, int b);
// Green at 0 through yellow at 0.5 to red at 1, packed in colour-space format 1.
unsigned calcRYGColor(float x);

}  // namespace Zez::Qen
