// Hot paths of BaseKit: string identifiers (class names on the wire) and filling a
// configuration record from an ini section.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

// Twenty fields of the kinds configuration records mostly hold.
class qenBenchRecord : public igObject {
  IG_DECLARE_CLASS(qenBenchRecord, igObject)
 public:
  IG_FIELD(int32_t, i0);
  IG_FIELD(int32_t, i1);
  IG_FIELD(int32_t, i2);
  IG_FIELD(int32_t, i3);
  IG_FIELD(int32_t, i4);
  IG_FIELD(float, f0);
  IG_FIELD(float, f1);
  IG_FIELD(float, f2);
  IG_FIELD(float, f3);
  IG_FIELD(float, f4);
  IG_FIELD(bool, b0);
  IG_FIELD(bool, b1);
  IG_FIELD(bool, b2);
  IG_FIELD(bool, b3);
  IG_FIELD(igStringRef, s0);
  IG_FIELD(igStringRef, s1);
  IG_FIELD(igStringRef, s2);
  IG_FIELD(igStringRef, s3);
  IG_FIELD(uint32_t, u0);
  IG_FIELD_ARRAY(int32_t, a0, 4);
};
IG_LIBRARY(BenchBaseKit)
IG_IMPLEMENT_CLASS(qenBenchRecord, BenchBaseKit, IG_CONCRETE)
void qenBenchRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(i0);
  IG_F(i1);
  IG_F(i2);
  IG_F(i3);
  IG_F(i4);
  IG_F(f0);
  IG_F(f1);
  IG_F(f2);
  IG_F(f3);
  IG_F(f4);
  IG_F(b0);
  IG_F(b1);
  IG_F(b2);
  IG_F(b3);
  IG_F(s0);
  IG_F(s1);
  IG_F(s2);
  IG_F(s3);
  IG_F(u0);
  IG_F(a0);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

static void BM_MakeStringID16(benchmark::State& state) {
  const char* name = "qenPulseManager1";  // 16 bytes
  for (auto _ : state) benchmark::DoNotOptimize(makeStringID(name));
}
BENCHMARK(BM_MakeStringID16);

static void BM_MakeStringID63(benchmark::State& state) {
  const std::string name(63, 'q');
  for (auto _ : state) benchmark::DoNotOptimize(makeStringID(name.c_str()));
}
BENCHMARK(BM_MakeStringID63);

static void BM_ReadRecordFromIniSection(benchmark::State& state) {
  char path[] = "/tmp/bench_basekit_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  const std::string text =
      "[Record]\n"
      "i0 = 1\ni1 = 2\ni2 = 3\ni3 = 4\ni4 = 5\n"
      "f0 = 0.5\nf1 = 1.5\nf2 = 2.5\nf3 = 3.5\nf4 = 4.5\n"
      "b0 = true\nb1 = false\nb2 = true\nb3 = false\n"
      "s0 = alpha\ns1 = beta\ns2 = gamma\ns3 = delta\n"
      "u0 = 4000000000\na0 = 1 2 3 4\n";
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    close(fd);
    std::remove(path);
    state.SkipWithError("write failed");
    return;
  }
  close(fd);
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  registry->load(path, ".");
  std::remove(path);
  const int section = registry->findSection("Record");
  igSmartPointer<qenBenchRecord> record = qenBenchRecord::_instantiateRef();
  for (auto _ : state) {
    readObjectFromRegistry(record, registry, section, false, false);
    benchmark::DoNotOptimize(record->_u0);
  }
}
BENCHMARK(BM_ReadRecordFromIniSection);
