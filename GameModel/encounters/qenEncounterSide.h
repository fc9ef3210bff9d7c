#pragma once
// One side of an encounter as its file defines it (name, texts, nation, effects, whom it attacks
// and defends, entry requirements, start, victory score, overrides) and the state it gathers
// while the encounter runs: its agents, its resolved enemies and allies, a win and its zone
// properties. The running of encounters is server work; rules read the agent count.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnums.h"
#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/encounters/qenCoup.h"
#include "GameModel/rules/qenRequirement.h"
#include "ModelBase/calls/qenContextObj.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenEncounterSideList;
class qenGameEffectContainer;

// How the encounter's difficulty acts on a side.
QEN_ENUM(DifficultyEffect, DiffEffect_None = 0, DiffEffect_More = 1, DiffEffect_Less = 2)

class qenEncounterSide : public igObject {
  IG_DECLARE_CLASS(qenEncounterSide, igObject)

 public:
  IG_FIELD(igStringRef, sideName);
  IG_FIELD(igStringRef, description);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(qenEnums::Nation, defaultNation);
  IG_FIELD(igStringRef, comment);
  IG_FIELD(igStringRef, faction);
  IG_FIELD(igSmartPointer<igStringRefList>, initialEffects);  // effects the side gives the others
  IG_FIELD(igSmartPointer<igStringRefList>, attackList);      // names of the sides it attacks
  IG_FIELD(igSmartPointer<igStringRefList>, defendList);      // names of its allies
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igStringRef, startPlacer);
  IG_FIELD(igStringRef, startRoom);
  IG_FIELD(bool, isObserver);
  IG_FIELD(float, rotationOverride);  // -1 when not overridden
  IG_FIELD(int32_t, victoryScore);
  IG_FIELD(igStringRef, shipOverride);
  IG_FIELD(igStringRef, flagOverride);
  IG_FIELD(igStringRef, objectiveList);
  IG_FIELD(DifficultyEffect, difficultyEffect);
  IG_FIELD(uint32_t, sideNameID);  // the string id of _sideName, from init or prefixNames
  IG_FIELD(igSmartPointer<qenContextObjList>, agents);
  IG_FIELD(igSmartPointer<qenCoupMap>, enemyMap);
  IG_FIELD(igSmartPointer<qenCoupMap>, allyMap);
  IG_FIELD(bool, victorious);
  IG_FIELD(igSmartPointer<qenZonePropertyRegistry>, properties);
  IG_FIELD(bool, groupedWithFriendlyPlayer);

  // Renewing the name leaves its id as it was (init or prefixNames renew it).
  IG_GETSET(sideName, SideName)
  IG_GETSET(description, Description)
  IG_GET(displayName, DisplayName)
  IG_GETSET(defaultNation, DefaultNation)
  IG_GETSET(comment, Comment)
  IG_GETSET(faction, Faction)
  igStringRefList* getInitialEffects() const { return _initialEffects.get(); }
  igStringRefList* getAttackList() const { return _attackList.get(); }
  igStringRefList* getDefendList() const { return _defendList.get(); }
  qenRequirementList* getRequirements() const { return _requirements.get(); }
  IG_GETSET(startPlacer, StartPlacer)
  IG_GETSET(startRoom, StartRoom)
  IG_GETSET(isObserver, IsObserver)
  IG_GETSET(rotationOverride, RotationOverride)
  IG_GETSET(victoryScore, VictoryScore)
  IG_GETSET(shipOverride, ShipOverride)
  IG_GET(flagOverride, FlagOverride)
  IG_SET(objectiveList, ObjectiveList)
  IG_GETSET(difficultyEffect, DifficultyEffect)
  IG_GETSET(sideNameID, SideNameID)
  qenContextObjList* getAgents() const { return _agents.get(); }
  qenCoupMap* getEnemyMap() const { return _enemyMap.get(); }
  qenCoupMap* getAllyMap() const { return _allyMap.get(); }
  IG_GETSET(victorious, Victorious)
  qenZonePropertyRegistry* getProperties() const { return _properties.get(); }
  void setProperties(qenZonePropertyRegistry* properties) { _properties = properties; }
  IG_GETSET(groupedWithFriendlyPlayer, GroupedWithFriendlyPlayer)

  // The objective list's name when set, else the side's name.
  const char* getObjectiveList() const;

  // Gives the side the id of its name.
  void init();
  // Puts a set prefix on the side's name (renewing its id), its start room, a set objective list
  // and the set entries of its attack and defend lists.
  virtual void prefixNames(const char* prefix);
  // Resolves the attack and defend lists against the encounter's sides and enters the property
  // registry in the object manager; false when a named side is missing.
  bool initializeSide(qenEncounterSideList* sides);
  // One coup in `map` per name that names a side of `sides`; false when any is missing.
  bool configureCoup(qenEncounterSideList* sides, igStringRefList* names, qenCoupMap* map);

  // Gives the initial effects, marked as this side's, to `container`; takes exactly those away.
  void addOtherSideEffects(qenGameEffectContainer* container);
  void removeAllSideEffects(qenGameEffectContainer* container);

  void addToSide(qenContextObj* agent);
  void removeFromSide(qenContextObj* agent);
  // The agents on the side; one less when `agent` is one of them.
  int32_t countSideAgents(const qenContextObj* agent) const;
  // No bounds check: the caller keeps the index within the count.
  qenContextObj* getSideAgent(int32_t index) { return _agents->get(index); }
  const qenContextObj* getSideAgent(int32_t index) const { return _agents->get(index); }

  qenCoup* findEnemy(uint32_t id) const { return _enemyMap->findCoup(id); }
  qenCoup* findAlly(uint32_t id) const { return _allyMap->findCoup(id); }
  // Anyone unknown (null) is an enemy; a side is always its own ally.
  bool isEnemy(const qenEncounterSide* other) const;
  bool isAlly(const qenEncounterSide* other) const;
};

// The sides of an encounter in file order.
class qenEncounterSideList : public igTObjectList<qenEncounterSide> {
  IG_DECLARE_CLASS(qenEncounterSideList, igTObjectList<qenEncounterSide>)

 public:
  // The first side in list order with that name id.
  qenEncounterSide* findSide(uint32_t id) const;
  qenEncounterSide* findSide(const char* name) const;
};

}  // namespace Zez::Qen
