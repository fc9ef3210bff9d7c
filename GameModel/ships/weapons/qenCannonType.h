#pragma once
// The guns and the ammunition of ships. A cannon type is a kind of gun, read from
// "data\combat\cannontypes.ini" by the cannon nugget and kept by the cannon type manager; a
// shot type is a kind of ammunition, an item that is used by loading it into the selected
// batteries.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/frame/qenNugget.h"
#include "GameModel/items/containers/qenContainer.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

class qenCannonShotType : public qenInventoryType {
  IG_DECLARE_CLASS(qenCannonShotType, qenInventoryType)

 public:
  IG_FIELD(int8_t, shotTypeId);
  IG_FIELD(qenEnums::GUNSTYLE, gunStyle);
  IG_FIELD(qenEnums::AIM_TARGET, aimTarget);
  IG_FIELD(igStringRef, miniIcon);
  IG_FIELD(int32_t, animateCount);
  IG_FIELD(igStringRef, hullDamageType);
  IG_FIELD(igStringRef, sparDamageType);
  IG_FIELD(igStringRef, sailDamageType);
  IG_FIELD(igStringRef, missDamageType);
  IG_FIELD(float, minArmorMult);
  IG_FIELD(float, maxArmorMult);
  IG_FIELD(float, minStructureMult);
  IG_FIELD(float, maxStructureMult);
  IG_FIELD(float, minMastMult);
  IG_FIELD(float, maxMastMult);
  IG_FIELD(float, minCrewMult);
  IG_FIELD(float, maxCrewMult);
  IG_FIELD(float, projectileSpeed);
  IG_FIELD(float, lobMultiplier);
  IG_FIELD(igStringRef, particleName);
  IG_FIELD(igStringRef, particleImpactName);
  IG_FIELD(float, reloadTimeMult);
  IG_FIELD(float, minRangeMult);
  IG_FIELD(float, midRangeMult);
  IG_FIELD(float, maxRangeMult);
  IG_FIELD(int32_t, minRangeAttackMod);
  IG_FIELD(int32_t, midRangeAttackMod);
  IG_FIELD(int32_t, maxRangeAttackMod);
  IG_FIELD(int32_t, AIPower);
  // Inherited fields with the defaults of ammunition.
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);

  IG_GETSET(shotTypeId, ShotTypeId)
  IG_GET(gunStyle, GunStyle)
  IG_GET(aimTarget, AimTarget)
  IG_GET(miniIcon, MiniIcon)
  IG_GET(animateCount, AnimateCount)
  IG_GET(hullDamageType, HullDamageType)
  IG_GET(sparDamageType, SparDamageType)
  IG_GET(sailDamageType, SailDamageType)
  IG_GET(missDamageType, MissDamageType)
  IG_GET(minArmorMult, MinArmorMult)
  IG_GET(maxArmorMult, MaxArmorMult)
  IG_GET(minStructureMult, MinStructureMult)
  IG_GET(maxStructureMult, MaxStructureMult)
  IG_GET(minMastMult, MinMastMult)
  IG_GET(maxMastMult, MaxMastMult)
  IG_GET(minCrewMult, MinCrewMult)
  IG_GET(maxCrewMult, MaxCrewMult)
  IG_GET(projectileSpeed, ProjectileSpeed)
  IG_GET(lobMultiplier, LobMultiplier)
  IG_GET(particleName, ParticleName)
  IG_GET(particleImpactName, ParticleImpactName)
  IG_GET(reloadTimeMult, ReloadTimeMult)
  IG_GET(minRangeMult, MinRangeMult)
  IG_GET(midRangeMult, MidRangeMult)
  IG_GET(maxRangeMult, MaxRangeMult)
  IG_GET(minRangeAttackMod, MinRangeAttackMod)
  IG_GET(midRangeAttackMod, MidRangeAttackMod)
  IG_GET(maxRangeAttackMod, MaxRangeAttackMod)
  IG_GET(AIPower, AIPower)

  // The shot type of that local id among the shared objects, or none.
  static qenCannonShotType* findTypeById(int32_t localId);
  static qenCannonShotType* findTypeByName(const char* name);

  InventoryUseType getUseType() const override { return InventoryUse; }
  // Asks the zone server to load this shot into the selected batteries.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
  // The item's own check, then, in normal play, whether a selected battery takes this shot:
  // one already holding it everywhere answers Active.
  Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList* descriptions,
                 igBoolList* met) override;

 protected:
  // None when a selected battery of this gun style exists; `alreadyLoaded` stays true only
  // while every such battery holds this shot.
  Error checkAmmoLoading(const qenRuleParameters* parameters, bool& alreadyLoaded) const;
};

