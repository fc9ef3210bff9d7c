#pragma once
// The character summary that servers exchange when a character is loaded or listed.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"

namespace Zez::Qen {

class qenServerCharacterInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenServerCharacterInfo, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, firstName);
  IG_FIELD(igStringRef, lastName);
  IG_FIELD(igStringRef, fullName);
  IG_FIELD(int32_t, declensionId);
  IG_FIELD(igStringRef, location);
  IG_FIELD(int64_t, characterID);
  IG_FIELD(int32_t, level);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(qenEnums::GENDER, gender);
  IG_FIELD(int32_t, age);
  IG_FIELD(qenEnums::HONOR, honor);
  IG_FIELD(int64_t, creationTime);
  IG_FIELD(int32_t, structureSlotsUsed);
  // Caches filled on first request; never packed.
  IG_FIELD(igStringRef, markedUpFirstName);
  IG_FIELD(igStringRef, markedUpFullName);

  const char* getFirstName() const { return _firstName.c_str(); }
  const char* getLastName() const { return _lastName.c_str(); }
  const char* getFullName() const { return _fullName.c_str(); }
  IG_GETSET(location, Location)
  IG_GETSET(declensionId, DeclensionId)
  IG_GETSET(level, Level)
  IG_GETSET(age, Age)
  IG_GETSET(structureSlotsUsed, StructureSlotsUsed)
  IG_GETSET(characterID, CharacterID)
  IG_GETSET(creationTime, CreationTime)
  IG_GETSET(nation, Nation)
  IG_GETSET(career, Career)
  IG_GETSET(gender, Gender)
  IG_GETSET(honor, Honor)
  void setFirstName(const char* name);
  void setLastName(const char* name);

  // The local id of the full name under the character name mapping.
  int getNameId() const;
  const char* getMarkedUpFirstName() const;
  const char* getMarkedUpFullName() const;

 protected:
  void recalcFullName();
};

}  // namespace Zez::Qen
