#pragma once
// The static identity of a non-player character: its nation and faction, what it spawns as, the
// roles it plays, the missions, shops and services it offers, its looks and traits, where it
// lives and how it greets. Every player-visible text is a string key of the "personas" table
// made from the persona's name, so a persona file holds no display text. Loaded from one
// ".per" XML object file per persona and replicated to clients as a named static.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/encounters/npcs/qenPersonaGreeting.h"
#include "GameModel/encounters/setup/qenAdHocSpawn.h"
#include "GameModel/items/lists/qenInfoServiceList.h"
#include "GameModel/ports/factions/qenFaction.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenCharacter;
class qenInteractMenu;
class qenRuleParameters;
class qenStringKeyDesc;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPersona : public qenNamedStatic {
  IG_DECLARE_CLASS(qenPersona, qenNamedStatic)

 public:
  // The kinds of a persona's texts; each appends its suffix to the persona's name.
  enum StringKeyType : int32_t {
    FIRSTNAME = 0,
    LASTNAME = 1,
    NICKNAME = 2,
    TITLE = 3,
    INTRO = 4,
    ONGOING = 5,
    BACKGROUND = 6,
    SHIPNAME = 7,
    STRINGKEYMAX = 8
  };
  static igMetaEnum* getStringKeyTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(StringKeyType*) { return getStringKeyTypeMetaEnum(); }

  // A key is formatted into a buffer of this size, so it holds at most 255 characters.
  static constexpr size_t kKeyBufferSize = 256;

  IG_FIELD(qenEnums::Nation, citizenship);
  IG_FIELD(igStringRef, factionName);
  IG_FIELD(igStringRef, shipSpawnTable);     // not sent
  IG_FIELD(igStringRef, avatarSpawnTable);   // not sent
  IG_FIELD(igStringRef, shipPackage);        // not sent
  IG_FIELD(igStringRef, aiPersonalityShip);  // not sent
  IG_FIELD(igStringRef, aiPersonalityFort);
  IG_FIELD(igStringRef, aiPersonalityAvatar);  // not sent
  IG_FIELD(igStringRef, aiPersonalitySailingMap);
  IG_FIELD(igStringRef, aiSkillFileOverrideShip);
  IG_FIELD(igStringRef, aiSkillFileOverrideFort);
  IG_FIELD(igStringRef, aiSkillFileOverrideAvatar);
  IG_FIELD(igStringRef, aiSkillFileOverrideSailingMap);
  // The NPC playing the persona carries its own first and last name, which menus show.
  IG_FIELD(bool, randomName);
  // Can be talked to without missions or shops.
  IG_FIELD(bool, allowInteraction);
  IG_FIELD(bool, alwaysDetectable);
  IG_FIELD(igSmartPointer<igStringRefList>, roles);
  IG_FIELD(igSmartPointer<igStringRefList>, missionSeeds);
  IG_FIELD(igSmartPointer<igStringRefList>, shops);
  // Travels in create packets ahead of the fields, not as a field.
  IG_FIELD(igSmartPointer<qenAvatarDesc>, avatarDesc);
  IG_FIELD(igStringRef, lootTable);
  IG_FIELD(igSmartPointer<qenShipCustomizationNP>, shipCustomization);
  IG_FIELD(igSmartPointer<qenInfoServiceList>, infoServices);
  IG_FIELD(igSmartPointer<qenAdHocSpawnList>, adhocSpawns);
  IG_FIELD(qenEnums::GENDER, gender);
  IG_FIELD(int32_t, randomMissionCount);
  IG_FIELD(igSmartPointer<igStringRefList>, randomMissionSeeds);
  // Drawn at run time from the seeds; whatever a file holds is replaced by `init`.
  IG_FIELD(igSmartPointer<igStringRefList>, randomMissionChoices);
  IG_FIELD(qenEnums::HONOR, honor);
  IG_FIELD(qenEnums::CHARACTER_TYPE, characterType);
  IG_FIELD(int32_t, age);
  // A location key, optionally followed by '|' and more text.
  IG_FIELD(igStringRef, locus);
  IG_FIELD(igSmartPointer<igStringRefList>, personaAdjectives);
  // Resolved from the faction name by `init`; never in a file or a packet.
  IG_FIELD(igSmartPointer<qenFaction>, faction);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(int32_t, level);
  IG_FIELD(igStringRef, defaultStationType);
  IG_FIELD(igStringRef, animationSuffix);
  IG_FIELD(igStringRef, particleSuffix);
  IG_FIELD(igStringRef, audioSuffix);
  IG_FIELD(igStringRef, boardingEncounter);
  IG_FIELD(igStringRef, boardingCaptain);
  IG_FIELD(igStringRef, boardingParty);
  IG_FIELD(igSmartPointer<igStringRefList>, flagStrings);
  IG_FIELD(igSmartPointer<qenResultList>, spawnResults);     // not replicated
  IG_FIELD(igSmartPointer<qenResultList>, interactResults);  // not replicated
  IG_FIELD(igSmartPointer<igStringRefList>, pieceTagsAll);
  IG_FIELD(igSmartPointer<igStringRefList>, pieceTagsOne);
  IG_FIELD(igSmartPointer<qenPersonaGreetingList>, greetingOverrides);
  IG_FIELD(igStringRef, emoteTablePrefix);
  IG_FIELD(bool, allowFollowers);

