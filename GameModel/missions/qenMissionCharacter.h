#pragma once
// The mission-side record of one character: its missions, the zone aliases made for them, its
// casts and patrons, two property registries, mission difficulty and statistics, its influence
// purse and the cooldown of influence trades. Servers create and store it and send it to the
// character's client, which reads the purse, the conquest registry, the trade cooldown and the
// cast; the mission registry, the aliases, the missions and the load-rule progress never travel.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/character/stats/qenPlayerStats.h"
#include "GameModel/encounters/npcs/qenCast.h"
#include "GameModel/encounters/npcs/qenPersonaManager.h"
#include "GameModel/missions/qenMissionContainer.h"
#include "GameModel/world/qenZoneAlias.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/purse/qenPurse.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenStringBuffer;

class qenMissionCharacter : public qenSharedObject {
  IG_DECLARE_CLASS(qenMissionCharacter, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenPropertyRegistry>, missionRegistry);
  IG_FIELD(igSmartPointer<qenPropertyRegistry>, conquestRegistry);
  IG_FIELD(igSmartPointer<qenZoneAliasList>, zoneAliasList);
  IG_FIELD(igSmartPointer<qenMissionContainer>, missionContainer);
  IG_FIELD(igSmartPointer<qenCast>, cast);
  IG_FIELD(igSmartPointer<qenCast>, nationalCast);  // consulted after the own cast; never stored
  IG_FIELD(uint64_t, creationTime);
  IG_FIELD(igSmartPointer<qenPatronList>, patronList);
  // Entry i: the id of the last rule run of load-rule list i.
  IG_FIELD(igSmartPointer<qenSharedIntList>, mpListIdToIdLastRuleChecked);
  IG_FIELD(int32_t, missionDifficulty);
  IG_FIELD(int32_t, generalContentionPoints);
  IG_FIELD(qenEnums::CharDBStatus, dbCharStatus);
  IG_FIELD(igSmartPointer<qenMissionStats>, missionStats);
  IG_FIELD(int32_t, portBattlesFought);
  IG_FIELD(igSmartPointer<qenPurse>, influencePurse);
  IG_FIELD(int64_t, lastInfluenceTradeTime);  // seconds since the epoch; 0: no cooldown
  IG_FIELD(int32_t, biddingForGovernorshipOfLandmark);

  // The plain setters leave the object clean.
  IG_GETSET(creationTime, CreationTime)
  IG_GETSET(missionDifficulty, MissionDifficulty)
  IG_GETSET(generalContentionPoints, GeneralContentionPoints)
  IG_GETSET(dbCharStatus, DbCharStatus)
  IG_GETSET(biddingForGovernorshipOfLandmark, BiddingForGovernorshipOfLandmark)
  IG_GET(portBattlesFought, PortBattlesFought)
  IG_GET(lastInfluenceTradeTime, LastInfluenceTradeTime)
  qenPropertyRegistry* getMissionRegistry() const { return _missionRegistry.get(); }
  qenPropertyRegistry* getConquestRegistry() const { return _conquestRegistry.get(); }
  qenZoneAliasList* getZoneAliasList() const { return _zoneAliasList.get(); }
  qenMissionContainer* getMissionContainer() const { return _missionContainer.get(); }
  qenCast* getCast() const { return _cast.get(); }
  qenCast* getNationalCast() const { return _nationalCast.get(); }
  void setNationalCast(qenCast* cast) { _nationalCast = cast; }
  qenPatronList* getPatronList() const { return _patronList.get(); }
  qenSharedIntList* getIdLastRuleCheckedList() const { return _mpListIdToIdLastRuleChecked.get(); }
  qenMissionStats* getMissionStats() const { return _missionStats.get(); }
  qenPurse* getInfluencePurse() const { return _influencePurse.get(); }

  // --- casts: the own cast first, the national one only when it has no match -------------------
  qenCastMember* findCastMemberByRole(const char* role);
  const qenCastMember* findCastMemberByRole(const char* role) const;
  qenCastMember* findCastMemberByRoleSlow(const char* roleName) const;
  qenCastMember* findCastMemberByPersona(const char* personaName) const;
  qenPersona* findPersonaByRole(const char* roleName) const;

  // --- patrons ---------------------------------------------------------------------------------
  // Nothing happens for a persona already listed.
  void addPatron(qenPersona* persona);
  // Adds the member's persona when the member is marked a patron.
  void addPatron(qenCastMember* member);
  // The patron list is marked dirty whether or not the persona was listed.
  void removePatron(qenPersona* persona);

  // --- load-rule progress ----------------------------------------------------------------------
  int getIdListCount() const;
  // Past the end the list grows up to `index` with -2 (`fill`) or -1 and that value is answered.
  int getIdLastRuleChecked(int index, bool fill);
  void setIdLastRuleChecked(int index, int ruleId);

  // --- influence trades ------------------------------------------------------------------------
  // Generic without governance configuration; CooldownTimeNotOver while the cooldown runs.
  Error canTradeInfluence() const;
  void restartTradeInfluenceCooldown();
  void resetTradeInfluenceCooldown();

  // Neither marks the object dirty.
  void resetPortBattleCount() { _portBattlesFought = 0; }
  void incrementPortBattleCount() { ++_portBattlesFought; }

  // Keeps the mission registry, the aliases and the missions off every packet.
  void setDoNotSendFlags();

  void generateReport(qenStringBuffer& out) const;

  // --- overrides in slot order -----------------------------------------------------------------
  void preAddToDatabase() override;
  void fillFieldList(qenSharedMeta* classData) override;
  // Aliases without a tracking name become persistent; those whose mission is gone are dropped.
  void postReadFromDatabase() override;
};

}  // namespace Zez::Qen
