#pragma once
// The effect an object has while it channels at a channeling trigger: starting it joins the
// trigger, ending it leaves the trigger, and each step applies the trigger's results for it. The
// effects subsystem adds the effect's own timing and data; these are the steps it calls.
#include "GameModel/skills/effects/qenGameEffect.h"

namespace Zez::Qen {

class qenChannelingTrigger;
class qenControlledZoneObject;

class qenChannelingEffect : public qenGameEffect {
  IG_DECLARE_CLASS(qenChannelingEffect, qenGameEffect)

 public:
  IG_FIELD(igStringRef, floatyName);  // text key the channeling window shows
  IG_FIELD(igStringRef, floatyIconName);

  const char* getFloatyName() const { return _floatyName.c_str() ? _floatyName.c_str() : ""; }
  void setFloatyName(const char* name) { _floatyName = name; }
  const char* getFloatyIconName() const { return _floatyIconName.c_str() ? _floatyIconName.c_str() : ""; }
  void setFloatyIconName(const char* name) { _floatyIconName = name; }

  qenChannelingTrigger* getTrigger() const;
  // The trigger's own length (when set) and its floaty texts (when set) replace the effect's.
  void setTrigger(qenChannelingTrigger* trigger);

  // Joins the trigger; true (expired at once) when it cannot.
  bool onStart(qenSharedObject* owner) override;
  // Leaves the trigger: completed when the effect reached its expiry, else interrupted.
  void onFinish(qenSharedObject* owner) override;

  // With rule parameters the current encounter builds for the object, the trigger's start
  // results are applied to it and it joins the trigger; without them nothing happens.
  void channelStarted(qenControlledZoneObject* object);
  // The object leaves the trigger (completed: the effect reached its end time); then the finish
  // or the interrupt results are applied to it when the encounter builds parameters for it.
  void channelFinished(qenControlledZoneObject* object, bool completed);

 private:
  // Held with a reference so a trigger released while channelled is never reached after it is
  // gone.
  igSmartPointer<igObject> _channelTrigger;  // always a channeling trigger
};

}  // namespace Zez::Qen

namespace Zez::Qen {

// Channelled actions: the results applied to the owner when its channel is interrupted.
class qenChannelingEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenChannelingEffectTemplate, qenGameEffectTemplate)

 public:
  // Applied to the owner when its channel is interrupted; named by "interruptedResults".
  IG_FIELD(igSmartPointer<qenCompiledResults>, interruptedResults);
  qenCompiledResults* getInterruptedResults() const { return _interruptedResults.get(); }
  void setInterruptedResults(qenCompiledResults* results) { _interruptedResults = results; }

  bool init(igRegistry* registry, int section) override;

 private:
  igSmartPointer<qenGameEffect> makeEffect() override;
};

}  // namespace Zez::Qen
