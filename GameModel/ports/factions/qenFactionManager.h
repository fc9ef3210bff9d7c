#pragma once
// The factions of the game and the configuration of standings: limits, award sizes, the points
// of each reputation level and every player nation's own reputation faction.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/ports/factions/qenFaction.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenCharacter;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFactionManagerConfig : public igObject {
  IG_DECLARE_CLASS(qenFactionManagerConfig, igObject)

 public:
  IG_FIELD(float, minFP);
  IG_FIELD(float, maxFP);
  IG_FIELD(float, fpModerateAmount);
  IG_FIELD(float, fpLargeAmount);
  IG_FIELD(float, factionRepCelebrated);
  IG_FIELD(float, factionRepLoved);
  IG_FIELD(float, factionRepLiked);
  IG_FIELD(float, factionRepNeutral);
  IG_FIELD(float, factionRepDisliked);
  IG_FIELD(float, factionRepLoathed);
  IG_FIELD(igStringRef, brNationalFaction);
  IG_FIELD(igStringRef, spNationalFaction);
  IG_FIELD(igStringRef, frNationalFaction);
  IG_FIELD(igStringRef, piNationalFaction);
  // The faction that stands for each nation (the owner of a port, for one).
  IG_FIELD(igStringRef, brFaction);
  IG_FIELD(igStringRef, spFaction);
  IG_FIELD(igStringRef, frFaction);
  IG_FIELD(igStringRef, piFaction);
  IG_FIELD(igStringRef, duFaction);

  IG_GETSET(minFP, MinFP)
  IG_GETSET(maxFP, MaxFP)
  IG_GETSET(fpModerateAmount, FpModerateAmount)
  IG_GETSET(fpLargeAmount, FpLargeAmount)
  IG_GETSET(brNationalFaction, BrNationalFaction)
  IG_GETSET(spNationalFaction, SpNationalFaction)
  IG_GETSET(frNationalFaction, FrNationalFaction)
  IG_GETSET(piNationalFaction, PiNationalFaction)
  IG_GETSET(brFaction, BrFaction)
  IG_GETSET(spFaction, SpFaction)
  IG_GETSET(frFaction, FrFaction)
  IG_GETSET(piFaction, PiFaction)
  IG_GETSET(duFaction, DuFaction)
  // Thresholds from the top: celebrated, loved, liked, neutral, disliked, loathed.
  void setRepThresholds(float celebrated, float loved, float liked, float neutral, float disliked, float loathed);

  // The highest level whose threshold the points reach; hated below them all.
  qenEnums::FACTION_REP getRepFromPoints(float points) const;
  // The faction whose standing is a player's reputation with its own nation; "" for nations
  // that are not player nations.
  const char* getPlayerRepFaction(qenEnums::Nation nation) const;
  // The faction configured for the nation; "" for any nation but the five.
  const char* getNationFactions(qenEnums::Nation nation) const;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFactionList : public igTObjectList<qenFaction> {
  IG_DECLARE_CLASS(qenFactionList, igTObjectList<qenFaction>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFactionManager : public igObject {
  IG_DECLARE_CLASS(qenFactionManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenFactionList>, factions);
  IG_FIELD(igSmartPointer<qenFactionManagerConfig>, config);

  IG_GET(factions, Factions)
  IG_GETSET(config, Config)

  // The faction of that name: by its named-static id while an object manager exists, else by
  // a search over the names ignoring case; null for none.
  qenFaction* findFaction(const char* name) const;
  // The persona a faction puts in place of `persona`, or null (logged). Factions hold no persona
  // mappings yet, so a known faction answers null too.
  igStringRef remapFactionPersona(const char* faction, const char* persona) const;
  // The persona of the faction a nation's role table names for `role`, or null (logged). No role
  // tables exist yet, so every role is unmapped.
  igStringRef remapFactionRole(const char* role, qenEnums::Nation nation, const char* persona) const;
  // The character's standing with the nation's faction; FR_UNKNOWN without a character (logged),
  // configuration or faction for the nation.
  qenEnums::FACTION_REP getRep(qenEnums::Nation nation, const qenCharacter* character) const;

  // The process's manager, or null.
  static igSmartPointer<qenFactionManager> sm_manager;
  // The manager's configuration, or null without either.
  static const qenFactionManagerConfig* currentConfig() { return sm_manager ? sm_manager->_config.get() : nullptr; }
};

}  // namespace Zez::Qen
