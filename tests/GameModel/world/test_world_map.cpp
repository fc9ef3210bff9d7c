// The world-map grid: point to cell, cell lookups, the margin rule of searches, the radius query's
// order, and adding, moving and removing objects.
#include <cmath>
#include <string>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST_F(WorldTest, DefaultConfigurationIsOneCellThatTakesEveryPoint) {
  igSmartPointer<qenWorldMap> unbuilt = qenWorldMap::_instantiateRef();
  EXPECT_EQ(unbuilt->getCell(0.0f, 0.0f), nullptr);
  EXPECT_EQ(unbuilt->getCell(0, 0), nullptr);
  EXPECT_FLOAT_EQ(unbuilt->getMaxRange(), 1e9f);
  EXPECT_FALSE(unbuilt->biggerThanMap(9.99e8f));

  igSmartPointer<qenWorldMap> map = qenWorldMap::_instantiateRef();
  igSmartPointer<qenWorldMapConfig> defaults = qenWorldMapConfig::_instantiateRef();
  ASSERT_TRUE(map->initWithConfig(defaults.get()));
  qenWorldMapCell* only = map->getCell(0, 0);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->getBounds(), (igVec4f{-5000000.0f, -5000000.0f, -4000000.0f, -4000000.0f}));
  for (igVec2f point : {igVec2f{0, 0}, igVec2f{-4500000, -4500000}, igVec2f{1e12f, -1e12f}})
    EXPECT_EQ(map->getCell(point), only);
}

TEST_F(WorldTest, PointsTurnIntoClampedColumnsRowsAndIndexes) {
  igSmartPointer<qenWorldMap> map = makeMap(4, 3, 100.0f);
  struct Case {
    igVec2f point;
    int column, row, index;
  };
  const Case cases[] = {
      {{250, 120}, 2, 1, 6}, {{-30, 990}, 0, 2, 8},  {{0, 0}, 0, 0, 0},          {{399.9f, 299.9f}, 3, 2, 11},
      {{400, 0}, 3, 0, 3},   {{-0.5f, 50}, 0, 0, 0}, {{1e30f, -1e30f}, 3, 0, 3}, {{99.99f, 100}, 0, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    int column = -9;
    int row = -9;
    ASSERT_TRUE(map->getCellCoords(c.point, column, row));
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(map->getCellIndex(column, row), c.index);
    qenWorldMapCell* cell = map->getCell(c.point);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell, map->getCells()->get(c.index));
    EXPECT_EQ(cell->getX(), c.column);
    EXPECT_EQ(cell->getY(), c.row);
  }
  EXPECT_EQ(map->getCell(4, 0), nullptr);
  EXPECT_EQ(map->getCell(0, -1), nullptr);
  EXPECT_EQ(map->getCell(0, 3), nullptr);
  EXPECT_EQ(map->getCellIndex(-1, 0), -1);
  EXPECT_EQ(map->getCellBounds(2, 1), (igVec4f{200, 100, 300, 200}));
  EXPECT_EQ(map->getCell(2, 1)->getBounds(), (igVec4f{200, 100, 300, 200}));

  EXPECT_FLOAT_EQ(map->getMaxRange(), 500.0f);
  EXPECT_TRUE(map->biggerThanMap(500.0f));
  EXPECT_FALSE(map->biggerThanMap(499.9f));
}

TEST_F(WorldTest, AZeroCellSizeStillGivesACell) {
  igSmartPointer<qenWorldMap> map = makeMap(3, 3, 0.0f);
  EXPECT_EQ(map->getCell(igVec2f{5, -5}), map->getCell(2, 0));
  EXPECT_EQ(map->getCell(igVec2f{0, 0}), map->getCell(0, 0));
}

