// AI spawns, ad hoc spawns and respawn descriptions: their defaults, their packed form (null
// strings as empty ones) and which element classes their lists take.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/encounters/setup/qenAdHocSpawn.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A zone server's own kinds of spawn.
class qenTestAISpawn : public qenAISpawn {
  IG_DECLARE_CLASS(qenTestAISpawn, qenAISpawn)
};
IG_IMPLEMENT_CLASS(qenTestAISpawn, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestAISpawn)

class qenTestAdHocSpawn : public qenAdHocSpawn {
  IG_DECLARE_CLASS(qenTestAdHocSpawn, qenAdHocSpawn)
};
IG_IMPLEMENT_CLASS(qenTestAdHocSpawn, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestAdHocSpawn)

}  // namespace Zez::Qen

namespace aiSpawnsTest {

class AISpawnsTest : public GameModelTest {};

TEST_F(AISpawnsTest, AFreshAISpawnPacksItsNullStringsAsEmptyOnes) {
  igSmartPointer<qenAISpawnList> list = qenAISpawnList::_instantiateRef();
  igSmartPointer<qenAISpawn> spawn = qenAISpawn::_instantiateRef();
  EXPECT_EQ(spawn->getSide(), nullptr);
  EXPECT_EQ(spawn->getHeading(), -1.0f);
  spawn->setPersona("Blackbeard");
  spawn->setPersona(nullptr);  // back to null
  EXPECT_EQ(spawn->getPersona(), nullptr);
  spawn->getPersonaAdjectives()->append(igStringRef("cruel"));
  list->append(spawn.get());

  CPackedData packet;
  list->pack(&packet);
  // Count, then the first field: the side, written as an empty string.
  CPackedData head;
  head.PutUint16(1);
  head.PutString("");
  EXPECT_EQ(bytesOf(packet).substr(0, head.size()), bytesOf(head));

  CPackedData received(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenAISpawnList> copy = qenAISpawnList::_instantiateRef();
  copy->unpack(&received);
  EXPECT_FALSE(received.getReadErrorFlag());
  ASSERT_EQ(copy->getCount(), 1);
  const qenAISpawn* read = copy->get(0);
  EXPECT_EQ(read->getShipLevel(), 1);
  EXPECT_EQ(read->getAvatarLevel(), 1);
  EXPECT_EQ(read->getHeading(), -1.0f);
  EXPECT_STREQ(read->getDefaultStationType(), "");
  EXPECT_EQ(std::string(read->getPersona() ? read->getPersona() : ""), "");
  ASSERT_EQ(read->getPersonaAdjectives()->getCount(), 1);
  EXPECT_STREQ(read->getPersonaAdjectives()->get(0), "cruel");
  EXPECT_EQ(received.GetGetIndex(), packet.size()) << "every field read back";
}

TEST_F(AISpawnsTest, OnlyTheAISpawnListTakesSubclasses) {
  igSmartPointer<qenAISpawnList> spawns = qenAISpawnList::_instantiateRef();
  spawns->append(igSmartPointer<qenTestAISpawn>(qenTestAISpawn::_instantiateRef()).get());
  EXPECT_EQ(spawns->getCount(), 1);
  spawns->append(igSmartPointer<qenAdHocSpawn>(qenAdHocSpawn::_instantiateRef()).get());
  EXPECT_EQ(spawns->getCount(), 1);

  igSmartPointer<qenAdHocSpawnList> adHoc = qenAdHocSpawnList::_instantiateRef();
  adHoc->append(igSmartPointer<qenTestAdHocSpawn>(qenTestAdHocSpawn::_instantiateRef()).get());
  EXPECT_EQ(adHoc->getCount(), 0);
  EXPECT_TRUE(log.contains("Type mismatch in packet object list of qenAdHocSpawn"));
}

TEST_F(AISpawnsTest, RespawnDescriptionsAndAdHocSpawnsRoundTrip) {
  igSmartPointer<qenAdHocRespawnDesc> fresh = qenAdHocRespawnDesc::_instantiateRef();
  CPackedData freshPacket;
  fresh->pack(&freshPacket);
  const std::string bytes = bytesOf(freshPacket);
  int32_t last = 0;
  ASSERT_GE(bytes.size(), sizeof last);
  bytes.copy(reinterpret_cast<char*>(&last), sizeof last, bytes.size() - sizeof last);
  EXPECT_EQ(last, -1) << "no zone object before";

  igSmartPointer<qenAdHocRespawnDesc> desc = qenAdHocRespawnDesc::_instantiateRef();
  desc->setPersonaName("Calico");
  desc->setDeedType("Brig");
  desc->setShipLevel(30);
  desc->setPosition(igVec3f{1.0f, -2.0f, 3.5f});
  desc->setRotation(1.25f);
  desc->setDestPort("Nassau");
  desc->setOldZoneObjectClientID(77);
  igSmartPointer<qenAdHocSpawn> spawn = qenAdHocSpawn::_instantiateRef();
  spawn->setPersonaName("Calico");
  spawn->setSpawnTable("pirates");
  spawn->getPersonaAdjectives()->append(igStringRef("sly"));

  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    CPackedData packet;
    packet.setDebug(tagged);
    desc->pack(&packet);
    spawn->pack(&packet);
    CPackedData received(packet.data(), static_cast<int>(packet.size()));
    igSmartPointer<qenAdHocRespawnDesc> descCopy = qenAdHocRespawnDesc::_instantiateRef();
    igSmartPointer<qenAdHocSpawn> spawnCopy = qenAdHocSpawn::_instantiateRef();
    descCopy->unpack(&received);
    spawnCopy->unpack(&received);
    EXPECT_FALSE(received.getReadErrorFlag());
    EXPECT_STREQ(descCopy->getDestPort(), "Nassau");
    EXPECT_EQ(descCopy->getShipLevel(), 30);
    EXPECT_EQ(descCopy->getAvatarLevel(), 1);
    EXPECT_EQ(descCopy->getPosition().y, -2.0f);
    EXPECT_EQ(descCopy->getRotation(), 1.25f);
    EXPECT_EQ(descCopy->getOldZoneObjectClientID(), 77);
    EXPECT_STREQ(spawnCopy->getSpawnTable(), "pirates");
    EXPECT_STREQ(spawnCopy->getPersonality(), "");
    ASSERT_EQ(spawnCopy->getPersonaAdjectives()->getCount(), 1);
    EXPECT_STREQ(spawnCopy->getPersonaAdjectives()->get(0), "sly");
  }
}

}  // namespace aiSpawnsTest
