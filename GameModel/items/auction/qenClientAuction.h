#pragma once
// A character's view of the auction house of the port where the character stands: the house's
// description, the character's sell listings and buy orders, and the rules the auction windows
// apply before they send a call, with the fees they show.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/auction/qenAuctionDescription.h"
#include "GameModel/items/auction/qenAuctionPickup.h"
#include "GameModel/items/lists/qenAuctionListingList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenContainer;
class qenInventoryUnit;
class qenLandmark;
class qenLandmarkTemplate;
class qenRuleParameters;

class qenClientAuction : public qenSharedObject {
  IG_DECLARE_CLASS(qenClientAuction, qenSharedObject)

 public:
  // Why a browse detail is asked for.
  enum BrowseReason : int32_t { Browsing = 0, Selling = 1, Buying = 2, MyListings = 3 };

  IG_FIELD(igSmartPointer<qenAuctionDescription>, description);
  IG_FIELD(igStringRef, nameKey);
  IG_FIELD(igSmartPointer<qenAuctionCharListingList>, listings);   // each names its own port
  IG_FIELD(igSmartPointer<qenAuctionCharListingList>, buyOrders);  // each names its own port

  IG_GET(description, Description)
  IG_GET(nameKey, NameKey)
  IG_GET(listings, Listings)
  IG_GET(buyOrders, BuyOrders)

  // Binds the view to its house; the name is the current port's auction name, else the house's.
  void init(qenAuctionDescription* description);
  int32_t getExpiration() const;

  // --- fees -------------------------------------------------------------------------------------
  int64_t calcListingFee(int32_t unitPrice, int32_t count) const;
  // The listing fee of the house where the listing stands; 2147483647 (logged) when its port or
  // that port's house is unknown.
  int64_t calcExtendFee(const qenAuctionCharListing* listing) const;

  // --- access to a port's house -------------------------------------------------------------------
  // The port template's name; "" for an unknown id.
  static const char* getNameForLandmarkID(int32_t portId);
  static bool hasPortAccess(qenRuleParameters* parameters, const qenLandmark* landmark);
  static bool hasPortAccess(qenRuleParameters* parameters, int32_t portId);
  // The standing with the current port's owner alone.
  static bool hasCurrentPortAccess(qenRuleParameters* parameters);

  bool canFit(qenRuleParameters* parameters, const qenInventoryType* type, int32_t count,
              qenEnums::INV_DESTINATION destination) const;
  // Whether the container lies at that port.
  bool validateContainerLocation(qenRuleParameters* parameters, const qenContainer* container, int32_t portId) const;

  // --- window tests: each answers its first failing step ---------------------------------------------
  Error canList(qenRuleParameters* parameters, qenContainer* container, const qenInventoryType* type) const;
  Error canList(qenRuleParameters* parameters, const qenInventoryUnit* unit) const;
  Error canCreateListing(qenRuleParameters* parameters, qenContainer* container, const qenInventoryType* type,
                         int32_t unitPrice, int32_t count) const;
  Error canRemoveListing(qenRuleParameters* parameters, const qenAuctionCharListing* listing,
                         qenEnums::INV_DESTINATION destination) const;
  Error canExtendListing(qenRuleParameters* parameters, const qenAuctionCharListing* listing) const;
  Error canDiscardListing(qenRuleParameters* parameters, const qenAuctionCharListing* listing) const;
  Error canRemoveBuyOrder(qenRuleParameters* parameters, const qenAuctionCharListing* listing) const;
  Error canPurchase(qenRuleParameters* parameters, int32_t portId, const qenInventoryType* type, int32_t unitPrice,
                    int32_t count, qenEnums::INV_DESTINATION destination) const;
  Error canCreateBuyOrder(qenRuleParameters* parameters, const qenInventoryType* type, int32_t unitPrice,
                          int32_t count) const;
  Error canFillBuyOrder(qenRuleParameters* parameters, const qenContainer* container, int32_t portId,
                        const qenInventoryType* type, int32_t unitPrice, int32_t count) const;
  Error canPickup(qenRuleParameters* parameters, const qenAuctionPickup* pickup, int32_t count,
                  qenEnums::INV_DESTINATION destination) const;

  void fillFieldList(qenSharedMeta* classData) override;

 protected:
  static bool hasPortFactionAccess(qenRuleParameters* parameters, qenEnums::Nation nation);
  static bool hasPortRegionAccess(qenRuleParameters* parameters, const qenLandmarkTemplate* landmarkTemplate);
};
igMetaEnum* getBrowseReasonMetaEnum();
IG_META_ENUM_OF(qenClientAuction::BrowseReason, getBrowseReasonMetaEnum)

}  // namespace Zez::Qen
