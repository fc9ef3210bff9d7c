// Applying and building the update message of a shared object with ten replicated fields: the
// receiver's per-message path and the owner's per-change path.
#include <benchmark/benchmark.h>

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
IG_IMPLEMENT_CLASS(qenBenchSchooner, ModelBase, IG_CONCRETE)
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

namespace {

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

void BM_BuildUpdateOfTenFields(benchmark::State& state) {
  qenBenchSchooner* schooner = bench().schooner;
  for (auto _ : state) {
    ++schooner->_crew;
    schooner->markNetworkDirty();
    benchmark::DoNotOptimize(schooner->buildUpdatePacket(nullptr));
  }
}
BENCHMARK(BM_BuildUpdateOfTenFields);

}  // namespace
