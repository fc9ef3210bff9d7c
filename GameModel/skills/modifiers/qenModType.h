#pragma once
// Item types that carry modifiers (ship modifications and avatar items), and the mod manager
// with its loader, which hold the shot types, cargo types and container descriptions read at
// start-up.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/frame/qenNugget.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenCannonShotType;
class qenCannonShotTypeList;
class qenCharacter;
class qenResultList;
class qenSharedAttachments;
class qenAttachmentInfoList;
class qenStringKeyDesc;

class qenModType : public qenInventoryType {
  IG_DECLARE_CLASS(qenModType, qenInventoryType)

 public:
  // All bits set: no production cost of its own.
  static constexpr uint64_t kUnsetProductionCost = ~uint64_t{0};

  IG_FIELD(igSmartPointer<qenModifierList>, modifications);
  IG_FIELD(igStringRef, modifierString);
  IG_FIELD(igStringRef, stackingCategory);
  IG_FIELD(qenEnums::EQUIP_LOCATION, equipLocation);
  IG_FIELD(igStringRef, equipCategory);
  IG_FIELD(bool, displayModifiers);
  IG_FIELD(bool, permanent);
  IG_FIELD(uint64_t, minProductionCost);
  IG_FIELD(igSmartPointer<qenResultList>, equipResults);
  IG_FIELD(igSmartPointer<qenResultList>, unequipResults);
  IG_FIELD(igSmartPointer<qenRequirementList>, postEquipReqs);
  IG_FIELD(igSmartPointer<qenRequirementList>, postUnequipReqs);
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD_REDECLARE(int32_t, level);
  IG_FIELD_REDECLARE(int32_t, maxPerStack);

  const char* getModifierString() const { return _modifierString.c_str() ? _modifierString.c_str() : ""; }
  const char* getStackingCategory() const { return _stackingCategory.c_str() ? _stackingCategory.c_str() : ""; }
  IG_GET(displayModifiers, DisplayModifiers)
  int32_t getLevel() const { return _level; }
  void setMinProductionCost(uint64_t cost) { _minProductionCost = cost; }
  qenModifierList* getModifications() const { return _modifications.get(); }

  void preAddToDatabase() override;
  Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList* messages,
                 igBoolList* flags) override;
  qenEnums::EQUIP_LOCATION getEquipLocation() const override { return _equipLocation; }
  const char* getEquipCategory() const override { return _equipCategory.c_str() ? _equipCategory.c_str() : ""; }
  qenEnums::OutfitSize getOutfitSize() const override;
  qenEnums::OutfitType getOutfitType() const override;
  bool getPermanent() const override { return _permanent; }
  // Parses the text first when that was not done yet; shares its modifiers at scale 1.
  void collectModifiers(qenModifierList* list) override;
  qenResultList* getEquipResults() const override { return _equipResults.get(); }
  qenResultList* getUnequipResults() const override { return _unequipResults.get(); }
  qenRequirementList* getPostEquipReqs() const override { return _postEquipReqs.get(); }
  qenRequirementList* getPostUnequipReqs() const override { return _postUnequipReqs.get(); }

  // The hover text's extra line, or null.
  virtual igSmartPointer<qenStringKeyDesc> getExtraDesc() const;
  virtual uint64_t insuranceValue(const qenCharacter* character) const;
  virtual uint64_t minProductionCost() const;
  // Parses the modifier text under the type's category (logged when it cannot).
  virtual void initialize();
};

class qenAvatarModType : public qenModType {
  IG_DECLARE_CLASS(qenAvatarModType, qenModType)

