#pragma once
// Game effects: the container of the effects on a controlled object (replicated with it), the
// template effects are made from, and the blocking test every action asks before it runs.
#include <cstdint>
#include <string>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

class qenZoneObject;
class qenGameEffect;
class qenModifierList;

class qenGameEffectContainer : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffectContainer, qenSharedObject)

 public:
  // Ascending string ids of the block types the effects impose; derived on each side, so it
  // never travels and is never stored.
  IG_FIELD(igSmartPointer<igUnsignedIntList>, blockTypes);
  // Set on a character's own effect container, whose effects are never sent in packets.
  bool _isMasterContainer = false;

  // The pulse interval of the effects: invalid until first created.
  static inline uint8_t s_iEffectPulseInterval = qenPulseObject::InvalidInterval;

  bool isBlocked(uint32_t blockType) const;
  // False for a null or empty name.
  bool isBlocked(const char* name) const;
  // Whether an effect of that name is on the container.
  bool hasEffect(const char* name) const;

  void fillFieldList(qenSharedMeta* classData) override;

  // The effects on the container, in the order they came. Until effect templates exist an effect
  // made by name carries only its name.
  void initialize();
  void addEffect(const igSmartPointer<qenGameEffect>& effect);
  qenGameEffect* addEffect(const char* name);
  bool removeEffect(qenGameEffect* effect);
  // True when an effect of that name (or of that name's string id) was removed.
  bool removeEffectsByName(const char* name);
  bool removeEffectsByStringID(uint32_t nameId);
  // Effects carry no category yet: nothing is removed.
  bool removeEffectsByCat(const char* category, int maxCount, bool* removedAll);
  qenGameEffect* getEffect(int index) const;
  int getEffectCount() const { return static_cast<int>(m_effects.size()); }
  // Effects carry no modifiers yet.
  void collectModifiers(qenModifierList*) const {}

 private:
  std::vector<igSmartPointer<qenGameEffect>> m_effects;
};

class qenGameEffectTemplate : public igObject {
  IG_DECLARE_CLASS(qenGameEffectTemplate, igObject)
};

class qenGameEffect : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffect, qenSharedObject)

 public:
  // The name the effect was made under (a plain member until templates give effects their data).
  const char* getName() const override { return m_name.c_str(); }
  void setEffectName(const char* name) { m_name = name != nullptr ? name : ""; }

 private:
  std::string m_name;
};

class qenBlockingEffect : public qenGameEffect {
  IG_DECLARE_CLASS(qenBlockingEffect, qenGameEffect)

 public:
  // Whether the object's effects block that kind of action; an object without an effect
  // container is never blocked.
  static bool isBlockingEffect(const qenZoneObject& object, const char* blockType);
  static bool isBlockingEffect(const qenZoneObject& object, uint32_t blockTypeId);
};

}  // namespace Zez::Qen
