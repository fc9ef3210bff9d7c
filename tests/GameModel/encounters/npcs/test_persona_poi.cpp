// Persona points of interest: the mode that follows the player's room, the room test, the position
// taken from the NPC's zone object, the label and the waypoint key.
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/npcs/qenPersonaPOI.h"
#include "tests/GameModel/missions/MissionTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace personaPoiTest {

constexpr uint32_t kPersonaRoom = 77;
constexpr uint32_t kPlacerRoom = 5;

class PersonaPOI : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(240, qenPersonaPOI::getClassMetaSafe());
    addClass(241, qenTestZoneObject::getClassMetaSafe());
  }
  static igSmartPointer<qenPersonaPOI> point() {
    igSmartPointer<qenPersonaPOI> made = qenPersonaPOI::_instantiateRef();
    made->setPersonaRoomNameID(kPersonaRoom);
    made->setPersonaZoneNameID(901);
    made->setPersonaZoneInstance(3);
    made->setRoomNameID(kPlacerRoom);
    return made;
  }
};

TEST_F(PersonaPOI, TheModeFollowsThePlayersRoomAndReplicatesOnlyWhenItChanges) {
  igSmartPointer<qenPersonaPOI> p = point();
  ASSERT_EQ(p->getMode(), qenPersonaPOI::PERSONA_POI_NPC);
  struct Step {
    uint32_t room;
    qenPersonaPOI::PERSONA_POI_MODE mode;
    bool dirty;
  };
  const Step steps[] = {
      {kPersonaRoom, qenPersonaPOI::PERSONA_POI_NPC, false},
      {kPlacerRoom, qenPersonaPOI::PERSONA_POI_EXIT, true},
      {12, qenPersonaPOI::PERSONA_POI_EXIT, false},
      {kPersonaRoom, qenPersonaPOI::PERSONA_POI_NPC, true},
  };
  for (const Step& s : steps) {
    p->makeClean(true);
    ASSERT_FALSE(p->getFlag(SO_UpdateDirty));
    p->updateRoom(s.room);
    EXPECT_EQ(p->getMode(), s.mode) << s.room;
    EXPECT_EQ(p->getFlag(SO_UpdateDirty), s.dirty) << s.room;
    EXPECT_EQ(p->isMapPOI(), s.mode == qenPersonaPOI::PERSONA_POI_EXIT) << s.room;
    EXPECT_EQ(p->isExitPOI(), s.mode == qenPersonaPOI::PERSONA_POI_EXIT) << s.room;
  }
  EXPECT_EQ(p->getExitRoomNameID(), kPersonaRoom);
  EXPECT_EQ(p->getExitZoneNameID(), 901u);
  EXPECT_EQ(p->getExitZoneInstance(), 3);

  igMetaEnum* modes = qenPersonaPOI::getPERSONA_POI_MODEMetaEnum();
  ASSERT_EQ(modes, qenPersonaPOI::getPERSONA_POI_MODEMetaEnum());
  EXPECT_STREQ(modes->getName(), "PERSONA_POI_MODE");
  EXPECT_STREQ(modes->getEnumName(qenPersonaPOI::PERSONA_POI_EXIT), "PERSONA_POI_EXIT");
}

TEST_F(PersonaPOI, ThePersonasRoomCountsInNpcModeAndThePlacersRoomOnlyWithAValidExit) {
  struct Case {
    qenPersonaPOI::PERSONA_POI_MODE mode;
    bool exitValid;
    uint32_t room;
    bool inRoom;
  };
  const Case cases[] = {
      {qenPersonaPOI::PERSONA_POI_NPC, false, kPersonaRoom, true},
      {qenPersonaPOI::PERSONA_POI_NPC, false, kPlacerRoom, false},
      {qenPersonaPOI::PERSONA_POI_NPC, true, kPlacerRoom, true},
      {qenPersonaPOI::PERSONA_POI_EXIT, false, kPersonaRoom, false},
      {qenPersonaPOI::PERSONA_POI_EXIT, false, kPlacerRoom, false},
      {qenPersonaPOI::PERSONA_POI_EXIT, true, kPlacerRoom, true},
      {qenPersonaPOI::PERSONA_POI_EXIT, true, kPersonaRoom, false},
  };
  igSmartPointer<qenPersonaPOI> p = point();
  for (const Case& c : cases) {
    p->setMode(c.mode);
    p->setExitValid(c.exitValid);
    EXPECT_EQ(p->isInRoom(c.room), c.inRoom) << c.mode << " " << c.exitValid << " " << c.room;
  }
}

