#pragma once
// The shared configuration of the economy: upkeep and labour, multipliers, port taxes,
// insurance and the auction house. One instance per process.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnums.h"

namespace Zez::Qen {

class qenEconomyConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenEconomyConfig, qenConfiguration)

 public:
  IG_FIELD(int32_t, structureUpkeepTimeSpan);
  IG_FIELD(int32_t, initialStoredLabor);
  IG_FIELD(int32_t, maxSlots);
  IG_FIELD(int32_t, structureResetTime);
  IG_FIELD(float, recipeLaborMult);
  IG_FIELD(float, currencyInfluxMult);
  IG_FIELD(float, currencyOutfluxMult);
  IG_FIELD(float, shopBuyMultiplier);
  IG_FIELD(int32_t, societyPrice);
  IG_FIELD_ARRAY(float, englishPortTaxRates, 4);
  IG_FIELD_ARRAY(float, spanishPortTaxRates, 4);
  IG_FIELD_ARRAY(float, frenchPortTaxRates, 4);
  IG_FIELD_ARRAY(float, piratePortTaxRates, 4);
  IG_FIELD_ARRAY(float, unknownPortTaxRates, 4);
  IG_FIELD(float, baseTaxRateMult);
  IG_FIELD(float, baseDbRewardMult);
  IG_FIELD(float, globalShipInsuranceMult);
  IG_FIELD(float, globalOutfittingInsuranceMult);
  IG_FIELD(float, characterOutfittingInsuranceMult);
  IG_FIELD(int32_t, outfittingInsuranceValue);
  IG_FIELD(int32_t, auctionGlobalListingLimit);
  IG_FIELD(int32_t, auctionGlobalPickupLimit);
  IG_FIELD(int32_t, auctionListingUnitPriceMax);
  IG_FIELD(int32_t, auctionListingQuantityMax);
  IG_FIELD(int32_t, auctionExpiration);
  IG_FIELD(int32_t, auctionOfferUnitPriceMax);
  IG_FIELD(int32_t, auctionOfferQuantityMax);
  IG_FIELD(int32_t, auctionHistoryAverageDays);
  IG_FIELD(int32_t, auctionTransactionHistoryMax);
  IG_FIELD(float, auctionWriteTime);
  IG_FIELD(float, auctionExpireTime);
  IG_FIELD(float, auctionExpireDeletePulseTime);
  IG_FIELD(int32_t, auctionSummaryDayOffset);
  IG_FIELD(int64_t, auctionInfiniteCount);
  IG_FIELD(int32_t, auctionBrowseLimit);
  IG_FIELD(int32_t, auctionBrowseMaxItemCount);
  IG_FIELD(float, auctionStorageFeePerUnit);
  IG_FIELD(int32_t, auctionStorageFeeTime);
  IG_FIELD(int32_t, auctionStorageExpiration);
  IG_FIELD(igStringRef, warehouseVoucherItemType);
  IG_FIELD(igStringRef, warehouseDeedItemType);

  IG_GET(structureUpkeepTimeSpan, StructureUpkeepTimeSpan)
  IG_GET(initialStoredLabor, InitialStoredLabor)
  IG_GET(maxSlots, MaxSlots)
  IG_GET(structureResetTime, StructureResetTime)
  IG_GET(recipeLaborMult, RecipeLaborMult)
  IG_GET(currencyInfluxMult, CurrencyInfluxMult)
  IG_GET(currencyOutfluxMult, CurrencyOutfluxMult)
  IG_GET(shopBuyMultiplier, ShopBuyMultiplier)
  IG_GET(societyPrice, SocietyPrice)
  IG_GET(baseTaxRateMult, BaseTaxRateMult)
  IG_GET(baseDbRewardMult, BaseDbRewardMult)
  IG_GET(globalShipInsuranceMult, GlobalShipInsuranceMult)
  IG_GET(globalOutfittingInsuranceMult, GlobalOutfittingInsuranceMult)
  IG_GET(characterOutfittingInsuranceMult, CharacterOutfittingInsuranceMult)
  IG_GET(outfittingInsuranceValue, OutfittingInsuranceValue)
  IG_GET(auctionGlobalListingLimit, AuctionGlobalListingLimit)
  IG_GET(auctionGlobalPickupLimit, AuctionGlobalPickupLimit)
  IG_GET(auctionListingUnitPriceMax, AuctionListingUnitPriceMax)
  IG_GET(auctionListingQuantityMax, AuctionListingQuantityMax)
  IG_GET(auctionExpiration, AuctionExpiration)
  IG_GET(auctionOfferUnitPriceMax, AuctionOfferUnitPriceMax)
  IG_GET(auctionOfferQuantityMax, AuctionOfferQuantityMax)
  IG_GET(auctionHistoryAverageDays, AuctionHistoryAverageDays)
  IG_GET(auctionTransactionHistoryMax, AuctionTransactionHistoryMax)
  IG_GET(auctionWriteTime, AuctionWriteTime)
  IG_GET(auctionExpireTime, AuctionExpireTime)
  IG_GET(auctionExpireDeletePulseTime, AuctionExpireDeletePulseTime)
  IG_GET(auctionSummaryDayOffset, AuctionSummaryDayOffset)
  IG_GET(auctionInfiniteCount, AuctionInfiniteCount)
  IG_GET(auctionBrowseLimit, AuctionBrowseLimit)
  IG_GET(auctionBrowseMaxItemCount, AuctionBrowseMaxItemCount)
  IG_GET(auctionStorageFeePerUnit, AuctionStorageFeePerUnit)
  IG_GET(auctionStorageFeeTime, AuctionStorageFeeTime)
  IG_GET(auctionStorageExpiration, AuctionStorageExpiration)
  IG_GET(warehouseVoucherItemType, WarehouseVoucherItemType)
  IG_GET(warehouseDeedItemType, WarehouseDeedItemType)

  // The port's nation picks the table, the payer's nation (a player nation) the entry.
  float getBaseTaxRate(qenEnums::Nation payer, qenEnums::Nation port) const;

  // Reads the "Economy" section unless an instance is installed; false, with none installed,
  // when it cannot be read.
  static bool initFromRegistry(igRegistry* registry);
  // Installs the given instance (null: none).
  static void initialize(qenEconomyConfig* config);
  static void cleanup();
  static const qenEconomyConfig* getInstance() { return s_instance.get(); }
  static qenEconomyConfig* getInstanceNonConst() { return s_instance.get(); }

 private:
  static igSmartPointer<qenEconomyConfig> s_instance;
};

}  // namespace Zez::Qen
