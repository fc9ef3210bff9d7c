#include "GameModel/ports/qenLandmark.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(LandmarkState, LM_UNKNOWN, LM_NORMAL, LM_PIRACY, LM_PVP, LM_CONTENTION, LM_RAIDED, LM_PROTECTED,
                    LM_MAX)

IG_IMPLEMENT_CLASS(qenLandmarkTemplate, GameModel, IG_CONCRETE)
void qenLandmarkTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position);
  IG_F(innerRangeM).def(-1.0f);
  IG_F(outerRangeMult).def(-1.0f);
}

bool qenLandmarkTemplate::hasQualifier(const char* word) const {
  if (word == nullptr) return false;
  for (const std::string& qualifier : _qualifiers)
    if (qualifier == word) return true;
  return false;
}

IG_IMPLEMENT_CLASS(qenLandmark, GameModel, IG_CONCRETE, IG_DEPENDS(qenLandmarkTemplate))
void qenLandmark::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(template);
  IG_F(owner).def(qenEnums::ENGLAND);
  IG_F(attacker).def(qenEnums::UNKNOWN_NATION);
  IG_F(state).def(LM_NORMAL);
}

}  // namespace Zez::Qen
