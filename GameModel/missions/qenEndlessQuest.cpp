#include "GameModel/missions/qenEndlessQuest.h"

#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEndlessQuest, GameModel, IG_CONCRETE)
void qenEndlessQuest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
}

int qenEndlessQuest::getSuggestedLocalId() const { return qenNamedStatic::getLocalIdFromName(_name.c_str()); }

void qenEndlessQuest::fillFieldList(qenSharedMeta* classData) { qenSharedObject::fillFieldList(classData); }

}  // namespace Zez::Qen
