#include "GameModel/rules/qenExternalResult.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResultListResult.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace externalResult {

// A copy the new result owns (what a designer's copy carries over must not change with the
// template it came from).
template <class List>
igSmartPointer<List> ownCopy(const List* list) {
  if (list == nullptr) return List::_instantiateRef();
  igSmartPointer<igObject> copy = list->copyDeep();
  return igSmartPointer<List>(List::dynamicCast(copy.get()));
}

}  // namespace externalResult

IG_IMPLEMENT_CLASS(qenExternalResult, GameModel, IG_ABSTRACT, IG_DEPENDS(qenRequirementList))
void qenExternalResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(requirements).construct();
  IG_F(targetRequirements).construct();
  IG_F(useNpc).def(false);
  IG_F(useSource).def(false);
  IG_F(targetSource).def(false);
  IG_F(randomTarget).def(false);
  IG_F(useOwner).def(false);
  IG_F(targetOwner).def(false);
}

void qenExternalResult::setRequirements(qenRequirementList* list) { _requirements = list; }

void qenExternalResult::setTargetRequirements(qenRequirementList* list) { _targetRequirements = list; }

void qenExternalResult::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenResultListResult::packList(_requirements.get(), data);
  qenResult::pack(data);
}

void qenExternalResult::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenResultListResult::unpackList(_requirements, data);
  if (data->getReadErrorFlag()) return;
  qenResult::unpack(data);
}

void qenExternalResult::prefixNames(const char* prefix) {
  if (_requirements) _requirements->prefixNames(prefix);
  if (_targetRequirements) _targetRequirements->prefixNames(prefix);
}

IG_IMPLEMENT_CLASS(qenExternalListResult, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenExternalListResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(resultList).construct();
}

void qenExternalListResult::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenResultListResult::packList(_resultList.get(), data);
  qenExternalResult::pack(data);
}

void qenExternalListResult::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenResultListResult::unpackList(_resultList, data);
  if (data->getReadErrorFlag()) return;
  qenExternalResult::unpack(data);
}

void qenExternalListResult::prefixNames(const char* prefix) {
  if (_resultList) _resultList->prefixNames(prefix);
  qenExternalResult::prefixNames(prefix);
}

bool qenExternalListResult::postObjectsInit() {
  if (_resultList) _resultList->callPostObjectsInit();
  return true;
}

igSmartPointer<qenExternalResult> qenExternalListResult::copyResult() const {
  igSmartPointer<qenExternalListResult> copy = qenExternalListResult::_instantiateRef();
  copy->_resultList = externalResult::ownCopy(_resultList.get());
  copy->_requirements = externalResult::ownCopy(_requirements.get());
  return copy;
}

IG_IMPLEMENT_CLASS(qenExternalAliasResult, GameModel, IG_CONCRETE)
void qenExternalAliasResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(listName).def("");
}

igStringRef qenExternalAliasResult::getDescription() {
  const char* name = _listName.c_str();
  return igStringRef(
      static_cast<const char*>(qenString::format("Execute a list of results named %s", name ? name : "")));
}

igSmartPointer<qenExternalResult> qenExternalAliasResult::copyResult() const {
  igSmartPointer<qenExternalAliasResult> copy = qenExternalAliasResult::_instantiateRef();
  copy->_listName = _listName;
  copy->_requirements = externalResult::ownCopy(_requirements.get());
  return copy;
}

QEN_ENUM_DEFINE_META(ADAPT_TYPE)

IG_IMPLEMENT_CLASS(qenAdaptedResult, GameModel, IG_CONCRETE, IG_DEPENDS(qenExternalResult))
void qenAdaptedResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(adaptType).def(ADAPT_PERSONA);
  IG_F(adaptName).def("");
  IG_F(resultTemplate);
}

// --- zone-server results ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenGenericZoneServerResult, GameModel, IG_ABSTRACT)
void qenGenericZoneServerResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(description).def("");
}

IG_IMPLEMENT_CLASS(qenResAddRmtPoints, GameModel, IG_CONCRETE)
void qenResAddRmtPoints::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_description", k_description).def("Add RMT points to the player's account");
  IG_F(points).def(0);
}

IG_IMPLEMENT_CLASS(qenResAddCharacterSlots, GameModel, IG_CONCRETE)
void qenResAddCharacterSlots::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_description", k_description).def("Add character slots to the player's account");
  IG_F(slots).def(1);
}

IG_IMPLEMENT_CLASS(qenResDespawnAllFollowers, GameModel, IG_CONCRETE)
void qenResDespawnAllFollowers::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_description", k_description).def("Despawn all AI followers");
  IG_F(leaveDerelict).def(false);
}

IG_IMPLEMENT_CLASS(qenResDespawnFollowerAI, GameModel, IG_CONCRETE)
void qenResDespawnFollowerAI::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_description", k_description).def("Despawn a follower AI");
  IG_F(leaveDerelict).def(false);
  IG_F(personaName).def("");
}

}  // namespace Zez::Qen
