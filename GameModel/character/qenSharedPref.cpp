#include "GameModel/character/qenSharedPref.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSharedPref, GameModel, IG_CONCRETE)
void qenSharedPref::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(value).def("");
}

IG_IMPLEMENT_CLASS(qenSharedPrefList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedPref))
IG_NO_FIELDS(qenSharedPrefList)

qenSharedPref* qenSharedPrefList::findByName(const char* name) const {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < getCount(); ++i) {
    qenSharedObject* element = getUntyped(i);
    if (element == nullptr) continue;
    // Another class is reported and cannot be answered as a preference: the walk goes on.
    if (!assertCast(element, qenSharedPref::getClassMeta())) continue;
    const char* elementName = element->getName();
    if (elementName != nullptr && qplat::_stricmp(elementName, name) == 0) return static_cast<qenSharedPref*>(element);
  }
  return nullptr;
}

}  // namespace Zez::Qen
