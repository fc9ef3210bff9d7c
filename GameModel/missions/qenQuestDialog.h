#pragma once
// One conversation step of an endless quest: its texts, who offers it, what taking it does and
// where the quest goes next. The declarations (persona, default persona, role, next page) turn
// into ordinary requirements and results held by the dialog, so whoever evaluates it needs only
// the rule engine.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

class qenString;

class qenQuestDialog : public igNamedObject {
  IG_DECLARE_CLASS(qenQuestDialog, igNamedObject)

 public:
  IG_FIELD(igStringRef, underwayText);
  IG_FIELD(igStringRef, hyperlinkText);
  IG_FIELD(igStringRef, completionText);
  IG_FIELD(igSmartPointer<qenRequirementList>, playerRequirements);  // made on first use
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);        // made on first use
  IG_FIELD(igSmartPointer<qenResultList>, results);                  // made with the dialog
  IG_FIELD(igStringRef, persona);
  IG_FIELD(igStringRef, defaultPersona);
  IG_FIELD(igStringRef, defaultRole);
  IG_FIELD(igStringRef, nextPersona);
  IG_FIELD(igStringRef, nextDefaultPersona);
  IG_FIELD(igStringRef, nextDefaultRole);
  IG_FIELD(int32_t, nextPage);  // -1: the quest stays on its page
  // Carried for the servers' dialog logic.
  IG_FIELD(bool, requery);
  IG_FIELD(bool, clientRequery);
  IG_FIELD(igStringRef, forceMissionReinteract);
  IG_FIELD(bool, forceEQGreeting);
  IG_FIELD(bool, showWhatElseText);

  IG_GETSET(underwayText, UnderwayText)
  IG_GETSET(hyperlinkText, HyperlinkText)
  IG_GETSET(completionText, CompletionText)
  IG_GETSET(persona, Persona)
  IG_GETSET(defaultPersona, DefaultPersona)
  IG_GETSET(defaultRole, DefaultRole)
  IG_GETSET(nextPersona, NextPersona)
  IG_GETSET(nextDefaultPersona, NextDefaultPersona)
  IG_GETSET(nextDefaultRole, NextDefaultRole)
  IG_GETSET(nextPage, NextPage)
  IG_GETSET(requery, Requery)
  IG_GETSET(clientRequery, ClientRequery)
  IG_GETSET(forceMissionReinteract, ForceMissionReinteract)
  IG_GETSET(forceEQGreeting, ForceEQGreeting)
  IG_GETSET(showWhatElseText, ShowWhatElseText)
  qenRequirementList* getPlayerRequirements() const { return _playerRequirements.get(); }
  void setPlayerRequirements(qenRequirementList* list) { _playerRequirements = list; }
  qenRequirementList* getRequirements() const { return _requirements.get(); }
  void setRequirements(qenRequirementList* list) { _requirements = list; }
  qenResultList* getResults() const { return _results.get(); }
  void setResults(qenResultList* list) { _results = list; }

  // Appends the requirement of who offers the dialog, the forced interaction with who comes
  // next and the page change, each when declared. Every call appends again.
  void initQuestDialog();
  // Each text becomes its nation variant (the text and the nation's suffix) where the string
  // table holds that key. A nation without a suffix changes nothing.
  void initForNation(qenEnums::Nation nation);
  void appendRequirement(qenRequirement* requirement);
  void appendPlayerRequirement(qenRequirement* requirement);
  // "<name> (GPR)": a letter for each text that is set, a blank for each that is not.
  void setStringToDialogDesc(qenString& out) const;
};

class qenQuestDialogList : public igTObjectList<qenQuestDialog> {
  IG_DECLARE_CLASS(qenQuestDialogList, igTObjectList<qenQuestDialog>)
};

}  // namespace Zez::Qen
