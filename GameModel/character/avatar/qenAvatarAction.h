#pragma once
// Small scripted steps an avatar performs (an animation once, a new base animation, a prop
// attached or detached, a sound, a particle effect or a scene at a locator, a locked appearance),
// ordered and weighted lists of them, and a list of lists to draw one sequence from at random.
// Lists travel as mixed packed lists: each action's class name goes on the wire before it.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenAvatarActionInterface;

// Where an action stands around a prop change.
enum ActionCategory : int32_t { AC_Unknown = 0, AC_PreAttach = 1, AC_Detach = 2, AC_Attach = 3, AC_PostAttach = 4 };
igMetaEnum* getActionCategoryMetaEnum();
IG_META_ENUM_OF(ActionCategory, getActionCategoryMetaEnum)

class qenAvatarAction : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenAvatarAction, qenCustomPackObject)

 public:
  IG_FIELD(uint8_t, category);
  IG_FIELD(int8_t, group);
  IG_FIELD(uint8_t, priority);  // lower is better
  IG_FIELD(uint8_t, playChance);

  ActionCategory getCategory() const { return static_cast<ActionCategory>(_category); }
  void setCategory(ActionCategory category) { _category = static_cast<uint8_t>(category); }
  IG_GETSET(group, Group)
  IG_GETSET(priority, Priority)
  IG_GET(playChance, PlayChance)

  // True: the performer may go straight on; false: it waits for the current animation to end.
  virtual bool apply(qenAvatarActionInterface* avatar) const = 0;
  virtual igStringRef getDesc() const = 0;
  virtual bool isSlow() const { return false; }
  virtual void undo(qenAvatarActionInterface*) const {}

 protected:
  // The category, group and priority as the descriptions end.
  std::string describeTail() const;
};

class qenAAAnimationBase : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAAAnimationBase, qenAvatarAction)

 public:
  IG_FIELD(igStringRef, animation);
  IG_GETSET(animation, Animation)
};

class qenAAPlayAnimation : public qenAAAnimationBase {
  IG_DECLARE_CLASS(qenAAPlayAnimation, qenAAAnimationBase)

 public:
  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
  bool isSlow() const override { return true; }
};

class qenAASetBaseAnimation : public qenAAAnimationBase {
  IG_DECLARE_CLASS(qenAASetBaseAnimation, qenAAAnimationBase)

 public:
  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
};

class qenAAAttachProp : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAAAttachProp, qenAvatarAction)

 public:
  IG_FIELD_REDECLARE(uint8_t, category);
  IG_FIELD(igStringRef, socket);
  IG_FIELD(igStringRef, prop);
  IG_GETSET(socket, Socket)
  IG_GETSET(prop, Prop)

  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
  void undo(qenAvatarActionInterface* avatar) const override;
};

class qenAADetachProp : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAADetachProp, qenAvatarAction)

 public:
  IG_FIELD_REDECLARE(uint8_t, category);
  IG_FIELD(igStringRef, socket);
  IG_GETSET(socket, Socket)

  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
};

class qenAAPlaySound : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAAPlaySound, qenAvatarAction)

 public:
  IG_FIELD(igStringRef, sound);
  IG_FIELD(bool, warnOnMissing);
  IG_GETSET(sound, Sound)
  IG_GETSET(warnOnMissing, WarnOnMissing)

  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
  void undo(qenAvatarActionInterface* avatar) const override;
};

class qenAAPlayLocatorParticle : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAAPlayLocatorParticle, qenAvatarAction)

 public:
  IG_FIELD(igStringRef, particleName);
  IG_FIELD(igStringRef, socketName);
  IG_FIELD(igStringRef, locatorName);
  IG_FIELD(float, endTime);
  IG_GETSET(particleName, ParticleName)
  IG_GETSET(socketName, SocketName)
  IG_GETSET(locatorName, LocatorName)
  IG_GETSET(endTime, EndTime)

  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
  void undo(qenAvatarActionInterface* avatar) const override;
};

class qenAAStopLocatorParticle : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAAStopLocatorParticle, qenAvatarAction)

 public:
  IG_FIELD(igStringRef, particleName);
  IG_FIELD(igStringRef, socketName);
  IG_GETSET(particleName, ParticleName)
  IG_GETSET(socketName, SocketName)

  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
};

class qenAAPlayLocatorScene : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAAPlayLocatorScene, qenAvatarAction)

 public:
  IG_FIELD(igStringRef, sceneName);
  IG_FIELD(igStringRef, socketName);
  IG_FIELD(igStringRef, locatorName);
  IG_FIELD(bool, lit);
  IG_GETSET(sceneName, SceneName)
  IG_GETSET(socketName, SocketName)
  IG_GETSET(locatorName, LocatorName)
  IG_GETSET(lit, Lit)

  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
  bool isSlow() const override { return true; }
};

class qenAASetAppearanceState : public qenAvatarAction {
  IG_DECLARE_CLASS(qenAASetAppearanceState, qenAvatarAction)

 public:
  IG_FIELD(qenEnums::AVATAR_APPEARANCE_STATE, state);
  IG_GETSET(state, State)

  bool apply(qenAvatarActionInterface* avatar) const override;
  igStringRef getDesc() const override;
};

// An ordered sequence of actions with its weight in a random choice.
class qenAvatarActionList : public qenTPolyPackObjectList<qenAvatarAction> {
  IG_DECLARE_CLASS(qenAvatarActionList, qenTPolyPackObjectList<qenAvatarAction>)

 public:
  IG_FIELD(uint8_t, weight);
  IG_GETSET(weight, Weight)

  // Each appends a new action; an empty or null name appends nothing.
  void playAnimationOnce(const char* name, ActionCategory category, char group, unsigned char priority);
  void setBaseAnimation(const char* name, ActionCategory category, char group);
  void playSound(const char* name, ActionCategory category, char group);

  // Over all actions, or the slow ones only: the first with the lowest priority value, or -1.
  int getBestPriorityIndex(bool includeAll) const;
  // That action's priority, or 255.
  unsigned char getBestPriority(bool includeAll) const;
  // The animation action with the lowest priority value (the first on a tie), or -1.
  int getBestAnimationAction() const;
  // Removes the slow actions of a worse (higher) priority than `priority`; the number removed.
  int flushSlowActions(unsigned char priority);
  igStringRef getDesc() const;
};

// Lists to draw one from by weight. The total is cached: whoever changes the lists calls
// calcTotalWeight.
class qenAvatarActionListList : public igTObjectList<qenAvatarActionList> {
  IG_DECLARE_CLASS(qenAvatarActionListList, igTObjectList<qenAvatarActionList>)

 public:
  IG_FIELD(int32_t, totalWeight);
  IG_GET(totalWeight, TotalWeight)

  void calcTotalWeight();
  // Null without lists; logged (and still a list) when the weights are zero or inconsistent.
  qenAvatarActionList* getRandomList();
  igStringRef getDesc() const;
};

}  // namespace Zez::Qen
