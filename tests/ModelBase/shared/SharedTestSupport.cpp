#include "SharedTestSupport.h"

#include "BaseKit/frame/qenMetaMap.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestCargo, ModelBaseTests, IG_CONCRETE)
void qenTestCargo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weight).def(0);
}

IG_IMPLEMENT_CLASS(qenTestShip, ModelBaseTests, IG_CONCRETE, IG_DEPENDS(qenTestCargo))
void qenTestShip::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(crew).def(0);
  IG_F(speed).def(0.0f);
  IG_F(sunk).def(false);
  IG_F(captain).def(nullptr);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(cargoValue).def(int64_t{0});
  IG_F(heading).def(0.0);
  IG_F(flagColour).def(uint8_t{0});
  IG_F(hold);
  IG_F(escort);
}

void qenTestShip::fillFieldList(qenSharedMeta* classData) {
  qenSharedObject::fillFieldList(classData);
  classData->setFieldAsChild(k_escort, false);
}

IG_IMPLEMENT_CLASS(qenTestTender, ModelBaseTests, IG_CONCRETE, IG_DEPENDS(qenTestShip))
void qenTestTender::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(consort);
  IG_F(motto).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenTestBattery, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestBattery)

IG_IMPLEMENT_CLASS(qenTestLantern, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestLantern)

IG_IMPLEMENT_CLASS(qenTestPlainRecord, ModelBaseTests, IG_CONCRETE)
void qenTestPlainRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(0);
}

IG_IMPLEMENT_CLASS(qenTestJournalListener, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestJournalListener)

std::vector<std::string>& qenTestJournalListener::journal() {
  static std::vector<std::string> s_journal;
  return s_journal;
}

igSmartPointer<qenTestJournalListener> qenTestJournalListener::make(const char* tag) {
  igSmartPointer<qenTestJournalListener> l = qenTestJournalListener::_instantiateRef();
  l->tag = tag;
  return l;
}

void qenTestJournalListener::send(qenSharedObject*) { journal().push_back(tag + ":send"); }
void qenTestJournalListener::update(qenSharedObject* object) {
  journal().push_back(tag + ":update");
  flagsAtUpdate = object->_flags;
  ++updates;
}
void qenTestJournalListener::preDestroy(qenSharedObject*) { journal().push_back(tag + ":preDestroy"); }
void qenTestJournalListener::event(qenSharedObject*, Event) {
  journal().push_back(tag + ":event");
  ++events;
  if (removeSelfOnEvent && removeFrom) removeFrom->removeListener(this);
}
void qenTestJournalListener::destroy(qenSharedObject*) { journal().push_back(tag + ":destroy"); }

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

void SharedObjectTest::SetUp() {
  qenTestShip::getClassTypeSafe();
  qenTestBattery::getClassTypeSafe();
  qenTestLantern::getClassTypeSafe();
  qenTestTender::getClassTypeSafe();
  qenTestPlainRecord::getClassTypeSafe();
  qenMetaMap::init();
  qenTestJournalListener::journal().clear();
  managerScope.install(&manager);
  cargoMeta = qenSharedObject::registerClass(3, qenTestCargo::getClassMeta(), qenEnums::Unknown_Server,
                                             qenEnums::Unknown_Server);
  shipMeta = qenSharedObject::registerClass(12, qenTestShip::getClassMeta(), qenEnums::Unknown_Server,
                                            qenEnums::Unknown_Server);
  batteryMeta = qenSharedObject::registerClass(7, qenTestBattery::getClassMeta(), qenEnums::Unknown_Server,
                                               qenEnums::Unknown_Server);
  ASSERT_NE(cargoMeta, nullptr);
  ASSERT_NE(shipMeta, nullptr);
  ASSERT_NE(batteryMeta, nullptr);
}

void SharedObjectTest::TearDown() {
  manager.forceDestroyAll();
  managerScope.restore();
  qenGlobalListener::cleanup();
  qenSharedObject::clearClasses();
  qenMetaMap::cleanup();
  qenTestJournalListener::journal().clear();
}

std::unique_ptr<CPackedData> SharedObjectTest::receive(const CPackedData& packet, std::vector<char>& storage) {
  storage.assign(packet.data(), packet.data() + packet.size());
  auto received = std::make_unique<CPackedData>(storage.data(), static_cast<int>(storage.size()));
  received->GetUint8();
  return received;
}

igSmartPointer<qenTestShip> Replication::makeSentShip() {
  igSmartPointer<qenTestShip> ship = qenTestShip::_instantiateRef();
  ship->setLocalId(5);
  ship->setSourceServer(qenEnums::Zone);
  ship->_crew = 120;
  ship->_speed = 7.5f;
  ship->_sunk = true;
  ship->_captain = "Ysolde";
  ship->_nation = qenEnums::FRANCE;
  ship->_cargoValue = 0x123456789LL;
  ship->_heading = 271.25;
  ship->_flagColour = 9;
  return ship;
}

qenTestShip* Replication::receivedCopy(qenTestShip* sent) {
  CPackedData* create = nullptr;
  asSender([&] { create = sent->buildCreatePacket(nullptr); });
  return qenTestShip::dynamicCast(apply(*create));
}

qenSharedObject* Replication::apply(const CPackedData& message) {
  std::vector<char> storage(message.data(), message.data() + message.size());
  auto received = std::make_unique<CPackedData>(storage.data(), static_cast<int>(storage.size()));
  const uint8_t kind = received->GetUint8();
  switch (kind) {
    case MsgKind::CreateObject:
      return qenSharedObject::createFromPacket(received.get());
    case MsgKind::UpdateObject:
      return qenSharedObject::updateFromPacket(received.get());
    case MsgKind::DestroyObject:
      qenSharedObject::destroyFromPacket(received.get());
      return nullptr;
    case MsgKind::EventObject:
      qenSharedObject::eventFromPacket(received.get());
      return nullptr;
    default:
      return nullptr;
  }
}

std::unique_ptr<CPackedData> Replication::destroyMessage(qenSharedObject* object) {
  auto message = std::make_unique<CPackedData>(128);
  message->PutUint8(MsgKind::DestroyObject);
  object->buildDestroyPacket(message.get(), nullptr);
  return message;
}
