#pragma once
// One side of an encounter, as rules read it: its name, the string id of that name and how many
// agents fight on it. The encounter runtime fills the side; rules only count and compare.
#include <cstdint>

#include "ModelBase/calls/qenContextObj.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEncounterSide : public igObject {
  IG_DECLARE_CLASS(qenEncounterSide, igObject)

 public:
  IG_FIELD(igStringRef, sideName);
  IG_FIELD(uint32_t, sideNameID);  // the string id of _sideName, renewed when the name is prefixed
  IG_FIELD(igSmartPointer<qenContextObjList>, agents);

  IG_GETSET(sideName, SideName)
  IG_GETSET(sideNameID, SideNameID)
  qenContextObjList* getAgents() const { return _agents.get(); }

  // Puts a set prefix in front of the name and renews its id.
  virtual void prefixNames(const char* prefix);

  // The agents on the side; one less when `agent` is one of them.
  int32_t countSideAgents(const qenContextObj* agent) const;
};

}  // namespace Zez::Qen
