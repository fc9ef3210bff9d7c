#pragma once
// The process's finder of personas by name (loading a persona file the first time one is asked
// for), and the replicated list of a character's patron personas.
#include "GameModel/encounters/npcs/qenPersona.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPersonaManager : public igObject {
  IG_DECLARE_CLASS(qenPersonaManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenNamedStaticList>, personaList);

  // A new manager becomes the singleton, replacing any previous one; always true.
  static bool init();
  static void cleanup();
  static qenPersonaManager* getInstance() { return s_manager.get(); }

  qenNamedStaticList* getPersonaList() const { return _personaList.get(); }
  // Null for an empty name or a persona whose file cannot be loaded.
  qenPersona* findPersona(const char* name);

 private:
  static igSmartPointer<qenPersonaManager> s_manager;
};

// The personas never become children of the list.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPatronList : public qenSharedObjectList<qenPersona> {
  IG_DECLARE_CLASS(qenPatronList, qenSharedObjectList<qenPersona>)

 public:
  bool shouldSetParent() const override { return false; }
};

}  // namespace Zez::Qen
