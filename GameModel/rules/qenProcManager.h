#pragma once
// Named procedures: the arguments a caller hands over and the manager that runs a procedure by
// name. The base manager runs nothing; the rule engine's manager replaces it.
#include "GameModel/world/qenZoneObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenProcArguments : public igObject {
  IG_DECLARE_CLASS(qenProcArguments, igObject)

 public:
  IG_FIELD(igSmartPointer<qenZoneObject>, actorNom);  // the first actor
  IG_FIELD(igSmartPointer<qenZoneObject>, actorAcc);  // the second actor

  qenZoneObject* getActorNom() const { return _actorNom.get(); }
  void setActorNom(qenZoneObject* actor) { _actorNom = actor; }
  qenZoneObject* getActorAcc() const { return _actorAcc.get(); }
  void setActorAcc(qenZoneObject* actor) { _actorAcc = actor; }
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenProcManagerBase : public igObject {
  IG_DECLARE_CLASS(qenProcManagerBase, igObject)

 public:
  static qenProcManagerBase* getInstance() { return s_instance.get(); }
  static void setInstance(qenProcManagerBase* manager) { s_instance = manager; }

  virtual bool runProc(const char*, qenProcArguments*) { return true; }

 private:
  static inline igSmartPointer<qenProcManagerBase> s_instance;
};

}  // namespace Zez::Qen
