#pragma once
// Ports as the world side reads them: the port record with its owner, attacker and contention
// state, and its static definition with its position and hot-spot ranges. The port subsystem
// adds the rest of both records.
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

enum LandmarkState : int32_t {
  LM_UNKNOWN = -1,
  LM_NORMAL = 0,
  LM_PIRACY = 1,
  LM_PVP = 2,
  LM_CONTENTION = 3,
  LM_RAIDED = 4,
  LM_PROTECTED = 5,
  LM_MAX = 6
};
igMetaEnum* getLandmarkStateMetaEnum();
IG_META_ENUM_OF(LandmarkState, getLandmarkStateMetaEnum)

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLandmarkTemplate : public qenNamedStatic {
  IG_DECLARE_CLASS(qenLandmarkTemplate, qenNamedStatic)

 public:
  IG_FIELD(igVec3f, position);
  IG_FIELD(float, innerRangeM);     // inner hot-spot radius, metres
  IG_FIELD(float, outerRangeMult);  // the outer hot spot's radius over the inner one

  IG_GETSET(position, Position)
  IG_GETSET(innerRangeM, InnerRangeM)
  IG_GETSET(outerRangeMult, OuterRangeMult)

  // The port's qualifier words ("Capital" among them) and the nation that owns it by default:
  // plain members until the port subsystem registers them.
  const std::vector<std::string>& getQualifiers() const { return _qualifiers; }
  void setQualifiers(std::vector<std::string> qualifiers) { _qualifiers = std::move(qualifiers); }
  bool hasQualifier(const char* word) const;
  qenEnums::Nation getDefaultOwner() const { return _defaultOwner; }
  void setDefaultOwner(qenEnums::Nation nation) { _defaultOwner = nation; }

 private:
  std::vector<std::string> _qualifiers;
  qenEnums::Nation _defaultOwner = qenEnums::UNKNOWN_NATION;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLandmark : public qenSharedObject {
  IG_DECLARE_CLASS(qenLandmark, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenLandmarkTemplate>, template);
  IG_FIELD(qenEnums::Nation, owner);
  IG_FIELD(qenEnums::Nation, attacker);
  IG_FIELD(LandmarkState, state);

  IG_GETSET(template, Template)
  IG_GETSET(owner, Owner)
  IG_GETSET(attacker, Attacker)
  IG_GETSET(state, State)
};

}  // namespace Zez::Qen
