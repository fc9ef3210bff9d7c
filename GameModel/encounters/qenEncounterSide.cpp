#include "GameModel/encounters/qenEncounterSide.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/encounters/qenEncounterEffect.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(DifficultyEffect)

IG_IMPLEMENT_CLASS(qenEncounterSide, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenRequirementList, qenContextObjList, qenCoupMap, qenZonePropertyRegistry))
void qenEncounterSide::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideName).def("");
  IG_F(description).def("");
  IG_F(displayName).def("");
  IG_F(defaultNation).def(qenEnums::UNKNOWN_NATION);
  IG_F(comment).def("");
  IG_F(faction).def("");
  IG_F(initialEffects).construct();
  IG_F(attackList).construct();
  IG_F(defendList).construct();
  IG_F(requirements).construct();
  IG_F(startPlacer).def("");
  IG_F(startRoom).def("");
  IG_F(isObserver).def(false);
  IG_F(rotationOverride).def(-1.0f);
  IG_F(victoryScore).def(1);
  IG_F(shipOverride).def("");
  IG_F(flagOverride).def("");
  IG_F(objectiveList).def("");
  IG_F(difficultyEffect).def(DiffEffect_None);
  IG_F(sideNameID).def(0u).transient();
  IG_F(agents).construct().transient();
  IG_F(enemyMap).construct().transient();
  IG_F(allyMap).construct().transient();
  IG_F(victorious).def(false).transient();
  IG_F(properties).construct().transient();
  IG_F(groupedWithFriendlyPlayer).def(true);
}

const char* qenEncounterSide::getObjectiveList() const {
  return isSet(_objectiveList.c_str()) ? _objectiveList.c_str() : _sideName.c_str();
}

void qenEncounterSide::init() { _sideNameID = makeStringID(_sideName.c_str()); }

void qenEncounterSide::prefixNames(const char* prefix) {
  if (!isSet(prefix)) return;
  const std::string head(prefix);
  _sideName = (head + (_sideName.c_str() ? _sideName.c_str() : "")).c_str();
  _sideNameID = makeStringID(_sideName.c_str());
  // An empty start room becomes the prefix itself: the encounter's rooms all carry it.
  _startRoom = (head + (_startRoom.c_str() ? _startRoom.c_str() : "")).c_str();
  if (isSet(_objectiveList.c_str())) _objectiveList = (head + _objectiveList.c_str()).c_str();
  prefixStringsInList(prefix, _attackList.get(), 0);
  prefixStringsInList(prefix, _defendList.get(), 0);
}

bool qenEncounterSide::initializeSide(qenEncounterSideList* sides) {
  const bool enemies = configureCoup(sides, _attackList.get(), _enemyMap.get());
  const bool allies = configureCoup(sides, _defendList.get(), _allyMap.get());
  if (_properties) _properties->addToDatabase(-1);
  return enemies && allies;
}

bool qenEncounterSide::configureCoup(qenEncounterSideList* sides, igStringRefList* names, qenCoupMap* map) {
  if (names == nullptr) return true;
  bool allFound = true;
  for (int32_t i = 0; i < names->getCount(); ++i) {
    const char* name = names->get(i);
    qenEncounterSide* target = sides != nullptr ? sides->findSide(name) : nullptr;
    if (target == nullptr) {
      NETBASE_LOG(LogSevError, Log::Encounter, "Unable to find target side: %s desired by %s", name ? name : "",
                  _sideName.c_str() ? _sideName.c_str() : "");
      allFound = false;
      continue;
    }
    if (map == nullptr) continue;
    igSmartPointer<qenCoup> coup = qenCoup::_instantiateRef();
    coup->setTargetNameID(makeStringID(name));
    coup->setTargetName(name);
    coup->setTargetPtr(target);
    coup->setTargetValue(0);
    map->addCoup(coup.get());
  }
  return allFound;
}

void qenEncounterSide::addOtherSideEffects(qenGameEffectContainer* container) {
  if (container == nullptr || !_initialEffects) return;
  for (int32_t i = 0; i < _initialEffects->getCount(); ++i) {
    const char* name = _initialEffects->get(i);
    igSmartPointer<qenGameEffect> effect = qenEncounterEffect::createEncounterEffect(name);
    if (!effect) {
      NETBASE_LOG(LogSevError, Log::Encounter, "Unable to generate effect %s for encounter side", name ? name : "");
      continue;
    }
    effect->setCreatorStringID(_sideNameID);
    container->addEffect(effect);
  }
}

void qenEncounterSide::removeAllSideEffects(qenGameEffectContainer* container) {
  if (container != nullptr) container->removeEffectsByStringID(_sideNameID);
}

void qenEncounterSide::addToSide(qenContextObj* agent) {
  if (agent == nullptr || !_agents) return;
  _agents->appendUnique(agent);
}

void qenEncounterSide::removeFromSide(qenContextObj* agent) {
  const int32_t at = _agents ? _agents->find(agent) : -1;
  if (at < 0) {
    NETBASE_LOG(LogSevWarning, Log::EncounterSides, "Could not find agent in side %s for removal.",
                _sideName.c_str() ? _sideName.c_str() : "");
    return;
  }
  _agents->remove(at);
}

int32_t qenEncounterSide::countSideAgents(const qenContextObj* agent) const {
  if (!_agents) return 0;
  const int32_t count = _agents->getCount();
  if (agent == nullptr) return count;
  for (int32_t i = 0; i < count; ++i)
    if (_agents->get(i) == agent) return count - 1;
  return count;
}

bool qenEncounterSide::isEnemy(const qenEncounterSide* other) const {
  if (other == nullptr) return true;
  return findEnemy(other->getSideNameID()) != nullptr;
}

bool qenEncounterSide::isAlly(const qenEncounterSide* other) const {
  if (other == nullptr) return false;
  if (other == this) return true;
  return findAlly(other->getSideNameID()) != nullptr;
}

IG_IMPLEMENT_CLASS(qenEncounterSideList, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterSide))
IG_NO_FIELDS(qenEncounterSideList)

qenEncounterSide* qenEncounterSideList::findSide(uint32_t id) const {
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenEncounterSide* side = get(i); side != nullptr && side->getSideNameID() == id) return side;
  return nullptr;
}

qenEncounterSide* qenEncounterSideList::findSide(const char* name) const { return findSide(makeStringID(name)); }

}  // namespace Zez::Qen
