// The game-model frame's records read from outside input. The first byte chooses the reader:
// 0 a shared-object create message, 1 an update message (both the body after the message kind)
// to a receiver that holds one object of each replicated class, 2 a packed record chosen by the
// second byte, 3 a stored database record of any class of the table, followed by its after-read
// step (effects relink to a few loaded templates). The manager is torn down after each input, so
// anything left behind shows as a leak.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/character/qenCharacterInfo.h"
#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/character/avatar/qenAvatarMotion.h"
#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "GameModel/character/qenSharedPref.h"
#include "GameModel/encounters/ai/qenAIDebugObject.h"
#include "GameModel/encounters/battles/qenOpenSeaSpawnType.h"
#include "GameModel/encounters/battles/qenEncounterUnderway.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/encounters/qenEncounterEffect.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/encounters/qenEncounterStage.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/setup/qenAdHocSpawn.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/encounters/setup/qenLandmarkInfo.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "GameModel/encounters/qenTweaker.h"
#include "GameModel/ports/skirmish/qenSkirmishEntryRestrictions.h"
#include "GameModel/ports/skirmish/qenSkirmishParameters.h"
#include "GameModel/frame/qenPendingCharRename.h"
#include "GameModel/items/auction/qenAuctionBrowse.h"
#include "GameModel/items/auction/qenClientAuction.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "ModelBase/collections/qenSharedMap.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/frame/qenSharedContainer.h"
#include "GameModel/frame/qenSurvey.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/frame/qenValidateConnectionInfo.h"
#include "GameModel/frame/qenWhoInfo.h"
#include "GameModel/items/items/qenCargoTypes.h"
#include "GameModel/items/economy/qenEconUnrestLandmarkInfo.h"
#include "GameModel/items/economy/qenEconUnrestTurnIn.h"
#include "GameModel/items/economy/qenEconRecipeType.h"
#include "GameModel/items/economy/qenEconResources.h"
#include "GameModel/items/economy/qenGeneratorCargoType.h"
#include "GameModel/items/lists/qenSocietyPortContainerList.h"
#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/missions/qenEndlessQuest.h"
#include "GameModel/missions/qenEOEvent.h"
#include "GameModel/missions/qenEOWaypoint.h"
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenMissionInteract.h"
#include "GameModel/rooms/qenRoomInfo.h"
#include "GameModel/rooms/qenDynamicPlacer.h"
#include "GameModel/rooms/qenSharedTimer.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/config/qenSailColorOverrides.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/config/qenShipPattern.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/views/qenBattleSide.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/ships/views/qenShipMotion.h"
#include "GameModel/ships/weapons/qenBattery.h"
#include "GameModel/ships/weapons/qenBoardingInfo.h"
#include "GameModel/skills/skills/qenSkillGenCargoType.h"
#include "GameModel/skills/effects/qenChannelingEffect.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/triggers/qenHotspot.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/encounters/npcs/qenCast.h"
#include "GameModel/encounters/npcs/qenPersonaPOI.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/missions/qenMissionPlayerInfo.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/missions/qenBountyStage.h"
#include "GameModel/missions/qenDeliveryStage.h"
#include "GameModel/missions/qenMissionSeedInfo.h"
#include "GameModel/missions/qenVictoryParameter.h"
#include "GameModel/rules/qenReqCompound.h"
#include "GameModel/rules/qenFlagSet.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "platform/engine/core/igStringRefList.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "GameModel/character/qenAccolade.h"
#include "GameModel/skills/qenSkillType.h"
#include "NetBase/transport/PackedData.h"
#include "GameModel/ships/weapons/qenVolley.h"
#include "platform/engine/core/igClassBuilder.h"
#include "GameModel/items/containers/qenTradingContainer.h"
#include "GameModel/items/loot/qenLootBox.h"
#include "GameModel/items/loot/qenUserBenefitManager.h"
#include "FuzzReceiverSupport.h"

namespace Zez::Qen {

// A concrete time-stamped class: a pool value after the stamp.
class qenFuzzStampedPool : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenFuzzStampedPool, qenTimestampedSharedObject)
 public:
  IG_FIELD(float, energy);
};
IG_LIBRARY(FuzzGameModelRecords)
IG_IMPLEMENT_CLASS(qenFuzzStampedPool, FuzzGameModelRecords, IG_CONCRETE)
void qenFuzzStampedPool::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(energy).def(0.0f);
}

