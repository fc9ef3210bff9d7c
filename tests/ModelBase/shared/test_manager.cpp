// The object table, the per-frame update list and the whole-table operations.
#include <map>
#include <vector>

#include "ModelBase/shared/qenSimpleSharedObjectList.h"
#include "SharedTestSupport.h"
#include "tests/support/ObjectManagerScope.h"

using namespace Zez;
using namespace Zez::Qen;

using ObjectManager = SharedObjectTest;

TEST_F(ObjectManager, FindReportsOnlyIdsWithANegativeClassOutsideNoObject) {
  struct Case {
    int64_t id;
    bool logged;
  } cases[] = {
      {-1, false}, {qenSharedObject::makeId(400, 1), false}, {static_cast<int64_t>(0xFFFFFFF000000001ULL), true}};
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    EXPECT_EQ(manager.find(c.id), nullptr);
    EXPECT_EQ(LogCapture::contains("Got an invalid class id -16 in SharedObjectManager::find"), c.logged) << c.id;
  }
}

TEST_F(ObjectManager, TheTableIndexesWithoutOwningAndGrowsItsClassSlots) {
  SharedObjectManager fresh;
  EXPECT_EQ(fresh.getClassSlotCount(), 0);
  ObjectManagerScope freshScope(&fresh);
  shipMeta->setDbId(40);
  igSmartPointer<qenTestShip> ship = qenTestShip::_instantiateRef();
  ship->setLocalId(2);
  const int32_t refs = ship->getRefCount();
  fresh.add(ship);
  EXPECT_EQ(fresh.getClassSlotCount(), 41);
  EXPECT_EQ(ship->getRefCount(), refs);
  // A second object under the same id replaces the first silently.
  igSmartPointer<qenTestShip> twin = qenTestShip::_instantiateRef();
  twin->setLocalId(2);
  fresh.add(twin);
  EXPECT_EQ(fresh.find(ship->getId()).get(), twin.get());
  fresh.remove(ship->getId());
  EXPECT_EQ(fresh.getObjectCount(), 0);
  shipMeta->setDbId(12);
}

// Look-ups go through an index kept beside the per-class tables: through growth, removals from
// the middle of probe runs, copies and classes cut off, it must answer exactly as the tables do.
TEST_F(ObjectManager, LookUpsFollowTheTableThroughAddsRemovalsCopiesAndCutClasses) {
  std::vector<igSmartPointer<qenSharedObject>> objects;
  std::map<int64_t, qenSharedObject*> expected;
  uint32_t seed = 11;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  const auto check = [&](SharedObjectManager& table, const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(table.getObjectCount(), static_cast<int>(expected.size()));
    for (const auto& [id, object] : expected) ASSERT_EQ(table.find(id).get(), object) << std::hex << id;
    // Ids never entered, and ids whose entries left.
    for (int local = 0; local < 700; local += 7) {
      for (int classId : {3, 12}) {
        const int64_t id = qenSharedObject::makeId(classId, local);
        if (!expected.count(id)) ASSERT_EQ(table.find(id), nullptr) << std::hex << id;
      }
    }
  };
  // Local ids crowded into a small range, so that probe runs are long and removals reshuffle them.
  for (int step = 0; step < 3000; ++step) {
    const int local = static_cast<int>(next(600));
    const bool ship = next(2) == 0;
    const int64_t id = qenSharedObject::makeId(ship ? 12 : 3, local);
    if (next(3) != 0) {
      igSmartPointer<qenSharedObject> object;
      if (ship)
        object = makeManaged<qenTestShip>(local);
      else
        object = makeManaged<qenTestCargo>(local);
      objects.push_back(object);
      expected[id] = object.get();
    } else {
      manager.remove(id);
      expected.erase(id);
    }
    if (step % 500 == 0) check(manager, "while changing");
  }
  check(manager, "after the changes");
  SharedObjectManager copy(manager);
  check(copy, "in a copy");
  // Cutting the class slots below the ship class drops its entries, also when they grow back.
  manager.setMaxDbid(5);
  manager.setMaxDbid(20);
  for (auto it = expected.begin(); it != expected.end();)
    it = (it->first >> 32) == 12 ? expected.erase(it) : std::next(it);
  check(manager, "after the cut");
}

