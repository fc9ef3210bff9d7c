#include "GameModel/missions/qenInteractMenu.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/loot/qenRewardPackage.h"
#include "GameModel/missions/qenDeliveryInteract.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/world/qenZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(OPTION_TYPE)
QEN_ENUM_DEFINE_META(OPTION_CATEGORY)
QEN_ENUM_DEFINE_META(OPTION_BEHAVIOR)
QEN_ENUM_DEFINE_META(EXITTYPE)

namespace interactMenu {

const char* typeName(OPTION_TYPE type) {
  const char* name = getOPTION_TYPEMetaEnum()->getEnumName(type);
  return name != nullptr ? name : "UNKNOWN";
}

// The element a test script replays a choice by; null for types no script selects.
const char* testTag(OPTION_TYPE type) {
  switch (type) {
    case OPTION_MULTI_EXIT_SERVICE:
      return "SelectMultiExitService";
    case OPTION_EXIT:
      return "SelectExit";
    case OPTION_MISSION:
      return "SelectMission";
    case OPTION_MISSION_COMPLETE:
      return "SelectMissionComplete";
    case OPTION_SHOP:
      return "SelectShop";
    case OPTION_AUCTION:
      return "SelectAuction";
    case OPTION_ECONUNREST:
      return "SelectEconUnrest";
    case OPTION_ENDLESS_QUEST_LINK:
      return "SelectEndlessQuest";
    default:
      return nullptr;
  }
}

// The option kinds a client may take without showing the window.
bool isAutoCandidate(OPTION_TYPE type) {
  switch (type) {
    case OPTION_MULTI_EXIT_SERVICE:
    case OPTION_SIMPLE_EXIT_SERVICE:
    case OPTION_EXIT:
    case OPTION_SHOP:
    case OPTION_GARAGE:
    case OPTION_ECONUNREST:
      return true;
    default:
      return false;
  }
}

bool isLockedOrPortExit(int32_t exitType) {
  switch (exitType) {
    case EXITTYPE_PORT:
    case EXITTYPE_TRIGGER_LOCKED:
    case EXITTYPE_BASICPOI_LOCKED:
    case EXITTYPE_PERSISTENTPOI_LOCKED:
      return true;
    default:
      return false;
  }
}

void fillHyperlink(qenOptionHyperlink* link, OPTION_TYPE type, OPTION_CATEGORY category, OPTION_BEHAVIOR behavior,
                   const char* name, const char* detail, int value) {
  link->setOptionType(type);
  link->setOptionCategory(category);
  link->setOptionBehavior(behavior);
  link->setOptionName(name);
  link->setOptionDetail(detail);
  link->setOptionValue(value);
}

void setProcedure(qenInteractMenuOption* option, const char* procName, qenProcArguments* procArgs,
                  qenRequirementList* requirements) {
  option->setProcName(procName);
  option->setProcArgs(procArgs);
  option->setRequirements(requirements);
}

}  // namespace interactMenu

// --- options ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenInteractMenuOption, GameModel, IG_ABSTRACT)
void qenInteractMenuOption::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(optionType).def(OPTION_STATIC);
  IG_F(optionCategory).def(OPTION_CAT_UNKNOWN);
  IG_F(optionBehavior).def(OPTION_B_NONE);
  // What runs and when it may stay with the server that built the menu.
  IG_F(procName).def("").transient();
  IG_F(procArgs).transient();
  IG_F(requirements).transient();
  IG_F(indicatorOverride).def("").transient();
  IG_F(mapIconOverride).def("").transient();
  IG_F(showWhatElseText).def(true);
}

bool qenInteractMenuOption::isCancelOption() const {
  return _optionType != OPTION_MULTI_EXIT_SERVICE && _optionType != OPTION_SIMPLE_EXIT_SERVICE &&
         _optionType != OPTION_ENDLESS_QUEST_LINK;
}

IG_IMPLEMENT_CLASS(qenOptionHyperlink, GameModel, IG_CONCRETE)
void qenOptionHyperlink::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(optionName).def("");
  IG_F(optionDetail).def("");
  IG_F(optionValue).def(0);
}

