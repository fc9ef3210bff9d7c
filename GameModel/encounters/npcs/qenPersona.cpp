#include "GameModel/encounters/npcs/qenPersona.h"

#include <cstdio>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPersona, GameModel, IG_CONCRETE)
void qenPersona::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaAdjectives).construct();
}

namespace persona {

const char* keySuffix(qenPersona::StringKeyType type) {
  switch (type) {
    case qenPersona::FIRSTNAME:
      return "_FirstName";
    case qenPersona::LASTNAME:
      return "_LastName";
    case qenPersona::NICKNAME:
      return "_Nickname";
    case qenPersona::TITLE:
      return "_Title";
  }
  return "Unknown";
}

}  // namespace persona

igStringRef qenPersona::getStringKeyHelper(const char* personaName, StringKeyType type) {
  char key[256];
  std::snprintf(key, sizeof(key), "personas^%s%s", personaName ? personaName : "", persona::keySuffix(type));
  return igStringRef(key);
}

}  // namespace Zez::Qen
