// Room entries and their list's finders, loading an entry's room by its file names, the room data
// caches of an encounter, and patrol routes converted on the room's mesh.
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rooms/qenRoomEntry.h"
#include "RoomTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace roomEntryTest {

igSmartPointer<qenRoomEntry> entry(const char* name, const char* file, const char* info = "") {
  igSmartPointer<qenRoomEntry> e = qenRoomEntry::_instantiateRef();
  if (name) e->setName(name);
  if (file) e->setRoomFile(file);
  e->setRoomInfoFile(info);
  return e;
}

TEST_F(RoomTest, EntryFindersIgnoreCaseTakeTheFirstMatchAndNeverMatchUnsetNames) {
  igSmartPointer<qenRoomEntryList> list = qenRoomEntryList::_instantiateRef();
  EXPECT_EQ(list->findRoomFileFromRoomName("Harbour"), nullptr);
  EXPECT_EQ(list->findRoomEntryFromRoomFile("hb"), nullptr);
  EXPECT_EQ(list->findRoomEntryFromRoomName("Harbour"), nullptr);

  igSmartPointer<qenRoomEntry> first = entry("Harbour", "hb_day");
  igSmartPointer<qenRoomEntry> second = entry("HARBOUR", "HB");
  igSmartPointer<qenRoomEntry> unset = qenRoomEntry::_instantiateRef();
  unset->setName(nullptr);
  unset->setRoomFile(nullptr);
  for (qenRoomEntry* e : {unset.get(), first.get(), second.get()}) list->append(e);

  struct Case {
    const char* name;
    qenRoomEntry* byName;
    qenRoomEntry* byFile;
  } cases[] = {{"harbour", first.get(), nullptr},
               {"hb", nullptr, second.get()},
               {"HB_DAY", nullptr, first.get()},
               {"fort", nullptr, nullptr},
               {nullptr, nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(list->findRoomEntryFromRoomName(c.name), c.byName);
    EXPECT_EQ(list->findRoomEntryFromRoomFile(c.name), c.byFile);
    const char* file = list->findRoomFileFromRoomName(c.name);
    EXPECT_STREQ(file, c.byName ? c.byName->getRoomFile() : nullptr);
  }
}

TEST_F(RoomTest, AnEntryFindsExtraPlacersOnlyInItsOwnModification) {
  igSmartPointer<qenRoomEntry> e = entry("Harbour", "hb");
  ASSERT_NE(e->getRoomMod(), nullptr);
  EXPECT_EQ(e->findExtraPlacer("crate"), nullptr);
  igSmartPointer<qenExtraPlacer> crate = qenExtraPlacer::_instantiateRef();
  crate->setPlacerName("Crate");
  e->getRoomMod()->getExtraPlacers()->append(crate.get());
  EXPECT_EQ(e->findExtraPlacer("CRATE"), crate.get());
  e->getRoomMod()->_extraPlacers = nullptr;
  EXPECT_EQ(e->findExtraPlacer("crate"), nullptr);
  e->_roomMod = nullptr;
  EXPECT_EQ(e->findExtraPlacer("crate"), nullptr);
}

TEST_F(RoomTest, AnEntryLoadsItsRoomFromTheStemFolderWithOrWithoutAnInformationFile) {
  igSmartPointer<qenRoom> stored = qenRoom::_instantiateRef();
  stored->setName("hb");
  writeInfo("data\\World\\Rooms\\hb\\hb.room", stored.get());
  igSmartPointer<qenRoomMod> day = qenRoomMod::_instantiateRef();
  igSmartPointer<qenExtraPlacer> lamp = qenExtraPlacer::_instantiateRef();
  lamp->setPlacerName("lamp");
  day->getExtraPlacers()->append(lamp.get());
  ASSERT_TRUE(writeObjectToXML(day.get(), (folder.path() + "/data/World/Rooms/hb/hb_day.modinfo").c_str()));
  igSmartPointer<qenRoomMod> plain = qenRoomMod::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(plain.get(), (folder.path() + "/data/World/Rooms/hb/.modinfo").c_str()));
  igSmartPointer<igInfo> other = igInfo::_instantiateRef();
  writeInfo("data\\World\\Rooms\\odd\\odd.room", other.get());

  igSmartPointer<qenRoom> withInfo = entry("Harbour", "hb", "hb_day")->loadRoom();
  ASSERT_NE(withInfo, nullptr);
  ASSERT_NE(withInfo->getRoomMod(), nullptr);
  EXPECT_NE(withInfo->findExtraPlacer("LAMP"), nullptr);
  // Without an information file the modification path is the folder itself plus the extension.
  igSmartPointer<qenRoom> withoutInfo = entry("Harbour", "hb", "")->loadRoom();
  ASSERT_NE(withoutInfo, nullptr);
  ASSERT_NE(withoutInfo->getRoomMod(), nullptr);
  EXPECT_EQ(withoutInfo->findExtraPlacer("lamp"), nullptr);

  EXPECT_EQ(entry("Odd", "odd")->loadRoom(), nullptr);
  EXPECT_EQ(entry("Gone", "gone")->loadRoom(), nullptr);

  igSmartPointer<qenRoomEntry> cached = entry("Harbour", "hb", "hb_day");
  EXPECT_EQ(cached->getRoom(), nullptr);
  qenRoom* once = cached->getCachedRoom();
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(cached->getCachedRoom(), once);
  EXPECT_EQ(cached->getRoom(), once);
}

