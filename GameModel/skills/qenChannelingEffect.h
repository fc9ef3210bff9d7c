#pragma once
// The effect an object has while it channels at a channeling trigger: starting it joins the
// trigger, ending it leaves the trigger, and each step applies the trigger's results for it. The
// effects subsystem adds the effect's own timing and data; these are the steps it calls.
#include "GameModel/skills/qenGameEffect.h"

namespace Zez::Qen {

class qenChannelingTrigger;
class qenControlledZoneObject;

class qenChannelingEffect : public qenGameEffect {
  IG_DECLARE_CLASS(qenChannelingEffect, qenGameEffect)

 public:
  qenChannelingTrigger* getTrigger() const;
  void setTrigger(qenChannelingTrigger* trigger);

  // With rule parameters the current encounter builds for the object, the trigger's start
  // results are applied to it and it joins the trigger; without them nothing happens.
  void channelStarted(qenControlledZoneObject* object);
  // The object leaves the trigger (completed: the effect reached its end time); then the finish
  // or the interrupt results are applied to it when the encounter builds parameters for it.
  void channelFinished(qenControlledZoneObject* object, bool completed);

 private:
  igSmartPointer<igObject> _channelTrigger;  // always a channeling trigger
};

}  // namespace Zez::Qen
