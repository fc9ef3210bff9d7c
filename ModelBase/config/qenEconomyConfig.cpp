#include "ModelBase/config/qenEconomyConfig.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

igSmartPointer<qenEconomyConfig> qenEconomyConfig::s_instance;

IG_IMPLEMENT_CLASS(qenEconomyConfig, ModelBase, IG_CONCRETE)
void qenEconomyConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(structureUpkeepTimeSpan).def(604800);
  IG_F(initialStoredLabor).def(43200);
  IG_F(maxSlots).def(10);
  IG_F(structureResetTime).def(3);
  IG_F(recipeLaborMult).def(1.0f);
  IG_F(currencyInfluxMult).def(1.0f);
  IG_F(currencyOutfluxMult).def(1.0f);
  IG_F(shopBuyMultiplier).def(0.5f);
  IG_F(societyPrice).def(1000);
  IG_F(englishPortTaxRates).def(0.0f);
  IG_F(spanishPortTaxRates).def(0.0f);
  IG_F(frenchPortTaxRates).def(0.0f);
  IG_F(piratePortTaxRates).def(0.0f);
  IG_F(unknownPortTaxRates).def(0.0f);
  IG_F(baseTaxRateMult).def(1.0f);
  IG_F(baseDbRewardMult).def(1.0f);
  IG_F(globalShipInsuranceMult).def(0.9f);
  IG_F(globalOutfittingInsuranceMult).def(0.9f);
  IG_F(characterOutfittingInsuranceMult).def(0.9f);
  IG_F(outfittingInsuranceValue).def(10);
  IG_F(auctionGlobalListingLimit).def(100);
  IG_F(auctionGlobalPickupLimit).def(100);
  IG_F(auctionListingUnitPriceMax).def(100000000);
  IG_F(auctionListingQuantityMax).def(100000000);
  IG_F(auctionExpiration).def(604800);
  IG_F(auctionOfferUnitPriceMax).def(100000000);
  IG_F(auctionOfferQuantityMax).def(100000000);
  IG_F(auctionHistoryAverageDays).def(30);
  IG_F(auctionTransactionHistoryMax).def(10);
  IG_F(auctionWriteTime).def(600.0f);
  IG_F(auctionExpireTime).def(1800.0f);
  IG_F(auctionExpireDeletePulseTime).def(86400.0f);
  IG_F(auctionSummaryDayOffset).def(0);
  IG_F(auctionInfiniteCount).def(int64_t{100000});
  IG_F(auctionBrowseLimit).def(200);
  IG_F(auctionBrowseMaxItemCount).def(30);
  IG_F(auctionStorageFeePerUnit).def(1.0f);
  IG_F(auctionStorageFeeTime).def(604800);
  IG_F(auctionStorageExpiration).def(2419200);
  IG_F(warehouseVoucherItemType).def("");
  IG_F(warehouseDeedItemType).def("");
}

float qenEconomyConfig::getBaseTaxRate(qenEnums::Nation payer, qenEnums::Nation port) const {
  // Only the player nations index the tables; anyone else pays no base tax.
  if (payer < qenEnums::PLAYER_NATION_FIRST || payer > qenEnums::PLAYER_NATION_LAST) return 0.0f;
  const float* rates = _unknownPortTaxRates;
  switch (port) {
    case qenEnums::ENGLAND:
      rates = _englishPortTaxRates;
      break;
    case qenEnums::SPAIN:
      rates = _spanishPortTaxRates;
      break;
    case qenEnums::FRANCE:
      rates = _frenchPortTaxRates;
      break;
    case qenEnums::PIRATE:
      rates = _piratePortTaxRates;
      break;
    default:
      break;
  }
  return rates[payer];
}

bool qenEconomyConfig::initFromRegistry(igRegistry* registry) {
  if (s_instance) return true;
  igSmartPointer<qenEconomyConfig> config = qenEconomyConfig::_instantiateRef();
  config->setName("Economy");
  if (qenConfiguration::readRegistryConfiguration(config, registry) != 0) return false;
  s_instance = config;
  return true;
}

void qenEconomyConfig::initialize(qenEconomyConfig* config) { s_instance = config; }

void qenEconomyConfig::cleanup() { s_instance = nullptr; }

}  // namespace Zez::Qen
