#pragma once
// A fixture for the port, economy and society rules: the character rule fixture with a zone
// whose encounter information names a port, state and time of day, port templates and ports
// known by name, and a character's structures in its ports.
#include <string>
#include <vector>

#include "CharacterRuleTestSupport.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/ports/qenLandmark.h"

class PortRuleTest : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    using namespace Zez::Qen;
    addClass(470, qenLandmarkTemplate::getClassMetaSafe());
    addClass(471, qenLandmark::getClassMetaSafe());
    shipyard = qenEconStructureDeedType::_instantiateRef();
    shipyard->setName("StructDeed_Shipyard");
    shipyard->setStructureCategories({"SHIPYARD", "Workshop"});
  }
  void TearDown() override {
    shipyard = nullptr;
    CharacterRuleTest::TearDown();
  }

  // The zone is in the port of that name (none for null), in that state and time of day.
  Zez::Qen::qenEncounterInfo* enterZone(const char* port, Zez::Qen::LandmarkState state = Zez::Qen::LM_NORMAL,
                                        Zez::Qen::qenEnums::TIMEOFDAY time = Zez::Qen::qenEnums::TIME_DAY) {
    using namespace Zez::Qen;
    rooms = qenTestCharacterRoomMgr::_instantiateRef();
    Zez::igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
    if (port != nullptr) info->setLandmarkName(port);
    info->setLandmarkState(state);
    info->setTimeOfDay(time);
    rooms->setInfo(info.get());
    qenRoomMgrBase::setInstance(rooms.get());
    return info.get();
  }

  // The character's presence in the port, with `structures` shipyards.
  Zez::Qen::qenCharPortPresence* presenceIn(const char* port, int structures = 0) {
    using namespace Zez::Qen;
    Zez::igSmartPointer<qenCharPortPresence> presence = qenCharPortPresence::_instantiateRef();
    presence->setPortName(port);
    character->getPortPresenceList()->append(presence.get(), true);
    for (int i = 0; i < structures; ++i) {
      Zez::igSmartPointer<qenEconStructure> structure = qenEconStructure::_instantiateRef();
      structure->setDeedType(shipyard.get());
      presence->appendStructure(structure.get());
    }
    return presence.get();
  }

  // A port template known by name, as the current-port look-up finds it.
  Zez::igSmartPointer<Zez::Qen::qenLandmarkTemplate> portTemplate(const char* name) {
    return known<Zez::Qen::qenLandmarkTemplate>(name);
  }

  Zez::igSmartPointer<Zez::Qen::qenEconStructureDeedType> shipyard;
};
