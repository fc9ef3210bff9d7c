#pragma once
// Proximity objects: zone objects that react when an observer (a ship, an avatar) detects,
// disregards, enters or exits them, by applying one of four result lists of a named template to
// that observer. They observe nothing themselves; the neighbour sweep asks them for their ranges
// with respect to each observer. The templates come once from "data\server\ProximityZoneObjects.xml"
// through a process-wide manager.
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/world/qenZoneObject.h"
#include "platform/engine/math/igVolume.h"

namespace Zez::Qen {

class qenProximityZoneObject;

// Told when an observer entered a proximity object; the object owns and frees it.
class ProxObjectCallback {
 public:
  virtual void onEntered(qenProximityZoneObject* entered) = 0;
  virtual ~ProxObjectCallback() = default;
};

class qenProximityZoneObjectTemplate : public igObject {
  IG_DECLARE_CLASS(qenProximityZoneObjectTemplate, igObject)

 public:
  IG_FIELD(igStringRef, name);  // looked up exactly, case included
  IG_FIELD(igSmartPointer<qenResultList>, detectResults);
  IG_FIELD(igSmartPointer<qenResultList>, disregardResults);
  IG_FIELD(igSmartPointer<qenResultList>, enterResults);
  IG_FIELD(igSmartPointer<qenResultList>, exitResults);
  IG_FIELD(int32_t, maxEntered);

  IG_GETSET(name, Name)
  IG_GETSET(maxEntered, MaxEntered)
  qenResultList* getDetectResults() const { return _detectResults.get(); }
  qenResultList* getDisregardResults() const { return _disregardResults.get(); }
  qenResultList* getEnterResults() const { return _enterResults.get(); }
  qenResultList* getExitResults() const { return _exitResults.get(); }
};

class qenProximityZoneObjectTemplateList : public igTObjectList<qenProximityZoneObjectTemplate> {
  IG_DECLARE_CLASS(qenProximityZoneObjectTemplateList, igTObjectList<qenProximityZoneObjectTemplate>)
};

class qenProximityZoneObjectMgr : public igObject {
  IG_DECLARE_CLASS(qenProximityZoneObjectMgr, igObject)

 public:
  IG_FIELD(igSmartPointer<qenProximityZoneObjectTemplateList>, templateList);

  // A new manager with the templates of the file replaces the process's one; true even when
  // the file gave nothing (every look-up then fails).
  static bool init();
  static void cleanup();
  static qenProximityZoneObjectMgr* getInstance() { return s_instance.get(); }

  // The first template of exactly that name, or none.
  qenProximityZoneObjectTemplate* findTemplate(const char* name) const;
  // The file's root must be a template list; anything else counts as nothing read.
  bool loadTemplates();

  static constexpr const char* kTemplateFile = "data\\server\\ProximityZoneObjects.xml";

 private:
  static inline igSmartPointer<qenProximityZoneObjectMgr> s_instance;
};

class qenProximityZoneObject : public qenZoneObject {
  IG_DECLARE_CLASS(qenProximityZoneObject, qenZoneObject)

 public:
  IG_FIELD(igSmartPointer<qenProximityZoneObjectTemplate>, template);
  IG_FIELD_RAW(ProxObjectCallback*, enterCallback);  // owned: freed with the object

  qenProximityZoneObjectTemplate* getTemplate() const { return _template.get(); }
  void initialize(qenProximityZoneObjectTemplate* proximityTemplate) { _template = proximityTemplate; }
  // The process manager's template of that name; none without a manager.
  void initialize(const char* templateName);
  // Takes ownership; a callback set before is freed.
  void setEnterCallback(ProxObjectCallback* callback);
  ProxObjectCallback* getEnterCallback() const { return _enterCallback; }

  void userRelease() override;
  // A copy shares the template, but the callback belongs to the original alone.
  void userCopyFrom(const igObject* source, igCopyMap* map) override;
  qenEnums::ACTOR_TYPE getControlType() const override { return qenEnums::ACTOR_NONE; }
  bool canObserve() const override { return false; }
  float getSpawnRange() const override { return 0.0f; }
  // Nothing happens to an observer whose effects block "ProximityTrigger"; otherwise the
  // template's list for the event is applied to it, and entering also runs the callback.
  void onDetect(qenZoneObject* observer) override;
  void onDisregard(qenZoneObject* observer) override;
  void onEnter(qenZoneObject* observer) override;
  void onExit(qenZoneObject* observer) override;
  float getDirectionRadians() const override { return 0.0f; }

  static constexpr const char* kBlockType = "ProximityTrigger";

 protected:
  static bool isBlocked(const qenZoneObject* observer);
  // Applies the list to a controlled observer with the current encounter's rule parameters for
  // it; nothing without them.
  void applyResults(qenResultList* results, qenZoneObject* observer);
};

class qenRangedProximityZoneObject : public qenProximityZoneObject {
  IG_DECLARE_CLASS(qenRangedProximityZoneObject, qenProximityZoneObject)

 public:
  IG_FIELD(igVec3f, position);
  IG_FIELD(float, detectRange);
  IG_FIELD(float, disregardRange);
  IG_FIELD(float, enterRange);
  IG_FIELD(float, exitRange);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);  // observers that fail them get 0
  IG_FIELD(igSmartPointer<igVolume>, bounds);                  // when set, observers enter only inside

  // Position, detect and enter range change through these setters while the object is on a map
  // (the sweep's published reach and entry follow them).
  void setPosition(const igVec3f& position);
  void setDetectRange(float range);
  float getDetectRange() const { return _detectRange; }
  void setDisregardRange(float range) { _disregardRange = range; }
  float getDisregardRange() const { return _disregardRange; }
  void setEnterRange(float range);
  float getEnterRange() const { return _enterRange; }
  void setExitRange(float range) { _exitRange = range; }
  float getExitRange() const { return _exitRange; }
  qenRequirementList* getRequirements() const { return _requirements.get(); }
  void setRequirements(qenRequirementList* requirements) { _requirements = requirements; }
  void setBounds(igVolume* bounds) { _bounds = bounds; }

  igVec3f getPosition() const override { return _position; }
  // NPCs never detect the object; they still enter and exit it.
  float getDetectRange(qenZoneObject* observer) override;
  float getDisregardRange(qenZoneObject* observer) override;
  float getEnterRange(qenZoneObject* observer) override;
  float getExitRange(qenZoneObject* observer) override;
  igVolume* getBounds() override { return _bounds.get(); }
  void enterRoom(const NavPosition& position) override;

 private:
  // An observer or its requirements can only turn the object's own detect and enter ranges to 0,
  // so the larger of their magnitudes bounds every range a sweep can be given: it is published
  // as the sweep reach, and the map's entry refreshed with the position.
  void publishSweepReach();
  // The range, or 0 for an observer that fails the requirements.
  float filterRange(float range, qenZoneObject* observer) const;
};

}  // namespace Zez::Qen
