// The per-frame cycle: one pulse of a busy every-frame interval with timers falling due, and
// synchronous delivery of one message to many receivers.
#include <benchmark/benchmark.h>

#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenBenchPulseObject : public qenPulseObject {
  IG_DECLARE_CLASS(qenBenchPulseObject, qenPulseObject)
 public:
  uint32_t pulses = 0;
  uint32_t timers = 0;
  void pulse(float, unsigned char) override { ++pulses; }
  void timerExpired(float) override { ++timers; }
};
IG_LIBRARY(BenchFrame)
IG_IMPLEMENT_CLASS(qenBenchPulseObject, BenchFrame, IG_CONCRETE)
IG_NO_FIELDS(qenBenchPulseObject)

class qenBenchReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenBenchReceiver, qenMessageReceiver)
 public:
  uint32_t received = 0;
  void messageHandler(qenMessage*) override { ++received; }
};
IG_IMPLEMENT_CLASS(qenBenchReceiver, BenchFrame, IG_CONCRETE)
IG_NO_FIELDS(qenBenchReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

// 10,000 objects on interval 0 and 100 timers that expire in the pulse. The timers are
// registered outside the measured stretch; their insertion and firing are inside it.
static void BM_PulseTenThousandObjectsWithHundredTimersDue(benchmark::State& state) {
  qenPulseManager::init();
  qenPulseManager* manager = qenPulseManager::getInstance();
  std::vector<igSmartPointer<qenBenchPulseObject>> objects;
  for (int i = 0; i < 10000; ++i) {
    objects.push_back(qenBenchPulseObject::_instantiateRef());
    manager->registerPulse(objects.back(), 0);
  }
  std::vector<igSmartPointer<qenBenchPulseObject>> timed;
  for (int i = 0; i < 100; ++i) timed.push_back(qenBenchPulseObject::_instantiateRef());
  double now = 1.0;
  manager->pulse(now, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 100; ++i)
      qenPulseManager::registerForTimer(timed[static_cast<size_t>(i)], static_cast<float>(now),
                                        0.001f * static_cast<float>(i + 1));
    now += 1.0 / 60.0;
    state.ResumeTiming();
    manager->pulse(now, nullptr);
  }
  if (timed[0]->timers != objects[0]->pulses - 1) state.SkipWithError("timers did not all fire");
  objects.clear();
  timed.clear();
  qenPulseManager::cleanup();
}
BENCHMARK(BM_PulseTenThousandObjectsWithHundredTimersDue)->Unit(benchmark::kMicrosecond);

static void BM_SendMessageToHundredReceivers(benchmark::State& state) {
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  qenRegisterMessenger(messenger);
  std::vector<igSmartPointer<qenBenchReceiver>> receivers;
  for (int i = 0; i < 100; ++i) {
    receivers.push_back(qenBenchReceiver::_instantiateRef());
    messenger->registerReceiver(receivers.back(), qenMessage::getClassTypeSafe());
  }
  for (auto _ : state) {
    // As senders do: a new message, sent, then dropped.
    qenSendMessage(igSmartPointer<qenMessage>(qenMessage::_instantiateRef()));
  }
  benchmark::DoNotOptimize(receivers[0]->received);
  qenCleanupMessenger();
}
BENCHMARK(BM_SendMessageToHundredReceivers);
