#pragma once
// Warnings of the object model itself (misuse of counts, registration mistakes), reported as
// engine warnings (igReport).

namespace Zez {
inline namespace Core {

void igCoreWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Core
}  // namespace Zez
