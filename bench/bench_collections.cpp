// Applying the update message of replicated collections: a list of 1,000 integers (one block
// copy), a list of 100 strings, and an object list of 100 members looked up by id.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenBenchCrate : public qenSharedObject {
  IG_DECLARE_CLASS(qenBenchCrate, qenSharedObject)
};
IG_LIBRARY(BenchCollections)
IG_IMPLEMENT_CLASS(qenBenchCrate, BenchCollections, IG_CONCRETE)
IG_NO_FIELDS(qenBenchCrate)

class qenBenchCrateList : public qenSharedObjectList<qenBenchCrate> {
  IG_DECLARE_CLASS(qenBenchCrateList, qenSharedObjectList<qenBenchCrate>)
};
IG_IMPLEMENT_CLASS(qenBenchCrateList, BenchCollections, IG_CONCRETE, IG_DEPENDS(qenBenchCrate))
IG_NO_FIELDS(qenBenchCrateList)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace benchCollections {

struct BenchCollections {
  BenchCollections() {
    qenBenchCrateList::getClassTypeSafe();
    qenMetaMap::init();
    qenSharedObject::registerClass(5, qenBenchCrate::getClassMeta(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(6, qenBenchCrateList::getClassMeta(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(7, qenSharedIntList::getClassTypeSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(8, qenSharedStringList::getClassTypeSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    g_pObjectManager = &manager;
    ints = qenSharedIntList::_instantiateRef();
    ints->setLocalId(1);
    ints->addToManager(false);
    for (int i = 0; i < 1000; ++i) ints->append(i * 7);
    strings = qenSharedStringList::_instantiateRef();
    strings->setLocalId(1);
    strings->addToManager(false);
    for (int i = 0; i < 100; ++i) strings->append(("berth " + std::to_string(i)).c_str());
    crates = qenBenchCrateList::_instantiateRef();
    crates->setLocalId(1);
    crates->addToManager(false);
    for (int i = 0; i < 100; ++i) {
      igSmartPointer<qenBenchCrate> crate = qenBenchCrate::_instantiateRef();
      crate->setLocalId(i + 1);
      crate->addToManager(false);
      crates->append(crate.get(), true);
    }
  }
  SharedObjectManager manager;
  igSmartPointer<qenSharedIntList> ints;
  igSmartPointer<qenSharedStringList> strings;
  igSmartPointer<qenBenchCrateList> crates;
};

BenchCollections& bench() {
  static BenchCollections s_bench;
  return s_bench;
}

void applyUpdates(benchmark::State& state, qenSharedObject* object) {
  CPackedData* built = object->buildUpdatePacket(nullptr);
  const std::vector<char> bytes(built->data(), built->data() + built->size());
  for (auto _ : state) {
    CPackedData received(bytes.data(), static_cast<int>(bytes.size()));
    received.GetUint8();
    benchmark::DoNotOptimize(qenSharedObject::updateFromPacket(&received));
  }
}

void BM_ApplyIntListOf1000(benchmark::State& state) { applyUpdates(state, bench().ints.get()); }
void BM_ApplyStringListOf100(benchmark::State& state) { applyUpdates(state, bench().strings.get()); }
void BM_ApplyObjectListOf100(benchmark::State& state) { applyUpdates(state, bench().crates.get()); }

}  // namespace benchCollections

using namespace benchCollections;

BENCHMARK(BM_ApplyIntListOf1000);
BENCHMARK(BM_ApplyStringListOf100);
BENCHMARK(BM_ApplyObjectListOf100);
