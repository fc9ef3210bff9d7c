#pragma once
// The world map of a room that tracks neighbours: a regular grid of cells over the ground plane
// (world X and Z). Each cell keeps its zone objects apart as observers and statics, so neighbour
// searches look only at the cells around a point and sweeps never touch the statics.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenCommandLine.h"
#include "GameModel/world/qenZoneObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"
#include "platform/os/Win32Types.h"

namespace Zez::Qen {

class qenWorldMapConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenWorldMapConfig, qenConfiguration)

 public:
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(igVec2f, cellSize);
  IG_FIELD(igVec2f, origin);
  IG_FIELD(int32_t, maxDetectsPerFrame);
  IG_FIELD(float, zoneObjectUpdateInterval);

  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
  IG_GETSET(cellSize, CellSize)
  IG_GETSET(origin, Origin)
  IG_GETSET(maxDetectsPerFrame, MaxDetectsPerFrame)
  IG_GETSET(zoneObjectUpdateInterval, ZoneObjectUpdateInterval)
};

class qenWorldMap;

// What a sweep needs of each object of a cell without asking it: where it stood when last filed
// or moved, and the square of the reach it published (infinite when it published none).
struct qenWorldMapSweepEntry {
  igVec3f position;
  float reach2;
  qenZoneObject* object;
};

// What a sweep reads of a cell before looking into it: how many objects it files, the box (X, Z)
// round their positions and their largest squared reach. Boxes are widened by refreshes and
// made tight again whenever the cell's lists change.
struct qenWorldMapSweepSummary {
  const qenWorldMapSweepEntry* entries = nullptr;  // the cell's entries, observers then statics
  int32_t count = 0;
  float minX = 0.0f;
  float maxX = 0.0f;
  float minZ = 0.0f;
  float maxZ = 0.0f;
  float maxReach2 = 0.0f;

  // False only when the box lies farther from `from` than the largest reach in it. The squared
  // distance from `from` to the box is at most that to any object in it, 3D included.
  bool mayReach(const igVec3f& from) const {
    if (count == 0) return false;
    const float dx = from.x < minX ? minX - from.x : (from.x > maxX ? from.x - maxX : 0.0f);
    const float dz = from.z < minZ ? minZ - from.z : (from.z > maxZ ? from.z - maxZ : 0.0f);
    return !(dx * dx + dz * dz > maxReach2);
  }
};

class qenWorldMapCell : public igObject {
  IG_DECLARE_CLASS(qenWorldMapCell, igObject)

 public:
  IG_FIELD(int32_t, x);
  IG_FIELD(int32_t, y);
  IG_FIELD(igVec4f, bounds);
  IG_FIELD(igSmartPointer<qenZoneObjectList>, observers);
  IG_FIELD(igSmartPointer<qenZoneObjectList>, statics);
  IG_FIELD(igSmartPointer<qenZoneObjectList>, iterationList);

  IG_GET(x, X)
  IG_GET(y, Y)
  IG_GET(bounds, Bounds)

  virtual void init(int x, int y, const igVec4f& bounds);

  // Files the object as an observer or a static, once.
  void addObject(qenZoneObject* object);
  // Removes every occurrence from the list the object belongs to.
  void removeObject(qenZoneObject* object);
  void buildObjectList(qenZoneObjectList* list) const;
  void buildObjectList(const qplat::RECT& rect, qenZoneObjectList* list) const;
  void buildObjectListInRadius(const igVec2f& point, float radius2, qenZoneObjectList* list) const;
  void checkOutTheNewObject(qenZoneObject* object);
  void updateNearbyObjects();
  int getObserverCount() const { return _observers ? _observers->getCount() : 0; }
  int getStaticCount() const { return _statics ? _statics->getCount() : 0; }
  qenZoneObject* getObserver(int index) const { return _observers ? _observers->get(index) : nullptr; }
  qenZoneObject* getStatic(int index) const { return _statics ? _statics->get(index) : nullptr; }
  bool validatePositions(qenWorldMap* map) const;

  using SweepEntry = qenWorldMapSweepEntry;
  // Observers then statics, in list order; kept in step by addObject and removeObject (the
  // lists are the cell's own to change).
  const std::vector<SweepEntry>& getSweepEntries() const { return _sweep; }
  // After the object moved within the cell or published a new reach.
  void refreshSweepEntry(qenZoneObject* object);

