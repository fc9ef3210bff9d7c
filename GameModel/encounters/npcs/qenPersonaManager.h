#pragma once
// The process's finder of personas: by name (loading a persona file the first time one is asked
// for), by the mission stage a persona offers and by the role it can play; and the replicated
// list of a character's patron personas.
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/npcs/qenRolePersonaMappingTable.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenPersonaManager : public igObject {
  IG_DECLARE_CLASS(qenPersonaManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenNamedStaticList>, personaList);
  IG_FIELD(igSmartPointer<qenMissionPersonaMappingList>, missionPersonaMappings);
  IG_FIELD(igSmartPointer<qenRolePersonaMappingTable>, rolePersonaMappings);

  // A new manager becomes the singleton, replacing any previous one; always true.
  static bool init();
  static void cleanup();
  static qenPersonaManager* getInstance() { return s_manager.get(); }

  qenNamedStaticList* getPersonaList() const { return _personaList.get(); }
  void setPersonaList(qenNamedStaticList* list) { _personaList = list; }
  qenMissionPersonaMappingList* getMissionPersonaMappings() const { return _missionPersonaMappings.get(); }
  void setMissionPersonaMappings(qenMissionPersonaMappingList* list) { _missionPersonaMappings = list; }
  qenRolePersonaMappingTable* getRolePersonaMappings() const { return _rolePersonaMappings.get(); }
  void setRolePersonaMappings(qenRolePersonaMappingTable* table) { _rolePersonaMappings = table; }

  // A loaded persona, else the one read from its file in "data\personas" (then kept); null for
  // an empty or unsafe name or a file that cannot be loaded.
  qenPersona* findPersona(const char* name);
  // The loaded persona with that named-static local id, or null.
  qenPersona* findPersona(int localId);
  // Whether the persona is loaded or has a file; the file is not read.
  bool hasPersona(const char* name);
  // The name of the persona offering the stage, or null.
  const char* findMissionOfferPersona(const char* stageName) const;
  // The personas that can play the role, or null.
  qenRolePersonaMappings* findPersonasForRole(const char* role) const;

 private:
  static igSmartPointer<qenPersonaManager> s_manager;
};

// The personas never become children of the list.
class qenPatronList : public qenSharedObjectList<qenPersona> {
  IG_DECLARE_CLASS(qenPatronList, qenSharedObjectList<qenPersona>)

 public:
  bool shouldSetParent() const override { return false; }

  int32_t getPatronCount() const { return getCount(); }
  // The entry at the index, or null outside the list.
  qenPersona* getPatron(int32_t index) const;
};

// Personas sorted by name, ignoring letter case.
class qenSortedPersonaList : public qenTStringKeyObjectList<qenPersona> {
  IG_DECLARE_CLASS(qenSortedPersonaList, qenTStringKeyObjectList<qenPersona>)

 public:
  qenPersona* findByName(const char* name) const;
  int32_t insertByName(qenPersona* persona);
  int32_t append(qenPersona* persona) { return insertByName(persona); }
  int32_t removeByName(const char* name);
};

}  // namespace Zez::Qen
