#pragma once
// A kind of item: what it costs, weighs and needs, and how its units are used.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenRequirement;
class qenRequirementList;
class qenResultList;
class qenStringKeyDesc;
class qenStringKeyDescList;
class qenInventoryUnit;
class qenInventoryUnitList;
class qenModifierList;

// How rare an item is.
QEN_ENUM(FREQUENCY, FREQ_UNKNOWN = -1, FREQ_NORMAL = 0, FREQ_UNCOMMON = 1, FREQ_EXCEPTIONAL = 2, FREQ_UNIQUE = 3,
         FREQ_SPECIAL = 4, FREQ_MAX = 5)

// A kind of item, known by name: the static definition every held unit points at.
class qenInventoryType : public qenNamedStatic {
  IG_DECLARE_CLASS(qenInventoryType, qenNamedStatic)

 public:
  enum InventoryUseType : int32_t { InventoryEquip = 0, InventoryUse = 1 };

  IG_FIELD(igStringRef, description);
  IG_FIELD(qenEnums::InventoryCategory, category);
  IG_FIELD(igStringRef, displayCategoryKey);
  IG_FIELD(int32_t, priceGold);
  IG_FIELD(int32_t, priceAvatarSkill);
  IG_FIELD(int32_t, priceShipSkill);
  IG_FIELD(int32_t, priceFaction);
  IG_FIELD(bool, tradable);
  IG_FIELD(bool, expireAuctionPickups);
  IG_FIELD(bool, bindOnUse);
  IG_FIELD(bool, canAuction);
  IG_FIELD(int32_t, maxPerStack);
  IG_FIELD(bool, autostack);
  IG_FIELD(bool, consumedOnUse);
  IG_FIELD(bool, alwaysConsume);
  IG_FIELD(float, weightPerUnit);
  IG_FIELD(bool, canDestroy);
  IG_FIELD(bool, secured);
  IG_FIELD(qenEnums::ACTOR_TYPE, addToToolbar);
  IG_FIELD(igSmartPointer<qenRequirementList>, activationRequirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, purchaseRequirements);
  IG_FIELD(igStringRef, icon);
  IG_FIELD(igStringRef, replacedBy);
  IG_FIELD(igStringRef, keyTable);
  IG_FIELD(igStringRef, useNameKey);
  IG_FIELD(igStringRef, useAllNameKey);
  IG_FIELD(igStringRef, UIFilter);
  IG_FIELD(bool, helpDoc);
  IG_FIELD(igStringRef, previewDoc);
  IG_FIELD(igStringRef, showConfirmDialogName);
  IG_FIELD(igStringRef, displayBgImage);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(int32_t, level);
  IG_FIELD(int32_t, effectiveLevel);
  IG_FIELD(igSmartPointer<igStringRefList>, prerequisiteSkills);
  IG_FIELD(igStringRef, cooldownTime);
  IG_FIELD(igStringRef, cooldownCategory);
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_FIELD(igSmartPointer<qenResultList>, procResults);
  IG_FIELD(float, cooldownTimeSec);
  IG_FIELD(uint32_t, cooldownCategoryHash);
  IG_FIELD(int32_t, cooldownCategoryIndex);
  IG_FIELD(igStringRef, nameKey);
  IG_FIELD(igStringRef, descriptionKey);
  IG_FIELD(igStringRef, replaceWith);
  IG_FIELD(igSmartPointer<qenInventoryType>, replacementType);  // resolved at start-up, never stored
  IG_FIELD(bool, imposter);                                     // the stand-in copy of a replaced type
  IG_FIELD(FREQUENCY, frequency);
  IG_FIELD(bool, transferCopyAllowed);

  // How deep a replacement chain is followed, at start-up and when units are made.
  static constexpr int kMaxReplacementDepth = 16;

