#pragma once
// Substitution requirements: per nation, which requirement of a stage template is exchanged for
// which other one when the nation's copy of the template is prepared.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenSubstRequirement : public igObject {
  IG_DECLARE_CLASS(qenSubstRequirement, igObject)

 public:
  IG_FIELD(igSmartPointer<qenRequirement>, fromReq);
  IG_FIELD(igSmartPointer<qenRequirement>, toReq);

  qenRequirement* getFromReq() const { return _fromReq.get(); }
  qenRequirement* getToReq() const { return _toReq.get(); }
  void setFromReq(qenRequirement* requirement);
  void setToReq(qenRequirement* requirement);
};

class qenSubstRequirementList : public igTObjectList<qenSubstRequirement> {
  IG_DECLARE_CLASS(qenSubstRequirementList, igTObjectList<qenSubstRequirement>)

 public:
  // Each substitution in order replaces every top-level entry alike to its `from` by a deep copy
  // of its `to`; an entry a substitution made can be replaced by a later one.
  void checkForSubstitution(qenRequirementList* requirements) const;
};

class qenSubstRequirements : public igObject {
  IG_DECLARE_CLASS(qenSubstRequirements, igObject)

 public:
  IG_FIELD(igSmartPointer<qenSubstRequirementList>, england);
  IG_FIELD(igSmartPointer<qenSubstRequirementList>, spain);
  IG_FIELD(igSmartPointer<qenSubstRequirementList>, france);
  IG_FIELD(igSmartPointer<qenSubstRequirementList>, pirate);

  IG_GET(england, England)
  IG_GET(spain, Spain)
  IG_GET(france, France)
  IG_GET(pirate, Pirate)
  void setEngland(qenSubstRequirementList* list) { _england = list; }
  void setSpain(qenSubstRequirementList* list) { _spain = list; }
  void setFrance(qenSubstRequirementList* list) { _france = list; }
  void setPirate(qenSubstRequirementList* list) { _pirate = list; }

  // The list of one of the four player nations; null for any other or an unset list.
  qenSubstRequirementList* getSubstRequirementListForNation(qenEnums::Nation nation) const;
};

}  // namespace Zez::Qen
