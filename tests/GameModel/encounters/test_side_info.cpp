// Side infos: the friend-or-foe answers, building one from a resolved side, the map by side id,
// and the exact bytes of a side-info list with their way back.
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/encounters/qenEncounterSide.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/encounters/EncounterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace sideInfoTest {

igSmartPointer<qenCoup> namedCoup(const char* name, int32_t value = 0) {
  igSmartPointer<qenCoup> made = qenCoup::_instantiateRef();
  made->setTargetName(name);
  made->setTargetNameID(makeStringID(name));
  made->setTargetValue(value);
  return made;
}

igSmartPointer<qenSideInfo> sideInfo(uint32_t id, const char* shown, bool grouped) {
  libGameModel_arkRegister();
  igSmartPointer<qenSideInfo> info = qenSideInfo::_instantiateRef();
  info->setSideNameID(id);
  info->setDisplayName(shown);
  info->setGroupedWithFriendlyPlayer(grouped);
  return info;
}

std::string packedSides(const qenSideInfoList* list, bool tagged) {
  CPackedData packet;
  packet.setDebug(tagged);
  list->pack(&packet);
  return std::string(packet.data(), packet.size());
}

}  // namespace sideInfoTest

using namespace sideInfoTest;

TEST(SideInfo, ASideIsItsOwnAllyUnlessItMayAttackItself) {
  struct Case {
    const char* name;
    bool attacksItself;
    bool alliedToItself;  // in its ally map
    bool expected;
  };
  const Case cases[] = {
      {"plain", false, false, true},
      {"listed as ally too", false, true, true},
      {"attacks itself", true, false, false},
      {"attacks itself but allied", true, true, true},
  };
  const uint32_t own = makeStringID("Crown");
  for (const Case& c : cases) {
    igSmartPointer<qenSideInfo> info = sideInfo(own, "Crown", true);
    if (c.attacksItself) info->getAttackMap()->addCoup(namedCoup("Crown").get());
    if (c.alliedToItself) info->getAllyMap()->addCoup(namedCoup("Crown").get());
    EXPECT_EQ(info->isAlly(own), c.expected) << c.name;
    EXPECT_EQ(info->isAttackable(own), c.attacksItself) << c.name;
  }
  igSmartPointer<qenSideInfo> info = sideInfo(own, "Crown", true);
  info->getAttackMap()->addCoup(namedCoup("Pirates").get());
  info->getAllyMap()->addCoup(namedCoup("Navy").get());
  EXPECT_TRUE(info->isAttackable(makeStringID("pirates")));
  EXPECT_FALSE(info->isAttackable(makeStringID("Navy")));
  EXPECT_FALSE(info->isAttackable(makeStringID("Nobody")));
  EXPECT_TRUE(info->isAlly(makeStringID("Navy")));
  EXPECT_FALSE(info->isAlly(makeStringID("Pirates")));
}

TEST(SideInfo, InitializeCopiesAResolvedSideAndFillsTheMapsOnlyOnRequest) {
  libGameModel_arkRegister();
  igSmartPointer<qenEncounterSide> side = qenEncounterSide::_instantiateRef();
  side->setSideName("Crown");
  side->init();
  side->setGroupedWithFriendlyPlayer(false);
  side->getEnemyMap()->addCoup(namedCoup("Pirates").get());
  side->getEnemyMap()->addCoup(namedCoup("Dutch").get());
  side->getAllyMap()->addCoup(namedCoup("Navy").get());

  igSmartPointer<qenSideInfo> info = qenSideInfo::_instantiateRef();
  info->initialize(side.get());
  EXPECT_EQ(info->getSideNameID(), makeStringID("Crown"));
  EXPECT_STREQ(info->getDisplayName(), "Crown");  // no display name: the side's name
  EXPECT_FALSE(info->getGroupedWithFriendlyPlayer());
  ASSERT_EQ(info->getAttackList()->getCount(), 2);
  // The very coups, in map order.
  EXPECT_EQ(info->getAttackList()->get(0), side->getEnemyMap()->get(0));
  EXPECT_EQ(info->getAttackList()->get(1), side->getEnemyMap()->get(1));
  EXPECT_EQ(info->getAllyList()->get(0), side->getAllyMap()->get(0));
  EXPECT_EQ(info->getAttackMap()->getCount(), 0);
  EXPECT_FALSE(info->isAttackable(makeStringID("Pirates")));

  info->initCoupMaps();
  EXPECT_TRUE(info->isAttackable(makeStringID("Pirates")));
  EXPECT_TRUE(info->isAttackable(makeStringID("Dutch")));
  EXPECT_TRUE(info->isAlly(makeStringID("Navy")));

  side->_displayName = "His Majesty";
  igSmartPointer<qenSideInfo> shown = qenSideInfo::_instantiateRef();
  shown->initialize(side.get());
  EXPECT_STREQ(shown->getDisplayName(), "His Majesty");
}