// A concrete controlled zone object: everything it replicates is the base classes'.
class qenFuzzControlledObject : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenFuzzControlledObject, qenControlledZoneObject)
 public:
  igVec3f getPosition() const override { return {}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};
IG_IMPLEMENT_CLASS(qenFuzzControlledObject, FuzzGameModelRecords, IG_CONCRETE)
IG_NO_FIELDS(qenFuzzControlledObject)

// A warehouse access map (warehouse id to access level) as a class of its own.
using qenFuzzAccessMapBase = qenSharedMap<int, qenEnums::CONTAINER_ACCESS>;
class qenFuzzAccessMap : public qenFuzzAccessMapBase {
  IG_DECLARE_CLASS(qenFuzzAccessMap, qenFuzzAccessMapBase)
};
IG_IMPLEMENT_CLASS(qenFuzzAccessMap, FuzzGameModelRecords, IG_CONCRETE)
IG_NO_FIELDS(qenFuzzAccessMap)

}  // namespace Zez::Qen

namespace fuzzGamemodelRecords {

using namespace Zez;
using namespace Zez::Qen;

using FuzzReceiver::FuzzRecordClass;

const FuzzRecordClass kFuzzRecordClasses[] = {
    {1, &qenFuzzStampedPool::getClassMetaSafe},
    {2, &qenPendingCharRename::getClassMetaSafe},
    {3, &qenPendingCharRenameList::getClassMetaSafe},
    {4, &qenSharedPref::getClassMetaSafe},
    {5, &qenSharedPrefList::getClassMetaSafe},
    {6, &qenEndlessQuest::getClassMetaSafe},
    {7, &qenChatServerReceiver::getClassMetaSafe},
    {8, &qenSharedContainer::getClassMetaSafe},
    {9, &qenFuzzControlledObject::getClassMetaSafe},
    {10, &qenControlledMotion::getClassMetaSafe},
    {11, &qenCaptainInfo::getClassMetaSafe},
    {12, &qenCombatPoolSummary::getClassMetaSafe},
    {13, &qenGameEffectContainer::getClassMetaSafe},
    {14, &qenMyCombatantConstants::getClassMetaSafe},
    {15, &qenSharedTimer::getClassMetaSafe},
    {16, &qenEncounterTimer::getClassMetaSafe},
    {17, &qenDynamicPlacer::getClassMetaSafe},
    {18, &qenSharedSpawnMappingList::getClassMetaSafe},
    {19, &qenSharedSpawnMappingBase::getClassMetaSafe},
    {20, &qenCharacter::getClassMetaSafe},
    {21, &qenNPCCharacter::getClassMetaSafe},
    {22, &qenCombatant::getClassMetaSafe},
    {23, &qenCombatantList::getClassMetaSafe},
    {24, &qenGarage::getClassMetaSafe},
    {25, &qenDrydock::getClassMetaSafe},
    {26, &qenZonePropertyRegistry::getClassMetaSafe},
    {27, &qenFlagSet::getClassMetaSafe},
    {28, &qenPlayerStats::getClassMetaSafe},
    {29, &qenFactionStandingList::getClassMetaSafe},
    {30, &qenSkillContainer::getClassMetaSafe},
    {31, &qenCooldownTracker::getClassMetaSafe},
    {32, &qenContainer::getClassMetaSafe},
    {33, &qenCharPortPresence::getClassMetaSafe},
    {34, &qenCharPortPresenceList::getClassMetaSafe},
    {35, &qenEconStructureList::getClassMetaSafe},
    {36, &qenLootBox::getClassMetaSafe},
    {37, &qenRewardBox::getClassMetaSafe},
    {38, &qenAuctionPickupList::getClassMetaSafe},
    {39, &qenSharedIntList::getClassMetaSafe},
    {40, &qenRewardPackage::getClassMetaSafe},
    {41, &qenAuctionPickup::getClassMetaSafe},
    {42, &qenAvatarMotion::getClassMetaSafe},
    {43, &qenSharedAttachments::getClassMetaSafe},
    {44, &qenShipCustomization::getClassMetaSafe},
    {45, &qenDynamicCombatConstants::getClassMetaSafe},
    {46, &qenDynamicMotionConstants::getClassMetaSafe},
    {47, &qenAvatar::getClassMetaSafe},
    {48, &qenAvatarDamageSummary::getClassMetaSafe},
    {140, &qenCombatantDamageSummary::getClassMetaSafe},
    {49, &qenDynamicAvatarCombatConstants::getClassMetaSafe},
    {50, &qenAvatarConstants::getClassMetaSafe},
    {51, &qenGameEffect::getClassMetaSafe},
    {52, &qenBlockingEffect::getClassMetaSafe},
    {53, &qenChannelingEffect::getClassMetaSafe},
    {54, &qenCombatPool::getClassMetaSafe},
    {55, &qenCombatPoolList::getClassMetaSafe},
    {56, &qenBoardingInfo::getClassMetaSafe},
    {57, &qenSkillType::getClassMetaSafe},
    {58, &qenSkillUnit::getClassMetaSafe},
    {59, &qenAccoladeType::getClassMetaSafe},
    {60, &qenAccoladeUnit::getClassMetaSafe},
    {190, &qenSkillGenCargoType::getClassMetaSafe},
    {191, &qenEconInventoryStack::getClassMetaSafe},
    {192, &qenEconInventoryStackList::getClassMetaSafe},
    {90, &qenFlagGroup::getClassMetaSafe},
    {91, &qenFlagGroupList::getClassMetaSafe},
    {110, &qenEOList::getClassMetaSafe},
    {111, &qenEOWaypointSensor::getClassMetaSafe},
    {112, &qenEOKill::getClassMetaSafe},
    {113, &qenEOWaypoint::getClassMetaSafe},
    {114, &qenEOKillTemplate::getClassMetaSafe},
    {61, &qenCombatantDeed::getClassMetaSafe},
    {62, &qenSailPattern::getClassMetaSafe},
    {63, &qenFlagPattern::getClassMetaSafe},
    {64, &qenUCSailPattern::getClassMetaSafe},
    {65, &qenUCFlagPattern::getClassMetaSafe},
    {160, &qenAIDebugObject::getClassMetaSafe},
    {161, &qenAIAvatarDebugObject::getClassMetaSafe},
    {130, &qenShipView::getClassMetaSafe},
    {131, &qenBattery::getClassMetaSafe},
    {132, &qenBatteryList::getClassMetaSafe},
    {133, &qenSurrenderBlock::getClassMetaSafe},
    {134, &qenSurrenderBlockList::getClassMetaSafe},
    {135, &qenFortView::getClassMetaSafe},
    {136, &qenBattleSide::getClassMetaSafe},
    {137, &qenBattleSideList::getClassMetaSafe},
    {150, &qenTrivialStage::getClassMetaSafe},
    {151, &qenPersonaStage::getClassMetaSafe},
    {152, &qenWaypointStage::getClassMetaSafe},
    {153, &qenMissionStageTemplate::getClassMetaSafe},
    {154, &qenPersonaStageTemplate::getClassMetaSafe},
    {155, &qenMissionPOI::getClassMetaSafe},
    {156, &qenWaypointExitPOI::getClassMetaSafe},
    {157, &qenMissionQualifierList::getClassMetaSafe},
    {158, &qenMissionQualifier::getClassMetaSafe},
    {200, &qenMissionCharacter::getClassMetaSafe},
    {201, &qenMissionContainer::getClassMetaSafe},
    {202, &qenActiveMissionList::getClassMetaSafe},
    {203, &qenDisabledMissionList::getClassMetaSafe},
    {204, &qenMissionOpsState::getClassMetaSafe},
    {205, &qenCast::getClassMetaSafe},
    {206, &qenCastMember::getClassMetaSafe},
    {207, &qenPatronList::getClassMetaSafe},
    {208, &qenZoneAliasList::getClassMetaSafe},
    {209, &qenZoneAlias::getClassMetaSafe},
    {210, &qenDeliveryStage::getClassMetaSafe},
    {211, &qenBountyStage::getClassMetaSafe},
    {212, &qenDeliveryStageTemplate::getClassMetaSafe},
    {213, &qenBountyStageTemplate::getClassMetaSafe},
    {214, &qenDeliveryCategoryList::getClassMetaSafe},
    {215, &qenBountyCategoryList::getClassMetaSafe},
    {216, &qenDeliveryCatTemplate::getClassMetaSafe},
    {217, &qenDeliveryCatTemplateList::getClassMetaSafe},
    {218, &qenBountyCategoryTemplate::getClassMetaSafe},
    {219, &qenBountyCategoryTemplateList::getClassMetaSafe},
    {170, &qenShipMotion::getClassMetaSafe},
    {171, &qenOSShipView::getClassMetaSafe},
    {280, &qenEncounterStageTemplate::getClassMetaSafe},
    {281, &qenEncounterStage::getClassMetaSafe},
    {282, &qenEncounterEffect::getClassMetaSafe},
    {310, &qenSharedSpawnPersonaMapping::getClassMetaSafe},
    {311, &qenSharedSpawnRoleMapping::getClassMetaSafe},
    {312, &qenSharedSpawnFactionMapping::getClassMetaSafe},
    {313, &qenSharedSpawnFactionRoleMapping::getClassMetaSafe},
    {340, &qenSkirmishBattleSide::getClassMetaSafe},
    {341, &qenSkirmishBattleSideList::getClassMetaSafe},
    {330, &qenSkirmishParameters::getClassMetaSafe},
    {331, &qenSkirmishEntryRestrictions::getClassMetaSafe},
    {350, &qenInventoryType::getClassMetaSafe},
    {360, &qenInventoryUnit::getClassMetaSafe},
    {361, &qenInventoryUnitList::getClassMetaSafe},
    {362, &qenInstaUseCargoType::getClassMetaSafe},
    {363, &qenActivatableCargoType::getClassMetaSafe},
    {364, &qenResultsCargoType::getClassMetaSafe},
    {365, &qenMissionCargoType::getClassMetaSafe},
    {366, &qenDialogCargoType::getClassMetaSafe},
    {380, &qenOpenSeaSpawnType::getClassMetaSafe},
    {390, &qenAdHocInfo::getClassMetaSafe},
    {385, &qenEncounterUnderway::getClassMetaSafe},
    {386, &qenAdHocEncUnderway::getClassMetaSafe},
    {387, &qenSkirmishEncUnderway::getClassMetaSafe},
    {388, &qenEncounterTracking::getClassMetaSafe},
    {389, &qenEncounterTrackingList::getClassMetaSafe},
    {420, &qenPersona::getClassMetaSafe},
    {421, &qenInfoServiceList::getClassMetaSafe},
    {422, &qenInfoService::getClassMetaSafe},
    {427, &qenPersonaPOI::getClassMetaSafe},
    {415, &qenSocietyPortContainer::getClassMetaSafe},
    {416, &qenSocietyPortContainerPermissions::getClassMetaSafe},
    {417, &qenSocietyPortContainerList::getClassMetaSafe},
    {418, &qenSocietyPortContainerOverrides::getClassMetaSafe},
    {419, &qenSocietyPortContainerOverridesList::getClassMetaSafe},
    {410, &qenTradingInProgress::getClassMetaSafe},
    {411, &qenTradingContainer::getClassMetaSafe},
    {412, &qenTempTradeUnit::getClassMetaSafe},
    {405, &qenContainerPermissions::getClassMetaSafe},
    {406, &qenPortContainerPermissions::getClassMetaSafe},
    {407, &qenContainerDescription::getClassMetaSafe},
    {408, &qenFuzzAccessMap::getClassMetaSafe},
    {450, &qenEconUnrestClient::getClassMetaSafe},
    {451, &qenEconUnrestTurnInList::getClassMetaSafe},
    {452, &qenEconUnrestTurnInItemList::getClassMetaSafe},
    {453, &qenEconUnrestTurnInItem::getClassMetaSafe},
    {454, &qenEconUnrestLandmarkItem::getClassMetaSafe},
    {445, &qenEconStructureDeedType::getClassMetaSafe},
    {446, &qenSocWarehouseDeedType::getClassMetaSafe},
    {447, &qenEconStructure::getClassMetaSafe},
    {455, &qenLootPackageList::getClassMetaSafe},
    {456, &qenLootPackage::getClassMetaSafe},  // its provider after the fields
    {457, &qenLootStackList::getClassMetaSafe},
    {458, &qenLootStack::getClassMetaSafe},
    {459, &qenLootClaim::getClassMetaSafe},
    {440, &qenEconResources::getClassMetaSafe},
    {441, &qenEconResourcesSpecialCost::getClassMetaSafe},
    {442, &qenGeneratorCargoType::getClassMetaSafe},
    {443, &qenEconRecipeType::getClassMetaSafe},
    {444, &qenEconRecipeUnit::getClassMetaSafe},
    {460, &qenAuctionCharListing::getClassMetaSafe},
    {461, &qenAuctionCharBuyOrder::getClassMetaSafe},
    {462, &qenAuctionCharListingList::getClassMetaSafe},
    {463, &qenClientAuction::getClassMetaSafe},
    {464, &qenAuctionDescription::getClassMetaSafe},
};

void registerFuzzRecordClassesOnce() {
  static const bool done = [] {
    libGameModel_arkRegister();
    libFuzzGameModelRecords_arkRegister();
    qenMetaMap::init();
    for (const FuzzRecordClass& c : kFuzzRecordClasses) {
      qenSharedObject::registerClass(c.dbId, c.meta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    }
    // Flag groups attach to their enumeration by name; one a record may name.
    qenSoftEnum::init(false);
    igSmartPointer<igStringRefList> flags = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
    for (const char* flag : {"convoy", "escort", "smuggle"}) flags->append(flag);
    qenSoftEnum::createFromStrings("mission", flags.get());
    // Stored effects find their templates by name; one of each kind a record may name.
    qenGameEffectManager::init();
    igSmartPointer<qenGameEffectTemplate> plain = qenGameEffectTemplate::_instantiateRef();
    plain->setEffectType("Slowed");
    plain->setBaseDuration(5.0f);
    igSmartPointer<qenBlockingEffectTemplate> blocking = qenBlockingEffectTemplate::_instantiateRef();
    blocking->setEffectType("Anchored");
    blocking->setBlockType("Move,Turn");
    blocking->setPersistent(false);
    igSmartPointer<qenChannelingEffectTemplate> channeling = qenChannelingEffectTemplate::_instantiateRef();
    channeling->setEffectType("Pray");
    for (qenGameEffectTemplate* made : {plain.get(), static_cast<qenGameEffectTemplate*>(blocking.get()),
                                        static_cast<qenGameEffectTemplate*>(channeling.get())}) {
      qenGameEffectManager::getInstance()->getEffectTemplates()->append(made);
    }
    return true;
  }();
  (void)done;
}

template <class T>
void readRecord(CPackedData* packet) {
  igSmartPointer<T> record = T::_instantiateRef();
  record->unpack(packet);
  // Whatever was read must pack again.
  CPackedData out;
  record->pack(&out);
}

// A motion state read applied or only read past; both must leave a value that packs again.
template <bool Apply>
void readMotionState(CPackedData* packet) {
  igSmartPointer<qenAvatarMotionData> record = qenAvatarMotionData::_instantiateRef();
  record->unpack(packet, Apply);
  CPackedData out;
  record->pack(&out);
}

// A ship's motion block applied or only read past; both must leave a state that packs again.
template <bool Apply>
void readShipMotionBlock(CPackedData* packet) {
  qenShipMotionData motion;
  motion.unpack(packet, Apply);
  CPackedData out;
  motion.pack(&out);
}

// The AI debug object as its call carries it, then its text (which reads every list).
void readDebugObject(CPackedData* packet) {
  igSmartPointer<qenAIDebugObject> record = qenAIDebugObject::_instantiateRef();
  record->unpack(packet);
  (void)record->getInfoString();
  CPackedData out;
  record->pack(&out);
}

// The arguments of the encounter-info call: the side infos, then the encounter description. The
// sides are asked what targeting asks, as a client does every frame.
void readEncounterInfoCall(CPackedData* packet) {
  igSmartPointer<qenSideInfoList> sides = qenSideInfoList::_instantiateRef();
  sides->unpack(packet);
  igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
  info->unpack(packet);
  igSmartPointer<qenSideInfoMap> map = qenSideInfoMap::_instantiateRef();
  for (int i = 0; i < sides->getCount(); ++i) map->addSideInfo(sides->get(i));
  for (int i = 0; i < map->getCount(); ++i) {
    const qenSideInfo* side = map->get(i);
    const uint32_t first = map->get(0)->getSideNameID();
    (void)map->findSideInfo(side->getSideNameID());
    (void)side->isAttackable(first);
    (void)side->isAlly(first);
  }
  (void)info->getLandmarkID();
  (void)info->getWindDirectionRadians();
  (void)info->getWindSpeedKnots();
  info->setWind(info->getWindDirection());
  CPackedData out;
  sides->pack(&out);
  info->pack(&out);
}

// A side read from its packed form, then asked what the battle-marker windows and reinforcement
// ask of it.
template <class T>
void readBattleSide(CPackedData* packet) {
  igSmartPointer<T> side = T::_instantiateRef();
  side->unpack(packet);
  (void)side->getAverageLevel();
  (void)side->getNumActiveAutoJoinPrompts();
  (void)side->findPlayer(side->getPlayers()->getCount() > 0 ? side->getPlayers()->get(0)->getCharacterID() : -1);
  side->updateGroupStrength();
  CPackedData out;
  side->pack(&out);
}

// The arguments of the encounter-load call as its receiver reads them: the encounter name, a
// number, then a new tweaker filled from the rest.
void readEncounterLoadCall(CPackedData* packet) {
  (void)packet->GetString();
  (void)packet->GetInt32();
  igSmartPointer<qenTweaker> tweaker = qenTweaker::_instantiateRef();
  tweaker->unpack(packet);
  (void)tweaker->getNearestFriendlyPort(tweaker->getNation());
  (void)tweaker->getRvRRank(tweaker->getNation());
  CPackedData out;
  tweaker->pack(&out);
}

// An outfitting text as a server reads it (a server makes the units), against two known types.
void readOutfittingText(CPackedData* packet) {
  FuzzReceiver::ManagerScope scope;
  scope.manager().setServer(true);
  std::vector<igSmartPointer<qenInventoryType>> types;
  for (const char* name : {"Rope", "Tar"}) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(name);
    type->setLocalId(qenNamedStatic::getLocalIdFromName(name));
    type->addToManager(false);
    types.push_back(type);
  }
  const std::string text = packet->GetString();
  igSmartPointer<qenInventoryUnitList> units = qenInventoryUnitList::_instantiateRef();
  qenInventoryType::parseInventory(text.c_str(), units.get(), "fuzz");
  units = nullptr;
  types.clear();
}

// A cast built from named personas and roles (some never given their name id), then searched
// by a name in every way and compiled into role mappings.
void readCastLookups(CPackedData* packet) {
  FuzzReceiver::ManagerScope scope;
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  const int count = packet->GetUint8() % 6;
  for (int i = 0; i < count; ++i) {
    const std::string personaName = packet->GetString();
    const std::string roleName = packet->GetString();
    const uint8_t flags = packet->GetUint8();
    igSmartPointer<qenPersona> persona = qenPersona::_instantiateRef();
    persona->setName(personaName.c_str());
    persona->setLocalId(qenNamedStatic::getLocalIdFromName(personaName.c_str()));
    igSmartPointer<qenRole> role = qenRole::_instantiateRef();
    role->setRoleName(roleName.c_str());
    if (flags & 1) role->initRole();
    cast->createCastMember(persona.get(), role.get(), packet->GetInt64(), (flags & 2) != 0);
  }
  const std::string wanted = packet->GetString();
  (void)cast->findCastMemberByRole(wanted.c_str());
  (void)cast->findCastMemberSlow(wanted.c_str());
  (void)cast->findCastMemberByPersona(wanted.c_str());
  igSmartPointer<qenRoleMappingList> mappings = qenRoleMappingList::_instantiateRef();
  cast->compileRoles(mappings.get());
  CPackedData out;
  mappings->pack(&out);
}

// Ratio-table lines as the combat configuration reads them, then built into a table.
void readRatioTableLines(CPackedData* packet) {
  igSmartPointer<igStringRefList> lines = igStringRefList::_instantiateRef();
  const int count = packet->GetUint8();
  for (int i = 0; i < count && !packet->getReadErrorFlag(); ++i) lines->append(packet->GetString().c_str());
  igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
  igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
  (void)parseGroupStrengthRatioLines(lines.get(), keys.get(), nullptr);
  (void)parseGroupStrengthRatioLines(lines.get(), nullptr, values.get());
  if (keys->getCount() != values->getCount()) __builtin_trap();
  if (igSmartPointer<qenGroupStrengthRatioBucketList> table =
          qenGroupStrengthRatioBucketList::create(keys.get(), values.get())) {
    for (int strength : {INT32_MIN, -1, 0, 40, INT32_MAX}) (void)table->getGroupStrengthRatio(strength);
  }
}

// A battle as its calls carry it (the hand-over between servers and the timer announcements),
// then asked what the battle-marker windows and the join prompt ask of it.
void readBattle(CPackedData* packet) {
  igSmartPointer<qenAdHocInfo> battle = qenAdHocInfo::_instantiateRef();
  battle->unpack(packet);
  for (qenEnums::Nation nation : {battle->getAttacker(), battle->getDefender(), qenEnums::ENGLAND}) {
    (void)battle->getCanJoinCount(nation);
    (void)battle->getDistressed(nation);
    (void)battle->sideCanJoin(nation, -1);
  }
  (void)battle->getLowestGroupStrength();
  (void)battle->getPlayerCount();
  (void)battle->hasGroup(1);
  CPackedData out;
  battle->pack(&out);
}

// A role's warehouse overrides as the society role calls carry them (the access map's packed
// form), then asked what the society model and its windows ask of them.
void readWarehouseOverrides(CPackedData* packet) {
  igSmartPointer<qenSocietyPortContainerOverrides> overrides = qenSocietyPortContainerOverrides::_instantiateRef();
  overrides->unpack(packet);
  (void)overrides->getMaximumAccess();
  for (int id : {INT32_MIN, -1, 0, 7, INT32_MAX}) (void)overrides->getAccess(id, qenEnums::CONTAINER_ACCESS_VIEW);
  igSmartPointer<qenSocietyPortContainerOverridesList> society =
      qenSocietyPortContainerOverridesList::_instantiateRef();
  society->setRoleOverrides(0, overrides.get());
  society->getMemberOverrides()->update(overrides.get());
  for (int role : {-2, -1, 0, 1}) (void)society->getAccess(role, 7, qenEnums::CONTAINER_ACCESS_HIDDEN);
  society->removeContainer(7);
  CPackedData out;
  overrides->pack(&out);
}

// The unrest totals as the calls to the zone and mission servers carry them, then taken into a
// port's stockpiles of one item per nation (a mismatch is refused) and counted out again.
void readUnrestTotals(CPackedData* packet) {
  igSmartPointer<qenEconUnrestItemTotals> totals = qenEconUnrestItemTotals::_instantiateRef();
  totals->unpack(packet);
  igSmartPointer<qenEconUnrestLandmarkInfo> port = qenEconUnrestLandmarkInfo::_instantiateRef();
  for (qenEnums::Nation nation : {qenEnums::ENGLAND, qenEnums::FRANCE, qenEnums::SPAIN, qenEnums::PIRATE}) {
    igSmartPointer<qenEconUnrestLandmarkItem> item = qenEconUnrestLandmarkItem::_instantiateRef();
    port->getTotals(nation)->append(item.get(), true);
    (void)totals->getTotals(nation)->getCount();
  }
  port->setItemCounts(totals.get());
  port->addTurnIn(qenEnums::SPAIN, totals->getTotals(qenEnums::SPAIN)->get(0), 1);
  CPackedData out;
  port->createItemCounts()->pack(&out);
  totals->pack(&out);
}

// The claimable items the login server offers, read against a small catalogue: a claimable
// description (id 1), a feature (id 2) and one more claimable whose id the first repeats.
void readClaimableItems(CPackedData* packet) {
  igSmartPointer<qenUserBenefitManager> catalogue = qenUserBenefitManager::_instantiateRef();
  qenUserBenefitDescList* list = const_cast<qenUserBenefitDescList*>(catalogue->getBenefitList());
  igSmartPointer<qenClaimableItemDesc> claimable = qenClaimableItemDesc::_instantiateRef();
  claimable->setId(1);
  list->append(claimable.get());
  igSmartPointer<qenRegionGameFeatureDesc> feature = qenRegionGameFeatureDesc::_instantiateRef();
  feature->setId(2);
  list->append(feature.get());
  igSmartPointer<qenClaimableItemDesc> repeated = qenClaimableItemDesc::_instantiateRef();
  repeated->setId(1);
  list->append(repeated.get());
  catalogue->initFromNugget(nullptr);
  igSmartPointer<qenClaimableItemList> items = qenClaimableItemList::_instantiateRef();
  items->unpack(packet);
  for (int i = 0; i < items->getCount(); ++i) {
    const qenClaimableItem* item = items->get(i);
    (void)item->getID();
    (void)item->getStackSize();
    (void)item->checkAddClaimStack(nullptr);
  }
  CPackedData out;
  items->pack(&out);
  catalogue->cleanup();
}

// A browse answer as the windows read it: every row through the list's own accessor.
void readAuctionBrowseList(CPackedData* packet) {
  igSmartPointer<qenAuctionBrowseList> list = qenAuctionBrowseList::_instantiateRef();
  list->unpack(packet);
  int64_t units = 0;
  for (int i = 0; i < list->getCount(); ++i)
    if (const qenAuctionBrowseItem* row = list->get(i)) units += row->getCount();
  (void)units;
  CPackedData out;
  list->pack(&out);
}

// Item details as the windows read them: every transaction the count claims, and one more.
void readAuctionItemDetails(CPackedData* packet) {
  igSmartPointer<qenAuctionItemDetails> details = qenAuctionItemDetails::_instantiateRef();
  details->unpack(packet);
  int64_t date = 0;
  int32_t amount = 0;
  int32_t price = 0;
  const int32_t count = details->getTransactionCount();
  for (int32_t i = 0; i <= count && i <= details->getMaxTransactionCount(); ++i)
    details->getTransaction(i, &date, &amount, &price);
  details->appendTransaction(date, amount, price);
  CPackedData out;
  details->pack(&out);
}

// The packed records a peer can send, one reader each; new records go at the end so that the
// seeds keep reaching the readers they were made for.
constexpr void (*kPackedRecordReaders[])(CPackedData*) = {
    &readRecord<qenSurvey>,
    &readRecord<qenSurveyResponse>,
    &readRecord<qenWhoInfoList>,
    &readRecord<qenLFGWhoInfoList>,
    &readRecord<qenValidateConnectionInfoList>,
    &readRecord<qenPendingResultList>,
    &readRecord<qenPendingResult>,
    &readRecord<qenHotspotInfo>,
    &readRecord<qenHotspotInfoList>,
    &readRecord<qenRoomInfoList>,
    &readRecord<qenPlacerDeltaList>,
    &readRecord<qenRoleMappingList>,
    &readRecord<qenPersonaMappingList>,
    &readRecord<qenPersonaToRoleMappingList>,
    &readRecord<qenSpawnMappingList>,
    &readRecord<qenShipConfiguration>,
    &readRecord<qenRepairConfiguration>,
    &readRecord<qenCharacterInfo>,
    &readRecord<qenCharacterInfoList>,
    &readMotionState<true>,
    &readMotionState<false>,
    &readRecord<qenAvatarActionList>,
    &readRecord<qenCombatConfig>,
    &readRecord<qenModifierList>,
    &readRecord<qenRequirementList>,
    &readRecord<qenResultList>,
    &readRecord<qenMissionQualifierInfoList>,
    &readRecord<qenSailColorOverrides>,
    &readDebugObject,
    &readRecord<qenVolleyData>,
    &readRecord<qenMissionPOIInfoList>,
    &readRecord<qenMissionPlayerInfoList>,
    &readRecord<qenMPlayerContextInfoList>,
    &readRecord<qenVictoryParameter>,
    &readShipMotionBlock<true>,
    &readShipMotionBlock<false>,
    &readRecord<qenInteractMenu>,
    &readRecord<qenMissionInteractList>,
    &readEncounterInfoCall,
    &readRecord<qenSideInfoList>,  // the sub-encounter sides call
    &readRecord<qenCoupPacketList>,
    &readRecord<qenEncounterPlayerList>,
    &readRecord<qenMissionSeedInfo>,
    &readRecord<qenAdHocRespawnDesc>,  // the respawn call
    &readRecord<qenLandmarkInfo>,
    &readRecord<qenAdHocSpawnList>,
    &readRecord<qenAISpawnList>,
    &readRecord<qenSideMappingList>,
    &readRecord<qenPlayerLocationMappingList>,  // the reinforcements call
    &readBattleSide<qenBattleSide>,
    &readBattleSide<qenSkirmishBattleSide>,
    &readEncounterLoadCall,
    &readRecord<qenSkirmishParameters>,
    &readRecord<qenSkirmishEntryRestrictions>,
    &readOutfittingText,
    &readRecord<qenGroupStrengthRatioBucketList>,
    &readRatioTableLines,
    &readBattle,  // the battle hand-over and timer calls
    &readRecord<qenPersonaGreeting>,
    &readCastLookups,
    &readWarehouseOverrides,
    &readRecord<qenFuzzAccessMap>,        // the society role calls' warehouse overrides
    &readUnrestTotals,                    // the unrest totals calls
    &readClaimableItems,                  // the claimable list call
    &readAuctionBrowseList,               // the browse answer
    &readRecord<qenAuctionItemTypeList>,  // the browse calls' search
    &readAuctionItemDetails,              // the item details answer
};

void readPackedRecord(uint8_t which, CPackedData* packet) {
  kPackedRecordReaders[which % std::size(kPackedRecordReaders)](packet);
}

}  // namespace fuzzGamemodelRecords

using namespace fuzzGamemodelRecords;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  registerFuzzRecordClassesOnce();
  const uint8_t mode = data[0] % 4;
  if (mode == 2) {
    CPackedData packet(data + 2, static_cast<int>(size - 2));
    readPackedRecord(data[1], &packet);
    return 0;
  }
  using FuzzReceiver::RecordMessage;
  const RecordMessage kind = mode == 3   ? RecordMessage::Stored
                             : mode == 0 ? RecordMessage::Create
                                         : RecordMessage::Update;
  FuzzReceiver::readRecordMessage(kind, data + 1, size - 1, kFuzzRecordClasses);
  return 0;
}
