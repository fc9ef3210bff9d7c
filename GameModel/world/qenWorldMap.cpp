#include "GameModel/world/qenWorldMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "BaseKit/frame/qenPulseManager.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenWorldMapConfig, GameModel, IG_CONCRETE)
void qenWorldMapConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(width).def(1);
  IG_F(height).def(1);
  IG_F(cellSize).def(igVec2f{1000000.0f, 1000000.0f});
  IG_F(origin).def(igVec2f{-5000000.0f, -5000000.0f});
  IG_F(maxDetectsPerFrame).def(4);
  IG_F(zoneObjectUpdateInterval).def(1.0f);
}

IG_IMPLEMENT_CLASS(qenWorldMapCell, GameModel, IG_CONCRETE, IG_DEPENDS(qenZoneObjectList))
void qenWorldMapCell::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(x).def(0);
  IG_F(y).def(0);
  IG_F(bounds);
  IG_F(observers);
  IG_F(statics);
  IG_F(iterationList).construct();
}

IG_IMPLEMENT_CLASS(qenWorldMapCellList, GameModel, IG_CONCRETE | IG_ELEMENT(qenWorldMapCell))
IG_NO_FIELDS(qenWorldMapCellList)

IG_IMPLEMENT_CLASS(qenWorldMap, GameModel, IG_CONCRETE, IG_DEPENDS(qenWorldMapCellList, qenWorldMapConfig))
void qenWorldMap::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cells).construct();
  IG_F(config).construct();
  IG_F(maxRange).def(1e9f);
}

namespace worldMapGrid {

// The cell a quotient falls in, clamped to 0 .. count - 1. Comparing before converting keeps
// far-away points, NaN and infinite quotients (a zero cell size) out of the integer conversion.
int clampedCell(float quotient, int count) {
  if (!(quotient >= 0.0f)) return 0;
  if (quotient >= static_cast<float>(count)) return count > 0 ? count - 1 : 0;
  return static_cast<int>(quotient);
}

// trunc(range / size) + 1, held to a span no grid can exceed.
int marginSpan(float range, float size) {
  const float cells = range / size;
  if (!(cells < 1048576.0f)) return cells >= 1048576.0f ? 1048577 : 1;
  if (cells <= -1048576.0f) return -1048575;
  return static_cast<int>(cells) + 1;
}

}  // namespace worldMapGrid

// --- cells ---------------------------------------------------------------------------------------------

void qenWorldMapCell::init(int x, int y, const igVec4f& bounds) {
  _x = x;
  _y = y;
  _bounds = bounds;
}

void qenWorldMapCell::addObject(qenZoneObject* object) {
  if (object == nullptr) return;
  igSmartPointer<qenZoneObjectList>& list = object->canObserve() ? _observers : _statics;
  if (!list) list = qenZoneObjectList::_instantiateRef();
  if (list->appendUnique(object)) rebuildSweepEntries();
}

void qenWorldMapCell::removeObject(qenZoneObject* object) {
  if (object == nullptr) return;
  qenZoneObjectList* list = object->canObserve() ? _observers.get() : _statics.get();
  if (list == nullptr) return;
  bool removed = false;
  while (list->removeByValue(object)) removed = true;
  if (removed) rebuildSweepEntries();
}

namespace worldMapGrid {

// The entry of an object as it stands now; a reach that is not a number counts as unbounded.
qenWorldMapCell::SweepEntry sweepEntryOf(qenZoneObject* object) {
  const float reach = object->getSweepReach();
  const float reach2 = reach * reach;
  return {object->getPosition(), reach2 == reach2 ? reach2 : std::numeric_limits<float>::infinity(), object};
}

}  // namespace worldMapGrid

