#pragma once
// Game effects: the container of the effects on a controlled object (replicated with it), the
// template effects are made from, and the blocking test every action asks before it runs.
#include <cstdint>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/rules/qenCompiledResults.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "platform/engine/io/igRegistry.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenStringKeyDescList;
class qenZoneObject;
class qenGameEffect;
class qenGameEffectContainer;
class qenModifierList;
class qenGameEffectTemplate;

// What one kind of effect is and does; every effect of that kind forwards its decisions here.
// Read once from the effects data and never replicated or stored.
class qenGameEffectTemplate : public igObject {
  IG_DECLARE_CLASS(qenGameEffectTemplate, igObject)

 public:
  IG_FIELD(igStringRef, effectClass);
  IG_FIELD(float, delayTime);
  IG_FIELD(float, baseDuration);  // <= 0: never expires by time
  IG_FIELD(igStringRef, baseDurationName);
  IG_FIELD(igStringRef, effectType);
  IG_FIELD(uint32_t, effectTypeID);
  IG_FIELD(igSmartPointer<igStringRefList>, categories);
  IG_FIELD(int32_t, priority);  // greater is stronger within a category
  IG_FIELD(igSmartPointer<igIntList>, cancelEvents);
  IG_FIELD(igStringRef, statusIcon);
  IG_FIELD(igStringRef, minimapIcon);
  IG_FIELD(uint32_t, minimapIconColor);
  IG_FIELD(igStringRef, friendFloatyIcon);
  IG_FIELD(igStringRef, enemyFloatyIcon);
  IG_FIELD(igStringRef, neutralFloatyIcon);
  IG_FIELD(bool, delayInit);
  IG_FIELD(bool, update);
  IG_FIELD(bool, masterEffect);
  IG_FIELD(bool, addOnce);
  IG_FIELD(bool, persistent);
  IG_FIELD(int32_t, startEvent);                                // -1: none
  IG_FIELD(int32_t, finishEvent);                               // -1: none
  IG_FIELD(igSmartPointer<qenCompiledResults>, startResults);   // applied to the owner at start
  IG_FIELD(igSmartPointer<qenCompiledResults>, finishResults);  // applied to the owner at removal
  IG_FIELD(igStringRef, displayKey);
  IG_FIELD(bool, interactionEffect);
  IG_FIELD(bool, displayTimer);

  IG_GETSET(delayTime, DelayTime)
  IG_GETSET(baseDuration, BaseDuration)
  IG_GET(effectTypeID, EffectTypeID)
  IG_GETSET(priority, Priority)
  IG_GETSET(delayInit, DelayInit)
  IG_GETSET(update, Update)
  IG_GETSET(masterEffect, MasterEffect)
  IG_GETSET(addOnce, AddOnce)
  IG_GETSET(persistent, Persistent)
  IG_GETSET(startEvent, StartEvent)
  IG_GETSET(finishEvent, FinishEvent)
  IG_GETSET(interactionEffect, InteractionEffect)
  IG_GETSET(displayTimer, DisplayTimer)
  const char* getEffectType() const { return _effectType.c_str() ? _effectType.c_str() : ""; }
  // Also sets the type's string id.
  void setEffectType(const char* name);
  const char* getStatusIcon() const { return _statusIcon.c_str() ? _statusIcon.c_str() : ""; }
  void setStatusIcon(const char* icon) { _statusIcon = icon; }
  qenCompiledResults* getStartResults() const { return _startResults.get(); }
  void setStartResults(qenCompiledResults* results);
  qenCompiledResults* getFinishResults() const { return _finishResults.get(); }
  void setFinishResults(qenCompiledResults* results);
  const char* getDisplayKey() const { return _displayKey.c_str(); }
  void setDisplayKey(const char* key) { _displayKey = key; }
  igStringRefList* getCategories() const { return _categories.get(); }
  igIntList* getCancelEvents() const { return _cancelEvents.get(); }
  bool getExpires() const { return _baseDuration > 0.0f; }

