#pragma once
// The NPC identity known by name, whose texts are string keys of the "personas" table.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenStringKeyDesc;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPersona : public qenNamedStatic {
  IG_DECLARE_CLASS(qenPersona, qenNamedStatic)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, personaAdjectives);

  // The kinds of a persona's texts; each appends its suffix to the persona's name.
  enum StringKeyType : int32_t { FIRSTNAME = 0, LASTNAME = 1, NICKNAME = 2, TITLE = 3 };

  // "personas^" + name + the kind's suffix, cut at 255 characters.
  static igStringRef getStringKeyHelper(const char* personaName, StringKeyType type);

  // The values text parameters read; they become the persona's fields with its own data.
  qenEnums::Nation getCitizenship() const { return _citizenship; }
  void setCitizenship(qenEnums::Nation nation) { _citizenship = nation; }
  qenEnums::GENDER getGender() const { return _gender; }
  void setGender(qenEnums::GENDER gender) { _gender = gender; }
  qenEnums::CHARACTER_TYPE getCharacterType() const { return _characterType; }
  void setCharacterType(qenEnums::CHARACTER_TYPE type) { _characterType = type; }
  qenEnums::HONOR getHonor() const { return _honor; }
  void setHonor(qenEnums::HONOR honor) { _honor = honor; }
  int32_t getAge() const { return _age; }
  void setAge(int32_t age) { _age = age; }
  // The faction and the adjectives (interned strings) that bounty rules read of a defeated persona.
  const char* getFactionName() const { return _factionName.c_str(); }
  void setFactionName(const char* name) { _factionName = name; }
  igStringRefList* getPersonaAdjectives() const { return _personaAdjectives.get(); }
  // Adds the persona's own text arguments; none until personas carry their texts.
  virtual void fillStringArgList(qenStringKeyDesc*) {}

 private:
  qenEnums::Nation _citizenship = qenEnums::UNKNOWN_NATION;
  qenEnums::GENDER _gender = qenEnums::GENDER_UNKNOWN;
  qenEnums::CHARACTER_TYPE _characterType = qenEnums::CT_HUMAN;
  qenEnums::HONOR _honor = qenEnums::HONOR_NORMAL;
  int32_t _age = 30;
  igStringRef _factionName;
};

}  // namespace Zez::Qen