 public:
  IG_FIELD(qenEnums::AVATAR_WEAPON_TYPE, weaponType);
  IG_FIELD(qenEnums::AVATAR_WEAPON_SUB_TYPE, weaponSubType);
  IG_FIELD(igSmartPointer<qenModifierList>, attackModifications);
  IG_FIELD(igStringRef, attackModifierString);
  IG_FIELD_ARRAY(float, minWeaponDamage, 3);
  IG_FIELD_ARRAY(float, maxWeaponDamage, 3);
  IG_FIELD(igSmartPointer<qenSharedAttachments>, combatAttachments);
  IG_FIELD(igSmartPointer<qenSharedAttachments>, normalAttachments);
  IG_FIELD(igStringRef, combatAnimationSuffix);
  IG_FIELD(igStringRef, readyAnimationSuffix);
  IG_FIELD(igStringRef, normalAnimationSuffix);
  IG_FIELD(igStringRef, combatAudioSuffix);
  IG_FIELD(igStringRef, readyAudioSuffix);
  IG_FIELD(igStringRef, normalAudioSuffix);
  IG_FIELD(igStringRef, combatParticleSuffix);
  IG_FIELD(igStringRef, readyParticleSuffix);
  IG_FIELD(igStringRef, normalParticleSuffix);
  IG_FIELD(bool, tempSuppressThrown);
  IG_FIELD(bool, tempSuppressMainHand);
  IG_FIELD(bool, tempSuppressOffHand);

  qenModifierList* getAttackModifications() const { return _attackModifications.get(); }

  void userResetFields(bool flag) override;
  virtual qenAttachmentInfoList* getAttachments(qenEnums::COMBAT_STATUS status) const;
  virtual const char* getAnimationSuffix(qenEnums::COMBAT_STATUS status) const;
  virtual const char* getAudioSuffix(qenEnums::COMBAT_STATUS status) const;
  virtual const char* getParticleSuffix(qenEnums::COMBAT_STATUS status) const;
  igSmartPointer<qenStringKeyDesc> getExtraDesc() const override;
  void initialize() override;
  float getMinDamage(qenEnums::AC_DAMAGE_TYPE type) const;
  float getMaxDamage(qenEnums::AC_DAMAGE_TYPE type) const;
  bool isSuppressed(qenEnums::EQUIP_LOCATION location) const;

 private:
  // 0 normal, 1 ready, 2 combat; the normal choice for an unknown status (logged).
  static int presentationOf(qenEnums::COMBAT_STATUS status);
};

// The process's shot types, cargo types and container descriptions.
class qenModManager : public qenSharedObject {
  IG_DECLARE_CLASS(qenModManager, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenCannonShotTypeList>, shotTypes);
  IG_FIELD(igSmartPointer<qenNamedStaticList>, cargoTypes);
  IG_FIELD(igSmartPointer<qenNamedStaticList>, containers);

  // Makes the manager when there is none; true.
  static bool init();
  static qenModManager* getInstance() { return s_pInstance.get(); }
  static void cleanup() { s_pInstance = nullptr; }

  int getShotTypeCount() const;
  // Null outside 0 .. count-1.
  qenCannonShotType* getShotType(int index) const;
  // The names of the cargo types of that class (or a subclass), in list order.
  igSmartPointer<igStringRefList> getCargoTypeNames(igMetaObject* type) const;
  void setShotTypes(qenCannonShotTypeList* list) { _shotTypes = list; }
  void setCargoTypes(qenNamedStaticList* list) { _cargoTypes = list; }
  void setContainers(qenNamedStaticList* list) { _containers = list; }
  qenNamedStaticList* getCargoTypes() const { return _cargoTypes.get(); }
  qenNamedStaticList* getContainers() const { return _containers.get(); }
  qenCannonShotTypeList* getShotTypes() const { return _shotTypes.get(); }

  void fillFieldList(qenSharedMeta* classData) override;

  static inline igSmartPointer<qenModManager> s_pInstance;
};

class qenModNugget : public qenNugget {
  IG_DECLARE_CLASS(qenModNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenCannonShotTypeList>, shotTypes);
  IG_FIELD(igSmartPointer<qenNamedStaticList>, cargoTypes);
  IG_FIELD(igSmartPointer<qenNamedStaticList>, containers);

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry* registry) override;
  void cleanup() override;
  void addObjectsToDatabase();
  void setDoNotSendFlags();

  // Numbers the shot types among the cargo types in list order and gathers them.
  void collectShotTypes();

 private:
  bool handToManager();
};

}  // namespace Zez::Qen