  bool isType(uint32_t id) const { return id == _effectTypeID; }
  // Letter case is ignored.
  bool hasCategory(const char* name) const;

  // Reads the template's keys from its section; subclasses read theirs after.
  virtual bool init(igRegistry* registry, int section);
  // A new effect of this kind, linked to the template, with the template's duration.
  virtual igSmartPointer<qenGameEffect> createEffect();
  // True when the effect expired at once (a duration of exactly 0).
  virtual bool onStart(qenSharedObject* owner, qenGameEffect* effect);
  virtual bool onPreInit(qenSharedObject* owner, qenGameEffect* effect);
  virtual bool update(qenSharedObject* owner, qenGameEffect* effect);
  virtual void onFinish(qenSharedObject* owner);
  virtual void collectModifiers(qenModifierList*, float) {}
  virtual void retrieveBlockTypes(igUnsignedIntList*) {}
  virtual void updateBestSuffix(const char**, int*) {}
  virtual bool isBlockingWithTarget(uint32_t, int64_t, bool, const qenGameEffect*) const { return false; }
  // Appends the effect's description when it has a display key.
  virtual bool appendUIDescription(qenStringKeyDescList* list);

 protected:
  // The compiled results the key names, when it names any.
  static igSmartPointer<qenCompiledResults> readCompiledResults(igRegistry* registry, int section, const char* key);

 private:
  virtual igSmartPointer<qenGameEffect> makeEffect();
};

class qenGameEffectTemplateList : public igTObjectList<qenGameEffectTemplate> {
  IG_DECLARE_CLASS(qenGameEffectTemplateList, igTObjectList<qenGameEffectTemplate>)
};

// The templates by name and the effects made from them; one per process once the effects data
// is loaded.
class qenGameEffectManager : public igObject {
  IG_DECLARE_CLASS(qenGameEffectManager, igObject)

 public:
  IG_FIELD(igStringRef, gameEffectFile);
  IG_FIELD(igSmartPointer<qenGameEffectTemplateList>, effectTemplates);
  IG_FIELD(igSmartPointer<qenNamedFloatList>, namedTimes);

  // A new manager replaces the current one.
  static bool init();
  static void cleanup();
  static qenGameEffectManager* getInstance() { return s_manager.get(); }

  qenGameEffectTemplateList* getEffectTemplates() const { return _effectTemplates.get(); }
  void setEffectTemplates(qenGameEffectTemplateList* list) { _effectTemplates = list; }
  void setNamedTimes(qenNamedFloatList* list) { _namedTimes = list; }
  static qenNamedFloatList* getNamedTimes() { return s_manager ? s_manager->_namedTimes.get() : nullptr; }
  // The longest positive base duration among the named templates; 0 when none is positive.
  float calcEffectListDuration(const igStringRefList* names) const;
  // Adds the named effect with its creator's string id; nothing when it cannot be made.
  static void addEffect(qenGameEffectContainer* container, const char* effectName, const char* creatorName);
  // The first template of that name's string id; null when there is none.
  virtual qenGameEffectTemplate* findTemplate(const char* name);
  virtual qenGameEffectTemplate* findTemplate(const char* name) const;
  bool validateEffect(const char* name) const { return findTemplate(name) != nullptr; }
  bool isMasterEffect(const char* name) const;
  // False, and the effect unchanged, when no template has that name.
  bool relinkEffect(qenGameEffect* effect, const char* name) const;
  igSmartPointer<qenGameEffect> createEffect(qenGameEffectTemplate* effectTemplate);
  igSmartPointer<qenGameEffect> createEffect(const char* name);

 private:
  static igSmartPointer<qenGameEffectManager> s_manager;
};

