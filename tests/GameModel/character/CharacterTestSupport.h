#pragma once
// A fixture for character tests: the character's classes in the class table, a listener that
// counts updates and keeps the calls sent to it, and a character made through its class.
#include <initializer_list>
#include <string>
#include <vector>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "GameModelTestSupport.h"

namespace Zez::Qen {

// Counts the updates it hears and keeps the bytes of every message sent through it.
class qenTestCharacterListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestCharacterListener, qenObjectListener)

 public:
  int updates = 0;
  std::vector<std::string> packets;

  void update(qenSharedObject*, qenSharedObject*) override { ++updates; }
  void update(qenSharedObject*) override { ++updates; }
  void sendPacket(qenSharedObject*, CPackedData* packet, bool, qenEnums::ProcessType) override {
    packets.emplace_back(packet->data(), packet->size());
  }
};

// A room manager of no process, for tests that need the current encounter's information.
class qenTestCharacterRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenTestCharacterRoomMgr, qenRoomMgrBase)
};

}  // namespace Zez::Qen

// Whether a captured log line at `severity` holds `part`.
bool loggedAt(const std::string& part, LogItemSeverityLevel severity);

class CharacterTest : public GameModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every class a character holds, and the character classes, in the class table.
  static void addCharacterClasses();
  // A new character with every created reference, as the class makes it.
  static Zez::igSmartPointer<Zez::Qen::qenCharacter> makeCharacter();
  // Publishes a catalogue of ship types of these names, each with the hold description
  // "TestShipHold" (entered as a named static); undone by TearDown.
  void publishShipTypes(std::initializer_list<const char*> names);
  // Statics the manager only indexes, kept alive until TearDown.
  std::vector<Zez::igSmartPointer<Zez::Qen::qenSharedObject>> keptStatics;
  // The named static `name` of class T, entered in the manager so that look-ups by key find it.
  template <class T>
  Zez::igSmartPointer<T> addStatic(int dbId, const char* name) {
    Zez::igSmartPointer<T> object = T::_instantiateRef();
    object->setName(name);
    addClass(dbId, T::getClassMetaSafe());
    object->setLocalId(Zez::Qen::qenNamedStatic::getLocalIdFromName(name));
    object->addToManager(false);
    return object;
  }
};