void qenOptionHyperlink::runProc() { qenProcManagerBase::runProcSafe(_procName.c_str(), _procArgs.get()); }

void qenOptionHyperlink::logTestInfo() const {
  const char* name = _optionName.c_str() != nullptr ? _optionName.c_str() : "";
  const char* tag = interactMenu::testTag(_optionType);
  if (tag == nullptr) {
    NETBASE_LOG(LogSevInfo, Log::TestBuilder, "Unhandled hyperlink type '%s' with value '%s'",
                interactMenu::typeName(_optionType), name);
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::TestBuilder, "\n\t<%s>\n\t\t<name>%s</name>\n\t</%s>", tag, name, tag);
}

IG_IMPLEMENT_CLASS(qenOptionStaticText, GameModel, IG_CONCRETE, IG_DEPENDS(qenStringKeyDesc))
void qenOptionStaticText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(text).def("");
  IG_F(desc).construct();
}

void qenOptionStaticText::pack(CPackedData* data) const {
  qenInteractMenuOption::pack(data);
  if (_desc) _desc->pack(data);
}

void qenOptionStaticText::unpack(CPackedData* data) {
  qenInteractMenuOption::unpack(data);
  if (_desc) _desc->unpack(data);
}

IG_IMPLEMENT_CLASS(qenOptionNpcInfo, GameModel, IG_CONCRETE)
void qenOptionNpcInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(faction).def("");
  IG_F(factionTitle).def("");
  IG_F(greeting).def("");
  IG_F(firstNameOverride).def("");
  IG_F(lastNameOverride).def("");
}

IG_IMPLEMENT_CLASS(qenOptionPropInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenStringKeyDesc))
void qenOptionPropInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(objectName).def("");
  IG_F(desc).construct();
}

void qenOptionPropInfo::pack(CPackedData* data) const {
  qenInteractMenuOption::pack(data);
  if (_desc) _desc->pack(data);
}

void qenOptionPropInfo::unpack(CPackedData* data) {
  qenInteractMenuOption::unpack(data);
  if (_desc) _desc->unpack(data);
}

IG_IMPLEMENT_CLASS(qenOptionGreeting, GameModel, IG_CONCRETE)
void qenOptionGreeting::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(greetingText).def("");
  IG_F(priority).def(0);
}

IG_IMPLEMENT_CLASS(qenMissionHyperlink, GameModel, IG_CONCRETE)
void qenMissionHyperlink::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionNameID).def(0);
  IG_F(giveRewards).def(false);
  IG_F(exceedsMaxMission).def(false);
  IG_F(missionActionLinkSTK).def("");
}

IG_IMPLEMENT_CLASS(qenExitHyperlink, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenExitHyperlink)

// --- the menu -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenInteractMenu, GameModel, IG_CONCRETE | IG_ELEMENT(qenInteractMenuOption),
                   IG_DEPENDS(qenInteractMenuOption, qenOptionHyperlink, qenOptionStaticText, qenOptionNpcInfo,
                              qenOptionPropInfo, qenOptionGreeting, qenMissionHyperlink, qenExitHyperlink,
                              qenDeliveryMissionHyperlink, qenMissionPOIList, qenRewardPackageList,
                              qenSOMadlibParameters))
void qenInteractMenu::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  // Only the offer source, the style and the forced flag travel with the options; the
  // parameter sets are packed by themselves, the rest is the building server's.
  IG_F(object).transient();
  IG_F(personaName).def("").transient();
  IG_F(waitingOnAdditional).def(false).transient();
  IG_F(localMissionDoors).construct().transient();
  IG_F(suppressMissions).def(false).transient();
  IG_F(missionSeeds).construct().transient();
  IG_F(missionCargo).transient();
  IG_F(missionRewards).construct().transient();
  IG_F(personaParams).construct();
  IG_F(npcParams).construct();
  IG_F(offerSource).def(qenEnums::MISSIONOFFER_UNKNOWN);
  IG_F(offererCharId).def(int64_t{-1}).transient();
  IG_F(interactStyle).def("");
  IG_F(forcedInteraction).def(false);
}