// One timed or untimed condition on an object. It holds only its timing; what it does is its
// template's.
class qenGameEffect : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffect, qenSharedObject)

 public:
  IG_FIELD(igStringRef, effectType);
  IG_FIELD(float, delayTarget);               // global time the delayed start comes
  IG_FIELD(float, expireTargetShared);        // global time of expiry; 0: none
  IG_FIELD(int64_t, expireTargetPersistent);  // the same as wall-clock seconds, in stored records
  IG_FIELD(float, calcDuration);
  IG_FIELD(float, durationMult);
  IG_FIELD(bool, hasInitialized);
  IG_FIELD(bool, hasExpired);
  IG_FIELD(uint32_t, creatorStringID);
  // Held with a reference so a template replaced by a new manager outlives its effects.
  IG_FIELD(igSmartPointer<qenGameEffectTemplate>, effectTemplate);
  IG_FIELD(float, intensityMult);
  IG_FIELD(float, clientCalcDuration);  // the longest remaining time seen here; never saved
  IG_FIELD(bool, displayedYet);

  IG_GETSET(delayTarget, DelayTarget)
  IG_GETSET(expireTargetShared, ExpireTargetShared)
  IG_GETSET(expireTargetPersistent, ExpireTargetPersistent)
  IG_GETSET(durationMult, DurationMult)
  IG_GETSET(hasInitialized, HasInitialized)
  IG_GETSET(hasExpired, HasExpired)
  IG_GETSET(creatorStringID, CreatorStringID)
  IG_GETSET(intensityMult, IntensityMult)
  IG_GETSET(clientCalcDuration, ClientCalcDuration)
  IG_GETSET(displayedYet, DisplayedYet)
  const char* getEffectType() const { return _effectType.c_str() ? _effectType.c_str() : ""; }
  void setEffectType(const char* name) { _effectType = name; }
  // Effects made by name before any template was loaded carry only their type name.
  void setEffectName(const char* name) { setEffectType(name); }
  qenGameEffectTemplate* getEffectTemplate() const { return _effectTemplate.get(); }
  void assignEffectTemplate(qenGameEffectTemplate* effectTemplate) { _effectTemplate = effectTemplate; }

  float getCalcDuration() const { return _calcDuration * _durationMult; }
  float getBaseCalcDuration() const { return _calcDuration; }
  // The expiry becomes now + d; the multiplier is not applied.
  void setCalcDuration(float d);
  bool isTimedEffect() const;
  bool isCountingInit() const;
  bool isUpdating() const;
  bool isExpiring() const;
  bool isInteractionEffect() const;
  bool checkInitExpire(float now) const { return _delayTarget <= now; }
  bool checkExpire(float now) const { return _expireTargetShared <= now; }
  int getPriority() const;
  bool getIsMasterEffect() const;
  const char* getStatusIcon() const;
  bool hasCategory(const char* name) const;

  virtual bool onStart(qenSharedObject* owner);
  virtual bool update(qenSharedObject* owner);
  virtual void onFinish(qenSharedObject* owner);
  virtual bool onPreInit(qenSharedObject* owner);
  virtual void retrieveBlockTypes(igUnsignedIntList* list);
  virtual void updateBestSuffix(const char** suffix, int* priority);
  virtual const char* getEffectName() const;
  virtual bool isPersistent() const;
  virtual bool isBlockingWithTarget(uint32_t blockType, int64_t targetId, bool notTarget) const;
  virtual bool isType(uint32_t typeId) const;
  virtual void collectModifiers(qenModifierList* list);

  const char* getName() const override;
  void userRelease() override;
  void postCreate() override;
  void postUpdate() override;
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;

 private:
  // Links the template of that name; logs `where` when there is none.
  void relink(const char* where);
  bool showsTimer() const;
};

// Effect instances carried by characters and skills.
class qenGameEffectList : public igTObjectList<qenGameEffect> {
  IG_DECLARE_CLASS(qenGameEffectList, igTObjectList<qenGameEffect>)
};

// The replicated list of an object's active effects, and the only place effects are added,
// started, timed, expired and removed. A master container's effects count as its own.
class qenGameEffectContainer : public qenSharedObjectList<qenGameEffect> {
  IG_DECLARE_CLASS(qenGameEffectContainer, qenSharedObjectList<qenGameEffect>)