void qenWorldMapCell::rebuildSweepEntries() {
  _sweep.clear();
  qenWorldMapSweepSummary& summary = *_summary;
  summary.minX = summary.minZ = std::numeric_limits<float>::infinity();
  summary.maxX = summary.maxZ = -std::numeric_limits<float>::infinity();
  summary.maxReach2 = 0.0f;
  for (const qenZoneObjectList* list : {_observers.get(), _statics.get()}) {
    for (int i = 0; list != nullptr && i < list->getCount(); ++i) {
      _sweep.push_back(worldMapGrid::sweepEntryOf(list->get(i)));
      widenSweepBounds(_sweep.back());
    }
  }
  summary.count = static_cast<int32_t>(_sweep.size());
  summary.entries = _sweep.data();
}

void qenWorldMapCell::refreshSweepEntry(qenZoneObject* object) {
  for (SweepEntry& entry : _sweep) {
    if (entry.object == object) {
      entry = worldMapGrid::sweepEntryOf(object);
      widenSweepBounds(entry);
      return;
    }
  }
}

void qenWorldMapCell::widenSweepBounds(const SweepEntry& entry) {
  qenWorldMapSweepSummary& summary = *_summary;
  const igVec3f& p = entry.position;
  // A position that is not a number cannot be bounded: the cell is then always looked into.
  if (p.x != p.x || p.z != p.z) summary.maxReach2 = std::numeric_limits<float>::infinity();
  summary.minX = std::min(summary.minX, p.x);
  summary.maxX = std::max(summary.maxX, p.x);
  summary.minZ = std::min(summary.minZ, p.z);
  summary.maxZ = std::max(summary.maxZ, p.z);
  summary.maxReach2 = std::max(summary.maxReach2, entry.reach2);
}

void qenWorldMapCell::attachSweepSummary(qenWorldMapSweepSummary* slot) {
  qenWorldMapSweepSummary* next = slot != nullptr ? slot : &_ownSummary;
  if (next == _summary) return;
  *next = *_summary;
  _summary = next;
}

void qenWorldMapCell::buildObjectList(qenZoneObjectList* list) const {
  if (list == nullptr || !_observers) return;
  for (int i = 0; i < _observers->getCount(); ++i) list->append(_observers->get(i));
}

void qenWorldMapCell::buildObjectList(const qplat::RECT& rect, qenZoneObjectList* list) const {
  if (list == nullptr || !_observers) return;
  for (int i = 0; i < _observers->getCount(); ++i) {
    qenZoneObject* object = _observers->get(i);
    const igVec3f p = object->getPosition();
    const int x = static_cast<int>(p.x);
    const int z = static_cast<int>(p.z);
    if (rect.left <= x && x < rect.right && rect.top <= z && z < rect.bottom) list->append(object);
  }
}

void qenWorldMapCell::buildObjectListInRadius(const igVec2f& point, float radius2, qenZoneObjectList* list) const {
  if (list == nullptr || !_observers) return;
  for (int i = 0; i < _observers->getCount(); ++i) {
    qenZoneObject* object = _observers->get(i);
    const igVec3f p = object->getPosition();
    const float dx = point.x - p.x;
    const float dz = point.y - p.z;
    if (dx * dx + dz * dz <= radius2) list->append(object);
  }
}

void qenWorldMapCell::checkOutTheNewObject(qenZoneObject* object) {
  if (object == nullptr || getObserverCount() == 0) return;
  // Evaluations may move objects in and out of this cell: walk a copy that holds them.
  _iterationList->removeAll();
  _iterationList->concatenate(_observers.get());
  igSmartPointer<qenZoneObjectList> copy = _iterationList;
  for (int i = 0; i < copy->getCount(); ++i) {
    igSmartPointer<qenZoneObject> observer = copy->get(i);
    if (observer && observer->canObserve()) object->updateNearbyObject(observer.get());
  }
  copy->removeAll();
}

void qenWorldMapCell::updateNearbyObjects() {
  if (getObserverCount() == 0) return;
  _iterationList->removeAll();
  _iterationList->concatenate(_observers.get());
  igSmartPointer<qenZoneObjectList> copy = _iterationList;
  for (int i = 0; i < copy->getCount(); ++i) {
    igSmartPointer<qenZoneObject> observer = copy->get(i);
    if (observer) observer->updateNearbyObjects(false, true);
  }
  copy->removeAll();
}

