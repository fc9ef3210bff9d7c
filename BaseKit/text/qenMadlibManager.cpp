#include "BaseKit/text/qenMadlibManager.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMadlibManagerBase, BaseKit, IG_ABSTRACT, IG_DEPENDS(qenMadlibParameters))
void qenMadlibManagerBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(npcParameters);
  IG_F(personaParameters);
}

igSmartPointer<qenMadlibManagerBase> qenMadlibManagerBase::s_instance;

void qenMadlibManagerBase::cleanup() { s_instance = nullptr; }

void qenMadlibManagerBase::reset() {
  if (_npcParameters) _npcParameters->cleanup();
  if (_personaParameters) _personaParameters->cleanup();
  _npcParameters = nullptr;
  _personaParameters = nullptr;
}

}  // namespace Zez::Qen
