#pragma once
// A fixture for the character rules: a character with its created parts in an evaluation
// context, the zone's port owner through a room manager, and the classes item and skill types
// need in the class table. The room manager and the cooldown categories are put back afterwards.
#include <string>

#include "GameModel/character/qenAdvancement.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/skills/qenSkillType.h"
#include "SoftEnumScope.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

class CharacterRuleTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    using namespace Zez::Qen;
    addClass(410, qenSkillType::getClassMetaSafe());
    addClass(411, qenInventoryType::getClassMetaSafe());
    addClass(420, qenSkillUnit::getClassMetaSafe());
    previousCategories = qenAdvancementManager::s_cooldownCategories;
    character = makeCharacter();
    character->setPid(7);
    context = qenRuleParameters::_instantiateRef();
    context->setCharacter(character.get());
  }
  void TearDown() override {
    using namespace Zez::Qen;
    context = nullptr;
    character = nullptr;
    qenRoomMgrBase::setInstance(nullptr);
    qenAdvancementManager::s_cooldownCategories = previousCategories;
    CharacterTest::TearDown();
  }

  // The zone's port belongs to `owner` (a room manager with encounter information).
  void enterPortOf(Zez::Qen::qenEnums::Nation owner) {
    using namespace Zez::Qen;
    rooms = qenTestCharacterRoomMgr::_instantiateRef();
    Zez::igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
    info->setLandmarkName("Port Royal");
    info->setLandmarkOwner(owner);
    rooms->setInfo(info.get());
    qenRoomMgrBase::setInstance(rooms.get());
  }

  // A named static of class T that look-ups by name and key find.
  template <class T>
  static Zez::igSmartPointer<T> known(const char* name) {
    Zez::igSmartPointer<T> object = T::_instantiateRef();
    object->setName(name);
    object->setLocalId(Zez::Qen::qenNamedStatic::getLocalIdFromName(name));
    object->addToManager(false);
    return object;
  }

  // A skill type known by name, with its avatar and ship prices.
  static Zez::igSmartPointer<Zez::Qen::qenSkillType> skill(const char* name, int avatarPrice = 0, int shipPrice = 0) {
    Zez::igSmartPointer<Zez::Qen::qenSkillType> type = known<Zez::Qen::qenSkillType>(name);
    type->_priceAvatarSkill = avatarPrice;
    type->_priceShipSkill = shipPrice;
    return type;
  }

  Zez::Qen::SoftEnumScope enums;
  Zez::igSmartPointer<Zez::Qen::qenSoftEnum> previousCategories;
  Zez::igSmartPointer<Zez::Qen::qenTestCharacterRoomMgr> rooms;
  Zez::igSmartPointer<Zez::Qen::qenCharacter> character;
  Zez::igSmartPointer<Zez::Qen::qenRuleParameters> context;
};
