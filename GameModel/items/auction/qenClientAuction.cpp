#include "GameModel/items/auction/qenClientAuction.h"

#include <climits>

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/ports/qenLandmark.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

igMetaEnum* getBrowseReasonMetaEnum() {
  using enum qenClientAuction::BrowseReason;
  static const int32_t values[] = {Browsing, Selling, Buying, MyListings};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("BrowseReason", "Browsing, Selling, Buying, MyListings", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenClientAuction, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenAuctionDescription, qenAuctionCharListingList))
void qenClientAuction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(description);
  IG_F(nameKey).def("");
  IG_F(listings).construct();
  IG_F(buyOrders).construct();
}

void qenClientAuction::fillFieldList(qenSharedMeta* classData) {
  qenSharedObject::fillFieldList(classData);
  // The description is never sent: it travels as a reference and resolves locally.
  classData->setFieldAsChild(k_description, false);
}

namespace clientAuction {

constexpr int64_t kUnknownHouseFee = 2147483647;

qenCharacter* characterOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getCharacter() : nullptr;
}

int64_t fundsOf(const qenCharacter* character) { return character->getAvailableFunds(qenEnums::GOLD); }

const qenEconomyConfig& economy() {
  // Without a configuration every limit reads as its class default. Kept for the whole run: an
  // engine object must not be freed by the static destructors at exit.
  static const qenEconomyConfig* const defaults = [] {
    igSmartPointer<qenEconomyConfig> made = qenEconomyConfig::_instantiateRef();
    return made.detach();
  }();
  const qenEconomyConfig* installed = qenEconomyConfig::getInstance();
  return installed ? *installed : *defaults;
}

qenLandmark* findLandmark(int32_t portId) {
  if (g_pObjectManager == nullptr) return nullptr;
  const qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(qenLandmark::getClassMetaSafe());
  if (classData == nullptr) return nullptr;
  return qenLandmark::dynamicCast(g_pObjectManager->find(qenSharedObject::makeId(classData->getDbId(), portId)).get());
}

bool isCurrentPort(int32_t portId) { return portId == qenLandmark::getCurrentLandmarkID(); }

}  // namespace clientAuction

void qenClientAuction::init(qenAuctionDescription* description) {
  _description = description;
  const qenLandmarkTemplate* port = qenLandmark::getCurrentLandmarkTemplate();
  _nameKey = port ? port->getAuctionNameKey() : nullptr;
  if (!isSet(_nameKey) && description != nullptr) _nameKey = description->getNameKey();
}

int32_t qenClientAuction::getExpiration() const { return _description ? _description->getExpiration() : 0; }

int64_t qenClientAuction::calcListingFee(int32_t unitPrice, int32_t count) const {
  const int64_t total = static_cast<int64_t>(unitPrice) * count;
  return _description ? _description->calcListingFee(total) : clientAuction::kUnknownHouseFee;
}

int64_t qenClientAuction::calcExtendFee(const qenAuctionCharListing* listing) const {
  using namespace clientAuction;
  if (listing == nullptr) return kUnknownHouseFee;
  const qenLandmarkTemplate* port = qenLandmark::findLandmarkTemplate(listing->getLocation());
  if (port == nullptr) {
    NETBASE_LOG(LogSevError, Log::Auction, "calcExtendFee: Unknown landmark ID %d", listing->getLocation());
    return kUnknownHouseFee;
  }
  const qenAuctionDescription* house = port->getAuctionDesc();
  if (house == nullptr) {
    NETBASE_LOG(LogSevError, Log::Auction, "calcExtendFee: No auction description at %s", port->getName());
    return kUnknownHouseFee;
  }
  return house->calcListingFee(static_cast<int64_t>(listing->getPrice()) * listing->getCount());
}

// --- access --------------------------------------------------------------------------------------

