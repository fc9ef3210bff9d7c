#include "GameModel/rules/qenReqShipUse.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace reqShipUse {
// Shop lists and help pages describe a requirement without an actor to test.
bool isBrowsing(const qenRuleParameters* parameters) {
  const REQ_CONTEXT context = parameters->getReqContext();
  return context == SHOP_CONTEXT || context == HELPDOC_CONTEXT;
}

const char* nameOf(igMetaEnum* meta, int32_t value) {
  const char* name = meta ? meta->getEnumName(value) : nullptr;
  return name ? name : "";
}
}  // namespace reqShipUse

IG_IMPLEMENT_CLASS(qenReqOpenGarageSlot, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqOpenGarageSlot)

Error qenReqOpenGarageSlot::validate(const qenRuleParameters* parameters) {
  return parameters && parameters->getCharacter() ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqOpenGarageSlot::testInternal(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::RequirementInvalid;
  if (reqShipUse::isBrowsing(parameters)) return ErrorCode::None;
  const qenCharacter* character = parameters->getCharacter();
  const qenGarage* garage = character ? character->getGarage() : nullptr;
  return garage && garage->isFull() ? ErrorCode::GarageFull : ErrorCode::None;
}

igStringRef qenReqOpenGarageSlot::getDescriptionInternal() {
  return igStringRef("Space is available in the player's garage.");
}

IG_IMPLEMENT_CLASS(qenReqControlType, GameModel, IG_CONCRETE)
void qenReqControlType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(controlType).def(qenEnums::ACTOR_NONE);
  IG_F(controlType2).def(qenEnums::ACTOR_NONE);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqControlType::validate(const qenRuleParameters* parameters) {
  return parameters && parameters->getControlledObj() ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqControlType::testInternal(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::RequirementInvalid;
  if (reqShipUse::isBrowsing(parameters)) return ErrorCode::None;
  const qenControlledZoneObject* actor = parameters->getControlledObj();
  if (actor == nullptr) return ErrorCode::WrongControlType;
  const qenEnums::ACTOR_TYPE type = actor->getControlType();
  if (type == _controlType) return ErrorCode::None;
  if (_controlType2 != qenEnums::ACTOR_NONE && type == _controlType2) return ErrorCode::None;
  return ErrorCode::WrongControlType;
}

igStringRef qenReqControlType::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("Control type is %s", reqShipUse::nameOf(qenEnums::getACTOR_TYPEMetaEnum(), _controlType))));
}

void qenReqControlType::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const std::string key =
      std::string("requirements^") + reqShipUse::nameOf(qenEnums::getACTOR_TYPEMetaEnum(), _controlType);
  description->addStringKey("REQVALUE", key.c_str());
}

IG_IMPLEMENT_CLASS(qenReqEncounterType, GameModel, IG_CONCRETE)
void qenReqEncounterType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(type).def(qenEnums::ZONE_UNKNOWN);
}

Error qenReqEncounterType::validate(const qenRuleParameters*) {
  return _type != qenEnums::ZONE_UNKNOWN ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqEncounterType::testInternal(const qenRuleParameters*) {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const char* zone = rooms ? static_cast<const char*>(rooms->getZoneName()) : nullptr;
  return qenEnums::determineZoneType(zone ? zone : "") == _type ? ErrorCode::None : ErrorCode::EncounterInvalidType;
}

igStringRef qenReqEncounterType::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("Encounter type is %s", reqShipUse::nameOf(qenEnums::getZONE_TYPEMetaEnum(), _type))));
}

void qenReqEncounterType::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const std::string key = std::string("Location_") + reqShipUse::nameOf(qenEnums::getZONE_TYPEMetaEnum(), _type);
  description->addStringKey("ZONE_TYPE", key.c_str());
}

}  // namespace Zez::Qen