 public:
  // Events waiting for the next clean, one bit each above the core's flags.
  static constexpr SOFlag SO_EffectAdd = static_cast<SOFlag>(31);
  static constexpr SOFlag SO_EffectRemoved = static_cast<SOFlag>(30);
  static constexpr SOFlag SO_InteractionEffectAdd = static_cast<SOFlag>(29);
  static constexpr SOFlag SO_InteractionEffectRemoved = static_cast<SOFlag>(28);
  static constexpr int kWholeCategory = 2147483647;
  // The interval every container pulses its effects on; invalid (never pulsed) unless a process
  // that drives effect timers sets it.
  static uint8_t s_iEffectPulseInterval;

  IG_FIELD(int32_t, timedEffects);
  IG_FIELD(igSmartPointer<qenGameEffectContainer>, masterContainer);
  IG_FIELD(bool, isMasterContainer);
  // Ascending string ids of the block types the own effects impose; derived on each side, so it
  // never travels and is never stored.
  IG_FIELD(igSmartPointer<igUnsignedIntList>, blockTypes);
  IG_FIELD(igStringRef, animationSuffix);

  IG_GET(timedEffects, TimedEffects)
  IG_GETSET(isMasterContainer, IsMasterContainer)
  qenGameEffectContainer* getMasterContainer() const { return _masterContainer.get(); }
  const char* getAnimationSuffix() const { return _animationSuffix.c_str() ? _animationSuffix.c_str() : ""; }

  bool isBlocked(uint32_t blockType) const;
  // False for a null or empty name.
  virtual bool isBlocked(const char* name) const;
  bool isBlockedWithTarget(uint32_t blockType, int64_t targetId, bool notTarget) const;
  bool isBlockedWithTarget(const char* name, const qenSharedObject* target) const;
  bool isBlockedWithTarget(const char* name, int64_t targetId) const;
  bool isBlockedWithNotTarget(const char* name, const qenSharedObject* target) const;
  bool isBlockedWithNotTarget(const char* name, int64_t targetId) const;

  // Own effects, then the master's own effects (one level).
  int getEffectCount() const;
  qenGameEffect* getEffect(int index) const;
  bool hasEffect(const char* name) const;
  qenGameEffect* findEffect(const qenGameEffectTemplate* effectTemplate) const;
  qenGameEffect* findEffect(const char* name) const;
  qenGameEffect* findEffectByCategory(const char* name) const;
  int durationRemaining(const char* name) const;
  // The first ancestor that is not an effect container: the object the effects sit on.
  qenSharedObject* getParentObject() const;
  virtual void collectModifiers(qenModifierList* list) const;

  void initialize();
  // Null when no template has that name (or a stronger effect of its category refused it).
  qenGameEffect* addEffect(const char* name);
  void addEffect(const igSmartPointer<qenGameEffect>& effect);
  bool removeEffect(qenGameEffect* effect);
  bool removeEffectsByName(const char* name);
  bool removeEffectsByStringID(uint32_t creatorId);
  // Effects of the category up to `priority`; a stronger one stays and sets *blocked.
  bool removeEffectsByCat(const char* category, int priority, bool* blocked);
  bool removeEffectsByEventName(const char* eventName);
  bool removeAllEffects();

  void assignMasterContainer(qenGameEffectContainer* master);
  void detachMasterContainer();

  void updateBlockTypes();
  void updateAnimationSuffix();
  void removeExpiredEffects();

  void userRelease() override;
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  // The owner's clean cleans the container, so its events come once, with the owner's.
  bool shouldCleanAfterPulse(unsigned char) const override { return false; }
  void postCreate() override;
  void postUpdate() override;
  void fillFieldList(qenSharedMeta* classData) override;
  void makeClean(bool force) override;
  void postReadFromDatabase() override;
  void remove(int index, bool database) override;
  using qenSharedObjectList<qenGameEffect>::remove;

 private:
  bool addEffectInternal(qenGameEffect* effect);
  qenGameEffect* addOrResetEffectInternal(qenGameEffectTemplate* effectTemplate, qenGameEffect* effect);
  void startEffect(qenGameEffect* effect);
  template <class Match>
  bool removeMatching(Match match);
};