bool qenWorldMapCell::validatePositions(qenWorldMap* map) const {
  if (map == nullptr) return false;
  bool valid = true;
  auto check = [&](const qenZoneObjectList* list) {
    if (list == nullptr) return;
    for (int i = 0; i < list->getCount(); ++i) {
      qenZoneObject* object = list->get(i);
      const igVec3f p = object->getPosition();
      int column = -1;
      int row = -1;
      map->getCellCoords(p, column, row);
      if (column != _x || row != _y) {
        const char* name = object->getName();
        NETBASE_LOG(LogSevError, Log::Map, "Invalid cell for %s(%s).  Location (%.0f %.0f %.0f)",
                    object->getClassName(), name ? name : "", p.x, p.y, p.z);
        valid = false;
      }
    }
  };
  check(_observers.get());
  check(_statics.get());
  return valid;
}

// --- the map -------------------------------------------------------------------------------------------

qenWorldMap::~qenWorldMap() {
  // Cells can outlive their map: they take their summaries back.
  if (_cells) {
    for (int32_t i = 0; i < _cells->getCount(); ++i) _cells->get(i)->attachSweepSummary(nullptr);
  }
}

bool qenWorldMap::initWithConfig(qenWorldMapConfig* config) {
  _config = config;
  if (config == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Map, "NULL config in qenWorldMap::initWithConfig");
    return false;
  }
  if (s_zoneObjectUpdate == qenPulseObject::InvalidInterval) {
    s_zoneObjectUpdate =
        qenPulseManager::createStaggeredInterval(config->getZoneObjectUpdateInterval(), 0.025f, "ZoneObjectUpdate");
  }
  const int width = config->getWidth();
  const int height = config->getHeight();
  const igVec2f size = config->getCellSize();
  const igVec2f origin = config->getOrigin();
  if (width > 0 && height > 0) {
    const int64_t total = static_cast<int64_t>(width) * height;
    if (_cells->getCount() <= total && total <= INT32_MAX) _cells->setCapacity(static_cast<int32_t>(total));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        igSmartPointer<qenWorldMapCell> cell = qenWorldMapCell::_instantiateRef();
        _cells->append(cell.get());
        const float minX = origin.x + static_cast<float>(x) * size.x;
        const float minZ = origin.y + static_cast<float>(y) * size.y;
        cell->init(x, y, igVec4f{minX, minZ, minX + size.x, minZ + size.y});
      }
    }
  }
  // The cells' sweep summaries side by side, so a sweep reads the cells it passes over from
  // one array instead of from each cell.
  for (int32_t i = 0; i < _cells->getCount(); ++i) _cells->get(i)->attachSweepSummary(nullptr);
  _sweepSummaries.assign(static_cast<size_t>(_cells->getCount()), qenWorldMapSweepSummary{});
  for (int32_t i = 0; i < _cells->getCount(); ++i)
    _cells->get(i)->attachSweepSummary(&_sweepSummaries[static_cast<size_t>(i)]);
  const float spanX = static_cast<float>(width) * size.x;
  const float spanZ = static_cast<float>(height) * size.y;
  _maxRange = std::sqrt(spanX * spanX + spanZ * spanZ);
  return true;
}

bool qenWorldMap::getCellCoords(const igVec2f& position, int& column, int& row) const {
  const qenWorldMapConfig* config = _config.get();
  if (config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Map, "Unable to get config in getCellCoords");
    return false;
  }
  const float dx = position.x - config->_origin.x;
  const float dz = position.y - config->_origin.y;
  column = worldMapGrid::clampedCell(dx / config->_cellSize.x, config->_width);
  row = worldMapGrid::clampedCell(dz / config->_cellSize.y, config->_height);
  return true;
}

bool qenWorldMap::getCellCoords(const igVec3f& position, int& column, int& row) const {
  return getCellCoords(igVec2f{position.x, position.z}, column, row);
}