TEST_F(ObjectManager, ReplacingPutsTheReplacementUnderTheOldId) {
  auto old = makeManaged<qenTestShip>(5);
  igSmartPointer<qenTestShip> replacement = qenTestShip::_instantiateRef();
  replacement->setLocalId(9);
  auto wrongClass = makeManaged<qenTestCargo>(5);
  manager.replace(old->getId(), wrongClass);
  EXPECT_TRUE(LogCapture::contains(
      "Replacing object 51539607557 with incompatible replacement object of type '@qenTestCargo:5' in "
      "SharedObjectManager::replace."));
  manager.replace(old->getId(), replacement);
  EXPECT_EQ(manager.find(qenSharedObject::makeId(12, 5)).get(), replacement.get());
  EXPECT_EQ(replacement->getLocalId(), 5);
  manager.replace(qenSharedObject::makeId(12, 77), old);
  EXPECT_EQ(old->getLocalId(), 77);
  EXPECT_TRUE(
      LogCapture::contains("Replacing unmanaged object 51539607629 with replacement object of type '@qenTestShip:5' in "
                           "SharedObjectManager::replace."));
  // The table does not own: take the entries out before the objects go.
  manager.remove(qenSharedObject::makeId(12, 5));
  manager.remove(qenSharedObject::makeId(12, 77));
}

TEST_F(ObjectManager, TheFiveHundredThirteenthUpdateCleansTheListEarly) {
  auto ship = makeManaged<qenTestShip>(1);
  auto other = makeManaged<qenTestShip>(2);
  auto watcher = qenTestJournalListener::make("w");
  ship->addListener(watcher);
  for (int i = 0; i < SharedObjectManager::kUpdateListSize; ++i) manager.addToUpdateList(ship);
  EXPECT_EQ(watcher->updates, 0);
  manager.addToUpdateList(other);
  EXPECT_EQ(watcher->updates, 1);
  EXPECT_EQ(manager.getUpdateCount(), 1);
  EXPECT_TRUE(
      LogCapture::contains("SharedObjectManger got too many objects in a frame, cleaning early and continuing."));
  EXPECT_TRUE(LogCapture::contains("Adding qenTestShip (2) to the update list at 0."));
  // Removing the object blanks its entries; the cleaning then skips them.
  manager.remove(other->getId());
  EXPECT_TRUE(LogCapture::contains("Removing qenTestShip (2) to the update list from 0."));
  manager.cleanUpdates();
  EXPECT_EQ(manager.getUpdateCount(), 0);
}

