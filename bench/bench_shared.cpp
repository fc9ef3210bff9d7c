// Applying and building the update message of a shared object with ten replicated fields: the
// receiver's per-message path and the owner's per-change path.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenBenchSchooner : public qenSharedObject {
  IG_DECLARE_CLASS(qenBenchSchooner, qenSharedObject)
 public:
  IG_FIELD(int32_t, crew);
  IG_FIELD(int32_t, guns);
  IG_FIELD(int32_t, hull);
  IG_FIELD(float, speed);
  IG_FIELD(float, heading);
  IG_FIELD(bool, anchored);
  IG_FIELD(igStringRef, captain);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(int64_t, cargoValue);
  IG_FIELD(double, sailTime);
};
IG_LIBRARY(BenchShared)
IG_IMPLEMENT_CLASS(qenBenchSchooner, BenchShared, IG_CONCRETE)
void qenBenchSchooner::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(crew).def(0);
  IG_F(guns).def(0);
  IG_F(hull).def(0);
  IG_F(speed).def(0.0f);
  IG_F(heading).def(0.0f);
  IG_F(anchored).def(false);
  IG_F(captain).def(nullptr);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(cargoValue).def(int64_t{0});
  IG_F(sailTime).def(0.0);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace benchShared {

struct BenchShared {
  BenchShared() {
    qenBenchSchooner::getClassTypeSafe();
    qenMetaMap::init();
    qenSharedObject::registerClass(4, qenBenchSchooner::getClassMeta(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    g_pObjectManager = &manager;
    schooner = qenBenchSchooner::_instantiateRef();
    schooner->setLocalId(1);
    schooner->_crew = 40;
    schooner->_guns = 12;
    schooner->_captain = "Ysolde";
    schooner->_nation = qenEnums::SPAIN;
    schooner->_cargoValue = 1 << 20;
    schooner->addToManager(false);
  }
  SharedObjectManager manager;
  igSmartPointer<qenBenchSchooner> schooner;
};

BenchShared& bench() {
  static BenchShared s_bench;
  return s_bench;
}

void BM_ApplyUpdateOfTenFields(benchmark::State& state) {
  qenBenchSchooner* schooner = bench().schooner;
  CPackedData* built = schooner->buildUpdatePacket(nullptr);
  const std::vector<char> bytes(built->data(), built->data() + built->size());
  for (auto _ : state) {
    CPackedData message(bytes.data(), static_cast<int>(bytes.size()));
    message.GetUint8();
    benchmark::DoNotOptimize(qenSharedObject::updateFromPacket(&message));
  }
}
BENCHMARK(BM_ApplyUpdateOfTenFields);

// Baseline: the same ten values applied by hand to a plain record found by id in a hash map:
// each value copied from its place in the message, the text compared with the one held and
// replaced only when it differs.
struct PlainSchooner {
  int32_t crew = 0, guns = 0, hull = 0;
  float speed = 0.0f, heading = 0.0f;
  bool anchored = false;
  std::string captain;
  int32_t nation = 0;
  int64_t cargoValue = 0;
  double sailTime = 0.0;
};

void BM_ApplyUpdateOfTenFieldsHandWrittenBaseline(benchmark::State& state) {
  std::unordered_map<int64_t, PlainSchooner> objects;
  for (int64_t id = 0; id < 64; ++id) objects[id];
  std::vector<char> message;
  const auto put = [&message](const void* value, size_t size) {
    message.insert(message.end(), static_cast<const char*>(value), static_cast<const char*>(value) + size);
  };
  const int64_t id = 1;
  const int32_t crew = 40, guns = 12, hull = 0, nation = 3;
  const float speed = 0.0f, heading = 0.0f;
  const bool anchored = false;
  const int16_t captainLength = 6;
  const int64_t cargoValue = 1 << 20;
  const double sailTime = 0.0;
  put(&id, 8);
  put(&crew, 4);
  put(&guns, 4);
  put(&hull, 4);
  put(&speed, 4);
  put(&heading, 4);
  put(&anchored, 1);
  put(&captainLength, 2);
  put("Ysolde", 6);
  put(&nation, 4);
  put(&cargoValue, 8);
  put(&sailTime, 8);
  for (auto _ : state) {
    const char* at = message.data();
    const char* end = at + message.size();
    const auto take = [&at, end](void* out, size_t size) {
      if (static_cast<size_t>(end - at) < size) return false;
      std::memcpy(out, at, size);
      at += size;
      return true;
    };
    int64_t key = 0;
    take(&key, 8);
    const auto found = objects.find(key);
    if (found == objects.end()) continue;
    PlainSchooner& o = found->second;
    take(&o.crew, 4);
    take(&o.guns, 4);
    take(&o.hull, 4);
    take(&o.speed, 4);
    take(&o.heading, 4);
    uint8_t flag = 0;
    take(&flag, 1);
    o.anchored = flag != 0;
    int16_t length = 0;
    take(&length, 2);
    if (length > 0 && end - at >= length) {
      const std::string_view text(at, static_cast<size_t>(length));
      if (o.captain != text) o.captain.assign(text);
      at += length;
    }
    take(&o.nation, 4);
    take(&o.cargoValue, 8);
    take(&o.sailTime, 8);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_ApplyUpdateOfTenFieldsHandWrittenBaseline);

void BM_BuildUpdateOfTenFields(benchmark::State& state) {
  qenBenchSchooner* schooner = bench().schooner;
  for (auto _ : state) {
    ++schooner->_crew;
    schooner->markNetworkDirty();
    benchmark::DoNotOptimize(schooner->buildUpdatePacket(nullptr));
  }
}
BENCHMARK(BM_BuildUpdateOfTenFields);

// The manager's look-up by id among the 10,000 objects of a busy zone (one class, local ids in
// creation order), each id found once per 10,000 iterations in a scattered order.
struct BenchCrowd {
  static constexpr int kCount = 10000;
  BenchCrowd() {
    bench();  // the class is registered
    ObjectManagerSwap swap(&manager);
    for (int i = 0; i < kCount; ++i) {
      igSmartPointer<qenBenchSchooner> schooner = qenBenchSchooner::_instantiateRef();
      schooner->setLocalId(i + 1);
      schooner->addToManager(false);
      ids.push_back(schooner->getId());
      objects.push_back(schooner);
    }
    // The same entries in one ordered map per class, as the manager kept them alone before.
    for (const auto& schooner : objects) ordered[schooner->getLocalId()] = schooner.get();
  }
  // The manager the objects enter while the crowd is made.
  struct ObjectManagerSwap {
    explicit ObjectManagerSwap(SharedObjectManager* next) : previous(g_pObjectManager) { g_pObjectManager = next; }
    ~ObjectManagerSwap() { g_pObjectManager = previous; }
    SharedObjectManager* previous;
  };
  SharedObjectManager manager;
  std::vector<int64_t> ids;
  std::vector<igSmartPointer<qenBenchSchooner>> objects;
  std::map<int32_t, qenSharedObject*> ordered;
};

BenchCrowd& crowd() {
  static BenchCrowd s_crowd;
  return s_crowd;
}

void BM_FindAmongTenThousandObjects(benchmark::State& state) {
  BenchCrowd& c = crowd();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.manager.find(c.ids[i]));
    i = (i + 7919) % BenchCrowd::kCount;
  }
}
BENCHMARK(BM_FindAmongTenThousandObjects);

// Reference: the ordered map per class that the look-up walked before the index.
void BM_FindAmongTenThousandObjectsOrderedMapReference(benchmark::State& state) {
  BenchCrowd& c = crowd();
  size_t i = 0;
  for (auto _ : state) {
    const auto found = c.ordered.find(static_cast<int32_t>(static_cast<uint32_t>(c.ids[i])));
    igSmartPointer<qenSharedObject> object = found != c.ordered.end() ? found->second : nullptr;
    benchmark::DoNotOptimize(object);
    i = (i + 7919) % BenchCrowd::kCount;
  }
}
BENCHMARK(BM_FindAmongTenThousandObjectsOrderedMapReference);

}  // namespace benchShared

using namespace benchShared;
