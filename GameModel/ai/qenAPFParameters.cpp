#include "GameModel/ai/qenAPFParameters.h"

#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/encounters/ai/qenAIPersonality.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAPFParameters, GameModel, IG_CONCRETE)
void qenAPFParameters::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(idealEscortDistMult).def(0.0f);
  IG_F(idealMinTargetRangeMult).def(0.0f);
  IG_F(idealMaxTargetRangeMult).def(0.0f);
  IG_F(idealTargetRangeMultBuffer).def(0.0f);
  IG_F(minNeutralAvoidanceDistMult).def(0.0f);
  IG_F(maxFriendlyDistM).def(0.0f);
  IG_F(friendlyDistBufferM).def(0.0f);
  IG_F(hostileYawWeight).def(0.0f);
  IG_F(hostileDistanceWeight).def(0.0f);
  IG_F(hostileDirWeight).def(0.0f);
  IG_F(hostileTargetDirWeight).def(0.0f).transient();
  IG_F(targetOffensiveYawWeight).def(0.0f);
  IG_F(targetOffensiveDistanceWeight).def(0.0f);
  IG_F(targetOffensiveDirWeight).def(0.0f);
  IG_F(targetDefensiveYawWeight).def(0.0f);
  IG_F(targetDefensiveDistanceWeight).def(0.0f);
  IG_F(targetAvoidWeight).def(0.0f);
  IG_F(targetAttackWeight).def(0.0f);
  IG_F(boardingDistanceWeight).def(0.0f);
  IG_F(boardingHeadingWeight).def(0.0f);
  IG_F(boardingMatchHeadingWeight).def(0.0f);
  IG_F(boardingMatchSpeedWeight).def(0.0f);
  IG_F(escortGoalHeadingWeight).def(0.0f);
  IG_F(escortAllyHeadingWeight).def(0.0f);
  IG_F(escortDistanceWeight).def(0.0f);
  IG_F(allyHeadingWeight).def(0.5f);
  IG_F(allyDistanceWeight).def(0.5f);
  IG_F(movingPathDistanceWeight).def(0.0f);
  IG_F(movingGoalDistanceWeight).def(0.0f);
  IG_F(movingHeadingWeight).def(0.0f);
  IG_F(windCostMult).def(1.0f);
  IG_F(yawLimitAPFValue).def(0.0f);
  IG_F(minBoardingDistanceM).def(0.0f);
  IG_F(maxBoardingDistanceM).def(0.0f);
  IG_F(maxCareDistM).def(0.0f).transient();
  IG_F(maxCareSpeedKnots).def(0.0f).transient();
  IG_F(escortOffset).transient();
  IG_F(bowChaserMult).def(1.0f).transient();
  IG_F(sternChaserMult).def(1.0f).transient();
  IG_F(inIdealRange).def(false).transient();
  IG_F(aiState).def(qenEnums::AI_STATE_UNKNOWN).transient();
}

igSmartPointer<igMetaFieldList> qenAPFParameters::_metaFields;

void qenAPFParameters::init() {
  igSmartPointer<igMetaFieldList> fields = igSmartPointer<igMetaFieldList>::adopt(igMetaFieldList::_instantiate());
  igMetaObject* own = qenAPFParameters::getClassMetaSafe();
  igMetaObject* personality = qenAIPersonality::getClassMetaSafe();
  igMetaObject* config = qenAIConfig::getClassMetaSafe();
  for (int32_t i = own->getInheritedFieldCount(); i < own->getMetaFieldCount(); ++i) {
    igMetaField* field = own->getIndexedMetaField(i);
    igMetaField* source = nullptr;
    if (field->isPersistent()) {
      source = personality->getMetaField(field->getName());
      if (source == nullptr) source = config->getMetaField(field->getName());
    }
    fields->append(source);
  }
  _metaFields = fields;
}

void qenAPFParameters::cleanup() { _metaFields = nullptr; }

void qenAPFParameters::set(qenAIPersonality* personality, qenEnums::ACTOR_TYPE type) {
  igMetaObject* own = qenAPFParameters::getClassMetaSafe();
  const int32_t first = own->getInheritedFieldCount();
  for (int32_t i = 0; _metaFields && i < _metaFields->getCount(); ++i) {
    igMetaField* source = _metaFields->get(i);
    if (source == nullptr) continue;
    igMetaField* field = own->getIndexedMetaField(first + i);
    const igObject* from = nullptr;
    if (source->getOwnerMeta() == qenAIPersonality::getClassMetaSafe()) {
      from = personality;
    } else if (source->getOwnerMeta() == qenAIConfig::getClassMetaSafe()) {
      from = g_pAIConfig.get();
    } else {
      NETBASE_LOG(LogSevAssert, Log::AI, "Trying to set mystery field %s.  What class does it belong to?",
                  source->getName());
      continue;
    }
    if (from == nullptr || field == nullptr) continue;
    // Same kind and size by construction (same name, both plain numbers); raw copy of the value.
    char value[kIgRawScratchSize];
    const int32_t size = source->copyOut(from, value, sizeof(value));
    if (size > 0) field->copyIn(this, value, size);
  }
  if (g_pAIConfig) {
    _maxCareDistM = g_pAIConfig->getMaxAPFCareDistM(type);
    _maxCareSpeedKnots = g_pAIConfig->getMaxAPFCareSpeedKnots(type);
  }
}

}  // namespace Zez::Qen
