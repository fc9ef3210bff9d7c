#pragma once
// The NPC interaction menu: a mixed list of options that describe the NPC or prop, greet the
// player, show text, and offer hyperlinks (accept or complete a mission, hand in cargo, leave
// through an exit, open a shop or a service). Servers build it and answer it; a client unpacks
// it, decides whether it takes a single choice at once, and answers with an option's index.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/loot/qenRewardPackage.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/world/qenZoneObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenDeliveryItemList;
class qenDeliveryMissionHyperlink;

QEN_ENUM(OPTION_TYPE, OPTION_MULTI_EXIT_SERVICE = 0, OPTION_SIMPLE_EXIT_SERVICE = 1, OPTION_EXIT = 2, OPTION_STATIC = 3,
         OPTION_MISSION = 4, OPTION_MISSION_COMPLETE = 5, OPTION_DELIVERY = 6, OPTION_SHOP = 7, OPTION_GARAGE = 8,
         OPTION_ELECTION = 9, OPTION_AUCTION = 10, OPTION_ECONUNREST = 11, OPTION_CREATE_SOCIETY = 12, OPTION_INFO = 13,
         OPTION_ENDLESS_QUEST_GREETING = 14, OPTION_ENDLESS_QUEST_LINK = 15, OPTION_ACCEPT = 16, OPTION_REJECT = 17)
QEN_ENUM(OPTION_CATEGORY, OPTION_CAT_UNKNOWN = 0, OPTION_CAT_OTHER = 1, OPTION_CAT_MISSIONSEEDS = 2,
         OPTION_CAT_GARAGE = 3, OPTION_CAT_MISSIONCOMPLETE = 4, OPTION_CAT_ENDLESSQUEST = 5, OPTION_CAT_MAX = 6)
QEN_ENUM(OPTION_BEHAVIOR, OPTION_B_NONE = 0, OPTION_B_REINTERACT = 1, OPTION_B_TRANSITION = 2, OPTION_B_CLOSE = 3,
         OPTION_B_CANCEL = 4, OPTION_B_WAIT = 5)
QEN_ENUM(EXITTYPE, EXITTYPE_INVALID = 0, EXITTYPE_PORT = 1, EXITTYPE_INTERNAL = 2, EXITTYPE_EXTERNAL = 3,
         EXITTYPE_TRIGGER_LOCKED = 4, EXITTYPE_BASICPOI = 5, EXITTYPE_BASICPOI_LOCKED = 6, EXITTYPE_PERSISTENTPOI = 7,
         EXITTYPE_PERSISTENTPOI_SHARED = 8, EXITTYPE_PERSISTENTPOI_LOCKED = 9)

// One entry of a menu. Only the type, category, behaviour and display flag travel (with a
// kind's own fields); the procedure, its arguments, the requirements and the overrides stay
// with the server that built the menu.
class qenInteractMenuOption : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenInteractMenuOption, qenCustomPackObject)

 public:
  using enum OPTION_TYPE;
  using enum OPTION_CATEGORY;
  using enum OPTION_BEHAVIOR;

  IG_FIELD(OPTION_TYPE, optionType);
  IG_FIELD(OPTION_CATEGORY, optionCategory);
  IG_FIELD(OPTION_BEHAVIOR, optionBehavior);
  IG_FIELD(igStringRef, procName);
  IG_FIELD(igSmartPointer<qenProcArguments>, procArgs);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igStringRef, indicatorOverride);
  IG_FIELD(igStringRef, mapIconOverride);
  IG_FIELD(bool, showWhatElseText);

  IG_GETSET(optionType, OptionType)
  IG_GETSET(optionCategory, OptionCategory)
  IG_GETSET(optionBehavior, OptionBehavior)
  IG_GETSET(procName, ProcName)
  IG_GETSET(procArgs, ProcArgs)
  IG_GETSET(requirements, Requirements)
  IG_GETSET(indicatorOverride, IndicatorOverride)
  IG_GETSET(mapIconOverride, MapIconOverride)
  IG_GETSET(showWhatElseText, ShowWhatElseText)

  // Runs what choosing the option does; only hyperlinks do anything.
  virtual void runProc() {}
  // NPC and prop descriptions and greetings head the window and are no choice.
  virtual bool isHeaderOption() const = 0;
  // False for the exit services and endless-quest links, which lead on rather than end.
  virtual bool isCancelOption() const;
  // A line for the test-script builder; only hyperlinks write one.
  virtual void logTestInfo() const {}
};

