#pragma once
// A hook told of each class as its registration starts (once per class and process), so that
// tests can watch the order in which a library registers its classes.

namespace Zez {
inline namespace Core {
class igMetaObject;

using igRegistrationObserver = void (*)(igMetaObject* meta);
// Installs the observer (null: none); returns the previous one.
igRegistrationObserver igSetRegistrationObserver(igRegistrationObserver observer);

}  // namespace Core
}  // namespace Zez
