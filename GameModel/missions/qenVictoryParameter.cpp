#include "GameModel/missions/qenVictoryParameter.h"

#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/npcs/qenPersonaManager.h"
#include "GameModel/rules/qenBountyRequirements.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace victoryParameter {

// The persona of that name through the persona manager (which loads it on first use); without a
// manager, only a persona already loaded. None for an unset name.
qenPersona* findPersona(const char* name) {
  if (!isSet(name)) return nullptr;
  if (qenPersonaManager* manager = qenPersonaManager::getInstance()) return manager->findPersona(name);
  igSmartPointer<qenSharedObject> found = qenNamedStatic::findByName(qenPersona::getClassMetaSafe(), name);
  return qenPersona::dynamicCast(found.get());
}

void mergeAdjectives(igStringRefList* into, const igStringRefList* from) {
  if (from == nullptr) return;
  for (int32_t i = 0; i < from->getCount(); ++i) insertAdjectiveSorted(into, from->getRef(i));
}

}  // namespace victoryParameter

IG_IMPLEMENT_CLASS(qenVictoryParameter, GameModel, IG_CONCRETE)
void qenVictoryParameter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaAdjectives).construct();
  IG_F(personaName).def("");
  IG_F(level).def(0);
  IG_F(shipLevel).def(0);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(isPlayer).def(false);
  IG_F(controlType).def(qenEnums::ACTOR_NONE);
  IG_F(xpAwarded).def(0);
  IG_F(makeUnrest).def(true);
}

void qenVictoryParameter::addAdjective(const char* adjective) {
  if (!_personaAdjectives) _personaAdjectives = igStringRefList::_instantiateRef();
  const igStringRef interned(adjective);
  if (_personaAdjectives->find(interned.c_str()) != igStringRefList::kNotFound) return;
  _personaAdjectives->append(interned);
}

bool qenVictoryParameter::findPersonaAdjective(const char* adjective) const {
  if (!_personaAdjectives || adjective == nullptr) return false;
  for (int32_t i = 0; i < _personaAdjectives->getCount(); ++i) {
    const char* held = _personaAdjectives->get(i);
    if (held != nullptr && qplat::_stricmp(held, adjective) == 0) return true;
  }
  return false;
}

igSmartPointer<qenRuleParameters> qenVictoryParameter::buildRuleParam() {
  igSmartPointer<qenRuleParameters> context = qenRuleParametersCache::createContext();
  if (!context) return context;
  igStringRefList* adjectives = context->getAdjectives();
  if (qenPersona* persona = victoryParameter::findPersona(_personaName.c_str())) {
    context->setPersona(persona);
    victoryParameter::mergeAdjectives(adjectives, persona->getPersonaAdjectives());
  }
  victoryParameter::mergeAdjectives(adjectives, _personaAdjectives.get());
  context->setVictoryParam(this);
  return context;
}

}  // namespace Zez::Qen
