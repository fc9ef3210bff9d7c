#pragma once
// The item that stands for one kind of ship: the catalogue type it names, the lives a new ship
// gets, the modifiers it adds to the ship's constants and whether durability may be moved to the
// ship. Using a deed posts `qenMsgUseDeed`; on a server `createNewCombatant` turns it into a ship.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/ships/combatant/qenCombatant.h"

namespace Zez::Qen {

class qenModifierList;

class qenCombatantDeed : public qenInventoryType {
  IG_DECLARE_CLASS(qenCombatantDeed, qenInventoryType)

 public:
  IG_FIELD(igStringRef, combatantType);
  IG_FIELD(int32_t, maxLives);
  IG_FIELD(igStringRef, modifierString);
  // Parsed from the text at start-up; never stored.
  IG_FIELD(igSmartPointer<qenModifierList>, modifiers);
  IG_FIELD(bool, captureDeedExists);
  IG_FIELD(bool, allowDurabilityTransfer);
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);

  IG_GETSET(combatantType, CombatantType)
  IG_GETSET(maxLives, MaxLives)
  IG_GETSET(modifierString, ModifierString)
  IG_GET(captureDeedExists, CaptureDeedExists)
  IG_GETSET(allowDurabilityTransfer, AllowDurabilityTransfer)
  qenModifierList* getModifiers() const { return _modifiers.get(); }

  // Adds the use requirements (free garage slot, on foot, in a persistent zone), parses the
  // modifiers under the "Deed" stacking category and looks for the capture deed.
  bool postObjectsInit() override;
  InventoryUseType getUseType() const override { return InventoryUse; }
  // The inventory type's use; on success posts `qenMsgUseDeed` for the unit. Errors come back as they are.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
  const char* getHoverTextName() const override { return "shipDeed"; }
  // The ship type's outfit size; MAX_OUTFIT (no size) for a type the catalogue does not hold.
  qenEnums::OutfitSize getOutfitSize() const override;
  void collectModifiers(qenModifierList* list) override;
  // The ship type's; 0 for a type the catalogue does not hold.
  uint32_t getSkirmishPointValue() const;
  // The catalogue entry the deed names, or null.
  qenShipTypeConstants* getShipConstants() const;
  // The ship type's combat level when the type is known and has one, else the deed's own level.
  int getCombatLevel() const;

  // The loaded deed of that name, or null.
  static qenCombatantDeed* findCombatantDeed(const char* name);
  // A new ship of the deed's type: constants, hold with its owner's rights and starting
  // outfitting, looks, starting ammunition; added to the database. Null after one log line when
  // the type, its constants or its hold description is missing.
  igSmartPointer<qenCombatant> createNewCombatant(const char* shipName, int ownerLocalId, unsigned containerId,
                                                  bool isAI, const qenShipCustomizationNP* customization);
  // The same for the deed named `deedName`, with no ship name; none (logged) when there is no such deed.
  static igSmartPointer<qenCombatant> createCombatantFromDeedType(const char* deedName, int ownerLocalId,
                                                                  unsigned containerId, bool isAI,
                                                                  const qenShipCustomizationNP* customization);
};

// Posted when a deed is used; `_unit` is the deed's item.
class qenMsgUseDeed : public qenMessage {
  IG_DECLARE_CLASS(qenMsgUseDeed, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenInventoryUnit>, unit);
  IG_GETSET(unit, Unit)
};

}  // namespace Zez::Qen