  // --- accessors (string setters intern; nothing is marked dirty) ------------------------------------
  IG_GETSET(description, Description)
  IG_GETSET(category, Category)
  void setDisplayCategoryKey(const char* key) { _displayCategoryKey = key; }
  IG_GETSET(priceGold, PriceGold)
  IG_GETSET(priceAvatarSkill, PriceAvatarSkill)
  IG_GETSET(priceShipSkill, PriceShipSkill)
  IG_GET(priceFaction, PriceFaction)
  bool getTradable() const { return _tradable; }
  void setTradable(bool value) { _tradable = value; }
  IG_GETSET(expireAuctionPickups, ExpireAuctionPickups)
  IG_GET(bindOnUse, BindOnUse)
  IG_GET(canAuction, CanAuction)
  IG_GETSET(maxPerStack, MaxPerStack)
  IG_GETSET(autostack, Autostack)
  IG_GET(consumedOnUse, ConsumedOnUse)
  // Consumed even where a blocking effect spares consumables.
  IG_GETSET(alwaysConsume, AlwaysConsume)
  IG_GETSET(weightPerUnit, WeightPerUnit)
  IG_GET(canDestroy, CanDestroy)
  IG_GETSET(secured, Secured)
  void setAddToToolbar(qenEnums::ACTOR_TYPE actor) { _addToToolbar = actor; }
  IG_GET(activationRequirements, ActivationRequirements)
  IG_GET(purchaseRequirements, PurchaseRequirements)
  IG_GETSET(icon, Icon)
  IG_GET(replacedBy, ReplacedBy)
  IG_GET(useNameKey, UseNameKey)
  IG_GET(useAllNameKey, UseAllNameKey)
  IG_GETSET(UIFilter, UIFilter)
  IG_GETSET(helpDoc, HelpDoc)
  IG_GETSET(previewDoc, PreviewDoc)
  IG_GETSET(showConfirmDialogName, ShowConfirmDialogName)
  IG_GETSET(displayBgImage, DisplayBgImage)
  IG_GET(career, Career)
  IG_GETSET(level, Level)
  IG_GET(effectiveLevel, EffectiveLevel)
  IG_GET(prerequisiteSkills, PrerequisiteSkills)
  IG_GET(cooldownTime, CooldownTime)
  IG_GET(cooldownCategory, CooldownCategory)
  IG_GET(controlType, ControlType)
  IG_GET(procResults, ProcResults)
  IG_GET(cooldownTimeSec, CooldownTimeSec)
  IG_GET(cooldownCategoryHash, CooldownCategoryHash)
  IG_GET(cooldownCategoryIndex, CooldownCategoryIndex)
  IG_GET(replaceWith, ReplaceWith)
  qenInventoryType* getReplacementType() const { return _replacementType.get(); }
  bool getIsImposter() const { return _imposter; }
  IG_GETSET(frequency, Frequency)
  IG_GET(transferCopyAllowed, TransferCopyAllowed)

  // --- requirements --------------------------------------------------------------------------------------
  // Each creates its list on first use.
  virtual void appendCareerRequirement(qenRequirement* requirement);
  virtual void appendPrerequisite(qenRequirement* requirement);
  virtual void appendActivationRequirement(qenRequirement* requirement);
  virtual void appendPurchaseRequirement(qenRequirement* requirement);

  // --- units ---------------------------------------------------------------------------------------------
  // A new unit of this type standing for `amount` items. A replaced type makes the replacement's
  // unit unless `replacementDepth` is -1; data-built units pass 1.
  virtual igSmartPointer<qenInventoryUnit> createUnit(int32_t amount, int32_t replacementDepth);
  virtual int getBasePrice(qenEnums::CURRENCY_TYPE currency) const;

  virtual InventoryUseType getUseType() const { return InventoryEquip; }
  virtual const char* getUseName() const { return _useNameKey.c_str(); }
  virtual igSmartPointer<qenStringKeyDesc> getNameDesc() const;
  virtual const char* getUseAllName() const;
  virtual const char* getKeyTable() const;
  virtual int getAddToToolbar() const { return static_cast<int>(_addToToolbar); }