int qenWorldMap::getCellIndex(int column, int row) const {
  const qenWorldMapConfig* config = _config.get();
  if (config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Map, "Unable to get config in getCellIndex");
    return -1;
  }
  if (column < 0 || column >= config->_width || row < 0 || row >= config->_height) return -1;
  const int64_t index = column + static_cast<int64_t>(row) * config->_width;
  return index <= INT32_MAX ? static_cast<int>(index) : -1;
}

igVec4f qenWorldMap::getCellBounds(int column, int row) const {
  const qenWorldMapConfig* config = _config.get();
  if (config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Map, "Unable to get config in getCellBounds");
    return {};
  }
  const float minX = config->_origin.x + static_cast<float>(column) * config->_cellSize.x;
  const float minZ = config->_origin.y + static_cast<float>(row) * config->_cellSize.y;
  return {minX, minZ, minX + config->_cellSize.x, minZ + config->_cellSize.y};
}

qenWorldMapCell* qenWorldMap::getCell(int column, int row) const {
  const int index = getCellIndex(column, row);
  if (index < 0 || index >= _cells->getCount()) return nullptr;
  return _cells->get(index);
}

qenWorldMapCell* qenWorldMap::getCell(const igVec2f& position) const {
  int column = -1;
  int row = -1;
  if (!getCellCoords(position, column, row)) return nullptr;
  return getCell(column, row);
}

qenWorldMapCell* qenWorldMap::getCell(float x, float z) const { return getCell(igVec2f{x, z}); }

int qenWorldMap::cellSpanX(float range) const {
  return _config ? worldMapGrid::marginSpan(range, _config->_cellSize.x) : 1;
}

int qenWorldMap::cellSpanZ(float range) const {
  return _config ? worldMapGrid::marginSpan(range, _config->_cellSize.y) : 1;
}

void qenWorldMap::addObject(qenZoneObject* object) {
  if (object == nullptr) return;
  const igVec3f p = object->getPosition();
  qenWorldMapCell* cell = getCell(p.x, p.z);
  if (cell == nullptr) {
    NETBASE_LOG(LogSevError, Log::Map, "Unable to fetch cell for zone object");
    return;
  }
  igSmartPointer<qenZoneObject> hold = object;
  cell->addObject(object);
  object->setMapLocation(static_cast<short>(cell->getX()), static_cast<short>(cell->getY()));
  checkOutTheNewObject(object);
  object->updateNearbyObjects(true, true);
  // An evaluation above may have taken the object off the map again.
  if (object->getMap() == this && object->getCellX() >= 0 && s_zoneObjectUpdate != qenPulseObject::InvalidInterval)
    qenPulseManager::registerPulseSafe(object, s_zoneObjectUpdate);
}

void qenWorldMap::removeObject(qenZoneObject* object) {
  if (object == nullptr) return;
  if (object->getRoom() == nullptr || object->getMap() != this) {
    NETBASE_LOG(LogSevError, Log::Map,
                "removeObject called on a zone object of type %s with id %ld that wasn't on this map",
                object->getClassName(), static_cast<long>(object->getId()));
    return;
  }
  if (qenWorldMapCell* cell = getCell(object->getCellX(), object->getCellY())) cell->removeObject(object);
  qenPulseManager* manager = qenPulseManager::getInstance();
  if (manager != nullptr && s_zoneObjectUpdate != qenPulseObject::InvalidInterval)
    manager->unregisterPulse(object, s_zoneObjectUpdate);
}

