#pragma once
// Game effects: the container of the effects on a controlled object (replicated with it), the
// template effects are made from, and the blocking test every action asks before it runs.
#include <cstdint>
#include <string>
#include <vector>

#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

class qenZoneObject;
class qenGameEffect;

class qenGameEffectContainer : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffectContainer, qenSharedObject)

 public:
  // Ascending string ids of the block types the effects impose; derived on each side, so it
  // never travels and is never stored.
  IG_FIELD(igSmartPointer<igUnsignedIntList>, blockTypes);

  bool isBlocked(uint32_t blockType) const;
  // False for a null or empty name.
  bool isBlocked(const char* name) const;
  // The running effects, oldest first. They live with the process: a character's master
  // effects are never sent in packets.
  const std::vector<igSmartPointer<qenGameEffect>>& getEffects() const { return _effects; }
  // Starts an effect of that name; null or "" adds nothing.
  void addEffect(const char* name);
  // True when an effect of that name was removed.
  bool removeEffectsByName(const char* name);
  bool hasEffect(const char* name) const;
  // Makes the container ready for its effects.
  void initialize() { _initialized = true; }
  bool isInitialized() const { return _initialized; }
  bool _isMasterContainer = false;

  void fillFieldList(qenSharedMeta* classData) override;

 private:
  std::vector<igSmartPointer<qenGameEffect>> _effects;
  bool _initialized = false;
};

class qenGameEffectTemplate : public igObject {
  IG_DECLARE_CLASS(qenGameEffectTemplate, igObject)
};

class qenGameEffect : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffect, qenSharedObject)

 public:
  const char* getEffectName() const { return _effectName.c_str(); }
  void setEffectName(const char* name) { _effectName = name ? name : ""; }

 private:
  std::string _effectName;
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
