#pragma once
// Game effects: the container of the effects on a controlled object (replicated with it), the
// template effects are made from, and the blocking test every action asks before it runs.
#include <cstdint>

#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

class qenZoneObject;

class qenGameEffectContainer : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffectContainer, qenSharedObject)

 public:
  // Ascending string ids of the block types the effects impose; derived on each side, so it
  // never travels and is never stored.
  IG_FIELD(igSmartPointer<igUnsignedIntList>, blockTypes);

  bool isBlocked(uint32_t blockType) const;
  // False for a null or empty name.
  bool isBlocked(const char* name) const;
  // True when an effect of that name was removed. The container holds no effects until the
  // effects themselves exist, so nothing is removed yet.
  bool removeEffectsByName(const char*) { return false; }
  // Whether an effect of that name is on the container; none is until the effects exist.
  bool hasEffect(const char*) const { return false; }

  void fillFieldList(qenSharedMeta* classData) override;
};

class qenGameEffectTemplate : public igObject {
  IG_DECLARE_CLASS(qenGameEffectTemplate, igObject)
};

class qenGameEffect : public qenSharedObject {
  IG_DECLARE_CLASS(qenGameEffect, qenSharedObject)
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