  const qenWorldMapSweepSummary& getSweepSummary() const { return *_summary; }
  // Keeps the summary in the map's flat array, where sweeps read it without touching the cell.
  void attachSweepSummary(qenWorldMapSweepSummary* slot);

 private:
  void rebuildSweepEntries();
  void widenSweepBounds(const SweepEntry& entry);
  std::vector<SweepEntry> _sweep;
  qenWorldMapSweepSummary _ownSummary;
  qenWorldMapSweepSummary* _summary = &_ownSummary;
};

class qenWorldMapCellList : public igTObjectList<qenWorldMapCell> {
  IG_DECLARE_CLASS(qenWorldMapCellList, igTObjectList<qenWorldMapCell>)
};

class qenWorldMap : public igObject {
  IG_DECLARE_CLASS(qenWorldMap, igObject)

 public:
  IG_FIELD(igSmartPointer<qenWorldMapCellList>, cells);
  IG_FIELD(igSmartPointer<qenWorldMapConfig>, config);
  IG_FIELD(float, maxRange);

  ~qenWorldMap() override;

 private:
  static inline uint8_t s_zoneObjectUpdate = qenPulseObject::InvalidInterval;

 public:
  // The process-wide pulse interval of the zone objects' sweeps, made by the first map built;
  // InvalidInterval until then.
  static uint8_t getZoneObjectUpdateInterval() { return s_zoneObjectUpdate; }
  // Replaces it: for tests that start the pulse manager afresh.
  static void setZoneObjectUpdateInterval(uint8_t interval) { s_zoneObjectUpdate = interval; }

  qenWorldMapConfig* getConfig() const { return _config.get(); }
  qenWorldMapCellList* getCells() const { return _cells.get(); }
  float getMaxRange() const { return _maxRange; }
  // True when a search of that range reaches every cell.
  bool biggerThanMap(float range) const { return _maxRange <= range; }

  bool initWithConfig(qenWorldMapConfig* config);
  // Clamped cell coordinates of a ground-plane point; false without a configuration.
  bool getCellCoords(const igVec2f& position, int& column, int& row) const;
  bool getCellCoords(const igVec3f& position, int& column, int& row) const;
  int getCellIndex(int column, int row) const;
  igVec4f getCellBounds(int column, int row) const;
  qenWorldMapCell* getCell(int column, int row) const;
  qenWorldMapCell* getCell(const igVec2f& position) const;
  qenWorldMapCell* getCell(float x, float z) const;

  void addObject(qenZoneObject* object);
  void removeObject(qenZoneObject* object);
  void updatePosition(qenZoneObject* object);
  void checkOutTheNewObject(qenZoneObject* object);
  void buildObjectList(qenZoneObjectList* list) const;
  void buildObjectList(const qplat::RECT& rect, qenZoneObjectList* list) const;
  void buildObjectListInRadius(const igVec2f& point, float radius, qenZoneObjectList* list) const;

  // One summary per cell, by cell index (see qenWorldMapSweepSummary).
  const std::vector<qenWorldMapSweepSummary>& getSweepSummaries() const { return _sweepSummaries; }

  // Cells reached by a search of `range` around a cell: one cell of margin beyond the range.
  int cellSpanX(float range) const;
  int cellSpanZ(float range) const;

 private:
  std::vector<qenWorldMapSweepSummary> _sweepSummaries;
};

// Walks the objects of a rectangle of cells: each cell's observers, then its statics, cells row
// by row. It holds no references: objects must not leave the map while it runs.
class WorldMapRadiusQuery {
 public:
  WorldMapRadiusQuery(const qenWorldMap* map, const igVec3f& position, float radius);
  explicit WorldMapRadiusQuery(const qenWorldMap* map);
  qenZoneObject* getNext();
  // Appends everything the query has not handed out yet, in getNext's order (for a fresh query
  // the whole result), and leaves the query exhausted.
  void collectRest(std::vector<qenZoneObject*>& out);
  // The same for a fresh query, less the objects that published a reach and stand farther than
  // it from `from` (squared 3D distance): no range of theirs can take in an observer there.
  void collectReachable(const igVec3f& from, std::vector<qenZoneObject*>& out);

  int firstColumn = 0;
  int firstRow = 0;
  int lastColumn = -1;
  int lastRow = -1;
  int column = 0;
  int row = 0;
  int position = 0;
  const qenWorldMap* map = nullptr;
};

}  // namespace Zez::Qen
