#pragma once
// A ship a character owns: its name and type, its hold and the container id the character handed
// out for it, its looks, where it is parked, its lives and the deed it was made from; the
// process's catalogue of ship types, which the combatant class publishes and answers look-ups in.
#include <cstdint>
#include <string>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "GameModel/ships/views/qenCombatantLifeState.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenCharacter;
class qenCombatantDeed;
class qenContextObj;
class qenLootPackage;
class qenStringKeyDesc;
class qenModifierList;

class qenCombatant : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatant, qenSharedObject)

 public:
  IG_FIELD(igStringRef, combatantName);
  IG_FIELD(igSmartPointer<qenMyCombatantConstants>, myCombatantConstants);
  IG_FIELD(igStringRef, constantsName);
  IG_FIELD(igSmartPointer<qenContainer>, inventory);
  IG_FIELD(int32_t, containerID);
  // Holds no reference: a character can go before its ships, so `getCaptain` finds it again by id.
  IG_FIELD(qenCharacter*, captain);
  IG_FIELD(int64_t, captainId);
  // Run-time state of the zone code, which gives it meaning.
  IG_FIELD(bool, incorporeal);
  IG_FIELD(int32_t, collisionID);
  IG_FIELD(int32_t, collisionVertex);
  // Where the ship lay and which way it pointed when it was last stored; the zone code gives
  // them meaning.
  IG_FIELD(igVec2f, dbPos);
  IG_FIELD(igVec2f, dbDirection);
  IG_FIELD(igSmartPointer<qenShipCustomization>, shipCustomization);
  IG_FIELD(igStringRef, garageLocation);
  IG_FIELD(igStringRef, deedName);
  IG_FIELD(int32_t, lives);
  // The goods handed over and destroyed on surrender, one entry per unit, valid for the fraction
  // they were last computed for.
  IG_FIELD(igSmartPointer<qenInventoryTypeList>, surrenderItemList);
  IG_FIELD(float, surrenderItemPercent);
  IG_FIELD(igSmartPointer<qenInventoryTypeList>, destroyItemList);
  // Per battery, the shot type id of the loaded ammunition.
  IG_FIELD(igSmartPointer<qenSharedUCharList>, loadedShotTypeIDs);
  IG_FIELD(igSmartPointer<qenCombatantDeed>, deed);
  // Loaded into every battery by the next view of the ship, which then clears it.
  IG_FIELD(igSmartPointer<qenCannonShotType>, startupAmmoType);
  IG_FIELD(bool, isFallbackShip);
  // Run-time only: neither sent nor stored.
  IG_FIELD(CombatantLifeState, state);

  IG_GETSET(combatantName, CombatantName)
  qenMyCombatantConstants* getShipConstants() const { return _myCombatantConstants.get(); }
  qenMyCombatantConstants* getConstants() const { return _myCombatantConstants.get(); }
  IG_GET(captainId, CaptainId)
  IG_GETSET(incorporeal, Incorporeal)
  IG_GETSET(collisionID, CollisionID)
  IG_GETSET(collisionVertex, CollisionVertex)
  IG_GET(surrenderItemList, SurrenderItemList)
  IG_GET(surrenderItemPercent, SurrenderItemPercent)
  IG_GET(destroyItemList, DestroyItemList)
  IG_GET(loadedShotTypeIDs, LoadedShotTypeIDs)
  IG_GETSET(startupAmmoType, StartupAmmoType)
  IG_GETSET(constantsName, ConstantsName)
  IG_GETSET(inventory, Inventory)
  IG_GETSET(containerID, ContainerID)
  IG_GETSET(dbPos, DbPos)
  IG_GETSET(dbDirection, DbDirection)
  IG_GET(shipCustomization, ShipCustomization)
  IG_GET(garageLocation, GarageLocation)
  IG_GETSET(deedName, DeedName)
  IG_GETSET(lives, Lives)
  IG_GETSET(isFallbackShip, IsFallbackShip)
  IG_GETSET(state, State)
  qenCombatantDeed* getDeed() const { return _deed.get(); }
  void setDeed(qenCombatantDeed* deed);
  void setGarageLocation(const char* location, qenCharacter* owner);

  // The hull weight of the ship type; 0 without constants.
  float getHullWeight() const;

  // --- set-up ----------------------------------------------------------------------------------------
  // Takes the catalogue's ship type of that name: the constants bundle and, per battery, the
  // type's free shot loaded.
  void init(const char* constantsName);
  // Nothing for a battery the ship does not have.
  void setLoadedShotType(int battery, qenCannonShotType* shot);
  // Into the hold, merging onto its stacks; null (hold unchanged) when the hold cannot take it.
  qenInventoryUnit* addOutfitting(qenInventoryUnit* unit, bool addToDatabase);
  // Finds the ship type again by name; `full` rebuilds the bundle from it (and stores a new one).
  void fixConstantsPointer(bool full);
  void fixCaptainPointer();
  // The hold's description and capacity as the ship type gives them.
  void fixInventory();
  // While changes are pending the capacity is only ever lowered.
  void fixInventoryCapacity();
  // Reads the ship type's file again into the catalogue; `broadcast` tells the peers.
  void reloadShipConstants(bool broadcast);
  // Re-reads the whole catalogue; false when none is published.
  static bool reloadConstants();

  void postCreate() override;
  void preAddToDatabase() override;
  void postReadFromDatabase() override;

  // Adds `delta` to the lives (never below 0) and marks the ship dirty.
  void adjustLives(int delta);
  // The captain, found again by id: a character can go before its ships.
  qenCharacter* getCaptain() const;
  // Takes the captain, who gets all rights to the hold; without one the hold loses adding and removing.
  void setCaptain(qenCharacter* captain);
  // The hold's equipment's modifiers; nothing without a hold.
  void collectModifiers(qenModifierList* list) const;

  // --- cargo consequences (server side) ------------------------------------------------------------
  // Builds the lists of goods handed over and destroyed on surrender for the fraction; answers
  // the weight handed over.
  float calcSurrenderItemList(float fraction);
  float getSurrenderItemListWeight() const;
  // Hands the surrender goods to the package and destroys the rest, recomputing the lists first
  // unless they were made for this fraction.
  void surrenderCargo(qenLootPackage* package, float fraction, const char* reason);
  // Tells the owner, writes the event and pays insurance for every remaining life plus the outfitting.
  void scuttle(qenCharacter& owner);
  virtual uint64_t shipInsuranceValue() const;
  // The insurance of the hold's equipped permanent modifications.
  virtual uint64_t outfittingInsuranceValue(const qenCharacter* owner) const;
  virtual void payInsurance(qenCharacter& owner, uint64_t amount, bool scuttled, bool notify);
  virtual void notifyCharacter(const std::string& key, qenStringKeyDesc* desc, qenCharacter* character);
  virtual void flogScuttle(const qenCharacter& owner);
  // True when the ship is not parked or is parked at `location` (letter case aside).
  bool matchesGarageLocation(const char* location) const;
  // The ship type's name in the catalogue; "" for a type the catalogue does not hold.
  const char* getShipTypeName() const;
  const char* getName() const override { return getShipTypeName(); }
  void fillFieldList(qenSharedMeta* classData) override;
  // Destroys the hold's equipped permanent outfitting (one of each unit), telling the peer of `context`.
  virtual void destroyEquippedPermanentOutfitting(qenContextObj* context, const char* reason);
  // Moves every secured item of the hold into the target's hold, telling the peer of `context`
  // of each; false when there is no target or any item failed to move.
  bool transferSecuredCargo(qenCombatant* target, qenContextObj* context, const char* reason);

  // 0 while no catalogue is published.
  static int32_t getConstantsCount();
  // None for an index outside the catalogue.
  static qenShipTypeConstants* getConstantsByIndex(int32_t index);
  // The first entry whose type name matches ignoring case; none when no entry does.
  static qenShipTypeConstants* getConstantsByName(const char* name);
  // The position of the first entry whose friendly name matches ignoring case; -1 when none does.
  static int32_t getShipTypeFromName(const char* friendlyName);
  // The position of the first entry whose model (or low-resolution model) name occurs in the
  // path, ignoring case; entries without a model name never match. -1 when none does.
  static int32_t getShipTypeFromFileName(const char* path);
  // Publishes the catalogue (held by reference); null withdraws it.
  static void setConstantsList(qenShipTypeConstantsList* list);
  // Clears the catalogue and withdraws it.
  static void cleanupShipData();
};
using w_qenCombatantRef = qenRpcById<qenCombatant, "qenCombatantRef">;

// Ships in order, held by reference; neither sent nor stored.
class qenCombatantListUnshared : public igTObjectList<qenCombatant> {
  IG_DECLARE_CLASS(qenCombatantListUnshared, igTObjectList<qenCombatant>)
};

}  // namespace Zez::Qen