  // --- use -------------------------------------------------------------------------------------------------
  // Here the same as canUse, as a number; the kinds that send a use request override it.
  virtual int use(const qenInventoryUnit* unit, qenRuleParameters* parameters);
  virtual void handleUseFailure(qenInventoryUnit*, Error, qenRuleParameters*) {}
  // The purchase check for an insta-use item, the zone requirements for others; then the slot.
  virtual Error checkValidInShop(qenRuleParameters* parameters) const;
  // 0 just used .. 1 ready, by the character's cooldown of the type's category.
  virtual float getUseProgress(const qenInventoryUnit* unit, const qenRuleParameters* parameters) const;
  // The activation requirements (explained into `descriptions`/`met` when given), then the
  // unit's container; the first failure is the answer.
  virtual Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                         qenStringKeyDescList* descriptions, igBoolList* met);
  Error canUse(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
    return checkUse(parameters, unit, nullptr, nullptr);
  }
  // Sends the failure of a use command, with the reason the check gives now.
  void useFailure(const qenInventoryUnit* unit, qenRuleParameters* parameters);
  // The zone-side activation requirements; None without any.
  Error testRequirements(qenRuleParameters* parameters) const;
  // Whether the character of the parameters has room for `amount` more of the type.
  Error canAddStack(qenRuleParameters* parameters, int amount) const;
  bool canTrade(const qenInventoryUnit* unit, qenRuleParameters* parameters) const;

  // --- texts -----------------------------------------------------------------------------------------------
  virtual const char* getHoverTextName() const { return "default"; }
  virtual const char* getDisplayCategoryKey() const;
  virtual igSmartPointer<qenStringKeyDesc> getDescriptionDesc();
  virtual igSmartPointer<qenStringKeyDesc> getUseDescriptionDesc();  // none
  virtual igSmartPointer<qenStringKeyDesc> getDisplayStatus(const qenInventoryUnit* unit) const;
  virtual igSmartPointer<qenStringKeyDesc> getFrequencyDesc() const;
  igSmartPointer<qenStringKeyDesc> getDescriptionDesc(double weight, bool stack);
  // The replacement's key when replaced; else "<key table>^<name>", built on first use.
  const char* getNameKey() const override;
  // "<key table>^<description>" (built on first use), or "" without a description word.
  const char* getDescriptionKey();

  // --- equipment ---------------------------------------------------------------------------------------------
  // The slot kind the type is equipped in; LOC_UNKNOWN for a type that is never equipped.
  virtual qenEnums::EQUIP_LOCATION getEquipLocation() const { return qenEnums::LOC_UNKNOWN; }
  // At most one equipped item per category; "" for none.
  virtual const char* getEquipCategory() const { return ""; }
  virtual qenEnums::OutfitSize getOutfitSize() const { return qenEnums::OUTFIT_GENERAL; }
  virtual qenEnums::OutfitType getOutfitType() const { return qenEnums::OT_GENERAL; }
  // Item kinds that outfit a ship or an avatar override it; plain items are not permanent.
  virtual bool getPermanent() const { return false; }
  // What the type adds to its holder's modifiers while a unit of it is equipped; nothing here.
  virtual void collectModifiers(qenModifierList*) {}

  // NotTradable, CannotAuction or None.
  virtual Error canAuction() const;
  virtual bool canUseFromContextMenu(const qenRuleParameters*) const { return true; }
  // What equipping and unequipping do and require once an outfitting change is saved; none here.
  virtual qenResultList* getEquipResults() const { return nullptr; }
  virtual qenResultList* getUnequipResults() const { return nullptr; }
  virtual qenRequirementList* getPostEquipReqs() const { return nullptr; }
  virtual qenRequirementList* getPostUnequipReqs() const { return nullptr; }
  virtual Error canPurchase(qenRuleParameters* parameters) const;

  // --- weights and levels ---------------------------------------------------------------------------------------
  // 0 for a weightless type or no amount, else at least 1.
  int getStackWeight(int amount) const;
  // How many units weigh `weight`; only for a positive weight per unit.
  int getUnitCountForWeight(int weight) const;
  int calculateEffectiveLevel() const { return _effectiveLevel != -1 ? _effectiveLevel : _level; }

  // --- start-up ------------------------------------------------------------------------------------------------
  void preAddToDatabase() override;
  igSmartPointer<qenSharedObject> getReplacementObject() override;
  bool postObjectsInit() override;
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;

  // Outfitting text, "key,amount|key,amount": units are made (and appended) only on a server;
  // elsewhere the entries are only read. `ownerName` names the owner in the messages.
  static void parseInventory(const char* text, qenInventoryUnitList* list, const char* ownerName);

 protected:
  // The replacement's unit, followed at most kMaxReplacementDepth deep.
  igSmartPointer<qenInventoryUnit> replaceUnit(int32_t amount, int32_t depth);
  // The plain unit of this class; subclasses make their own unit classes.
  igSmartPointer<qenInventoryUnit> makePlainUnit(int32_t amount);
};

// Item types in order (an engine list, not a shared object).
class qenInventoryTypeList : public igTObjectList<qenInventoryType> {
  IG_DECLARE_CLASS(qenInventoryTypeList, igTObjectList<qenInventoryType>)
};

}  // namespace Zez::Qen
