#include "GameModel/missions/qenBountyCategoryTemplate.h"

#include <string>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBountyCategoryTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList, qenRequirementList))
void qenBountyCategoryTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(displayName).def("");
  IG_F(bountyTarget).def(0);
  IG_F(personaAdjectives).construct();
  IG_F(requirements).construct();
}

igStringRef qenBountyCategoryTemplate::getDescription() const {
  std::string out = std::to_string(_bountyTarget) + " of ";
  const int adjectives = _personaAdjectives ? _personaAdjectives->getCount() : 0;
  for (int i = 0; i < adjectives; ++i) {
    out += i == 0 ? "Adjs=(" : " OR ";
    const char* adjective = _personaAdjectives->get(i);
    out += adjective ? adjective : "";
  }
  if (adjectives > 0) out += ")";
  const int requirements = _requirements ? _requirements->getCount() : 0;
  for (int i = 0; i < requirements; ++i) {
    out += i == 0 ? " Reqs=(" : " AND ";
    qenRequirement* requirement = _requirements->get(i);
    const igStringRef description = requirement ? requirement->getDescription() : igStringRef();
    out += description.c_str() ? description.c_str() : "";
  }
  if (requirements > 0) out += ")";
  return igStringRef(out.c_str());
}

IG_IMPLEMENT_CLASS(qenBountyCategoryTemplateList, GameModel, IG_CONCRETE | IG_ELEMENT(qenBountyCategoryTemplate))
IG_NO_FIELDS(qenBountyCategoryTemplateList)

igStringRef qenBountyCategoryTemplateList::getDescription() const {
  std::string out;
  for (int i = 0; i < getCount(); ++i) {
    if (i > 0) out += "\r\n";
    // An element of another class is logged by the typed read and counts as absent.
    if (const qenBountyCategoryTemplate* category = get(i)) out += category->getDescription().c_str();
  }
  return igStringRef(out.c_str());
}

}  // namespace Zez::Qen