const char* qenClientAuction::getNameForLandmarkID(int32_t portId) {
  const qenLandmarkTemplate* port = qenLandmark::findLandmarkTemplate(portId);
  const char* name = port ? port->getName() : nullptr;
  return name ? name : "";
}

bool qenClientAuction::hasPortFactionAccess(qenRuleParameters* parameters, qenEnums::Nation nation) {
  const qenFactionManager* factions = qenFactionManager::sm_manager.get();
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (factions == nullptr || character == nullptr) return false;
  return factions->getRep(nation, character) >= qenEnums::FR_NEUTRAL;
}

bool qenClientAuction::hasPortRegionAccess(qenRuleParameters* parameters, const qenLandmarkTemplate* landmarkTemplate) {
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (character == nullptr) return false;
  if (character->canAuctionEverywhere()) return true;
  if (landmarkTemplate == nullptr) return false;
  return landmarkTemplate->getAreaID() == qenLandmark::getCurrentRegionID();
}

bool qenClientAuction::hasPortAccess(qenRuleParameters* parameters, const qenLandmark* landmark) {
  const qenLandmarkTemplate* port = landmark ? landmark->getTemplate() : nullptr;
  if (port == nullptr || !isSet(port->getAuctionDescName())) return false;
  return hasPortFactionAccess(parameters, landmark->getOwner()) && hasPortRegionAccess(parameters, port);
}

bool qenClientAuction::hasPortAccess(qenRuleParameters* parameters, int32_t portId) {
  if (const qenLandmark* landmark = clientAuction::findLandmark(portId)) return hasPortAccess(parameters, landmark);
  const qenLandmarkTemplate* port = qenLandmark::findLandmarkTemplate(portId);
  if (port == nullptr || !isSet(port->getAuctionDescName())) return false;
  return hasPortRegionAccess(parameters, port);
}

bool qenClientAuction::hasCurrentPortAccess(qenRuleParameters* parameters) {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  if (info == nullptr) return false;
  return hasPortFactionAccess(parameters, info->getLandmarkOwner());
}

bool qenClientAuction::canFit(qenRuleParameters* parameters, const qenInventoryType* type, int32_t count,
                              qenEnums::INV_DESTINATION destination) const {
  const qenCharacter* character = clientAuction::characterOf(parameters);
  return character != nullptr && character->canFit(parameters, type, count, destination);
}

bool qenClientAuction::validateContainerLocation(qenRuleParameters* parameters, const qenContainer* container,
                                                 int32_t portId) const {
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (character == nullptr) return false;
  for (qenEnums::InventoryCategory category : {qenEnums::PERSONAL, qenEnums::CARGO, qenEnums::RMT})
    if (container != nullptr && character->getContainer(category) == container)
      return clientAuction::isCurrentPort(portId);
  const char* portName = getNameForLandmarkID(portId);
  const qenGarage* garage = character->getGarage();
  const qenCombatantList* ships = garage ? garage->getCombatantList() : nullptr;
  for (int i = 0; container != nullptr && ships != nullptr && i < ships->getCount(); ++i) {
    const qenCombatant* ship = ships->get(i);
    if (ship == nullptr || ship->getInventory() != container) continue;
    const char* location = ship->getGarageLocation();
    if (isSet(location) && qplat::_stricmp(location, portName) == 0) return true;
  }
  // An unknown port has no storage; an empty name would make the look-up take the current port's.
  if (container == nullptr || !isSet(portName)) return false;
  return character->findPortStorage(portName) == container;
}

// --- listing tests ---------------------------------------------------------------------------------