  IG_GETSET(citizenship, Citizenship)
  IG_GETSET(factionName, FactionName)
  IG_GETSET(shipSpawnTable, ShipSpawnTable)
  IG_GETSET(avatarSpawnTable, AvatarSpawnTable)
  IG_GETSET(shipPackage, ShipPackage)
  IG_GETSET(aiPersonalityShip, AIPersonalityShip)
  IG_GETSET(aiPersonalityFort, AIPersonalityFort)
  IG_GETSET(aiPersonalityAvatar, AIPersonalityAvatar)
  IG_GETSET(aiPersonalitySailingMap, AIPersonalitySailingMap)
  IG_GETSET(aiSkillFileOverrideShip, AISkillFileOverrideShip)
  IG_GETSET(aiSkillFileOverrideFort, AISkillFileOverrideFort)
  IG_GETSET(aiSkillFileOverrideAvatar, AISkillFileOverrideAvatar)
  IG_GETSET(aiSkillFileOverrideSailingMap, AISkillFileOverrideSailingMap)
  IG_GETSET(randomName, RandomName)
  IG_GETSET(allowInteraction, AllowInteraction)
  IG_GETSET(alwaysDetectable, AlwaysDetectable)
  IG_GET(roles, Roles)
  IG_GET(missionSeeds, MissionSeeds)
  IG_GET(shops, Shops)
  IG_GETSET(avatarDesc, AvatarDesc)
  IG_GETSET(lootTable, LootTable)
  IG_GETSET(shipCustomization, ShipCustomization)
  IG_GET(infoServices, InfoServices)
  IG_GET(adhocSpawns, AdhocSpawns)
  IG_GETSET(gender, Gender)
  IG_GETSET(randomMissionCount, RandomMissionCount)
  IG_GET(randomMissionSeeds, RandomMissionSeeds)
  IG_GET(randomMissionChoices, RandomMissionChoices)
  IG_GETSET(honor, Honor)
  IG_GETSET(characterType, CharacterType)
  IG_GETSET(age, Age)
  IG_GETSET(locus, Locus)
  IG_GET(personaAdjectives, PersonaAdjectives)
  IG_GET(faction, Faction)
  IG_GETSET(career, Career)
  IG_GETSET(level, Level)
  IG_GETSET(defaultStationType, DefaultStationType)
  IG_GETSET(animationSuffix, AnimationSuffix)
  IG_GETSET(particleSuffix, ParticleSuffix)
  IG_GETSET(audioSuffix, AudioSuffix)
  IG_GETSET(boardingEncounter, BoardingEncounter)
  IG_GETSET(boardingCaptain, BoardingCaptain)
  IG_GETSET(boardingParty, BoardingParty)
  IG_GET(flagStrings, FlagStrings)
  IG_GET(spawnResults, SpawnResults)
  IG_GET(interactResults, InteractResults)
  IG_GET(pieceTagsAll, PieceTagsAll)
  IG_GET(pieceTagsOne, PieceTagsOne)
  IG_GET(greetingOverrides, GreetingOverrides)
  IG_GETSET(emoteTablePrefix, EmoteTablePrefix)
  IG_GETSET(allowFollowers, AllowFollowers)

  // --- string keys ------------------------------------------------------------------------------
  // "personas^" + name + the kind's suffix, cut at 255 characters.
  static igStringRef getStringKeyHelper(const char* personaName, StringKeyType type);
  // The same key without the "personas^" table prefix: its name inside the personas table.
  static igStringRef getStringFileKeyHelper(const char* personaName, StringKeyType type);
  igStringRef getStringKey(StringKeyType type) const { return getStringKeyHelper(getName(), type); }
  igStringRef getStringFileKey(StringKeyType type) const { return getStringFileKeyHelper(getName(), type); }
  igStringRef getFirstNameKey() const { return getStringKey(FIRSTNAME); }
  igStringRef getLastNameKey() const { return getStringKey(LASTNAME); }
  igStringRef getNickName() const { return getStringKey(NICKNAME); }
  igStringRef getTitle() const { return getStringKey(TITLE); }
  igStringRef getIntroGreeting() const { return getStringKey(INTRO); }
  igStringRef getOngoingGreeting() const { return getStringKey(ONGOING); }
  igStringRef getBackground() const { return getStringKey(BACKGROUND); }
  igStringRef getShipName() const { return getStringKey(SHIPNAME); }

  // --- locus ------------------------------------------------------------------------------------
  // The text before the first '|' of the locus, or the whole locus.
  igStringRef getLocationDesc() const;
  // The location key + "_PORT" when the locus has a '|'; else the whole locus.
  igStringRef getPort() const;
  // As `getPort`, with "_ISLAND".
  igStringRef getIsland() const;

  // --- texts ------------------------------------------------------------------------------------
  // The first- and last-name arguments and the full name of a persona's texts.
  static void fillStringArgListHelper(qenStringKeyDesc* desc, const char* personaName);
  // All of the persona's text arguments.
  void fillStringArgList(qenStringKeyDesc* desc) const;
};

}  // namespace Zez::Qen
