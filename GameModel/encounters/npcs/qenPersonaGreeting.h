#pragma once
// A greeting an NPC says instead of its standard ones while its conditions hold.
#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenPersonaGreeting : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenPersonaGreeting, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, stringKey);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);

  IG_GETSET(stringKey, StringKey)
  IG_GET(requirements, Requirements)
};

// Tried in file order.
class qenPersonaGreetingList : public igTObjectList<qenPersonaGreeting> {
  IG_DECLARE_CLASS(qenPersonaGreetingList, igTObjectList<qenPersonaGreeting>)
};

}  // namespace Zez::Qen