Error qenClientAuction::canList(qenRuleParameters* parameters, qenContainer* container,
                                const qenInventoryType* type) const {
  if (clientAuction::characterOf(parameters) == nullptr) return ErrorCode::NoCharacter;
  if (!_description || !_description->isValidAuctionType(type)) return ErrorCode::AuctionInvalidItem;
  const qenContainerDescription* kind = container ? container->getContainerDescription() : nullptr;
  if (container == nullptr || container->checkOperation(parameters, qenEnums::CONTOP_REMOVEITEM) != ErrorCode::None ||
      kind == nullptr || !kind->getAllowAuction())
    return ErrorCode::ContainerNotOwned;
  if (container->containsItemCount(type, false) < 1) return ErrorCode::InsufficientGoods;
  if (_listings && _listings->getCount() >= clientAuction::economy().getAuctionGlobalListingLimit())
    return ErrorCode::AuctionListingLimit;
  if (!hasCurrentPortAccess(parameters)) return ErrorCode::AuctionPortNoAccess;
  return ErrorCode::None;
}

Error qenClientAuction::canList(qenRuleParameters* parameters, const qenInventoryUnit* unit) const {
  if (unit == nullptr) return ErrorCode::AuctionInvalidItem;
  const Error own = unit->canAuction();
  if (own != ErrorCode::None) return own;
  if (unit->getBound() || unit->isEquipped()) return ErrorCode::AuctionInvalidItem;
  return canList(parameters, unit->findContainer(), unit->getCargoType());
}

Error qenClientAuction::canCreateListing(qenRuleParameters* parameters, qenContainer* container,
                                         const qenInventoryType* type, int32_t unitPrice, int32_t count) const {
  const qenEconomyConfig& economy = clientAuction::economy();
  if (unitPrice < 1) return ErrorCode::AuctionUnitPriceTooLow;
  if (unitPrice > economy.getAuctionListingUnitPriceMax()) return ErrorCode::AuctionUnitPriceTooHigh;
  if (count < 1) return ErrorCode::AuctionQuantityTooLow;
  if (count > economy.getAuctionListingQuantityMax()) return ErrorCode::AuctionQuantityTooHigh;
  const Error listable = canList(parameters, container, type);
  if (listable != ErrorCode::None) return listable;
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  if (clientAuction::fundsOf(character) < calcListingFee(unitPrice, count)) return ErrorCode::InsufficientFunds;
  if (container->containsItemCount(type, false) < count) return ErrorCode::InsufficientGoods;
  return ErrorCode::None;
}

Error qenClientAuction::canRemoveListing(qenRuleParameters* parameters, const qenAuctionCharListing* listing,
                                         qenEnums::INV_DESTINATION destination) const {
  if (listing == nullptr) return ErrorCode::InvalidOperation;
  if (!clientAuction::isCurrentPort(listing->getLocation()) && destination != qenEnums::INV_PICKUP)
    return ErrorCode::AuctionNoRemote;
  return canFit(parameters, listing->getCargoType(), listing->getCount(), destination) ? ErrorCode::None
                                                                                       : ErrorCode::InsufficientSpace;
}

Error qenClientAuction::canExtendListing(qenRuleParameters* parameters, const qenAuctionCharListing* listing) const {
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  if (clientAuction::fundsOf(character) < calcExtendFee(listing)) return ErrorCode::InsufficientFunds;
  return ErrorCode::None;
}

Error qenClientAuction::canDiscardListing(qenRuleParameters*, const qenAuctionCharListing*) const {
  return ErrorCode::None;
}

Error qenClientAuction::canRemoveBuyOrder(qenRuleParameters*, const qenAuctionCharListing* listing) const {
  if (listing != nullptr && clientAuction::isCurrentPort(listing->getLocation())) return ErrorCode::None;
  return ErrorCode::AuctionNoRemote;
}

// --- buying tests ----------------------------------------------------------------------------------

