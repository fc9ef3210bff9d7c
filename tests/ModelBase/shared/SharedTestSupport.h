#pragma once
// Replicated classes, listeners and a fixture shared by the shared-object tests. The fixture
// installs a manager and registers the test classes; it restores the previous manager and clears
// the class table afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenCombatPoolHandler.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/transport/Msg.h"
#include "NetBase/transport/PackedData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectManagerScope.h"

namespace Zez::Qen {

class qenTestCargo : public qenSharedObject {
  IG_DECLARE_CLASS(qenTestCargo, qenSharedObject)
 public:
  IG_FIELD(int32_t, weight);
};

// Ten replicated fields after the two base ones: every kind of value descriptor and two
// references (a child and a plain one).
class qenTestShip : public qenSharedObject {
  IG_DECLARE_CLASS(qenTestShip, qenSharedObject)
 public:
  IG_FIELD(int32_t, crew);
  IG_FIELD(float, speed);
  IG_FIELD(bool, sunk);
  IG_FIELD(igStringRef, captain);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(int64_t, cargoValue);
  IG_FIELD(double, heading);
  IG_FIELD(uint8_t, flagColour);
  IG_FIELD(igSmartPointer<qenTestCargo>, hold);
  IG_FIELD(igSmartPointer<qenTestShip>, escort);

  // What the object's hooks saw, for the tests.
  bool applyUpdates = true;
  int postCreates = 0;
  int postUpdates = 0;

  void fillFieldList(qenSharedMeta* classData) override;
  bool preParsePacket(CPackedData*, qenEnums::PacketType type) override {
    return type != qenEnums::PACKET_UPDATE || applyUpdates;
  }
  void postCreate() override { ++postCreates; }
  void postUpdate() override { ++postUpdates; }
};

// A plain (uncounted) reference to a ship, and a text as its last replicated field.
class qenTestTender : public qenSharedObject {
  IG_DECLARE_CLASS(qenTestTender, qenSharedObject)
 public:
  IG_FIELD(qenTestShip*, consort);
  IG_FIELD(igStringRef, motto);
};

// A pool holder with no fields of its own.
class qenTestBattery : public qenCombatPoolHandler {
  IG_DECLARE_CLASS(qenTestBattery, qenCombatPoolHandler)
};

class qenTestLantern : public qenPositionedObject {
  IG_DECLARE_CLASS(qenTestLantern, qenPositionedObject)
 public:
  igVec3f getPosition() const override { return {1.0f, 2.0f, 3.0f}; }
};

// Not a shared object: registration refuses it.
class qenTestPlainRecord : public igObject {
  IG_DECLARE_CLASS(qenTestPlainRecord, igObject)
 public:
  IG_FIELD(int32_t, value);
};

// Writes "<tag>:<operation>" for each call into one journal.
class qenTestJournalListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestJournalListener, qenObjectListener)
 public:
  static std::vector<std::string>& journal();
  static igSmartPointer<qenTestJournalListener> make(const char* tag);

  std::string tag;
  // Flags of the object seen by the last update.
  uint32_t flagsAtUpdate = 0;
  int updates = 0;
  int events = 0;
  bool removeSelfOnEvent = false;
  qenSharedObject* removeFrom = nullptr;

  void send(qenSharedObject* object) override;
  void update(qenSharedObject* object) override;
  void preDestroy(qenSharedObject* object) override;
  void event(qenSharedObject* object, Event value) override;
  void destroy(qenSharedObject* object) override;
};

}  // namespace Zez::Qen

// Manager installed, test classes registered: cargo 3, ship 12, battery 7 (UDP updates off).
class SharedObjectTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new object of T with a local id, entered in the active manager (not announced).
  template <class T>
  Zez::igSmartPointer<T> makeManaged(int localId) {
    Zez::igSmartPointer<T> object = T::_instantiateRef();
    object->setLocalId(localId);
    object->addToManager(false);
    return object;
  }
  // The bytes of `packet` as a received message, its kind byte already read.
  static std::unique_ptr<CPackedData> receive(const CPackedData& packet, std::vector<char>& storage);

  LogCapture log;
  Zez::Qen::SharedObjectManager manager;
  ObjectManagerScope managerScope;
  Zez::Qen::qenSharedMeta* shipMeta = nullptr;
  Zez::Qen::qenSharedMeta* cargoMeta = nullptr;
  Zez::Qen::qenSharedMeta* batteryMeta = nullptr;
};

// One process as sender and receiver: two managers over one class table. Objects are built on
// the sender's side, their messages applied on the receiver's (the fixture's manager).
class Replication : public SharedObjectTest {
 protected:
  void SetUp() override {
    SharedObjectTest::SetUp();
    receiver = Zez::Qen::g_pObjectManager;
  }
  // Runs `fn` with the sender's manager active.
  template <class F>
  void asSender(F&& fn) {
    ObjectManagerScope scope(&sender);
    fn();
  }
  // The sender's ship 5, filled (no references).
  Zez::igSmartPointer<Zez::Qen::qenTestShip> makeSentShip();
  // The receiver's copy of `sent`, from its create message built on the sender's side.
  Zez::Qen::qenTestShip* receivedCopy(Zez::Qen::qenTestShip* sent);
  // Applies one message (kind byte first) to the receiver, as the network layer hands it over.
  Zez::Qen::qenSharedObject* apply(const CPackedData& message);
  // The destroy message of `object`, built on the sender's side.
  static std::unique_ptr<CPackedData> destroyMessage(Zez::Qen::qenSharedObject* object);

  Zez::Qen::SharedObjectManager sender;
  Zez::Qen::SharedObjectManager* receiver = nullptr;
};
