#include "GameModel/ships/weapons/qenVolley.h"

#include <algorithm>
#include <cmath>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(VOLLEY_EFFECT_TYPE)

namespace volleyEntry {

const char* areaName(int area) {
  const char* name = qenEnums::getDamageAreaMetaEnum()->getEnumName(area);
  return name != nullptr ? name : "";
}

}  // namespace volleyEntry

// --- effect list -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenVolleyEntryEffectList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenVolleyEntryEffectList)

void qenVolleyEntryEffectList::pack(CPackedData* data) const {
  if (data == nullptr) return;
  int32_t count = getCount();
  if (count > kVolleyMaxEffects) {
    NETBASE_LOG(LogSevAssert, Log::Combat, "Volley entry has %d effects; only the first %d are sent", count,
                kVolleyMaxEffects);
    count = kVolleyMaxEffects;
  }
  data->PutUint8(static_cast<uint8_t>(count));
  data->PutData(getData(), count * static_cast<int32_t>(sizeof(VolleyEffect)));
}

bool qenVolleyEntryEffectList::unpack(CPackedData* data) {
  removeAll();
  if (data == nullptr) return false;
  const int32_t count = data->GetUint8();
  // The block's tag and length; the length is not used, the count says how much follows.
  data->SkipData(0);
  const int32_t bytes = count * static_cast<int32_t>(sizeof(VolleyEffect));
  if (!data->checkBounds(bytes)) {
    // A short body: no record is made up from bytes that are not there.
    data->SkipDataNoDebug(bytes);
    return false;
  }
  if (count == 0) return true;
  if (!setCount(count)) return false;
  data->GetDataNoDebug(getData(), bytes);
  return true;
}

// --- entry -----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenVolleyEntry, GameModel, IG_CONCRETE, IG_DEPENDS(qenVolleyEntryEffectList))
void qenVolleyEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cannonId).def(0);
  IG_F(fireDelay).def(0.0f);
  IG_F(rollHit).def(false).transient();
}

void qenVolleyEntry::userInstantiate(bool fromFile) {
  qenCustomPackObject::userInstantiate(fromFile);
  for (auto& list : _effects) list = qenVolleyEntryEffectList::_instantiateRef();
}

igSmartPointer<qenVolleyEntry> qenVolleyEntry::create(uint8_t cannonId, float minDelay, float maxDelay) {
  igSmartPointer<qenVolleyEntry> entry = qenVolleyEntry::_instantiateRef();
  entry->_cannonId = cannonId;
  entry->_fireDelay = minDelay + frand() * (maxDelay - minDelay);
  return entry;
}

qenVolleyEntryEffectList* qenVolleyEntry::getEffects(VOLLEY_EFFECT_TYPE type) const {
  if (type < 0 || type >= VOLLEY_EFFECT_TYPE_COUNT) return nullptr;
  return _effects[type].get();
}

VolleyEffect* qenVolleyEntry::findEffect(qenEnums::DamageArea area, int battery, VOLLEY_EFFECT_TYPE type) {
  qenVolleyEntryEffectList* list = getEffects(type);
  if (list == nullptr) return nullptr;
  int effectArea = area;
  if (area == qenEnums::DAMAGE_AREA_BATTERIES) effectArea = qenEnums::DAMAGE_AREA_BATTERIES + battery;
  const auto wireArea = static_cast<uint8_t>(effectArea);
  VolleyEffect* effects = list->getData();
  for (int32_t i = 0; i < list->getCount(); ++i) {
    if (effects[i].area == wireArea) return &effects[i];
  }
  list->append(VolleyEffect{wireArea, 0});
  return &list->getData()[list->getCount() - 1];
}

void qenVolleyEntry::addDamageEffect(qenEnums::DamageArea area, int battery, float damage, VOLLEY_EFFECT_TYPE type) {
  if (!(damage >= 0.5f)) {
    NETBASE_LOG(LogSevInfo, Log::Combat,
                "Damage effect to area %s ignored because the damage is not significant enough.",
                volleyEntry::areaName(area));
    return;
  }
  VolleyEffect* effect = findEffect(area, battery, type);
  if (effect == nullptr) return;
  if (effect->amount == kVolleyAreaDestroyed) {
    NETBASE_LOG(LogSevInfo, Log::Combat,
                "Damage effect to area %s ignored because location has been destroyed by this volley entry.",
                volleyEntry::areaName(area));
    return;
  }
  // Saturates: a wrapped sum could read as the destroyed marker or as a repair.
  const double sum = static_cast<double>(effect->amount) + std::trunc(static_cast<double>(damage) + 0.5);
  effect->amount = static_cast<int16_t>(std::min(sum, static_cast<double>(kVolleyMaxAmount)));
}

void qenVolleyEntry::addDestroyEffect(qenEnums::DamageArea area, int battery, VOLLEY_EFFECT_TYPE type) {
  if (VolleyEffect* effect = findEffect(area, battery, type)) effect->amount = kVolleyAreaDestroyed;
}

bool qenVolleyEntry::hitSomething() const {
  const qenVolleyEntryEffectList* list = getEffects(VOLLEY_EFFECT_MODIFIED);
  return list != nullptr && list->getCount() > 0;
}

void qenVolleyEntry::pack(CPackedData* data) const {
  if (data == nullptr) return;
  packOdlObject(this, data, qenVolleyEntry::getClassMeta());
  _effects[VOLLEY_EFFECT_MODIFIED]->pack(data);
}

void qenVolleyEntry::unpack(CPackedData* data) {
  if (data == nullptr) return;
  parseOdlObject(this, data, qenVolleyEntry::getClassMeta());
  _effects[VOLLEY_EFFECT_UNMODIFIED]->removeAll();
  if (!_effects[VOLLEY_EFFECT_MODIFIED]->unpack(data)) data->setReadErrorFlag();
}

// --- volley ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenVolleyData, GameModel, IG_CONCRETE, IG_DEPENDS(qenVolleyEntry))
void qenVolleyData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(expiration).def(0.0f);
  IG_F(battery).def(0);
  IG_F(fromId).def(-1);
  IG_F(toId).def(-1);
  IG_F(ammoType).def(0);
}

void qenVolleyData::pack(CPackedData* data) const { qenCustomPackObjectList::pack(data); }

void qenVolleyData::unpack(CPackedData* data) { qenCustomPackObjectList::unpack(data); }

}  // namespace Zez::Qen
