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
  // The kinds of a persona's texts; each appends its suffix to the persona's name.
  enum StringKeyType : int32_t { FIRSTNAME = 0, LASTNAME = 1, NICKNAME = 2, TITLE = 3 };

  // "personas^" + name + the kind's suffix, cut at 255 characters.
  static igStringRef getStringKeyHelper(const char* personaName, StringKeyType type);

  // The values text parameters read; they become the persona's fields with its own data.
  qenEnums::Nation getCitizenship() const { return m_citizenship; }
  void setCitizenship(qenEnums::Nation nation) { m_citizenship = nation; }
  qenEnums::GENDER getGender() const { return m_gender; }
  void setGender(qenEnums::GENDER gender) { m_gender = gender; }
  qenEnums::CHARACTER_TYPE getCharacterType() const { return m_characterType; }
  void setCharacterType(qenEnums::CHARACTER_TYPE type) { m_characterType = type; }
  qenEnums::HONOR getHonor() const { return m_honor; }
  void setHonor(qenEnums::HONOR honor) { m_honor = honor; }
  int32_t getAge() const { return m_age; }
  void setAge(int32_t age) { m_age = age; }
  // The faction and the adjectives (interned strings) that bounty rules read of a defeated persona.
  const char* getFactionName() const { return m_factionName.c_str(); }
  void setFactionName(const char* name) { m_factionName = name; }
  igStringRefList* getPersonaAdjectives() const { return m_personaAdjectives.get(); }
  // Adds the persona's own text arguments; none until personas carry their texts.
  virtual void fillStringArgList(qenStringKeyDesc*) {}

 private:
  qenEnums::Nation m_citizenship = qenEnums::UNKNOWN_NATION;
  qenEnums::GENDER m_gender = qenEnums::GENDER_UNKNOWN;
  qenEnums::CHARACTER_TYPE m_characterType = qenEnums::CT_HUMAN;
  qenEnums::HONOR m_honor = qenEnums::HONOR_NORMAL;
  int32_t m_age = 30;
  igStringRef m_factionName;
  igSmartPointer<igStringRefList> m_personaAdjectives = igStringRefList::_instantiateRef();
};

}  // namespace Zez::Qen
