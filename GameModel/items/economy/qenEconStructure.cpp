#include "GameModel/items/economy/qenEconStructure.h"

#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconStructureDeedType, GameModel, IG_CONCRETE)
void qenEconStructureDeedType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(structureNameKey).def("");
}

IG_IMPLEMENT_CLASS(qenEconStructure, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconStructureDeedType))
void qenEconStructure::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(deedType);
  IG_F(constructionDeadline).def(int64_t{0});
}

IG_IMPLEMENT_CLASS(qenEconStructureList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconStructure),
                   IG_DEPENDS(qenEconStructure))
IG_NO_FIELDS(qenEconStructureList)

bool qenEconStructureDeedType::matchesCategory(const char* category) const {
  if (category == nullptr) return false;
  for (const std::string& held : _structureCategories)
    if (qplat::_stricmp(held.c_str(), category) == 0) return true;
  return false;
}

bool qenEconStructure::matchesCategory(const char* category) const {
  return _deedType && _deedType->matchesCategory(category);
}

}  // namespace Zez::Qen