void qenInteractMenu::addOption(qenInteractMenuOption* option) {
  if (option != nullptr) appendUnchecked(option);
}

igSmartPointer<qenOptionStaticText> qenInteractMenu::addStaticTextOption(OPTION_CATEGORY category, const char* text) {
  igSmartPointer<qenOptionStaticText> option = qenOptionStaticText::_instantiateRef();
  option->setOptionType(OPTION_STATIC);
  option->setOptionCategory(category);
  option->setText(text);
  addOption(option.get());
  return option;
}

igSmartPointer<qenOptionGreeting> qenInteractMenu::addGreetingOption(const char* text, int priority,
                                                                     qenRequirementList* requirements) {
  igSmartPointer<qenOptionGreeting> option = qenOptionGreeting::_instantiateRef();
  option->setGreetingText(text);
  option->setPriority(priority);
  option->setRequirements(requirements);
  addOption(option.get());
  return option;
}

igSmartPointer<qenOptionGreeting> qenInteractMenu::addEQGreetingOption(const char* text) {
  igSmartPointer<qenOptionGreeting> option = addGreetingOption(text, 50, nullptr);
  option->setOptionType(OPTION_ENDLESS_QUEST_GREETING);
  option->setOptionCategory(OPTION_CAT_ENDLESSQUEST);
  return option;
}

igSmartPointer<qenOptionHyperlink> qenInteractMenu::addHyperlinkOption(OPTION_TYPE type, OPTION_CATEGORY category,
                                                                       OPTION_BEHAVIOR behavior, const char* name,
                                                                       const char* detail, const char* procName,
                                                                       qenProcArguments* procArgs,
                                                                       qenRequirementList* requirements, int value) {
  igSmartPointer<qenOptionHyperlink> option = qenOptionHyperlink::_instantiateRef();
  interactMenu::fillHyperlink(option.get(), type, category, behavior, name, detail, value);
  interactMenu::setProcedure(option.get(), procName, procArgs, requirements);
  addOption(option.get());
  return option;
}

igSmartPointer<qenMissionHyperlink> qenInteractMenu::addMissionHyperlinkOption(
    OPTION_TYPE type, const char* name, const char* detail, const char* actionLink, int missionNameID, int level,
    bool exceedsMaxMission, bool giveRewards, qenProcArguments* procArgs, qenRequirementList* requirements) {
  const bool accepting = type == OPTION_MISSION;
  if (!accepting && type != OPTION_MISSION_COMPLETE) {
    NETBASE_LOG(LogSevAssert, Log::Interact, "Trying to create mission hyperlink of invalid type %s",
                interactMenu::typeName(type));
    return {};
  }
  igSmartPointer<qenMissionHyperlink> option = qenMissionHyperlink::_instantiateRef();
  interactMenu::fillHyperlink(option.get(), type, accepting ? OPTION_CAT_MISSIONSEEDS : OPTION_CAT_MISSIONCOMPLETE,
                              OPTION_B_WAIT, name, detail, level);
  interactMenu::setProcedure(option.get(), accepting ? "AcceptMission" : "CompleteMission", procArgs, requirements);
  option->setMissionActionLinkSTK(actionLink);
  option->setMissionNameID(missionNameID);
  option->setExceedsMaxMission(exceedsMaxMission);
  option->setGiveRewards(giveRewards);
  addOption(option.get());
  return option;
}

igSmartPointer<qenExitHyperlink> qenInteractMenu::addExitHyperlinkOption(const char* name, const char* detail,
                                                                         EXITTYPE exitType, const char* procName,
                                                                         qenProcArguments* procArgs,
                                                                         qenRequirementList* requirements) {
  igSmartPointer<qenExitHyperlink> option = qenExitHyperlink::_instantiateRef();
  interactMenu::fillHyperlink(option.get(), OPTION_EXIT, OPTION_CAT_UNKNOWN, OPTION_B_CLOSE, name, detail, exitType);
  interactMenu::setProcedure(option.get(), procName, procArgs, requirements);
  addOption(option.get());
  return option;
}

