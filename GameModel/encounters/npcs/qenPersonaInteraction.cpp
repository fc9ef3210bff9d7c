// What a player meets when talking to a persona's NPC: the greeting and the interaction menu.
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenInteractService.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"

namespace Zez::Qen {

namespace personaInteraction {

const char* text(const char* s) { return s != nullptr ? s : ""; }

}  // namespace personaInteraction

void qenPersona::computeGreeting(qenInteractMenu* menu, bool ongoing, const char* introOverride,
                                 const char* ongoingOverride, qenRuleParameters* parameters) const {
  if (menu == nullptr) return;
  constexpr int kGreetingPriority = 300;
  for (int32_t i = 0; _greetingOverrides && i < _greetingOverrides->getCount(); ++i) {
    qenPersonaGreeting* greeting = _greetingOverrides->get(i);
    if (greeting == nullptr) continue;
    qenRequirementList* requirements = greeting->getRequirements();
    if (requirements != nullptr && requirements->test(parameters, REQ_UNKNOWN) != ErrorCode::None) continue;
    menu->addGreetingOption(greeting->getStringKey(), kGreetingPriority, nullptr);
    return;
  }
  const igStringRef intro = isSet(introOverride) ? igStringRef(introOverride) : getIntroGreeting();
  const igStringRef going = isSet(ongoingOverride) ? igStringRef(ongoingOverride) : getOngoingGreeting();
  const igStringRef& chosen = ongoing && isSet(going.c_str()) ? going : intro;
  menu->addGreetingOption(chosen.c_str(), kGreetingPriority, nullptr);
}

void qenPersona::buildInteractionMenu(qenRuleParameters* parameters, qenCharacter* character, qenInteractMenu* menu,
                                      bool servicesOff) const {
  if (menu == nullptr) return;
  igSmartPointer<qenOptionNpcInfo> info = qenOptionNpcInfo::_instantiateRef();
  info->setPersonaName(getName());
  info->setNation(_citizenship);
  const qenCaptainInfo* captain = character != nullptr ? character->getCaptainInfo() : nullptr;
  if (captain != nullptr) {
    info->setFaction(captain->getFactionName());
    info->setFactionTitle(captain->getFactionTitle());
  }
  if (_randomName && character != nullptr) {
    info->setFirstNameOverride(character->getFirstName());
    info->setLastNameOverride(character->getLastName());
  }
  menu->addOption(info.get());
  menu->setPersonaName(getName());
  menu->setInteractStyle(qenInteractMenu::kPersonaStyle);
  if (menu->getSuppressMissions() && menu->getNpcParams() != nullptr)
    menu->getNpcParams()->calculateParameters(const_cast<qenPersona*>(this));
  if (servicesOff) return;

  for (int32_t i = 0; _shops && i < _shops->getCount(); ++i) {
    const char* shopName = _shops->get(i);
    qenInteractService* service = qenInteractService::findInteractService(shopName);
    if (service == nullptr) {
      NETBASE_LOG(LogSevError, Log::Persona, "Tried to add shop type %s to an interact menu but couldn't find it",
                  personaInteraction::text(shopName));
      continue;
    }
    service->testAndCompileServiceInteract(parameters, menu);
  }

  if (!_infoServices || _infoServices->getCount() == 0 || menu->getSuppressMissions()) return;
  for (int32_t i = 0; i < _infoServices->getCount(); ++i) {
    // An element of another class is logged by the typed read and used all the same.
    _infoServices->get(i);
    auto* service = qenInteractService::dynamicCast(_infoServices->getUntyped(i));
    if (service == nullptr) continue;
    qenSharedRequirements* shared = service->getRequirements();
    qenRequirementList* requirements = shared != nullptr ? shared->getReqList() : nullptr;
    if (requirements != nullptr && requirements->test(parameters, REQ_UNKNOWN) != ErrorCode::None) continue;
    service->compileServiceInteract(parameters, menu);
  }
}

}  // namespace Zez::Qen
