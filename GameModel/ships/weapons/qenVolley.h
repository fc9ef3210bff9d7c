#pragma once
// The record of one battery firing once: the firing ship, battery, ammunition and target, and for
// every cannon that went off its index, its firing delay and the damage it did area by area. The
// server builds it and the clients replay it cannon by cannon.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

// One area's damage by one shot: exactly 3 bytes on the wire and in memory.
#pragma pack(push, 1)
struct VolleyEffect {
  uint8_t area = 0;
  int16_t amount = 0;  // kVolleyAreaDestroyed marks the area destroyed by this shot
};
#pragma pack(pop)
static_assert(sizeof(VolleyEffect) == 3);

inline constexpr int16_t kVolleyAreaDestroyed = -1;
// Largest amount a record holds; sums stop there rather than wrap onto the destroyed marker.
inline constexpr int16_t kVolleyMaxAmount = 32767;
// Most effects one list carries on the wire.
inline constexpr int32_t kVolleyMaxEffects = 255;

// The damage effects of one shot, in the order their areas were first touched.
class qenVolleyEntryEffectList : public igTDataList<VolleyEffect> {
  IG_DECLARE_CLASS(qenVolleyEntryEffectList, igTDataList<VolleyEffect>)

 public:
  // A count byte and one block of records; a longer list is cut to its first 255 records.
  void pack(CPackedData* data) const;
  // Replaces the contents. A body shorter than its count leaves the list empty and false.
  bool unpack(CPackedData* data);
};

// Which of a shot's two effect lists: only the modified one travels.
QEN_ENUM(VOLLEY_EFFECT_TYPE, VOLLEY_EFFECT_UNKNOWN = -1, VOLLEY_EFFECT_MODIFIED = 0, VOLLEY_EFFECT_UNMODIFIED = 1,
         VOLLEY_EFFECT_TYPE_COUNT = 2)

class qenVolleyEntry : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenVolleyEntry, qenCustomPackObject)

 public:
  using enum ::Zez::Qen::VOLLEY_EFFECT_TYPE;
  using VOLLEY_EFFECT_TYPE = ::Zez::Qen::VOLLEY_EFFECT_TYPE;

  IG_FIELD(uint8_t, cannonId);
  IG_FIELD(float, fireDelay);
  IG_FIELD(bool, rollHit);  // the resolving side's flag; never sent

  IG_GETSET(cannonId, CannonId)
  IG_GETSET(fireDelay, FireDelay)
  IG_GETSET(rollHit, RollHit)

  // A shot of that cannon firing at a uniformly random delay between the two.
  static igSmartPointer<qenVolleyEntry> create(uint8_t cannonId, float minDelay, float maxDelay);

  // Damage below 0.5, or to an area this shot destroyed, is dropped (logged); sums saturate at
  // 32767. DAMAGE_AREA_BATTERIES with a battery index names that battery's own area.
  void addDamageEffect(qenEnums::DamageArea area, int battery, float damage, VOLLEY_EFFECT_TYPE type);
  void addDestroyEffect(qenEnums::DamageArea area, int battery, VOLLEY_EFFECT_TYPE type);
  // Null for a type outside the two lists.
  qenVolleyEntryEffectList* getEffects(VOLLEY_EFFECT_TYPE type) const;
  // A shot without modified effects is a miss.
  bool hitSomething() const;

  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  void userInstantiate(bool fromFile) override;

  // Both lists live as long as the entry. Not a meta field: the modified list is packed by hand.
  igSmartPointer<qenVolleyEntryEffectList> _effects[VOLLEY_EFFECT_TYPE_COUNT];

 private:
  VolleyEffect* findEffect(qenEnums::DamageArea area, int battery, VOLLEY_EFFECT_TYPE type);
};

using qenVolleyEntryListBase = qenTCustomPackObjectList<qenVolleyEntry>;

class qenVolleyData : public qenVolleyEntryListBase {
  IG_DECLARE_CLASS(qenVolleyData, qenVolleyEntryListBase)

 public:
  IG_FIELD(float, expiration);
  IG_FIELD(uint8_t, battery);
  IG_FIELD(int64_t, fromId);
  IG_FIELD(int64_t, toId);
  IG_FIELD(uint8_t, ammoType);

  IG_GETSET(expiration, Expiration)
  IG_GETSET(battery, Battery)
  IG_GETSET(fromId, FromId)
  IG_GETSET(toId, ToId)
  IG_GETSET(ammoType, AmmoType)

  void pack(CPackedData* data) const override;
  // Entries are made through the element class's meta object, so a registered client subclass
  // is what arrives.
  void unpack(CPackedData* data) override;
  // Such subclasses are entries too.
  bool requiresExactType() const override { return false; }
};

}  // namespace Zez::Qen
