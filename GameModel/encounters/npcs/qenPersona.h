#pragma once
// The NPC identity known by name, whose texts are string keys of the "personas" table.
#include <cstdint>

#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPersona : public qenNamedStatic {
  IG_DECLARE_CLASS(qenPersona, qenNamedStatic)

 public:
  // The kinds of a persona's texts; each appends its suffix to the persona's name.
  enum StringKeyType : int32_t { FIRSTNAME = 0, LASTNAME = 1, NICKNAME = 2, TITLE = 3 };

  // "personas^" + name + the kind's suffix, cut at 255 characters.
  static igStringRef getStringKeyHelper(const char* personaName, StringKeyType type);
};

}  // namespace Zez::Qen
