#include "GameModel/missions/qenQuestDialog.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/missions/qenMissionStageTemplate.h"
#include "GameModel/rules/qenMissionRequirements.h"
#include "GameModel/rules/qenMissionResults.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/triggers/qenEncounterResults.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace questDialog {

// The requirement naming an NPC by the first declaration that is set; none when none is.
igSmartPointer<qenRequirement> whoRequirement(const igStringRef& persona, const igStringRef& defaultPersona,
                                              const igStringRef& role) {
  if (ruleText::isSet(persona)) {
    igSmartPointer<qenReqPersona> made = qenReqPersona::_instantiateRef();
    made->setPersonaName(persona);
    return made;
  }
  if (ruleText::isSet(defaultPersona)) {
    igSmartPointer<qenReqDefaultPersona> made = qenReqDefaultPersona::_instantiateRef();
    made->setPersonaName(defaultPersona);
    return made;
  }
  if (ruleText::isSet(role)) {
    igSmartPointer<qenReqDefaultRole> made = qenReqDefaultRole::_instantiateRef();
    made->setRoleName(role);
    return made;
  }
  return nullptr;
}

// The text's nation variant when the string table holds it, else the text.
igStringRef nationVariant(const igStringRef& text, qenEnums::Nation nation) {
  const char* suffix = qenMissionStageTemplate::getNationExtension(nation);
  if (*suffix == '\0') return text;
  const std::string candidate = std::string(ruleText::textOf(text)) + suffix;
  return qenStringKeyManager::keyExists(candidate.c_str()) ? igStringRef(candidate.c_str()) : text;
}

}  // namespace questDialog

IG_IMPLEMENT_CLASS(qenQuestDialog, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList, qenResultList))
void qenQuestDialog::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(underwayText).def("");
  IG_F(hyperlinkText).def("");
  IG_F(completionText).def("");
  IG_F(playerRequirements);
  IG_F(requirements);
  IG_F(results).construct();
  IG_F(persona).def("");
  IG_F(defaultPersona).def("");
  IG_F(defaultRole).def("");
  IG_F(nextPersona).def("");
  IG_F(nextDefaultPersona).def("");
  IG_F(nextDefaultRole).def("");
  IG_F(nextPage).def(-1);
  IG_F(requery).def(true);
  IG_F(clientRequery).def(false);
  IG_F(forceMissionReinteract).def("");
  IG_F(forceEQGreeting).def(false);
  IG_F(showWhatElseText).def(false);
}

IG_IMPLEMENT_CLASS(qenQuestDialogList, GameModel, IG_CONCRETE, IG_DEPENDS(qenQuestDialog))
IG_NO_FIELDS(qenQuestDialogList)

void qenQuestDialog::appendRequirement(qenRequirement* requirement) {
  if (!_requirements) _requirements = qenRequirementList::_instantiateRef();
  _requirements->append(requirement);
}

void qenQuestDialog::appendPlayerRequirement(qenRequirement* requirement) {
  if (!_playerRequirements) _playerRequirements = qenRequirementList::_instantiateRef();
  _playerRequirements->append(requirement);
}

void qenQuestDialog::initQuestDialog() {
  if (igSmartPointer<qenRequirement> offeredBy = questDialog::whoRequirement(_persona, _defaultPersona, _defaultRole)) {
    appendRequirement(offeredBy.get());
  }
  if (!_results) _results = qenResultList::_instantiateRef();

  igSmartPointer<qenResForceInteraction> forceNext = qenResForceInteraction::_instantiateRef();
  if (igSmartPointer<qenRequirement> next =
          questDialog::whoRequirement(_nextPersona, _nextDefaultPersona, _nextDefaultRole)) {
    forceNext->getRequirements()->append(next.get());
  }
  if (forceNext->getRequirements()->getCount() > 0) _results->append(forceNext.get());

  if (_nextPage != -1) {
    igSmartPointer<qenResNewEQuestPage> turn = qenResNewEQuestPage::_instantiateRef();
    turn->setUseCurrent(true);
    turn->setPage(_nextPage);
    _results->append(turn.get());
  }
}

void qenQuestDialog::initForNation(qenEnums::Nation nation) {
  _underwayText = questDialog::nationVariant(_underwayText, nation);
  _hyperlinkText = questDialog::nationVariant(_hyperlinkText, nation);
  _completionText = questDialog::nationVariant(_completionText, nation);
}

void qenQuestDialog::setStringToDialogDesc(qenString& out) const {
  out = qenString::format("%s (%c%c%c)", ruleText::textOf(_name), ruleText::isSet(_underwayText) ? 'G' : ' ',
                          ruleText::isSet(_hyperlinkText) ? 'P' : ' ', ruleText::isSet(_completionText) ? 'R' : ' ');
}

}  // namespace Zez::Qen