void qenWorldMap::updatePosition(qenZoneObject* object) {
  if (object == nullptr) return;
  const igVec3f p = object->getPosition();
  qenWorldMapCell* newCell = getCell(p.x, p.z);
  if (newCell == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Map, "Unable to find a new cell in updatePosition at %.2f %.2f %.2f", p.x, p.y, p.z);
    return;
  }
  const int oldColumn = object->getCellX();
  const int oldRow = object->getCellY();
  qenWorldMapCell* oldCell = getCell(oldColumn, oldRow);
  if (newCell == oldCell) {
    newCell->refreshSweepEntry(object);
    return;
  }
  if (oldCell == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Map, "Unable to find the old cell in updatePosition at %d %d", oldColumn, oldRow);
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::Map, "Moving zone object %s from cell %d, %d to cell %d, %d", object->getObjectKey(),
              oldColumn, oldRow, newCell->getX(), newCell->getY());
  newCell->addObject(object);
  oldCell->removeObject(object);
  object->setMapLocation(static_cast<short>(newCell->getX()), static_cast<short>(newCell->getY()));
}

void qenWorldMap::checkOutTheNewObject(qenZoneObject* object) {
  if (object == nullptr) return;
  const float detecting = object->getMaxDetectingRange();
  const float entering = object->getMaxEnteringRange();
  const float range = entering > detecting ? entering : detecting;
  int column = 0;
  int row = 0;
  if (!getCellCoords(object->getPosition(), column, row)) return;
  const int spanX = cellSpanX(range);
  const int spanZ = cellSpanZ(range);
  const int lastColumn = std::min(column + spanX, _config->_width - 1);
  const int lastRow = std::min(row + spanZ, _config->_height - 1);
  for (int y = std::max(row - spanZ, 0); y <= lastRow; ++y)
    for (int x = std::max(column - spanX, 0); x <= lastColumn; ++x)
      if (qenWorldMapCell* cell = getCell(x, y)) cell->checkOutTheNewObject(object);
}

void qenWorldMap::buildObjectList(qenZoneObjectList* list) const {
  for (int i = 0; i < _cells->getCount(); ++i) _cells->get(i)->buildObjectList(list);
}

void qenWorldMap::buildObjectList(const qplat::RECT& rect, qenZoneObjectList* list) const {
  int firstColumn = 0;
  int firstRow = 0;
  int lastColumn = -1;
  int lastRow = -1;
  if (!getCellCoords(igVec2f{static_cast<float>(rect.left), static_cast<float>(rect.top)}, firstColumn, firstRow) ||
      !getCellCoords(igVec2f{static_cast<float>(rect.right), static_cast<float>(rect.bottom)}, lastColumn, lastRow))
    return;
  for (int y = firstRow; y <= lastRow; ++y)
    for (int x = firstColumn; x <= lastColumn; ++x)
      if (qenWorldMapCell* cell = getCell(x, y)) cell->buildObjectList(rect, list);
}

void qenWorldMap::buildObjectListInRadius(const igVec2f& point, float radius, qenZoneObjectList* list) const {
  if (_config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Map, "Unable to get config in buildObjectList");
    return;
  }
  int column = 0;
  int row = 0;
  getCellCoords(point, column, row);
  const int spanX = cellSpanX(radius);
  const int spanZ = cellSpanZ(radius);
  const int lastColumn = std::min(column + spanX, _config->_width - 1);
  const int lastRow = std::min(row + spanZ, _config->_height - 1);
  const float radius2 = radius * radius;
  for (int y = std::max(row - spanZ, 0); y <= lastRow; ++y)
    for (int x = std::max(column - spanX, 0); x <= lastColumn; ++x)
      if (qenWorldMapCell* cell = getCell(x, y)) cell->buildObjectListInRadius(point, radius2, list);
}

// --- radius query --------------------------------------------------------------------------------------

WorldMapRadiusQuery::WorldMapRadiusQuery(const qenWorldMap* worldMap, const igVec3f& at, float radius) : map(worldMap) {
  const qenWorldMapConfig* config = map ? map->getConfig() : nullptr;
  if (config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Map, "Unable to get config in WorldMapRadiusQuery");
    return;
  }
  int c = 0;
  int r = 0;
  map->getCellCoords(at, c, r);
  const int dc = map->cellSpanX(radius);
  const int dr = map->cellSpanZ(radius);
  firstColumn = std::max(c - dc, 0);
  lastColumn = std::min(c + dc, config->_width - 1);
  firstRow = std::max(r - dr, 0);
  lastRow = std::min(r + dr, config->_height - 1);
  column = firstColumn;
  row = firstRow;
}

