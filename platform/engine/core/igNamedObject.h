#pragma once
// An engine object with a name (field "_name").
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igNamedObject : public igObject {
  IG_DECLARE_CLASS(igNamedObject, igObject)

 public:
  IG_FIELD(igStringRef, name)
  IG_GETSET(name, Name)
};

}  // namespace Core
}  // namespace Zez