igSmartPointer<qenDeliveryMissionHyperlink> qenInteractMenu::addDeliveryMissionHyperlink(const char* name,
                                                                                         const char* detail, int value,
                                                                                         qenDeliveryItemList* items,
                                                                                         qenProcArguments* procArgs) {
  igSmartPointer<qenDeliveryMissionHyperlink> option = qenDeliveryMissionHyperlink::_instantiateRef();
  interactMenu::fillHyperlink(option.get(), OPTION_DELIVERY, OPTION_CAT_MISSIONCOMPLETE, OPTION_B_WAIT, name, detail,
                              value);
  option->setDeliveryItems(items);
  interactMenu::setProcedure(option.get(), "DeliverItems", procArgs, nullptr);
  addOption(option.get());
  return option;
}

bool qenInteractMenu::hasAnythingToSay() const {
  const int count = getCount();
  for (int i = 0; i < count; ++i) {
    const qenInteractMenuOption* option = get(i);
    if (option == nullptr) continue;
    if (!option->isHeaderOption() || qenOptionGreeting::dynamicCast(option) != nullptr) return true;
  }
  return false;
}

bool qenInteractMenu::hasAnyMissionOptions() const {
  for (int i = 0; i < getCount(); ++i) {
    const qenInteractMenuOption* option = get(i);
    if (option == nullptr) continue;
    const OPTION_TYPE type = option->getOptionType();
    if (type == OPTION_MISSION || type == OPTION_MISSION_COMPLETE) return true;
  }
  return false;
}

bool qenInteractMenu::isAutoInteract(int& index) const {
  int choices = 0;
  bool found = false;
  for (int i = 0; i < getCount(); ++i) {
    const qenInteractMenuOption* option = get(i);
    if (option == nullptr || option->isHeaderOption()) continue;
    ++choices;
    if (interactMenu::isAutoCandidate(option->getOptionType())) {
      index = i;
      found = true;
    }
  }
  const char* style = _interactStyle.c_str() != nullptr ? _interactStyle.c_str() : "";
  const bool single = found && choices == 1;
  if (qplat::_stricmp(style, kExitListStyle) != 0) return single;
  return single && isFirstExitAuto();
}

bool qenInteractMenu::isFirstExitAuto() const {
  for (int i = 0; i < getCount(); ++i) {
    const qenInteractMenuOption* option = get(i);
    if (option == nullptr || option->getOptionType() != OPTION_EXIT) continue;
    // The exit type is the value of an exit hyperlink; an exit option of another kind has none.
    const auto* link = qenOptionHyperlink::dynamicCast(option);
    return link != nullptr && !interactMenu::isLockedOrPortExit(link->getOptionValue());
  }
  return false;
}

int qenInteractMenu::countCategory(OPTION_CATEGORY category) const {
  int count = 0;
  for (int i = 0; i < getCount(); ++i) {
    const qenInteractMenuOption* option = get(i);
    if (option != nullptr && option->getOptionCategory() == category) ++count;
  }
  return count;
}

int qenInteractMenu::findHyperlink(const char* name) const {
  const char* wanted = name != nullptr ? name : "";
  for (int i = 0; i < getCount(); ++i) {
    const auto* link = qenOptionHyperlink::dynamicCast(get(i));
    if (link == nullptr) continue;
    const char* held = link->getOptionName() != nullptr ? link->getOptionName() : "";
    if (qplat::_stricmp(held, wanted) == 0) return i;
  }
  return -1;
}

void qenInteractMenu::pack(CPackedData* data) const {
  if (data == nullptr) return;
  _personaParams->pack(data);
  _npcParams->pack(data);
  qenPolyPackObjectList::pack(data);
}

void qenInteractMenu::unpack(CPackedData* data) {
  if (data == nullptr) return;
  _personaParams->unpack(data);
  _npcParams->unpack(data);
  qenPolyPackObjectList::unpack(data);
}

}  // namespace Zez::Qen