TEST_F(PersonaPOI, InNpcModeThePointStandsWhereTheNpcStandsAndNowhereWithoutIt) {
  igSmartPointer<qenPersonaPOI> p = point();
  igMatrix44f placed;
  placed.makeTranslation({1.0f, 2.0f, 3.0f});
  p->setMatrix(placed);
  igSmartPointer<qenTestZoneObject> npc = qenTestZoneObject::_instantiateRef();
  npc->position = {40.0f, 0.5f, -12.0f};
  ASSERT_EQ(npc->addToDatabase(-1), ErrorCode::None);
  p->setZoneObjectID(npc->getId());

  igVec3f at = p->getPosition();
  EXPECT_EQ(at.x, 40.0f);
  EXPECT_EQ(at.z, -12.0f);
  p->setMode(qenPersonaPOI::PERSONA_POI_EXIT);
  at = p->getPosition();
  EXPECT_EQ(at.x, 1.0f) << "an exit stands at its placer";
  EXPECT_EQ(at.y, 2.0f);

  p->setMode(qenPersonaPOI::PERSONA_POI_NPC);
  npc->removeFromManager();
  at = p->getPosition();
  EXPECT_EQ(at.x, 0.0f) << "the NPC is gone";
  EXPECT_EQ(at.z, 0.0f);

  // A point naming itself (or another point) plays no persona and must not chase itself.
  ASSERT_EQ(p->addToDatabase(-1), ErrorCode::None);
  p->setZoneObjectID(p->getId());
  at = p->getPosition();
  EXPECT_EQ(at.x, 0.0f);
}

TEST_F(PersonaPOI, ThePointIsLabelledWithThePersonasNameKeysOrElseItsOwnName) {
  igSmartPointer<qenPersonaPOI> p = point();
  p->setName("Harbour Office");
  igSmartPointer<qenStringKeyDesc> own = qenStringKeyDesc::_instantiateRef();
  p->populateNameDesc(own.get());
  EXPECT_STREQ(own->getFormat(), "Harbour Office");
  EXPECT_EQ(own->getCount(), 0);
  EXPECT_STREQ(p->getNextTargetKey(), "next_target_label");

  p->setPersonaName("Marlowe");
  igSmartPointer<qenStringKeyDesc> named = qenStringKeyDesc::_instantiateRef();
  p->populateNameDesc(named.get());
  EXPECT_STREQ(named->getFormat(), "persona_first_last");
  ASSERT_NE(named->findByName("FIRSTNAME"), nullptr);
  ASSERT_NE(named->findByName("LASTNAME"), nullptr);
  EXPECT_STREQ(named->findByName("FIRSTNAME")->getFormat(),
               qenPersona::getStringKeyHelper("Marlowe", qenPersona::FIRSTNAME).c_str());
  EXPECT_STREQ(named->findByName("LASTNAME")->getFormat(),
               qenPersona::getStringKeyHelper("Marlowe", qenPersona::LASTNAME).c_str());

  p->setName("");
  EXPECT_STREQ(p->getNextTargetKey(), "next_target_persona_label");
}

TEST_F(PersonaPOI, ComingInRangeRunsNoProcedure) {
  igSmartPointer<qenTestPOIProcManager> procs = qenTestPOIProcManager::_instantiateRef();
  igSmartPointer<qenProcManagerBase> previous = qenProcManagerBase::getInstance();
  qenProcManagerBase::setInstance(procs.get());
  igSmartPointer<qenPersonaPOI> p = point();
  igSmartPointer<qenContextObj> player = qenContextObj::_instantiateRef();
  p->setZonePlayer(player.get());
  igSmartPointer<qenTestZoneObject> visitor = qenTestZoneObject::_instantiateRef();
  p->onEnter(visitor.get());
  qenProcManagerBase::setInstance(previous.get());
  EXPECT_TRUE(procs->calls.empty());
}

}  // namespace personaPoiTest
