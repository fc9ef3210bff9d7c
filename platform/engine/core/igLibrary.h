#pragma once
// The object a deliverable hands out from createLibraryObject: it holds the library's
// registration function.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igLibrary : public igObject {
  IG_DECLARE_CLASS(igLibrary, igObject)

 public:
  using RegistrationFn = void (*)();
  void setRegistrationFunction(RegistrationFn fn) { _registration = fn; }
  RegistrationFn getRegistrationFunction() const { return _registration; }
  // Runs the registration function (registers every class of the library).
  void arkRegisterLibrary() const {
    if (_registration) _registration();
  }

 private:
  RegistrationFn _registration = nullptr;
};

}  // namespace Core
}  // namespace Zez
