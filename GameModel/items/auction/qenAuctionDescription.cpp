#include "GameModel/items/auction/qenAuctionDescription.h"

#include <cstdint>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igSmartPointer<qenNamedStaticList> qenAuctionDescription::s_descriptions;

IG_IMPLEMENT_CLASS(qenAuctionDescription, GameModel, IG_CONCRETE)
void qenAuctionDescription::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(expiration).def(259200);
  IG_F(expireDeleteTime).def(2419200);
  IG_F(portStorage).def(false);
  IG_F(listingFeeMult).def(0.01f);
  IG_F(nameKey).def("auctionName");
  IG_F(listingLimit).def(3);
  IG_F(listingLimitWithBuildings).def(10);
  IG_F(listingUnitPriceMax).def(100000000);
  IG_F(listingQuantityMax).def(100000000);
  IG_F(freetraderInitialSellXP).def(0);
}

bool qenAuctionDescription::readFromDisk() {
  if (s_descriptions) return true;
  const std::string path = GetFullPath("data\\shared\\auctionDescs.xml");
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  igSmartPointer<qenNamedStaticList> list(qenNamedStaticList::dynamicCast(read.get()));
  if (!list) {
    NETBASE_LOG(LogSevError, Log::Auction, "Could not read auction descriptions: %s", path.c_str());
    return false;
  }
  s_descriptions = list;
  list->addAllToDatabase();
  for (int i = 0; i < list->getCount(); ++i)
    if (qenNamedStatic* description = list->get(i)) description->setFlag(SO_DoNotSend, true);
  return true;
}

void qenAuctionDescription::cleanup() { s_descriptions = nullptr; }

qenAuctionDescription* qenAuctionDescription::find(const char* name) {
  if (!isSet(name)) return nullptr;
  // The object manager holds the description: the pointer outlives the look-up's reference.
  return dynamicCast(qenNamedStatic::findByName(getClassTypeSafe(), name).get());
}

bool qenAuctionDescription::isValidAuctionType(const qenInventoryType* type) const {
  return type != nullptr && type->canAuction() == ErrorCode::None;
}

int64_t qenAuctionDescription::calcListingFee(int64_t total) const {
  // Extended precision keeps every 64-bit total exact before the constant is added.
  const long double x = static_cast<long double>(_listingFeeMult) * static_cast<long double>(total) + 0.989;
  // A total and multiplier beyond any purse: the largest fee rather than an undefined cast.
  if (x >= 9223372036854775807.0L) return INT64_MAX;
  const int64_t fee = x >= 1.0L ? static_cast<int64_t>(x) : 0;
  return fee < 1 ? 1 : fee;
}

}  // namespace Zez::Qen
