#include "GameModel/rules/qenPortRequirements.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace portRequirements {

using ruleText::textOf;

Error setOrInvalid(bool set) { return set ? ErrorCode::None : ErrorCode::RequirementInvalid; }

const qenCharacter* characterOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getCharacter() : nullptr;
}

// Shop rows and help pages explain a requirement away from any port.
bool inShopOrHelp(const qenRuleParameters* parameters) { return parameters && parameters->isShopContext(); }

const char* enumName(igMetaEnum* meta, int value) { return textOf(meta ? meta->getEnumName(value) : nullptr); }

igStringRef describe(const qenString& formatted) { return ruleText::text(formatted); }

// The test shared by the three kinds that read the current port's template.
template <class Holds>
Error testTemplate(const qenRuleParameters* parameters, Error failure, Holds holds) {
  if (inShopOrHelp(parameters)) return ErrorCode::None;
  const qenLandmarkTemplate* port = qenLandmark::getCurrentLandmarkTemplate();
  if (port == nullptr) return ErrorCode::NoLandmark;
  return holds(*port) ? ErrorCode::None : failure;
}

}  // namespace portRequirements

namespace portReq = portRequirements;

// --- structures ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEconStructure, GameModel, IG_CONCRETE)
void qenReqEconStructure::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(structureCategory).def("");
}

Error qenReqEconStructure::validate(const qenRuleParameters*) {
  return portReq::setOrInvalid(ruleText::isSet(_structureCategory));
}

Error qenReqEconStructure::testInternal(const qenRuleParameters* parameters) {
  if (portReq::inShopOrHelp(parameters)) return ErrorCode::None;
  const qenCharacter* character = portReq::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  const qenCharPortPresence* presence = character->findPortPresence(nullptr);
  const qenEconStructureList* structures = presence ? presence->getStructureList() : nullptr;
  if (structures == nullptr) return ErrorCode::StructureNotPresent;
  for (int i = 0; i < structures->getCount(); ++i) {
    const qenEconStructure* structure = structures->get(i);
    if (structure != nullptr && structure->matchesCategory(_structureCategory.c_str())) return ErrorCode::None;
  }
  return ErrorCode::StructureNotPresent;
}

Error qenReqEconStructure::testNegatedInternal(const qenRuleParameters* parameters) {
  if (portReq::inShopOrHelp(parameters)) return ErrorCode::None;
  return qenRequirement::testNegatedInternal(parameters);
}

void qenReqEconStructure::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  description->addStringKey("REQVALUE",
                            (std::string("structures^cat_") + ruleText::textOf(_structureCategory)).c_str());
}

igStringRef qenReqEconStructure::getDescriptionInternal() {
  return portReq::describe(qenString::format("Structure of category %s", ruleText::textOf(_structureCategory)));
}

IG_IMPLEMENT_CLASS(qenReqEconStructureCount, GameModel, IG_CONCRETE)
void qenReqEconStructureCount::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(count).def(1);
  IG_F(category).def("");
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqEconStructureCount::validate(const qenRuleParameters* parameters) {
  if (!ruleText::isSet(_category)) return ErrorCode::RequirementInvalid;
  return portReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqEconStructureCount::testInternal(const qenRuleParameters* parameters) {
  // Validation demands the character; a direct test without one answers as validation would.
  if (portReq::characterOf(parameters) == nullptr) return ErrorCode::NoCharacter;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqEconStructureCount::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCharacter* character = portReq::characterOf(parameters);
  return character ? character->getStructureCount(_category.c_str()) : 0;
}

igStringRef qenReqEconStructureCount::getDescriptionInternal() {
  return portReq::describe(
      qenString::format("Structures of category %s %s %d", ruleText::textOf(_category), getOperationString(), _count));
}

IG_IMPLEMENT_CLASS(qenReqOpenStructureSlots, GameModel, IG_CONCRETE)
void qenReqOpenStructureSlots::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(openSlots).def(int8_t{-1});
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqOpenStructureSlots::validate(const qenRuleParameters* parameters) {
  return portReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqOpenStructureSlots::testInternal(const qenRuleParameters* parameters) {
  if (portReq::characterOf(parameters) == nullptr) return ErrorCode::NoCharacter;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqOpenStructureSlots::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCharacter* character = portReq::characterOf(parameters);
  return character ? character->getOpenSlotCount() : 0;
}

igStringRef qenReqOpenStructureSlots::getDescriptionInternal() {
  return portReq::describe(qenString::format("Open structure slots %s %d", getOperationString(), _openSlots));
}

// --- port storage --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqPortStorageSpace, GameModel, IG_CONCRETE)
void qenReqPortStorageSpace::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stackCount).def(0);
  IG_F(weight).def(0);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqPortStorageSpace::validate(const qenRuleParameters*) {
  return portReq::setOrInvalid(_stackCount >= 0 && _weight >= 0);
}

Error qenReqPortStorageSpace::testInternal(const qenRuleParameters* parameters) {
  if (portReq::inShopOrHelp(parameters)) return ErrorCode::None;
  const qenCharacter* character = portReq::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  const qenCharPortPresence* presence = character->findPortPresence(nullptr);
  if (presence == nullptr) return ErrorCode::StructureNotPresent;
  // Every presence is made with its storage; one without is data this requirement cannot judge.
  const qenContainer* storage = presence->getPortStorage();
  if (storage == nullptr) return ErrorCode::RequirementInvalid;
  const bool room = storage->canAddStacks(_stackCount) && storage->canAddWeight(_weight);
  return room ? ErrorCode::None : ErrorCode::InsufficientSpace;
}

igStringRef qenReqPortStorageSpace::getDescriptionInternal() {
  return portReq::describe(
      qenString::format("Port storage must have room for %d stacks and %d weight", _stackCount, _weight));
}

// --- the current port's template ---------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqPortResource, GameModel, IG_CONCRETE)
void qenReqPortResource::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(resource).def("");
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqPortResource::validate(const qenRuleParameters*) {
  return portReq::setOrInvalid(ruleText::isSet(_resource));
}

Error qenReqPortResource::testInternal(const qenRuleParameters* parameters) {
  return portReq::testTemplate(parameters, ErrorCode::PortResourceNotPresent,
                               [this](const qenLandmarkTemplate& port) { return port.hasResource(_resource.c_str()); });
}

void qenReqPortResource::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  description->addStringKey("REQVALUE", (std::string("structures^portres_") + ruleText::textOf(_resource)).c_str());
}