// A choice the player can click: name and detail are text keys, the value's meaning is the kind's.
class qenOptionHyperlink : public qenInteractMenuOption {
  IG_DECLARE_CLASS(qenOptionHyperlink, qenInteractMenuOption)

 public:
  IG_FIELD(igStringRef, optionName);
  IG_FIELD(igStringRef, optionDetail);
  IG_FIELD(int32_t, optionValue);

  IG_GETSET(optionName, OptionName)
  IG_GETSET(optionDetail, OptionDetail)
  IG_GETSET(optionValue, OptionValue)

  // Through the installed procedure manager; without one nothing runs.
  void runProc() override;
  bool isHeaderOption() const override { return false; }
  void logTestInfo() const override;
};

class qenOptionStaticText : public qenInteractMenuOption {
  IG_DECLARE_CLASS(qenOptionStaticText, qenInteractMenuOption)

 public:
  IG_FIELD(igStringRef, text);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, desc);

  IG_GETSET(text, Text)
  IG_GETSET(desc, Desc)

  bool isHeaderOption() const override { return false; }
  // The fields, then the description.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

class qenOptionNpcInfo : public qenInteractMenuOption {
  IG_DECLARE_CLASS(qenOptionNpcInfo, qenInteractMenuOption)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(igStringRef, faction);
  IG_FIELD(igStringRef, factionTitle);
  IG_FIELD(igStringRef, greeting);
  IG_FIELD(igStringRef, firstNameOverride);
  IG_FIELD(igStringRef, lastNameOverride);

  IG_GETSET(personaName, PersonaName)
  IG_GETSET(nation, Nation)
  IG_GETSET(faction, Faction)
  IG_GETSET(factionTitle, FactionTitle)
  IG_GETSET(greeting, Greeting)
  IG_GETSET(firstNameOverride, FirstNameOverride)
  IG_GETSET(lastNameOverride, LastNameOverride)

  bool isHeaderOption() const override { return true; }
};

class qenOptionPropInfo : public qenInteractMenuOption {
  IG_DECLARE_CLASS(qenOptionPropInfo, qenInteractMenuOption)

 public:
  IG_FIELD(igStringRef, objectName);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, desc);

  IG_GETSET(objectName, ObjectName)
  IG_GETSET(desc, Desc)

  bool isHeaderOption() const override { return true; }
  // The fields, then the description.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

// The window shows the greeting of the smallest priority, the first of equals.
class qenOptionGreeting : public qenInteractMenuOption {
  IG_DECLARE_CLASS(qenOptionGreeting, qenInteractMenuOption)

 public:
  IG_FIELD(igStringRef, greetingText);
  IG_FIELD(int32_t, priority);

  IG_GETSET(greetingText, GreetingText)
  IG_GETSET(priority, Priority)

  bool isHeaderOption() const override { return true; }
};

// Accepting a mission from an NPC, or handing a finished one in.
class qenMissionHyperlink : public qenOptionHyperlink {
  IG_DECLARE_CLASS(qenMissionHyperlink, qenOptionHyperlink)

 public:
  IG_FIELD(int32_t, missionNameID);
  IG_FIELD(bool, giveRewards);
  IG_FIELD(bool, exceedsMaxMission);
  IG_FIELD(igStringRef, missionActionLinkSTK);

  IG_GETSET(missionNameID, MissionNameID)
  IG_GETSET(giveRewards, GiveRewards)
  IG_GETSET(exceedsMaxMission, ExceedsMaxMission)
  IG_GETSET(missionActionLinkSTK, MissionActionLinkSTK)

  const char* getMissionDisplayNameSTK() const { return _optionName.c_str(); }
  const char* getMissionDetailsSTK() const { return _optionDetail.c_str(); }
  int32_t getMissionLevel() const { return _optionValue; }
};

// Leaving through an exit; the value holds the exit type.
class qenExitHyperlink : public qenOptionHyperlink {
  IG_DECLARE_CLASS(qenExitHyperlink, qenOptionHyperlink)

 public:
  using enum EXITTYPE;

  const char* getExitNameSTK() const { return _optionName.c_str(); }
  EXITTYPE getExitType() const { return static_cast<EXITTYPE>(_optionValue); }
  void setExitType(EXITTYPE type) { _optionValue = type; }
};

// The options with a counted reference each, in the order they were added (a position is the
// index a client answers with). Packed: the persona's and the NPC's text parameters, the offer
// source, style and forced flag, then the options each after its class id.
class qenInteractMenu : public qenTPolyPackObjectList<qenInteractMenuOption> {
  IG_DECLARE_CLASS(qenInteractMenu, qenTPolyPackObjectList<qenInteractMenuOption>)

