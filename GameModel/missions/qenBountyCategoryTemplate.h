#pragma once
// A bounty kill category of a mission stage (how many kills, of victims carrying which persona
// adjectives and passing which requirements) and the replicated list of them that stage
// templates and their nation overrides hold.
#include <cstdint>

#include "GameModel/rules/qenRequirement.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenBountyCategoryTemplate : public qenSharedObject {
  IG_DECLARE_CLASS(qenBountyCategoryTemplate, qenSharedObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(int32_t, bountyTarget);
  IG_FIELD(igSmartPointer<igStringRefList>, personaAdjectives);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);

  void setName(const char* name) { _name = name; }
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(bountyTarget, BountyTarget)
  // An empty list accepts every victim.
  igStringRefList* getPersonaAdjectives() const { return _personaAdjectives.get(); }
  qenRequirementList* getRequirements() const { return _requirements.get(); }
  void setRequirements(qenRequirementList* requirements) { _requirements = requirements; }

  const char* getName() const override { return _name.c_str(); }
  // "<target> of ", then "Adjs=(a OR b)", then " Reqs=(r AND s)", each part only when its list
  // holds something.
  virtual igStringRef getDescription() const;
};

class qenBountyCategoryTemplateList : public qenSharedObjectList<qenBountyCategoryTemplate> {
  IG_DECLARE_CLASS(qenBountyCategoryTemplateList, qenSharedObjectList<qenBountyCategoryTemplate>)

 public:
  // The elements' descriptions joined by CRLF, nothing after the last; "" when empty.
  virtual igStringRef getDescription() const;
};

}  // namespace Zez::Qen
