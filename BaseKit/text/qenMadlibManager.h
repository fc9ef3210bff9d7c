#pragma once
// Base of the manager that answers madlib tokens which no argument of the descriptor names;
// the client derives the real one.
#include "BaseKit/frame/qenMsgInfoManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"

namespace Zez::Qen {

class qenMadlibManagerBase : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenMadlibManagerBase, qenMsgInfoManager)

 public:
  IG_FIELD(igSmartPointer<qenMadlibParameters>, npcParameters);
  IG_FIELD(igSmartPointer<qenMadlibParameters>, personaParameters);
  IG_GETSET(npcParameters, NpcParameters)
  IG_GETSET(personaParameters, PersonaParameters)

  static qenMadlibManagerBase* getInstance() { return s_instance.get(); }
  // Holds the new instance, then releases the old one.
  static void setInstance(qenMadlibManagerBase* instance) { s_instance = instance; }

  // Releases the singleton.
  void cleanup() override;
  // Cleans up and releases both parameter sets.
  virtual void reset();
  virtual qenStringKeyDesc* findMatch(const char* token, qenMadlibParameterList* list) = 0;

 private:
  static igSmartPointer<qenMadlibManagerBase> s_instance;
};

}  // namespace Zez::Qen