TEST_F(RoomTest, AnEncountersRoomCachesShareTheRoomsListsAndAreFoundByName) {
  igSmartPointer<qenRoom> stored = qenRoom::_instantiateRef();
  igSmartPointer<qenRoomPlacer> gate = qenRoomPlacer::_instantiateRef();
  gate->setName("gate");
  stored->getPlacers()->append(gate.get());
  writeInfo("data\\World\\Rooms\\hb\\hb.Room", stored.get());
  igSmartPointer<qenRoomMod> day = qenRoomMod::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(day.get(), (folder.path() + "/data/World/Rooms/hb/hb_day.modinfo").c_str()));

  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  for (igSmartPointer<qenRoomEntry> e :
       {entry("Harbour", "hb", "hb_day"), entry("Lost", "gone"), entry("Plain", "hb", "hb_night")})
    encounter->getRoomEntries()->append(e.get());

  igSmartPointer<qenRoomDataCacheList> caches = qenRoomDataCacheList::_instantiateRef();
  caches->append(igSmartPointer<qenRoomDataCache>(qenRoomDataCache::_instantiateRef()).get());
  caches->initRoomCache(encounter.get());
  ASSERT_EQ(caches->getCount(), 2);
  qenRoomDataCache* harbour = caches->getRoomDataCache("HARBOUR");
  ASSERT_NE(harbour, nullptr);
  ASSERT_NE(harbour->getPlacers(), nullptr);
  EXPECT_STREQ(harbour->getPlacers()->get(0)->getName(), "gate");
  EXPECT_NE(harbour->getExtraPlacers(), nullptr);
  EXPECT_NE(harbour->getPatrolRoutes(), nullptr);
  qenRoomDataCache* plain = caches->getRoomDataCache("plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getExtraPlacers(), nullptr);
  EXPECT_EQ(caches->getRoomDataCache("Lost"), nullptr);
  EXPECT_EQ(caches->getRoomDataCache(""), nullptr);
  EXPECT_EQ(caches->getRoomDataCache(nullptr), nullptr);

  caches->initRoomCache(nullptr);
  EXPECT_EQ(caches->getCount(), 0);
}

TEST_F(RoomTest, APatrolRouteKeepsEveryWaypointAndFailsWhenOneIsOffTheMesh) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenPatrolRoute> empty = qenPatrolRoute::_instantiateRef();
  EXPECT_TRUE(empty->init(room.get()));
  EXPECT_EQ(empty->getNavPositionList()->getCount(), 0);

  // Every point is on the mesh but those with x = 20.
  fakeMesh().at = [](const int32_t* p) { return cPosition{p[0], p[1], p[0] == 20 ? -1 : 4}; };
  igSmartPointer<qenPatrolRoute> route = qenPatrolRoute::_instantiateRef();
  route->setName("north");
  for (const igVec3f& p : {igVec3f{10, 1, 11}, igVec3f{20, 2, 22}, igVec3f{30, 3, 33}})
    route->getPositionList()->append(p);
  room->getPatrolRoutes()->append(route.get());
  EXPECT_FALSE(route->init(room.get()));
  ASSERT_EQ(route->getNavPositionList()->getCount(), 3);
  EXPECT_EQ(route->getNavPositionList()->get(0), cNavPosition(10, 11, 4));
  EXPECT_EQ(route->getNavPositionList()->get(1), cNavPosition(20, 22, -1));
  EXPECT_EQ(route->getNavPositionList()->get(2), cNavPosition(30, 33, 4));
  EXPECT_EQ(log.count(LogSevError), 1) << log.dump();
  EXPECT_TRUE(log.contains(
      "Error initing waypoint 1 of patrol route north of room harbour.  Waypoint position <20.000000, 2.000000, "
      "22.000000> could not be converted to a nav position"))
      << log.dump();
  EXPECT_EQ(room->getPatrolRoute("NORTH"), route.get());
  EXPECT_EQ(room->getPatrolRoute("south"), nullptr);
  EXPECT_FALSE(room->initPatrolRoutes());
}

}  // namespace roomEntryTest
