#pragma once
// The running state of one skirmish match: its encounter, its teams with their players, its
// encounter underway and whether it is active.
#include <cstdint>

#include "GameModel/encounters/qenTweaker.h"
#include "GameModel/ships/views/qenBattleSide.h"
#include "ModelBase/shared/qenSharedObject.h"

class CPackedData;

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSkirmishInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenSkirmishInfo, qenSharedObject)

 public:
  IG_FIELD(igStringRef, encounter);
  IG_FIELD(igSmartPointer<qenSkirmishBattleSideList>, skirmishSides);  // travels after the fields
  IG_FIELD(int32_t, encounterInst);                                    // not stored
  IG_FIELD(int64_t, underwayID);
  IG_FIELD(igSmartPointer<qenTweaker>, tweaker);  // not stored
  IG_FIELD(bool, active);

  IG_GETSET(encounter, Encounter)
  qenSkirmishBattleSideList* getSkirmishSides() const { return _skirmishSides.get(); }
  IG_GETSET(encounterInst, EncounterInst)
  IG_GETSET(underwayID, UnderwayID)
  qenTweaker* getTweaker() const { return _tweaker.get(); }
  void setTweaker(qenTweaker* tweaker) { _tweaker = tweaker; }
  IG_GETSET(active, Active)

  // Whether one of the teams holds the character.
  bool findPlayer(int64_t characterId) const;

  // The stored fields, then a 16-bit count of teams and each team's own packing; unpacking
  // appends the teams it reads.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
};

}  // namespace Zez::Qen