Error qenClientAuction::canPurchase(qenRuleParameters* parameters, int32_t portId, const qenInventoryType* type,
                                    int32_t unitPrice, int32_t count, qenEnums::INV_DESTINATION destination) const {
  const qenEconomyConfig& economy = clientAuction::economy();
  if (unitPrice < 1) return ErrorCode::AuctionUnitPriceTooLow;
  if (unitPrice > economy.getAuctionOfferUnitPriceMax()) return ErrorCode::AuctionUnitPriceTooHigh;
  if (count < 1) return ErrorCode::AuctionQuantityTooLow;
  if (count > economy.getAuctionOfferQuantityMax()) return ErrorCode::AuctionQuantityTooHigh;
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  if (clientAuction::fundsOf(character) < static_cast<int64_t>(unitPrice) * count) return ErrorCode::InsufficientFunds;
  if (!canFit(parameters, type, count, destination)) return ErrorCode::InsufficientSpace;
  if (!hasPortAccess(parameters, portId)) return ErrorCode::AuctionPortNoAccess;
  if (clientAuction::isCurrentPort(portId) || destination == qenEnums::INV_PICKUP) return ErrorCode::None;
  return ErrorCode::AuctionNoRemote;
}

Error qenClientAuction::canCreateBuyOrder(qenRuleParameters* parameters, const qenInventoryType* type,
                                          int32_t unitPrice, int32_t count) const {
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  if (!_description || !_description->isValidAuctionType(type)) return ErrorCode::AuctionInvalidItem;
  const Error purchase =
      canPurchase(parameters, qenLandmark::getCurrentLandmarkID(), type, unitPrice, count, qenEnums::INV_PICKUP);
  if (purchase != ErrorCode::None) return purchase;
  // The units and the fee are paid at once.
  const int64_t needed = calcListingFee(unitPrice, count) + static_cast<int64_t>(unitPrice) * count;
  if (clientAuction::fundsOf(character) < needed) return ErrorCode::InsufficientFunds;
  return ErrorCode::None;
}

Error qenClientAuction::canFillBuyOrder(qenRuleParameters* parameters, const qenContainer* container, int32_t portId,
                                        const qenInventoryType* type, int32_t unitPrice, int32_t count) const {
  const qenEconomyConfig& economy = clientAuction::economy();
  if (unitPrice < 1) return ErrorCode::AuctionUnitPriceTooLow;
  if (unitPrice > economy.getAuctionListingUnitPriceMax()) return ErrorCode::AuctionUnitPriceTooHigh;
  if (count < 1) return ErrorCode::AuctionQuantityTooLow;
  // Selling into a buy order is a sale: the listing quantity bounds it, as the price bound is the
  // listing one too.
  if (count > economy.getAuctionListingQuantityMax()) return ErrorCode::AuctionQuantityTooHigh;
  if (clientAuction::characterOf(parameters) == nullptr) return ErrorCode::NoCharacter;
  if (!hasPortAccess(parameters, portId)) return ErrorCode::AuctionPortNoAccess;
  if (container == nullptr) return ErrorCode::BuyOrderNoSource;
  if (!validateContainerLocation(parameters, container, portId)) return ErrorCode::AuctionPortNoAccess;
  if (container->containsItemCount(type, false) < count) return ErrorCode::InsufficientGoods;
  return ErrorCode::None;
}

// --- pickups -----------------------------------------------------------------------------------------

Error qenClientAuction::canPickup(qenRuleParameters* parameters, const qenAuctionPickup* pickup, int32_t count,
                                  qenEnums::INV_DESTINATION destination) const {
  if (count < 1 || pickup == nullptr) return ErrorCode::InvalidOperation;
  if (count > pickup->getCount()) return ErrorCode::AuctionPickupCountTooHigh;
  const qenCharacter* character = clientAuction::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  // Retrieval is never remote, whatever the destination.
  if (!clientAuction::isCurrentPort(pickup->getLocation())) return ErrorCode::AuctionNoRemote;
  if (clientAuction::fundsOf(character) < pickup->calcStorageFee(count, 0)) return ErrorCode::InsufficientFunds;
  if (!canFit(parameters, pickup->getCargoType(), count, destination)) return ErrorCode::InsufficientSpace;
  return ErrorCode::None;
}

}  // namespace Zez::Qen
