#include "GameModel/world/qenControlledZoneObject.h"

#include <cmath>

#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFutureCourse, GameModel, IG_CONCRETE)
void qenFutureCourse::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(controlsForward).def(0.0f);
  IG_F(controlsTurn).def(0.0f);
  IG_F(controlsStrafe).def(0.0f);
  IG_F(position);
  IG_F(velocity);
  IG_F(direction);
  IG_F(futureTime).def(0.0f);
}

float qenFutureCourse::getDirectionRadians() const { return std::atan2(_direction.x, _direction.z); }

IG_IMPLEMENT_CLASS(qenControlledZoneObjectList, GameModel, IG_CONCRETE | IG_ELEMENT(qenControlledZoneObject))
IG_NO_FIELDS(qenControlledZoneObjectList)

IG_IMPLEMENT_CLASS(qenControlledMotion, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenControlledMotion)

IG_IMPLEMENT_CLASS(qenIFFColorEffectTemplate, GameModel, IG_CONCRETE)
void qenIFFColorEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(IFFColorType).def(qenEnums::IFF_COLOR_UNKNOWN);
}

IG_IMPLEMENT_CLASS(qenControlledZoneObject, GameModel, IG_ABSTRACT,
                   IG_DEPENDS(qenFutureCourse, qenCombatPoolSummary, qenGameEffectContainer, qenCaptainInfo,
                              qenMyCombatantConstants, qenResultList))
void qenControlledZoneObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(target);
  IG_F(targetExplicit).def(false).transient();
  IG_F(AIStatus).def(qenEnums::AI_STATUS_NONE);
  IG_F(forceMovement).def(false);
  IG_F(forcedPosition);
  IG_F(forcedSpeed).def(0.0f);
  IG_F(forcedDirection);
  IG_F(forcedRotationalSpeed).def(0.0f);
  IG_F(captainInfo);
  IG_F(myCombatantConstants);
  IG_F(cachedFutureCourse).construct();
  IG_F(combatPoolSummary).construct();
  IG_F(skillMaintenance).def(0.0f);
  IG_F(spawnPlacerName).def("");
  IG_F(soundEffectName).def("");
  IG_F(soundEffectPlaying).def(false);
  IG_F(effectContainer).construct();
  IG_F(effectContainerInited).def(false);
  IG_F(IFFColorOverride).def(qenEnums::IFF_COLOR_UNKNOWN);
  IG_F(selfProcResults).transient();
  IG_F(targetProcResults).transient();
}

bool qenControlledZoneObject::removeEffectsByName(const char* name) {
  return _effectContainer ? _effectContainer->removeEffectsByName(name) : false;
}

void qenControlledZoneObject::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenZoneObject::fillFieldList(classData);
  // The target travels as its id only; the receiver may not know it, and it is not stored.
  classData->setFieldAsChild(k_target, false);
  if (qenSharedMetaField* target = classData->getField(k_target)) {
    target->setPermitMissing(true);
    target->setStoreInDb(false);
    if (auto* reference = qenSharedObjectRefField::dynamicCast(target)) reference->setSendObject(false);
  }
  classData->removeField(k_cachedFutureCourse);
  classData->removeField(k_selfProcResults);
  classData->removeField(k_targetProcResults);
  classData->removeField(k_targetExplicit);
  classData->setFieldLevel(k_combatPoolSummary, false, true);
  classData->setFieldLevel(k_spawnPlacerName, false, true);
  classData->setFieldLevel(k_effectContainer, false, true);
  classData->setFieldLevel(k_effectContainerInited, false, true);
  if (qenSharedMetaField* maintenance = classData->getField(k_skillMaintenance)) maintenance->setSendInPackets(false);
}

}  // namespace Zez::Qen
