#include "CharacterTestSupport.h"

#include "GameModel/character/qenCharacterInfo.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestCharacterListener, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCharacterListener)

IG_IMPLEMENT_CLASS(qenTestCharacterRoomMgr, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenTestCharacterRoomMgr)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

bool loggedAt(const std::string& part, LogItemSeverityLevel severity) {
  for (const CapturedLine& line : LogCapture::lines())
    if (line.severity == severity && line.text.find(part) != std::string::npos) return true;
  return false;
}

void CharacterTest::SetUp() {
  GameModelTest::SetUp();
  addCharacterClasses();
}

void CharacterTest::TearDown() {
  qenCombatant::setConstantsList(nullptr);
  keptStatics.clear();
  GameModelTest::TearDown();
}

void CharacterTest::publishShipTypes(std::initializer_list<const char*> names) {
  igSmartPointer<qenContainerDescription> hold = addStatic<qenContainerDescription>(397, "TestShipHold");
  // A hold that takes every category without limits.
  hold->setMaxCount(-1);
  hold->setMaxWeight(-1);
  for (int category = 0; category < qenContainerDescription::kCategoryCount; ++category)
    hold->setCategoryAllowed(static_cast<qenEnums::InventoryCategory>(category), true);
  keptStatics.push_back(hold);
  igSmartPointer<qenShipTypeConstantsList> list = qenShipTypeConstantsList::_instantiateRef();
  for (const char* name : names) {
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    type->setName(name);
    type->getStaticConstants()->_containerDescriptionString = "TestShipHold";
    list->append(type.get());
  }
  qenCombatant::setConstantsList(list.get());
}

void CharacterTest::addCharacterClasses() {
  const igMetaGetterFn classes[] = {
      &qenCaptainInfo::getClassMetaSafe,
      &qenCombatant::getClassMetaSafe,
      &qenCombatantList::getClassMetaSafe,
      &qenGarage::getClassMetaSafe,
      &qenDrydock::getClassMetaSafe,
      &qenSharedPref::getClassMetaSafe,
      &qenSharedPrefList::getClassMetaSafe,
      &qenProperty::getClassMetaSafe,
      &qenZonePropertyRegistry::getClassMetaSafe,
      &qenFlagSet::getClassMetaSafe,
      &qenPlayerStats::getClassMetaSafe,
      &qenFactionStanding::getClassMetaSafe,
      &qenFactionStandingList::getClassMetaSafe,
      &qenSkillContainer::getClassMetaSafe,
      &qenCooldownTracker::getClassMetaSafe,
      &qenGameEffectContainer::getClassMetaSafe,
      &qenContainer::getClassMetaSafe,
      &qenEconStructure::getClassMetaSafe,
      &qenEconStructureList::getClassMetaSafe,
      &qenCharPortPresence::getClassMetaSafe,
      &qenCharPortPresenceList::getClassMetaSafe,
      &qenLootBox::getClassMetaSafe,
      &qenRewardPackage::getClassMetaSafe,
      &qenRewardBox::getClassMetaSafe,
      &qenAuctionPickup::getClassMetaSafe,
      &qenAuctionPickupList::getClassMetaSafe,
      &qenSharedIntList::getClassMetaSafe,
      &qenContainerPermissions::getClassMetaSafe,
      &qenInventoryUnit::getClassMetaSafe,
      &qenCharacter::getClassMetaSafe,
      &qenNPCCharacter::getClassMetaSafe,
      &qenStatDayBuckets::getClassMetaSafe,
      &qenBroadStats::getClassMetaSafe,
      &qenSuccessOnlyStats::getClassMetaSafe,
      &qenDuelStats::getClassMetaSafe,
      &qenPlayerCombatStats::getClassMetaSafe,
      &qenPlayerDuelStats::getClassMetaSafe,
      &qenEnvironmentStats::getClassMetaSafe,
      &qenEconomyStats::getClassMetaSafe,
      &qenShipCustomization::getClassMetaSafe,
      &qenSharedUCharList::getClassMetaSafe,
      &qenFlagGroup::getClassMetaSafe,
      &qenFlagGroupList::getClassMetaSafe,
      &qenMyCombatantConstants::getClassMetaSafe,
      &qenDynamicCombatConstants::getClassMetaSafe,
      &qenDynamicMotionConstants::getClassMetaSafe,
      &qenInventoryUnitList::getClassMetaSafe,
      &qenCombatPoolSummary::getClassMetaSafe,
      &qenCombatPoolList::getClassMetaSafe,
      &qenCombatPool::getClassMetaSafe,
      &qenSharedFloatList::getClassMetaSafe,
  };
  int dbId = 300;
  for (igMetaGetterFn meta : classes) ASSERT_NE(addClass(dbId++, meta()), nullptr);
}

igSmartPointer<qenCharacter> CharacterTest::makeCharacter() {
  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  return character;
}
