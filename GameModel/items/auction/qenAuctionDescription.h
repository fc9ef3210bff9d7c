#pragma once
// An auction house's terms: the lifetime of a listing, its fee and the house's limits. Every
// process reads the same file once; the descriptions never travel, a reference to one goes as
// its id and resolves against the local copy.
#include <cstdint>

#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenInventoryType;

class qenAuctionDescription : public qenNamedStatic {
  IG_DECLARE_CLASS(qenAuctionDescription, qenNamedStatic)

 public:
  IG_FIELD(int32_t, expiration);        // lifetime of a new listing, in seconds
  IG_FIELD(int32_t, expireDeleteTime);  // seconds
  IG_FIELD(bool, portStorage);
  IG_FIELD(float, listingFeeMult);  // fee per unit of listed value
  IG_FIELD(igStringRef, nameKey);   // text key of the house's display name
  IG_FIELD(int32_t, listingLimit);
  IG_FIELD(int32_t, listingLimitWithBuildings);
  IG_FIELD(int32_t, listingUnitPriceMax);
  IG_FIELD(int32_t, listingQuantityMax);
  IG_FIELD(int32_t, freetraderInitialSellXP);

  IG_GET(expiration, Expiration)
  IG_GET(expireDeleteTime, ExpireDeleteTime)
  IG_GET(portStorage, PortStorage)
  IG_GET(listingFeeMult, ListingFeeMult)
  IG_GET(listingLimit, ListingLimit)
  IG_GET(listingLimitWithBuildings, ListingLimitWithBuildings)
  IG_GET(listingUnitPriceMax, ListingUnitPriceMax)
  IG_GET(listingQuantityMax, ListingQuantityMax)
  IG_GET(freetraderInitialSellXP, FreetraderInitialSellXP)

  const char* getNameKey() const override { return _nameKey.c_str(); }

  // Loads every description from "data\shared\auctionDescs.xml" unless they are loaded already;
  // false, with none loaded, when the file gives nothing.
  static bool readFromDisk();
  static void cleanup();
  static const qenNamedStaticList* getDescriptions() { return s_descriptions.get(); }
  // The loaded description of that name, or null.
  static qenAuctionDescription* find(const char* name);

  bool isValidAuctionType(const qenInventoryType* type) const;
  // The multiplier's share of the total, rounded up unless the fraction is below 0.011; at least 1.
  int64_t calcListingFee(int64_t total) const;

 private:
  static igSmartPointer<qenNamedStaticList> s_descriptions;
};

}  // namespace Zez::Qen