class qenCannonShotTypeList : public qenSharedObjectList<qenCannonShotType> {
  IG_DECLARE_CLASS(qenCannonShotTypeList, qenSharedObjectList<qenCannonShotType>)
};

class qenCannonType : public igObject {
  IG_DECLARE_CLASS(qenCannonType, igObject)

 public:
  enum Category : int32_t { Swivel = 0, Short = 1, Standard = 2, Long = 3 };
  enum PenetrationType : int32_t { Structure = 0, Armor = 1, Sails = 2, Crew = 3, PenetrationType_COUNT = 4 };
  static igMetaEnum* getCategoryMetaEnum();
  static igMetaEnum* getPenetrationTypeMetaEnum();
  // Single precision, as the stored kilograms were always computed.
  static constexpr float kPoundsPerKilogram = 2.2f;

  IG_FIELD(igStringRef, name);
  IG_FIELD(float, shotWeight);
  IG_FIELD(float, shotWeightKg);
  IG_FIELD(float, maxYaw);
  IG_FIELD(Category, category);
  IG_FIELD(float, recoilLength);
  IG_FIELD(igStringRef, graphicsFilename);
  IG_FIELD(igStringRef, muzzleFilename);
  IG_FIELD(float, singleGunReload);
  IG_FIELD(float, lastGunReload);
  IG_FIELD(float, aimTime);
  IG_FIELD(igStringRef, fireSound);
  IG_FIELD(float, fireVolume);
  IG_FIELD(igStringRef, hullPenetrateSize);
  IG_FIELD(float, hullPenetrateVolume);
  IG_FIELD(igStringRef, sparHitSize);
  IG_FIELD(float, sparHitVolume);
  IG_FIELD(igStringRef, missSize);
  IG_FIELD(float, missVolume);
  IG_FIELD(float, damage);
  IG_FIELD(float, muzzleBlastScale);
  IG_FIELD(igStringRef, smokeEffect);
  IG_FIELD(igStringRef, magicShotType);
  IG_FIELD(igSmartPointer<qenCannonShotType>, magicShot);
  IG_FIELD(int32_t, minRangeM);
  IG_FIELD(int32_t, midRangeM);
  IG_FIELD(int32_t, maxRangeM);
  IG_FIELD(int32_t, minRangeAttackMod);
  IG_FIELD(int32_t, midRangeAttackMod);
  IG_FIELD(int32_t, maxRangeAttackMod);
  IG_FIELD(int32_t, trackingAttackMod);
  IG_FIELD(igSmartPointer<igStringRefList>, penetrationType);
  IG_FIELD(uint32_t, penetrationFlags);
  IG_FIELD(float, targetResistFloor);
  IG_FIELD(float, targetResistCeiling);
  IG_FIELD(float, minRangeResistPenetration);
  IG_FIELD(float, midRangeResistPenetration);
  IG_FIELD(float, maxRangeResistPenetration);