TEST(SideInfo, TheMapIsSortedByIdKeepsDuplicatesButNotTheSameObjectTwice) {
  libGameModel_arkRegister();
  igSmartPointer<qenSideInfoMap> map = qenSideInfoMap::_instantiateRef();
  igSmartPointer<qenSideInfo> high = sideInfo(0x7000, "High", true);
  igSmartPointer<qenSideInfo> low = sideInfo(0x10, "Low", true);
  igSmartPointer<qenSideInfo> lowAgain = sideInfo(0x10, "Low again", false);
  map->addSideInfo(high.get());
  map->addSideInfo(low.get());
  map->addSideInfo(low.get());
  EXPECT_EQ(map->getCount(), 2);
  map->addSideInfo(lowAgain.get());
  ASSERT_EQ(map->getCount(), 3);
  EXPECT_EQ(map->get(2), high.get());
  const qenSideInfo* found = map->findSideInfo(0x10);
  EXPECT_TRUE(found == low.get() || found == lowAgain.get());
  EXPECT_EQ(map->findSideInfo(0x7000), high.get());
  EXPECT_EQ(map->findSideInfo(0x11), nullptr);
  map->clearSideInfo();
  EXPECT_EQ(map->getCount(), 0);
  EXPECT_EQ(map->findSideInfo(0x10), nullptr);
}

TEST(SideInfo, AListPacksEachSideThenItsAlliesThenItsTargets) {
  igSmartPointer<qenSideInfo> crown = sideInfo(11, "Crown", true);
  crown->getAllyList()->append(namedCoup("Navy", 2).get());
  crown->getAttackList()->append(namedCoup("Pirates").get());
  crown->getAttackList()->append(namedCoup("Dutch", -1).get());
  igSmartPointer<qenSideInfo> pirates = sideInfo(22, "", false);
  igSmartPointer<qenSideInfoList> list = qenSideInfoList::_instantiateRef();
  list->append(crown.get());
  list->append(pirates.get());

  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    WireBytes expected(tagged);
    expected.count(2).field(uint32_t{11}).text("Crown").field(true);
    expected.count(1).text("Navy").field(makeStringID("Navy")).field(int32_t{2});
    expected.count(2).text("Pirates").field(makeStringID("Pirates")).field(int32_t{0});
    expected.text("Dutch").field(makeStringID("Dutch")).field(int32_t{-1});
    expected.field(uint32_t{22}).text("").field(false).count(0).count(0);
    ASSERT_EQ(packedSides(list.get(), tagged), expected.str());

    igSmartPointer<qenSideInfoList> back = qenSideInfoList::_instantiateRef();
    CPackedData reader(expected.str().data(), static_cast<int>(expected.str().size()));
    back->unpack(&reader);
    EXPECT_FALSE(reader.getReadErrorFlag());
    ASSERT_EQ(back->getCount(), 2);
    const qenSideInfo* first = back->get(0);
    EXPECT_EQ(first->getSideNameID(), 11u);
    EXPECT_STREQ(first->getDisplayName(), "Crown");
    EXPECT_TRUE(first->getGroupedWithFriendlyPlayer());
    // Received: the relations live in the maps only.
    EXPECT_EQ(first->getAllyList(), nullptr);
    EXPECT_EQ(first->getAttackList(), nullptr);
    EXPECT_TRUE(first->isAlly(makeStringID("Navy")));
    EXPECT_EQ(first->getAllyMap()->findCoup("Navy")->getTargetValue(), 2);
    EXPECT_TRUE(first->isAttackable(makeStringID("Pirates")));
    EXPECT_TRUE(first->isAttackable(makeStringID("Dutch")));
    EXPECT_EQ(first->getAttackMap()->findCoup("Dutch")->getTargetPtr(), nullptr);
    const qenSideInfo* second = back->get(1);
    EXPECT_FALSE(second->getGroupedWithFriendlyPlayer());
    EXPECT_EQ(second->getAllyMap()->getCount(), 0);
    EXPECT_EQ(second->getAttackMap()->getCount(), 0);
    EXPECT_EQ(second->getAllyList(), nullptr);
  }
}

TEST(SideInfo, AnEmptyListIsItsCountAloneAndAReceivedSideInfoPacksWithEmptyLists) {
  libGameModel_arkRegister();
  igSmartPointer<qenSideInfoList> empty = qenSideInfoList::_instantiateRef();
  for (bool tagged : {false, true}) EXPECT_EQ(packedSides(empty.get(), tagged), WireBytes(tagged).count(0).str());

  // A side info read from the wire has given its lists up; packing it again must not fail.
  igSmartPointer<qenSideInfoList> list = qenSideInfoList::_instantiateRef();
  igSmartPointer<qenSideInfo> crown = sideInfo(11, "Crown", true);
  crown->getAttackList()->append(namedCoup("Pirates").get());
  list->append(crown.get());
  const std::string bytes = packedSides(list.get(), false);
  igSmartPointer<qenSideInfoList> back = qenSideInfoList::_instantiateRef();
  CPackedData reader(bytes.data(), static_cast<int>(bytes.size()));
  back->unpack(&reader);
  WireBytes again(false);
  again.count(1).field(uint32_t{11}).text("Crown").field(true).count(0).count(0);
  EXPECT_EQ(packedSides(back.get(), false), again.str());
}