igStringRef qenReqPortResource::getDescriptionInternal() {
  return portReq::describe(qenString::format("Port must have %s", ruleText::textOf(_resource)));
}

IG_IMPLEMENT_CLASS(qenReqPortConquerable, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqPortConquerable)

Error qenReqPortConquerable::testInternal(const qenRuleParameters* parameters) {
  return portReq::testTemplate(parameters, ErrorCode::PortNotConquerable,
                               [](const qenLandmarkTemplate& port) { return port.getConquerable(); });
}

IG_IMPLEMENT_CLASS(qenReqPortQualifier, GameModel, IG_CONCRETE)
void qenReqPortQualifier::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(qualifier).def("");
}

Error qenReqPortQualifier::validate(const qenRuleParameters*) {
  return portReq::setOrInvalid(ruleText::isSet(_qualifier));
}

Error qenReqPortQualifier::testInternal(const qenRuleParameters* parameters) {
  return portReq::testTemplate(parameters, ErrorCode::PortQualifierNotPresent, [this](const qenLandmarkTemplate& port) {
    return port.hasQualifier(_qualifier.c_str());
  });
}

igStringRef qenReqPortQualifier::getDescriptionInternal() {
  return portReq::describe(qenString::format("Port must have qualifier %s", ruleText::textOf(_qualifier)));
}

// --- named ports ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqLandmarkName, GameModel, IG_CONCRETE)
void qenReqLandmarkName::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(landmarkName).def("");
}

Error qenReqLandmarkName::validate(const qenRuleParameters*) {
  return portReq::setOrInvalid(ruleText::isSet(_landmarkName));
}

Error qenReqLandmarkName::testInternal(const qenRuleParameters* parameters) {
  // The context must name the port it is about; without one there is nothing to compare.
  const char* here = parameters ? ruleText::textOf(parameters->getLandmarkName()) : "";
  if (here[0] == '\0') return ErrorCode::RequirementInvalid;
  return qplat::_stricmp(ruleText::textOf(_landmarkName), here) == 0 ? ErrorCode::None : ErrorCode::Generic;
}

igStringRef qenReqLandmarkName::getDescriptionInternal() {
  return portReq::describe(qenString::format("Actor is in landmark %s", ruleText::textOf(_landmarkName)));
}

namespace portRequirements {
igStringRef describeNation(const char* format, qenEnums::Nation nation) {
  return describe(qenString::format(format, enumName(qenEnums::getNationMetaEnum(), nation)));
}
}  // namespace portRequirements

IG_IMPLEMENT_CLASS(qenReqLandmarkOwner, GameModel, IG_CONCRETE)
void qenReqLandmarkOwner::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

igStringRef qenReqLandmarkOwner::getDescriptionInternal() {
  return portReq::describeNation("Actor's current landmark owned by nation %s", _nation);
}

IG_IMPLEMENT_CLASS(qenReqLandmarkAttacker, GameModel, IG_CONCRETE)
void qenReqLandmarkAttacker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

igStringRef qenReqLandmarkAttacker::getDescriptionInternal() {
  return portReq::describeNation("Actor's current landmark attacked by nation %s", _nation);
}

IG_IMPLEMENT_CLASS(qenReqLandmarkDefender, GameModel, IG_CONCRETE)
void qenReqLandmarkDefender::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

igStringRef qenReqLandmarkDefender::getDescriptionInternal() {
  return portReq::describeNation("Actor's current landmark defended by nation %s", _nation);
}

IG_IMPLEMENT_CLASS(qenReqLandmarkState, GameModel, IG_CONCRETE)
void qenReqLandmarkState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(LM_UNKNOWN);
}

Error qenReqLandmarkState::testInternal(const qenRuleParameters*) {
  // Outside a zone with encounter information the port's state is unknown: no state matches.
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  if (info == nullptr) return ErrorCode::WrongLandmarkState;
  return info->getLandmarkState() == _state ? ErrorCode::None : ErrorCode::WrongLandmarkState;
}

igStringRef qenReqLandmarkState::getDescriptionInternal() {
  return portReq::describe(
      qenString::format("Landmark State %s", portReq::enumName(getLandmarkStateMetaEnum(), _state)));
}

IG_IMPLEMENT_CLASS(qenReqLandmarkUnrest, GameModel, IG_CONCRETE)
void qenReqLandmarkUnrest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(landmarkName).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(unrestAmount).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

igStringRef qenReqLandmarkUnrest::getDescriptionInternal() {
  return portReq::describe(qenString::format("unrest(landmark:%s, nation:%s) %s %f", ruleText::textOf(_landmarkName),
                                             portReq::enumName(qenEnums::getNationMetaEnum(), _nation),
                                             getOperationString(), static_cast<double>(_unrestAmount)));
}

}  // namespace Zez::Qen
