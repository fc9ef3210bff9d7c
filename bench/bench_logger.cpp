// The cost of a log line that the level test turns away, and of one that is written.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"

namespace benchLogger {

// A logger writing into a private temporary folder for the length of one benchmark.
class BenchLogger {
 public:
  BenchLogger() {
    char pattern[] = "/tmp/bench-logger-XXXXXX";
    if (mkdtemp(pattern)) m_folder = pattern;
    SetOutputPath(m_folder.c_str());
    m_logger = new Logger("Bench", "log");
    m_logger->setOutputToDebugger(false);
    theLogger = m_logger;
  }
  ~BenchLogger() {
    theLogger = nullptr;
    const std::string file = m_logger->getFileName();
    delete m_logger;
    std::string path = file;
    for (char& c : path)
      if (c == '\\') c = '/';
    if (!path.empty()) ::unlink(path.c_str());
    ::rmdir((m_folder + "/log").c_str());
    ::rmdir(m_folder.c_str());
  }
  Logger* operator->() { return m_logger; }

 private:
  std::string m_folder;
  Logger* m_logger = nullptr;
};

void BM_FilteredOutGuardedCall(benchmark::State& state) {
  BenchLogger logger;
  int value = 0;
  for (auto _ : state) {
    NETBASE_LOG(LogSevInfo, Log::Network, "value %d", value);
    benchmark::DoNotOptimize(++value);
  }
}
BENCHMARK(BM_FilteredOutGuardedCall);

// Without the inline guard, syslog repeats the level test under the logger's lock.
void BM_FilteredOutUnguardedCall(benchmark::State& state) {
  BenchLogger logger;
  int value = 0;
  for (auto _ : state) {
    theLogger->syslog(LogSevInfo, Log::Network, "value %d", value);
    benchmark::DoNotOptimize(++value);
  }
}
BENCHMARK(BM_FilteredOutUnguardedCall);

// A dated line with severity word and category name, flushed on every write (the default).
void BM_WrittenLineFlushedEachTime(benchmark::State& state) {
  BenchLogger logger;
  int value = 0;
  for (auto _ : state) NETBASE_LOG(LogSevWarning, Log::Network, "connection %d lost after %s", ++value, "timeout");
}
BENCHMARK(BM_WrittenLineFlushedEachTime);

void BM_WrittenLineBuffered(benchmark::State& state) {
  BenchLogger logger;
  logger->setFlushOnWrite(false);
  int value = 0;
  for (auto _ : state) NETBASE_LOG(LogSevWarning, Log::Network, "connection %d lost after %s", ++value, "timeout");
}
BENCHMARK(BM_WrittenLineBuffered);

}  // namespace benchLogger

using namespace benchLogger;