WorldMapRadiusQuery::WorldMapRadiusQuery(const qenWorldMap* worldMap) : map(worldMap) {
  const qenWorldMapConfig* config = map ? map->getConfig() : nullptr;
  if (config == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Map, "Unable to get config in WorldMapRadiusQuery");
    return;
  }
  lastColumn = config->_width - 1;
  lastRow = config->_height - 1;
}

qenZoneObject* WorldMapRadiusQuery::getNext() {
  if (map == nullptr) return nullptr;
  const qenWorldMapCellList* cells = map->getCells();
  const qenWorldMapConfig* config = map->getConfig();
  if (cells == nullptr || config == nullptr) return nullptr;
  for (;;) {
    if (column > lastColumn) {
      ++row;
      column = firstColumn;
    }
    if (row > lastRow) return nullptr;
    const qenWorldMapCell* cell = cells->get(column + row * config->_width);
    if (cell != nullptr) {
      const qenZoneObjectList* observers = cell->_observers.get();
      const int observerCount = observers ? observers->getCount() : 0;
      if (position < observerCount) return observers->get(position++);
      const qenZoneObjectList* statics = cell->_statics.get();
      if (statics != nullptr && position - observerCount < statics->getCount())
        return statics->get(position++ - observerCount);
    }
    ++column;
    position = 0;
  }
}

void WorldMapRadiusQuery::collectRest(std::vector<qenZoneObject*>& out) {
  if (map == nullptr) return;
  const qenWorldMapCellList* cells = map->getCells();
  const qenWorldMapConfig* config = map->getConfig();
  if (cells == nullptr || config == nullptr) return;
  for (; row <= lastRow; ++row, column = firstColumn) {
    for (; column <= lastColumn; ++column, position = 0) {
      const qenWorldMapCell* cell = cells->get(column + row * config->_width);
      if (cell == nullptr) continue;
      int skip = position;  // what getNext already handed out of this cell
      for (const qenZoneObjectList* list : {cell->_observers.get(), cell->_statics.get()}) {
        const int count = list != nullptr ? list->getCount() : 0;
        for (int i = skip < count ? skip : count; i < count; ++i) out.push_back(list->get(i));
        skip = skip > count ? skip - count : 0;
      }
    }
  }
}

void WorldMapRadiusQuery::collectReachable(const igVec3f& from, std::vector<qenZoneObject*>& out) {
  if (map == nullptr) return;
  const qenWorldMapCellList* cells = map->getCells();
  const qenWorldMapConfig* config = map->getConfig();
  if (cells == nullptr || config == nullptr) return;
  const std::vector<qenWorldMapSweepSummary>& summaries = map->getSweepSummaries();
  const int width = config->_width;
  for (int y = row; y <= lastRow; ++y) {
    for (int x = y == row ? column : firstColumn; x <= lastColumn; ++x) {
      const int index = x + y * width;
      if (static_cast<size_t>(index) < summaries.size()) {
        // The map's own cells: everything needed is in the summary array and the entries.
        const qenWorldMapSweepSummary& summary = summaries[static_cast<size_t>(index)];
        if (!summary.mayReach(from)) continue;
        for (const qenWorldMapSweepEntry* entry = summary.entries; entry != summary.entries + summary.count; ++entry) {
          if ((entry->position - from).lengthSquared() > entry->reach2) continue;
          out.push_back(entry->object);
        }
        continue;
      }
      const qenWorldMapCell* cell = cells->get(index);
      if (cell == nullptr) continue;
      for (const qenZoneObjectList* list : {cell->_observers.get(), cell->_statics.get()})
        for (int i = 0; list != nullptr && i < list->getCount(); ++i) out.push_back(list->get(i));
    }
  }
  row = lastRow + 1;
  column = firstColumn;
  position = 0;
}

}  // namespace Zez::Qen
