// The item data files read at start-up, on arbitrary bytes: the first byte chooses the file (a
// row of the table below), the rest is its text, written into a game folder and loaded by the
// data set that reads it, with GameModel's classes mapped so that elements name real classes.
// One item type, "rum", exists for keys to name; the manager is torn down after each input.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/auction/qenAuctionDescription.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/loot/qenUserBenefitManager.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/transport/PackedData.h"
#include "fuzz/FuzzGameFolder.h"
#include "fuzz/FuzzReceiverSupport.h"

namespace fuzzItemsXml {

using namespace Zez;
using namespace Zez::Qen;

// The benefit catalogue through every step of its data set, then its look-ups and the claimable
// items it lets a peer name.
void loadUserBenefits() {
  igSmartPointer<qenUserBenefitManager> manager = qenUserBenefitManager::_instantiateRef();
  if (manager->buildNuggetFromXML(nullptr)) {
    manager->initFromNugget(nullptr);
    (void)manager->finalInit(nullptr);
  }
  const qenUserBenefitDescList* list = manager->getBenefitList();
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) {
    const qenUserBenefitDesc* desc = qenUserBenefitDesc::dynamicCast(list->igObjectList::get(i));
    if (desc == nullptr) continue;
    qenClaimableItemDesc* claimable = qenUserBenefitManager::findClaimableDesc(desc->getId());
    if (claimable == nullptr) continue;
    (void)claimable->getCommentStringDesc();
    (void)claimable->checkQualifiedForClaim(nullptr);
    (void)claimable->checkAddClaimStack(nullptr);
    igSmartPointer<qenClaimableItemList> items = qenClaimableItemList::_instantiateRef();
    igSmartPointer<qenClaimableItem> item = qenClaimableItem::_instantiateRef();
    item->init(claimable, 3);
    items->append(item.get());
    CPackedData out;
    items->pack(&out);
    out.setGetIndex(0);
    igSmartPointer<qenClaimableItemList> back = qenClaimableItemList::_instantiateRef();
    back->unpack(&out);
  }
  manager->cleanup();
}

// The auction houses read once, each found again by its name and asked its fees, then dropped.
void loadAuctionDescriptions() {
  if (qenAuctionDescription::readFromDisk()) {
    const qenNamedStaticList* houses = qenAuctionDescription::getDescriptions();
    for (int i = 0; houses != nullptr && i < houses->getCount(); ++i) {
      const qenAuctionDescription* house = qenAuctionDescription::dynamicCast(houses->get(i));
      if (house == nullptr) continue;
      (void)qenAuctionDescription::find(house->getName());
      (void)house->getNameKey();
      for (int64_t total : {int64_t{0}, int64_t{12345}, INT64_MAX, INT64_MIN}) (void)house->calcListingFee(total);
    }
  }
  qenAuctionDescription::cleanup();
}

struct ItemFile {
  const char* relative;  // under the game folder
  void (*load)();
};

// New files go at the end so that the seeds keep reaching the files they were made for.
const ItemFile kItemFiles[] = {
    {"data/shared/userBenefits.xml", &loadUserBenefits},
    {"data/shared/auctionDescs.xml", &loadAuctionDescriptions},
};

}  // namespace fuzzItemsXml

using namespace fuzzItemsXml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    qenSharedObject::registerClass(1, qenInventoryType::getClassMeta(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(460, qenAuctionDescription::getClassMeta(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    fuzzGameFolder::make("items-xml", "data/shared");
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  const ItemFile& file = kItemFiles[data[0] % std::size(kItemFiles)];
  fuzzGameFolder::write(file.relative, data + 1, size - 1);
  FuzzReceiver::ManagerScope scope;
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  rum->setName("rum");
  rum->setLocalId(qenNamedStatic::getLocalIdFromName("rum"));
  rum->addToManager(false);
  file.load();
  return 0;
}
