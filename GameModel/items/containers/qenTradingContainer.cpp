#include "GameModel/items/containers/qenTradingContainer.h"

#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// --- the offered copy --------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenTempTradeUnit, GameModel, IG_CONCRETE)
void qenTempTradeUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(originalUnit);
}

void qenTempTradeUnit::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenInventoryUnit::fillFieldList(classData);
  // The original lies in its owner's container: the copy only points at it, and only the server
  // that made the copy knows it.
  if (qenSharedMetaField* original = classData->getField(k_originalUnit)) {
    classData->setFieldAsChild(k_originalUnit, false);
    original->setSendInPackets(false);
    original->setPermitMissing(true);
  }
}

// --- the offer container -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenTradingContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenTradingContainer)

namespace tradingContainer {

// Only goods a player's character holds may be offered.
bool isPlayerCharacterContainer(const qenContainer* container) {
  const qenContainerPermissions* permissions = container->getContainerPermissions();
  return container->findOwningCharacter() != nullptr && permissions != nullptr && permissions->getOnPlayer();
}

}  // namespace tradingContainer

Error qenTradingContainer::checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const {
  if (operation == qenEnums::CONTOP_USEITEM) return ErrorCode::InvalidOperation;
  return qenContainer::checkOperation(parameters, operation);
}

Error qenTradingContainer::canAddItem(qenInventoryUnit* unit, bool combine) {
  if (unit == nullptr || !unit->getTradable()) return ErrorCode::NotTradable;
  const qenContainer* source = unit->findContainer();
  if (source == nullptr) return ErrorCode::NoContainer;
  if (!tradingContainer::isPlayerCharacterContainer(source)) return ErrorCode::IncompatibleContainer;
  return qenContainer::canAddItem(unit, combine);
}

int qenTradingContainer::canAddHowMany(const qenInventoryType* type) const {
  if (type == nullptr || !type->getTradable()) return 0;
  return qenContainer::canAddHowMany(type);
}

bool qenTradingContainer::internalMoveFrom(const CContainerFlogHelper&, qenContainer*, qenInventoryUnit* unit, bool,
                                           bool, bool) {
  if (unit == nullptr) return false;
  igSmartPointer<qenTempTradeUnit> copy = qenTempTradeUnit::_instantiateRef();
  copy->copyFrom(unit);
  copy->setOriginalUnit(unit);
  copy->addToDatabase(-1);
  // The copy is this container's own housekeeping; the audit record is written when the goods
  // change hands.
  addItem(CContainerFlogHelper(""), copy.get(), copy->getAmount());
  unit->setTrading(true);
  return true;
}

// --- the trade record --------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenTradingInProgress, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenTradingContainer, qenTempTradeUnit, qenContainerPermissions))
void qenTradingInProgress::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(owner1).def(int64_t{0});
  IG_F(container1).construct();
  IG_F(money1).def(int64_t{0});
  IG_F(accepted1).def(false);
  IG_F(dest1).def(qenEnums::INV_SELF);
  IG_F(connectionID1).def(int16_t{-1});
  IG_F(clientID1).def(-1);
  IG_F(nation1).def(qenEnums::UNKNOWN_NATION);
  IG_F(influence1).def(int64_t{0});
  IG_F(owner2).def(int64_t{0});
  IG_F(container2).construct();
  IG_F(money2).def(int64_t{0});
  IG_F(accepted2).def(false);
  IG_F(dest2).def(qenEnums::INV_SELF);
  IG_F(connectionID2).def(int16_t{-1});
  IG_F(clientID2).def(-1);
  IG_F(nation2).def(qenEnums::UNKNOWN_NATION);
  IG_F(influence2).def(int64_t{0});
  IG_F(version).def(0);
  IG_F(successful).def(false);
  IG_F(finishing).def(false);
}

void qenTradingInProgress::initialize(qenControlledZoneObject* first, qenControlledZoneObject* second) {
  struct Side {
    qenControlledZoneObject* object;
    int64_t& owner;
    qenTradingContainer* container;
    int16_t& connectionID;
    int32_t& clientID;
    qenEnums::Nation& nation;
  };
  const Side sides[] = {
      {first, _owner1, _container1.get(), _connectionID1, _clientID1, _nation1},
      {second, _owner2, _container2.get(), _connectionID2, _clientID2, _nation2},
  };
  for (const Side& side : sides) {
    if (side.object == nullptr) continue;
    side.owner = side.object->getId();
    side.connectionID = side.object->getConnectionID();
    side.clientID = side.object->getClientID();
    side.nation = side.object->getCaptainNation();
    if (side.container == nullptr) continue;
    // Character local ids are 32-bit; the captain id carries one.
    const auto captain = static_cast<int32_t>(side.object->getCaptainId());
    side.container->setContainerPermissions(qenContainerPermissions::create(captain, side.object->isPlayer()).get());
  }
}

bool qenTradingInProgress::isSide1(const qenControlledZoneObject* object) const {
  return object != nullptr && object->getId() == _owner1;
}

qenTradingContainer* qenTradingInProgress::getContainer(const qenControlledZoneObject* object) const {
  if (object == nullptr) return nullptr;
  return isSide1(object) ? _container1.get() : _container2.get();
}

int64_t qenTradingInProgress::getMoney(const qenControlledZoneObject* object) const {
  return isSide1(object) ? _money1 : _money2;
}

int64_t qenTradingInProgress::getInfluence(const qenControlledZoneObject* object) const {
  return isSide1(object) ? _influence1 : _influence2;
}

bool qenTradingInProgress::getAccepted(const qenControlledZoneObject* object) const {
  return isSide1(object) ? _accepted1 : _accepted2;
}

qenEnums::INV_DESTINATION qenTradingInProgress::getDestination(const qenControlledZoneObject* object) const {
  return isSide1(object) ? _dest1 : _dest2;
}

int64_t qenTradingInProgress::getPartnerID(const qenControlledZoneObject* object) const {
  return isSide1(object) ? _owner2 : _owner1;
}

void qenTradingInProgress::setMoney(const qenControlledZoneObject* object, int64_t money) {
  setAmount(isSide1(object) ? _money1 : _money2, money);
}

void qenTradingInProgress::setInfluence(const qenControlledZoneObject* object, int64_t influence) {
  setAmount(isSide1(object) ? _influence1 : _influence2, influence);
}

void qenTradingInProgress::setAmount(int64_t& field, int64_t amount) {
  if (field == amount) return;
  field = amount;
  makeNewVersion();
}

void qenTradingInProgress::setAccepted(const qenControlledZoneObject* object, bool accepted,
                                       qenEnums::INV_DESTINATION destination) {
  if (isSide1(object)) {
    _accepted1 = accepted;
    _dest1 = destination;
  } else {
    _accepted2 = accepted;
    _dest2 = destination;
  }
  markDirty();
}

void qenTradingInProgress::makeNewVersion() {
  ++_version;
  _accepted1 = false;
  _accepted2 = false;
  markDirty();
}

void qenTradingInProgress::preAddToDatabase() {
  qenSharedObject::preAddToDatabase();
  auto* description =
      qenContainerDescription::dynamicCast(getObjectFromKey("@qenContainerDescription:TradingContainer"));
  for (qenTradingContainer* container : {_container1.get(), _container2.get()}) {
    if (container != nullptr) container->setContainerDescription(description);
  }
}

void qenTradingInProgress::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  for (const igMetaField* destination : {k_dest1, k_dest2}) {
    if (qenSharedMetaField* field = classData->getField(destination)) field->setSendInPackets(false);
  }
}

}  // namespace Zez::Qen