 public:
  static constexpr const char* kExitListStyle = "ExitListInteract";
  static constexpr const char* kPersonaStyle = "PersonaInteract";

  IG_FIELD(igSmartPointer<qenZoneObject>, object);
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(bool, waitingOnAdditional);
  IG_FIELD(igSmartPointer<qenMissionPOIList>, localMissionDoors);
  IG_FIELD(bool, suppressMissions);
  IG_FIELD(igSmartPointer<igStringRefList>, missionSeeds);
  IG_FIELD(igSmartPointer<qenInventoryUnit>, missionCargo);
  IG_FIELD(igSmartPointer<qenRewardPackageList>, missionRewards);
  IG_FIELD(igSmartPointer<qenSOMadlibParameters>, personaParams);
  IG_FIELD(igSmartPointer<qenSOMadlibParameters>, npcParams);
  IG_FIELD(qenEnums::MISSIONOFFER_SOURCE, offerSource);
  IG_FIELD(int64_t, offererCharId);
  IG_FIELD(igStringRef, interactStyle);
  IG_FIELD(bool, forcedInteraction);

  IG_GETSET(object, Object)
  IG_GETSET(personaName, PersonaName)
  IG_GETSET(waitingOnAdditional, WaitingOnAdditional)
  IG_GETSET(localMissionDoors, LocalMissionDoors)
  IG_GETSET(suppressMissions, SuppressMissions)
  IG_GET(missionSeeds, MissionSeeds)
  IG_GETSET(missionCargo, MissionCargo)
  IG_GETSET(missionRewards, MissionRewards)
  IG_GETSET(personaParams, PersonaParams)
  IG_GETSET(npcParams, NpcParams)
  IG_GETSET(offerSource, OfferSource)
  IG_GETSET(offererCharId, OffererCharId)
  IG_GETSET(interactStyle, InteractStyle)
  IG_GETSET(forcedInteraction, ForcedInteraction)

  // --- building: each appends its option and answers it ---------------------------------------
  void addOption(qenInteractMenuOption* option);
  igSmartPointer<qenOptionStaticText> addStaticTextOption(OPTION_CATEGORY category, const char* text);
  igSmartPointer<qenOptionGreeting> addGreetingOption(const char* text, int priority, qenRequirementList* requirements);
  // Priority 50, endless-quest type and category.
  igSmartPointer<qenOptionGreeting> addEQGreetingOption(const char* text);
  igSmartPointer<qenOptionHyperlink> addHyperlinkOption(OPTION_TYPE type, OPTION_CATEGORY category,
                                                        OPTION_BEHAVIOR behavior, const char* name, const char* detail,
                                                        const char* procName, qenProcArguments* procArgs,
                                                        qenRequirementList* requirements, int value);
  // Only the mission and mission-complete types make one; any other is logged and answers null.
  igSmartPointer<qenMissionHyperlink> addMissionHyperlinkOption(OPTION_TYPE type, const char* name, const char* detail,
                                                                const char* actionLink, int missionNameID, int level,
                                                                bool exceedsMaxMission, bool giveRewards,
                                                                qenProcArguments* procArgs,
                                                                qenRequirementList* requirements);
  igSmartPointer<qenExitHyperlink> addExitHyperlinkOption(const char* name, const char* detail, EXITTYPE exitType,
                                                          const char* procName, qenProcArguments* procArgs,
                                                          qenRequirementList* requirements);
  igSmartPointer<qenDeliveryMissionHyperlink> addDeliveryMissionHyperlink(const char* name, const char* detail,
                                                                          int value, qenDeliveryItemList* items,
                                                                          qenProcArguments* procArgs);

  // --- reading ----------------------------------------------------------------------------------
  // True at the first option that is no header, or is a greeting.
  bool hasAnythingToSay() const;
  bool hasAnyMissionOptions() const;
  // Whether the client takes the menu's one choice without showing it; `index` is written when
  // a candidate is found and means something only when the answer is true.
  bool isAutoInteract(int& index) const;
  // The first exit option exists and is neither a port exit nor a locked one.
  bool isFirstExitAuto() const;
  int countCategory(OPTION_CATEGORY category) const;
  // The index of the first hyperlink of that name, letter case aside; -1 when none.
  int findHyperlink(const char* name) const;

  // The two parameter sets into the objects held, then the list part; read options are
  // appended. A class that is no option, or a body that ends early, marks the body bad.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

}  // namespace Zez::Qen
