#pragma once
// A hook told of each class as its registration starts (once per class and process), so that
// tests can watch the order in which a library registers its classes.

#include <cstdint>

namespace Zez {
inline namespace Core {
class igMetaObject;

using igRegistrationObserver = void (*)(igMetaObject* meta);
// Installs the observer (null: none); returns the previous one.
igRegistrationObserver igSetRegistrationObserver(igRegistrationObserver observer);
// How many class registrations are running around the observer's call: 0 for a class whose
// registration was asked for directly, more for a base or dependent class registered on the
// way.
int32_t igGetRegistrationDepth();

}  // namespace Core
}  // namespace Zez