  IG_GETSET(name, Name)
  IG_GET(shotWeight, ShotWeight)
  IG_GET(shotWeightKg, ShotWeightKg)
  IG_GET(maxYaw, MaxYaw)
  IG_GET(category, Category)
  IG_GET(recoilLength, RecoilLength)
  IG_GET(graphicsFilename, GraphicsFilename)
  IG_GET(muzzleFilename, MuzzleFilename)
  IG_GET(singleGunReload, SingleGunReload)
  IG_GET(lastGunReload, LastGunReload)
  IG_GET(aimTime, AimTime)
  IG_GET(fireSound, FireSound)
  IG_GET(fireVolume, FireVolume)
  IG_GET(hullPenetrateSize, HullPenetrateSize)
  IG_GET(hullPenetrateVolume, HullPenetrateVolume)
  IG_GET(sparHitSize, SparHitSize)
  IG_GET(sparHitVolume, SparHitVolume)
  IG_GET(missSize, MissSize)
  IG_GET(missVolume, MissVolume)
  IG_GET(damage, Damage)
  IG_GET(muzzleBlastScale, MuzzleBlastScale)
  IG_GET(smokeEffect, SmokeEffect)
  IG_GET(magicShotType, MagicShotType)
  qenCannonShotType* getMagicShot() const { return _magicShot.get(); }
  void setMagicShot(qenCannonShotType* shot) { _magicShot = shot; }
  IG_GET(minRangeM, MinRangeM)
  IG_GET(midRangeM, MidRangeM)
  IG_GET(maxRangeM, MaxRangeM)
  IG_GET(minRangeAttackMod, MinRangeAttackMod)
  IG_GET(midRangeAttackMod, MidRangeAttackMod)
  IG_GET(maxRangeAttackMod, MaxRangeAttackMod)
  IG_GET(trackingAttackMod, TrackingAttackMod)
  igStringRefList* getPenetrationType() const { return _penetrationType.get(); }
  IG_GET(penetrationFlags, PenetrationFlags)
  IG_GET(targetResistFloor, TargetResistFloor)
  IG_GET(targetResistCeiling, TargetResistCeiling)
  IG_GET(minRangeResistPenetration, MinRangeResistPenetration)
  IG_GET(midRangeResistPenetration, MidRangeResistPenetration)
  IG_GET(maxRangeResistPenetration, MaxRangeResistPenetration)

  // Swivels are swivel guns; every other category is a cannon.
  qenEnums::GUNSTYLE getGunStyle() const;
  bool penetratesType(PenetrationType type) const;
  // Reads the type from one section; false for an unknown penetration name.
  bool init(igRegistry* registry, int section);
};
IG_META_ENUM_OF(qenCannonType::Category, qenCannonType::getCategoryMetaEnum)
IG_META_ENUM_OF(qenCannonType::PenetrationType, qenCannonType::getPenetrationTypeMetaEnum)

class qenCannonTypeList : public igTObjectList<qenCannonType> {
  IG_DECLARE_CLASS(qenCannonTypeList, igTObjectList<qenCannonType>)
};

class qenCannonTypeManager : public igObject {
  IG_DECLARE_CLASS(qenCannonTypeManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenCannonTypeList>, types);
  IG_GET(types, Types)

  // The one manager, none before start-up.
  static igSmartPointer<qenCannonTypeManager> s_manager;
  static qenCannonTypeManager* getInstance() { return s_manager.get(); }
  // A new empty manager replaces the old one; the registry is not read.
  static bool init(igRegistry* registry);
  static void cleanup();

  int32_t getCount() const { return _types ? _types->getCount() : 0; }
  // None, with an assert line, for an index outside the list.
  qenCannonType* getType(int32_t index) const;
  // The first type whose name matches ignoring case, or none.
  qenCannonType* findTypeByName(const char* name) const;
  // Resolves every type's free ammunition, once shot types exist as shared objects.
  void initShot();
};

class qenCannonNugget : public qenNugget {
  IG_DECLARE_CLASS(qenCannonNugget, qenNugget)

 public:
  static constexpr const char* kFileName = "data\\combat\\cannontypes.ini";

  IG_FIELD(igSmartPointer<qenCannonTypeList>, types);
  IG_GET(types, Types)

  bool buildNuggetFromXML(igRegistry* registry) override;
  // One type per section, in file order; a type that fails is dropped.
  bool initCannons(igRegistry* registry);
  bool initFromNugget(igRegistry* registry) override;
  void cleanup() override;
};

}  // namespace Qen
}  // namespace Zez
