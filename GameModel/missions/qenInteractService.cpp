#include "GameModel/missions/qenInteractService.h"

#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/items/qenShop.h"
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/rules/qenReqCompound.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace interactService {

constexpr const char* kFolder = "data\\server\\shops\\";
constexpr const char* kRmtFolder = "data\\server\\shops\\rmt\\";
constexpr const char* kDiscountFile = "data\\server\\shops\\rmt\\discount\\discounts.xml";

}  // namespace interactService

IG_IMPLEMENT_CLASS(qenInteractService, GameModel, IG_ABSTRACT, IG_DEPENDS(qenSharedRequirements))
void qenInteractService::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(requirements).construct();
}

void qenInteractService::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  if (qenSharedMetaField* field = classData->getField(k_requirements)) field->setSendInPackets(false);
}

void qenInteractService::testAndCompileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) {
  if (_requirements && _requirements->test(parameters, REQ_ZONE) != ErrorCode::None) return;
  compileServiceInteract(parameters, menu);
}

bool qenInteractService::init() {
  if (s_services) return true;
  s_services = qenNamedStaticList::readAllFromDirectory(interactService::kFolder, "xml", true);
  if (initRmtShop() && validateServices()) return true;
  cleanup();
  return false;
}

bool qenInteractService::initRmtShop() {
  if (!s_services) {
    NETBASE_LOG(LogSevError, Log::Shop, "Services list is NULL");
    return false;
  }
  igSmartPointer<qenNamedStaticList> descriptors =
      qenNamedStaticList::readAllFromDirectory(interactService::kRmtFolder, "xml", false);
  if (!descriptors) return false;
  const std::string discountPath = GetFullPath(interactService::kDiscountFile);
  igSmartPointer<igObject> read = readObjectFromXML(discountPath.c_str(), false);
  auto* discounts = qenDiscountList::dynamicCast(read.get());
  if (discounts == nullptr) {
    NETBASE_LOG(LogSevError, Log::Shop,
                "The RMT shop failed to initialize: the file \"%s\" should contain an qenDiscountList",
                discountPath.c_str());
    return false;
  }
  igSmartPointer<qenRmtStore> store = qenRmtStore::_instantiateRef();
  store->setName("shop_rmt");
  if (!store->initializeFromRmtDescriptors(descriptors.get(), discounts)) {
    NETBASE_LOG(LogSevError, Log::Shop, "The RMT shop failed to initialize");
    return false;
  }
  store->addToDatabase(-1);
  s_services->append(store.get());
  return true;
}

bool qenInteractService::validateServices() {
  if (!s_services) {
    NETBASE_LOG(LogSevError, Log::Shop, "Services list is NULL");
    return false;
  }
  for (int32_t i = 0; i < s_services->getCount(); ++i) {
    qenNamedStatic* entry = s_services->get(i);
    if (entry == nullptr) {
      NETBASE_LOG(LogSevError, Log::Shop, "Service list entry %d is NULL", i);
      return false;
    }
    auto* service = qenInteractService::dynamicCast(entry);
    if (service == nullptr) {
      NETBASE_LOG(LogSevError, Log::Shop, "Service list entry %d is not a service.  Type=%s", i,
                  entry->getMeta()->getName());
      return false;
    }
    if (!service->validate()) return false;
    if (auto* shop = qenShop::dynamicCast(service); shop != nullptr && !shop->callPostObjectsInit()) return false;
  }
  return true;
}

void qenInteractService::cleanup() { s_services = nullptr; }

qenInteractService* qenInteractService::findInteractService(const char* name) {
  if (!s_services || name == nullptr) return nullptr;
  igSmartPointer<qenSharedObject> known = qenNamedStatic::findByName(qenShop::getClassMetaSafe(), name);
  if (auto* shop = qenShop::dynamicCast(known.get())) return shop;
  for (int32_t i = 0; i < s_services->getCount(); ++i) {
    auto* service = qenInteractService::dynamicCast(s_services->get(i));
    if (service != nullptr && service->getName() != nullptr && qplat::_stricmp(service->getName(), name) == 0)
      return service;
  }
  return nullptr;
}

void qenInteractService::findAllShops(const char* text, qenStringRefList* names) {
  if (names == nullptr) return;
  names->setCount(0);
  if (!s_services) return;
  for (int32_t i = 0; i < s_services->getCount(); ++i) {
    const auto* shop = qenShop::dynamicCast(s_services->get(i));
    if (shop == nullptr || shop->getName() == nullptr) continue;
    if (text == nullptr || std::strstr(shop->getName(), text) != nullptr) names->append(shop->getName());
  }
}

IG_IMPLEMENT_CLASS(qenAuctionService, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenAuctionService)

void qenAuctionService::compileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) {
  if (parameters == nullptr || menu == nullptr || parameters->getCharacter() == nullptr) return;
  igSmartPointer<qenProcArguments> arguments = qenProcArguments::_instantiateRef();
  arguments->setActorNom(parameters->getControlledObj());
  arguments->setActorDat(menu->getObject());
  menu->addHyperlinkOption(OPTION_AUCTION, OPTION_CAT_OTHER, OPTION_B_CLOSE, "auctionHouseLink", "", "EnterAuction",
                           arguments.get(), nullptr, 0);
}

IG_IMPLEMENT_CLASS(qenExitService, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igStringRefList))
void qenExitService::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(externalExits).construct();
}

void qenExitService::compileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) {
  if (menu == nullptr) return;
  const qenMissionPOIList* doors = menu->getLocalMissionDoors();
  const OPTION_TYPE type =
      doors == nullptr || doors->getCount() == 0 ? OPTION_SIMPLE_EXIT_SERVICE : OPTION_MULTI_EXIT_SERVICE;
  igSmartPointer<qenEnterExitServiceArgs> arguments = qenEnterExitServiceArgs::_instantiateRef();
  arguments->setActorNom(parameters != nullptr ? parameters->getControlledObj() : nullptr);
  arguments->setActorDat(menu->getObject());
  for (int32_t i = 0; _externalExits && i < _externalExits->getCount(); ++i)
    arguments->getExternalExits()->append(_externalExits->getRef(i));
  menu->addHyperlinkOption(type, OPTION_CAT_UNKNOWN, OPTION_B_WAIT, "InfoService^exitservice_exit_list", "",
                           "EnterExitService", arguments.get(), nullptr, 0);
}

IG_IMPLEMENT_CLASS(qenEnterExitServiceArgs, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenEnterExitServiceArgs::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(externalExits).construct();
}

}  // namespace Zez::Qen
