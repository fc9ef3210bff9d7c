// Side mappings looked up by character, and the packed mapping lists: exact element class, the
// count and two fields per record, the first record of a key kept when lists merge.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace sideMappingsTest {

class SideMappingsTest : public GameModelTest {
 protected:
  static igSmartPointer<qenSideMapping> side(int64_t characterId, uint32_t sideId) {
    igSmartPointer<qenSideMapping> mapping = qenSideMapping::_instantiateRef();
    mapping->setCharacterID(characterId);
    mapping->setSideID(sideId);
    return mapping;
  }
  static igSmartPointer<qenRoleMapping> role(const char* key, const char* persona) {
    igSmartPointer<qenRoleMapping> mapping = qenRoleMapping::_instantiateRef();
    mapping->setRoleToRemap(key);
    mapping->setPersona(persona);
    return mapping;
  }
};

TEST_F(SideMappingsTest, FindMappingAnswersTheFirstRecordOfTheCharacter) {
  igSmartPointer<qenSideMappingList> list = qenSideMappingList::_instantiateRef();
  EXPECT_EQ(list->findMapping(-1), nullptr);
  list->append(side(7, 1).get());
  list->append(
      igSmartPointer<qenSideMapping>(qenSideMapping::_instantiateRef()).get());  // the defaults: character -1, side 0
  list->append(side(7, 2).get());
  list->append(side(-1, 5).get());

  struct Case {
    int64_t characterId;
    uint32_t sideId;  // of the record found
  };
  for (const Case& c : std::vector<Case>{{7, 1}, {-1, 0}}) {
    const qenSideMapping* found = list->findMapping(c.characterId);
    ASSERT_NE(found, nullptr) << c.characterId;
    EXPECT_EQ(found->getSideID(), c.sideId) << c.characterId;
  }
  EXPECT_EQ(list->findMapping(8), nullptr);
}

TEST_F(SideMappingsTest, ListsPackACountAndEachRecordsTwoFields) {
  igSmartPointer<qenSideMappingList> sides = qenSideMappingList::_instantiateRef();
  sides->append(side(0x0102030405060708LL, 9).get());
  sides->append(side(-1, 0xFFFFFFFFu).get());
  CPackedData packet;
  sides->pack(&packet);
  CPackedData expected;
  expected.PutUint16(2);
  expected.PutInt64(0x0102030405060708LL);
  expected.PutUint32(9);
  expected.PutInt64(-1);
  expected.PutUint32(0xFFFFFFFFu);
  EXPECT_EQ(bytesOf(packet), bytesOf(expected));

  CPackedData received(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenSideMappingList> copy = qenSideMappingList::_instantiateRef();
  copy->append(side(3, 3).get());  // replaced by what is read
  copy->unpack(&received);
  ASSERT_EQ(copy->getCount(), 2);
  EXPECT_EQ(copy->findMapping(-1)->getSideID(), 0xFFFFFFFFu);
  EXPECT_EQ(copy->get(0)->getCharacterID(), 0x0102030405060708LL);

  // String-keyed records travel as their two strings; a role list read back keeps its order.
  igSmartPointer<qenRoleMappingList> roles = qenRoleMappingList::_instantiateRef();
  roles->addRoleMapping(role("Captain", "Old Tom"));
  roles->addRoleMapping(role("Mate", nullptr));
  CPackedData rolePacket;
  roles->pack(&rolePacket);
  CPackedData roleReceived(rolePacket.data(), static_cast<int>(rolePacket.size()));
  igSmartPointer<qenRoleMappingList> roleCopy = qenRoleMappingList::_instantiateRef();
  roleCopy->unpack(&roleReceived);
  ASSERT_EQ(roleCopy->getCount(), 2);
  EXPECT_STREQ(roleCopy->get(0)->getPersona(), "Old Tom");
  EXPECT_STREQ(roleCopy->get(1)->getRoleToRemap(), "Mate");
}

TEST_F(SideMappingsTest, ListsTakeOnlyTheirOwnRecordClass) {
  igSmartPointer<qenSideMappingList> sides = qenSideMappingList::_instantiateRef();
  sides->append(igSmartPointer<qenRoleMapping>(qenRoleMapping::_instantiateRef()).get());
  EXPECT_EQ(sides->getCount(), 0);
  EXPECT_TRUE(log.contains("Type mismatch in packet object list of qenSideMapping"));
}

TEST_F(SideMappingsTest, MergingAListKeepsTheRecordsAlreadyThereAndSharesTheNewOnes) {
  igSmartPointer<qenRoleMappingList> mine = qenRoleMappingList::_instantiateRef();
  mine->addRoleMapping(role("A", "1"));
  mine->addRoleMapping(role("B", "2"));
  igSmartPointer<qenRoleMappingList> other = qenRoleMappingList::_instantiateRef();
  other->addRoleMapping(role("b", "other"));
  other->addRoleMapping(role("C", "3"));
  mine->addRoleMappingList(other.get());
  ASSERT_EQ(mine->getCount(), 3);
  EXPECT_STREQ(mine->get(1)->getPersona(), "2");
  EXPECT_EQ(mine->get(2), other->get(1)) << "the same record, not a copy";

  // The persona-to-role twin reads pairs the same way; an odd count adds nothing.
  igSmartPointer<qenPersonaToRoleMappingList> personas = qenPersonaToRoleMappingList::_instantiateRef();
  igSmartPointer<qenSharedStringList> odd = qenSharedStringList::_instantiateRef();
  for (const char* text : {"Jack", "Captain", "Anne"}) odd->append(igStringRef(text));
  personas->addPersonaToRoleMappingList(odd.get());
  EXPECT_EQ(personas->getCount(), 0);
  odd->append(igStringRef("Mate"));
  personas->addPersonaToRoleMappingList(odd.get());
  ASSERT_EQ(personas->getCount(), 2);
  EXPECT_STREQ(personas->get(1)->getRole(), "Mate");
}

}  // namespace sideMappingsTest