// Reads the effect templates and the named times when the game data is built, and hands them to
// the effect manager.
class qenGameEffectNugget : public qenNugget {
  IG_DECLARE_CLASS(qenGameEffectNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenGameEffectTemplateList>, effectTemplates);
  IG_FIELD(igSmartPointer<qenNamedFloatList>, namedTimes);

  qenGameEffectTemplateList* getEffectTemplates() const { return _effectTemplates.get(); }
  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry* registry) override;
  void cleanup() override;
  // One template per section, made from the class its "effectClass" names; a bad section is
  // logged and skipped.
  bool initInternal(igRegistry* registry);
};

class qenBlockingEffect : public qenGameEffect {
  IG_DECLARE_CLASS(qenBlockingEffect, qenGameEffect)

 public:
  // Whether the object's effects block that kind of action; an object without an effect
  // container is never blocked.
  static bool isBlockingEffect(const qenZoneObject& object, const char* blockType);
  static bool isBlockingEffect(const qenZoneObject& object, uint32_t blockTypeId);
  static bool isBlockingEffectTarget(const qenZoneObject* object, const char* blockType, qenSharedObject* target);
  static bool isBlockingEffectTarget(const qenZoneObject* object, const char* blockType, int64_t targetId);
  static bool isBlockingEffectNotTarget(const qenZoneObject* object, const char* blockType, qenSharedObject* target);
  static bool isBlockingEffectNotTarget(const qenZoneObject* object, const char* blockType, int64_t targetId);

  IG_FIELD(int64_t, targetID);  // the object a target-type block refers to
  IG_GETSET(targetID, TargetID)
  bool isTargetType() const;

  void fillFieldList(qenSharedMeta* classData) override;
};

// Forbids kinds of action, in general or with respect to one target.
class qenBlockingEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenBlockingEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD(igSmartPointer<igUnsignedIntList>, blockTypes);  // ascending string ids
  IG_FIELD(bool, isTargetType);
  IG_FIELD(igStringRef, blockType);  // the names, separated by commas

  IG_GETSET(isTargetType, IsTargetType)
  igUnsignedIntList* getBlockTypes() const { return _blockTypes.get(); }
  // Takes the comma-separated names and files their string ids in ascending order.
  void setBlockType(const char* names);
  bool init(igRegistry* registry, int section) override;

  void retrieveBlockTypes(igUnsignedIntList* list) override;
  bool isBlockingWithTarget(uint32_t blockType, int64_t targetId, bool notTarget,
                            const qenGameEffect* effect) const override;

 private:
  igSmartPointer<qenGameEffect> makeEffect() override;
};

// Chooses the owner's animation suffix; the smallest suffix priority wins.
class qenSuffixEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenSuffixEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD(igStringRef, suffix);
  IG_FIELD(int32_t, suffixPriority);
  IG_GETSET(suffixPriority, SuffixPriority)
  void setSuffix(const char* suffix) { _suffix = suffix; }
  void updateBestSuffix(const char** suffix, int* priority) override;
};

class qenSuffixEffect : public qenGameEffect {
  IG_DECLARE_CLASS(qenSuffixEffect, qenGameEffect)

 public:
  // The owner's chosen suffix; null for an object without effect container.
  static const char* getSuffix(const qenZoneObject* object);
};

// Overrides the colour class an object is shown in; the code that colours objects reads it.
class qenIFFColorEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenIFFColorEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD(qenEnums::IFF_COLOR_TYPE, IFFColorType);

  IG_GETSET(IFFColorType, IFFColorType)
};

// Carries boarding data and tells the owner its modifications changed at start and at end.
class qenBoardingModEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenBoardingModEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD(igStringRef, spawnTable);
  IG_FIELD(bool, isLieutenant);
  IG_GETSET(isLieutenant, IsLieutenant)
  bool onStart(qenSharedObject* owner, qenGameEffect* effect) override;
  void onFinish(qenSharedObject* owner) override;
};

}  // namespace Zez::Qen