TEST_F(WorldTest, WithoutAConfigurationEveryLookupAnswersNoneAndLogs) {
  igSmartPointer<qenWorldMap> map = makeMap(2, 2, 10.0f);
  EXPECT_FALSE(map->initWithConfig(nullptr));
  EXPECT_TRUE(LogCapture::contains("NULL config in qenWorldMap::initWithConfig"));
  EXPECT_EQ(map->getConfig(), nullptr);
  int column = -1;
  int row = -1;
  EXPECT_FALSE(map->getCellCoords(igVec2f{1, 1}, column, row));
  EXPECT_TRUE(LogCapture::contains("Unable to get config in getCellCoords"));
  EXPECT_EQ(map->getCell(0, 0), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to get config in getCellIndex"));
  EXPECT_EQ(map->getCellBounds(0, 0), igVec4f{});
  EXPECT_TRUE(LogCapture::contains("Unable to get config in getCellBounds"));
  WorldMapRadiusQuery query(map.get(), igVec3f{}, 100.0f);
  EXPECT_EQ(query.getNext(), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to get config in WorldMapRadiusQuery"));
  igSmartPointer<qenZoneObjectList> list = qenZoneObjectList::_instantiateRef();
  map->buildObjectListInRadius(igVec2f{}, 10.0f, list.get());
  EXPECT_TRUE(LogCapture::contains("Unable to get config in buildObjectList"));
}

namespace worldMapTest {

// One observer and one static filed in every cell of the map, labelled "o<col><row>" and
// "s<col><row>".
std::vector<igSmartPointer<qenTestZoneObject>> fillEveryWorldCell(qenWorldMap* map, int width, int height, float size) {
  std::vector<igSmartPointer<qenTestZoneObject>> objects;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::string at = std::to_string(x) + std::to_string(y);
      const igVec3f centre{(x + 0.5f) * size, 0.0f, (y + 0.5f) * size};
      auto observer = WorldTest::makeObject("o" + at, centre, 0.0f, true);
      auto still = WorldTest::makeObject("s" + at, centre);
      map->getCell(x, y)->addObject(still.get());
      map->getCell(x, y)->addObject(observer.get());
      objects.push_back(observer);
      objects.push_back(still);
    }
  }
  return objects;
}

std::vector<std::string> drainWorldQuery(WorldMapRadiusQuery& query) {
  std::vector<std::string> out;
  while (qenZoneObject* object = query.getNext()) out.emplace_back(object->getName());
  return out;
}

TEST_F(WorldTest, RadiusQueryVisitsTheMarginCellsRowByRowObserversFirst) {
  igSmartPointer<qenWorldMap> map = makeMap(5, 4, 100.0f);
  auto objects = fillEveryWorldCell(map.get(), 5, 4, 100.0f);

  // Cell (3, 2), radius 50: one cell of margin each way, columns 2..4 and rows 1..3.
  WorldMapRadiusQuery inner(map.get(), igVec3f{350, 0, 250}, 50.0f);
  EXPECT_EQ(inner.firstColumn, 2);
  EXPECT_EQ(inner.lastColumn, 4);
  EXPECT_EQ(drainWorldQuery(inner),
            (std::vector<std::string>{"o21", "s21", "o31", "s31", "o41", "s41", "o22", "s22", "o32", "s32", "o42",
                                      "s42", "o23", "s23", "o33", "s33", "o43", "s43"}));

  // Cell (0, 0), radius 150: trunc(1.5) + 1 = 2 cells of margin, clamped at the border.
  WorldMapRadiusQuery corner(map.get(), igVec3f{10, 0, 10}, 150.0f);
  EXPECT_EQ(drainWorldQuery(corner),
            (std::vector<std::string>{"o00", "s00", "o10", "s10", "o20", "s20", "o01", "s01", "o11", "s11", "o21",
                                      "s21", "o02", "s02", "o12", "s12", "o22", "s22"}));

  WorldMapRadiusQuery whole(map.get());
  EXPECT_EQ(drainWorldQuery(whole).size(), 40u);

  // A copy carries on from where the original stood.
  WorldMapRadiusQuery started(map.get(), igVec3f{350, 0, 250}, 50.0f);
  started.getNext();
  WorldMapRadiusQuery copy = started;
  EXPECT_STREQ(copy.getNext()->getName(), "s21");
  EXPECT_STREQ(started.getNext()->getName(), "s21");
}

TEST_F(WorldTest, ACellGivesItsObserversThenItsStatics) {
  igSmartPointer<qenWorldMap> map = makeMap(2, 1, 100.0f);
  std::vector<igSmartPointer<qenTestZoneObject>> held;
  for (const char* name : {"s1", "o1", "s2", "o2", "s3"}) {
    auto object = makeObject(name, igVec3f{10, 0, 10}, 0.0f, name[0] == 'o');
    map->getCell(0, 0)->addObject(object.get());
    map->getCell(0, 0)->addObject(object.get());  // filed once only
    held.push_back(object);
  }
  auto beyond = makeObject("o9", igVec3f{150, 0, 10}, 0.0f, true);
  map->getCell(1, 0)->addObject(beyond.get());
  EXPECT_EQ(map->getCell(0, 0)->getObserverCount(), 2);
  EXPECT_EQ(map->getCell(0, 0)->getStaticCount(), 3);
  WorldMapRadiusQuery query(map.get(), igVec3f{10, 0, 10}, 10.0f);
  EXPECT_EQ(drainWorldQuery(query), (std::vector<std::string>{"o1", "o2", "s1", "s2", "s3", "o9"}));

  map->getCell(0, 0)->removeObject(held[1].get());
  map->getCell(0, 0)->removeObject(held[0].get());
  EXPECT_EQ(map->getCell(0, 0)->getObserverCount(), 1);
  EXPECT_EQ(map->getCell(0, 0)->getStaticCount(), 2);
  EXPECT_EQ(map->getCell(1, 0)->getStaticCount(), 0);
}

TEST_F(WorldTest, ListingsKeepToObserversInRadiusOrRectangle) {
  igSmartPointer<qenWorldMap> map = makeMap(4, 4, 100.0f);
  std::vector<igSmartPointer<qenTestZoneObject>> held;
  auto add = [&](const char* name, igVec3f at, bool observes) {
    auto object = makeObject(name, at, 0.0f, observes);
    map->getCell(at.x, at.z)->addObject(object.get());
    held.push_back(object);
  };
  add("near", {130, 0, 100}, true);
  add("edge", {100, 40, 130}, true);  // height does not count
  add("far", {131, 0, 100}, true);
  add("still", {100, 0, 100}, false);
  add("corner", {390, 0, 390}, true);

  igSmartPointer<qenZoneObjectList> inRadius = qenZoneObjectList::_instantiateRef();
  map->buildObjectListInRadius(igVec2f{100, 100}, 30.0f, inRadius.get());
  EXPECT_EQ(labels(inRadius.get()), (std::vector<std::string>{"near", "edge"}));

  igSmartPointer<qenZoneObjectList> inRect = qenZoneObjectList::_instantiateRef();
  map->buildObjectList(qplat::RECT{100, 100, 131, 390}, inRect.get());
  EXPECT_EQ(labels(inRect.get()), (std::vector<std::string>{"near", "edge"}));

  igSmartPointer<qenZoneObjectList> all = qenZoneObjectList::_instantiateRef();
  map->buildObjectList(all.get());
  EXPECT_EQ(labels(all.get()), (std::vector<std::string>{"near", "edge", "far", "corner"}));
}

TEST_F(WorldTest, ObjectsJoinMoveAndLeaveTheirCells) {
  auto room = makeRoom(4, 4, 100.0f);
  qenWorldMap* map = room->map.get();
  auto mover = makeObject("mover", igVec3f{50, 0, 50}, 0.0f, true);
  enter(mover.get(), room.get());
  EXPECT_EQ(mover->getCellX(), 0);
  EXPECT_EQ(mover->getCellY(), 0);
  EXPECT_EQ(map->getCell(0, 0)->getObserverCount(), 1);

  LogCapture::lines().clear();
  mover->position = igVec3f{90, 0, 10};
  mover->updatePositionOnMap();
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();

  mover->position = igVec3f{-500, 0, 250};  // clamped into column 0, row 2
  EXPECT_TRUE(mover->teleport(cNavPosition{}));
  EXPECT_EQ(mover->getCellX(), 0);
  EXPECT_EQ(mover->getCellY(), 2);
  EXPECT_EQ(map->getCell(0, 0)->getObserverCount(), 0);
  EXPECT_EQ(map->getCell(0, 2)->getObserverCount(), 1);
  EXPECT_TRUE(
      LogCapture::contains(std::string("Moving zone object ") + mover->getObjectKey() + " from cell 0, 0 to cell 0, 2"))
      << LogCapture::dump();
  EXPECT_TRUE(map->getCell(0, 2)->validatePositions(map));
  mover->position = igVec3f{350, 0, 350};  // moved without telling the map
  EXPECT_FALSE(map->getCell(0, 2)->validatePositions(map));
  EXPECT_TRUE(LogCapture::contains("Invalid cell for qenTestZoneObject(mover).  Location (350 0 350)"));

  mover->exitRoom();
  EXPECT_EQ(map->getCell(0, 2)->getObserverCount(), 0);
  EXPECT_EQ(mover->getCellX(), -1);
  EXPECT_EQ(mover->getCellY(), -1);

  auto stranger = makeObject("stranger", igVec3f{}, 0.0f, true);
  map->removeObject(stranger.get());
  EXPECT_TRUE(LogCapture::contains(
      "removeObject called on a zone object of type qenTestZoneObject with id -1 that wasn't on this map"));
}

TEST_F(WorldTest, AnObjectWithoutACellStaysOffTheMapAndThePulse) {
  qenPulseManager::init();
  igSmartPointer<qenPulseConfig> pulseConfig = qenPulseConfig::_instantiateRef();
  qenPulseConfig::initialize(pulseConfig);
  qenWorldMap::setZoneObjectUpdateInterval(qenPulseObject::InvalidInterval);

  auto room = makeRoom(2, 2, 100.0f);
  const uint8_t interval = qenWorldMap::getZoneObjectUpdateInterval();
  ASSERT_NE(interval, qenPulseObject::InvalidInterval);
  EXPECT_STREQ(qenPulseManager::getIntervalName(interval), "ZoneObjectUpdate");

  // A room whose map has its configuration but was never built has no cells.
  igSmartPointer<qenTestWorldRoom> bare = qenTestWorldRoom::_instantiateRef();
  bare->map = qenWorldMap::_instantiateRef();
  keepRoom(bare.get());
  auto lost = makeObject("lost", igVec3f{}, 10.0f, true);
  enter(lost.get(), bare.get());
  EXPECT_TRUE(LogCapture::contains("Unable to fetch cell for zone object"));
  EXPECT_EQ(lost->getCellX(), -1);
  EXPECT_FALSE(lost->isPulseRegistered(interval));

  auto placed = makeObject("placed", igVec3f{}, 10.0f, true);
  enter(placed.get(), room.get());
  EXPECT_TRUE(placed->isPulseRegistered(interval));
  placed->exitRoom();
  EXPECT_FALSE(placed->isPulseRegistered(interval));

  lost->exitRoom();
  qenPulseManager::cleanup();
  qenPulseConfig::cleanup();
}

TEST_F(WorldTest, TheUpdateIntervalIsMadeOnceWithTheFirstMapsPeriod) {
  qenPulseManager::init();
  igSmartPointer<qenPulseConfig> pulseConfig = qenPulseConfig::_instantiateRef();
  qenPulseConfig::initialize(pulseConfig);
  qenWorldMap::setZoneObjectUpdateInterval(qenPulseObject::InvalidInterval);
  igSmartPointer<qenWorldMapConfig> first = qenWorldMapConfig::_instantiateRef();
  first->setZoneObjectUpdateInterval(2.5f);
  igSmartPointer<qenWorldMapConfig> second = qenWorldMapConfig::_instantiateRef();
  second->setZoneObjectUpdateInterval(0.5f);
  igSmartPointer<qenWorldMap> firstMap = qenWorldMap::_instantiateRef();
  firstMap->initWithConfig(first.get());
  const uint8_t id = qenWorldMap::getZoneObjectUpdateInterval();
  const int32_t intervals = qenPulseManager::getInstance()->getIntervals()->getCount();
  igSmartPointer<qenWorldMap> secondMap = qenWorldMap::_instantiateRef();
  secondMap->initWithConfig(second.get());
  EXPECT_EQ(qenWorldMap::getZoneObjectUpdateInterval(), id);
  EXPECT_EQ(qenPulseManager::getInstance()->getIntervals()->getCount(), intervals);
  auto* interval = qenStaggeredPulseInterval::dynamicCast(qenPulseManager::getInstance()->getIntervals()->get(id));
  ASSERT_NE(interval, nullptr);
  EXPECT_FLOAT_EQ(interval->getInterval(), 2.5f);
  EXPECT_EQ(interval->getAllowableProcessTime(), 25);
  qenPulseManager::cleanup();
  qenPulseConfig::cleanup();
}

}  // namespace worldMapTest