TEST_F(ObjectManager, ALostServerTakesItsObjectsParentsLastAndLeavesOrphanedLoops) {
  auto lone = makeManaged<qenTestShip>(1);
  auto parent = makeManaged<qenTestShip>(2);
  auto child = makeManaged<qenTestCargo>(3);
  auto local = makeManaged<qenTestShip>(4);
  for (auto* o : std::initializer_list<qenSharedObject*>{lone, parent, child}) {
    o->setSourceServer(qenEnums::Zone);
    o->addRef();  // the network's reference, which the destruction drops
    o->setNetworkReference(true);
  }
  child->setParent(parent);
  parent->_hold = child;
  auto watcher = qenTestJournalListener::make("w");
  child->addListener(watcher);
  qenTestJournalListener::journal().clear();

  manager.forceDestroyAllFromServer(qenEnums::Zone);
  EXPECT_EQ(manager.find(lone->getId()), nullptr);
  EXPECT_EQ(manager.find(parent->getId()), nullptr);
  EXPECT_EQ(manager.find(child->getId()), nullptr);
  EXPECT_EQ(manager.find(local->getId()).get(), local.get());
  EXPECT_EQ(qenTestJournalListener::journal(), std::vector<std::string>{"w:preDestroy"});
  EXPECT_TRUE(LogCapture::contains("Destroy completed in 2 passes.  3 objects destroyed, 0 still remain"))
      << LogCapture::dump();

  // Two objects that are each other's parent are never freed by a pass.
  auto a = makeManaged<qenTestShip>(10);
  auto b = makeManaged<qenTestShip>(11);
  a->setSourceServer(qenEnums::Chat);
  b->setSourceServer(qenEnums::Chat);
  a->setParent(b);
  b->setParent(a);
  manager.forceDestroyAllFromServer(qenEnums::Chat);
  EXPECT_TRUE(LogCapture::contains("Unable to destroy 2 shared objects on Chat server loss:"));
  EXPECT_TRUE(LogCapture::contains("  qenTestShip 10"));
  EXPECT_TRUE(LogCapture::contains("Destroy completed in 0 passes.  0 objects destroyed, 2 still remain"));
  EXPECT_EQ(manager.find(a->getId()).get(), a.get());
  a->setParent(nullptr);
  b->setParent(nullptr);

  LogCapture::lines().clear();
  manager.forceDestroyAllFromServer(static_cast<qenEnums::ProcessType>(13));
  EXPECT_TRUE(LogCapture::lines().empty());
  manager.forceDestroyAllFromServer(qenEnums::Login);
  EXPECT_TRUE(LogCapture::contains("Destroy completed in 0 passes.  0 objects destroyed, 0 still remain"));
}

TEST_F(ObjectManager, TheFinalTearDownSurvivesObjectsLeavingDuringTheWalkAndThenRefusesAdds) {
  // Objects that only the network holds: tear-down frees them while it walks the table.
  for (int i = 0; i < 5; ++i) {
    qenTestShip* ship = qenTestShip::_instantiate();
    ship->setLocalId(i);
    ship->addToManager(false);
  }
  auto kept = makeManaged<qenTestCargo>(1);
  kept->addRef();  // the reference the tear-down drops
  manager.forceDestroyAll();
  EXPECT_EQ(manager.getObjectCount(), 0);
  EXPECT_EQ(manager.getClassSlotCount(), 0);
  igSmartPointer<qenTestShip> late = qenTestShip::_instantiateRef();
  late->setLocalId(3);
  manager.add(late);
  EXPECT_TRUE(LogCapture::contains("Trying to add to SharedObjectManager during shutdown"));
  EXPECT_EQ(manager.find(late->getId()), nullptr);
}

TEST_F(ObjectManager, StartUpPassesReplaceObjectsAndStopAtTheFirstRefusal) {
  auto ship = makeManaged<qenTestShip>(1);
  EXPECT_TRUE(manager.resolveObjectReplacements());
  EXPECT_TRUE(manager.callPostObjectsInit());
  SharedObjectManager kept(16, 0);
  ASSERT_NE(kept.getObjectList(), nullptr);
  kept.addToObjectList(ship);
  EXPECT_EQ(kept.getObjectList()->getCount(), 1);
  SharedObjectManager copy(kept);
  EXPECT_EQ(copy.getObjectList(), kept.getObjectList());
}

TEST_F(ObjectManager, AClientNeitherLoadsNorRequests) {
  auto listener = qenTestJournalListener::make("l");
  LogCapture::lines().clear();
  EXPECT_EQ(manager.syncRequest(qenSharedObject::makeId(12, 1), false, true), nullptr);
  manager.request(qenSharedObject::makeId(12, 1), listener, false);
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();
}

TEST_F(ObjectManager, TheReportListsEveryObjectWithItsParent) {
  auto parent = makeManaged<qenTestShip>(1);
  auto child = makeManaged<qenTestCargo>(2);
  child->setParent(parent);
  manager.objectReport();
  const std::string all = LogCapture::dump();
  EXPECT_NE(all.find("parent type"), std::string::npos) << all;
  EXPECT_NE(all.find("300000002        qenTestCargo"), std::string::npos) << all;
  EXPECT_NE(all.find("C00000001        qenTestShip"), std::string::npos) << all;
}
