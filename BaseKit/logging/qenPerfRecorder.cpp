#include "BaseKit/logging/qenPerfRecorder.h"

#include "NetBase/util/PerfCounter.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

qenPerfRecorder g_perfRecorder;

uint32_t& qenPerfRecorder::getAccumulator(const std::string& name) {
  if (_file.is_open()) {
    auto it = _accumulators.find(name);
    return it != _accumulators.end() ? it->second : _spare;
  }
  return _accumulators[name];
}

bool qenPerfRecorder::startWritingToFile(const std::string& path) {
  if (_file.is_open()) _file.close();
  _file.open(qplat::resolvePath(path, true), std::ios::out | std::ios::trunc);
  if (!_file.is_open()) return false;
  writeHeader();
  return true;
}

void qenPerfRecorder::writeHeader() {
  const char* separator = "";
  for (const auto& [name, ticks] : _accumulators) {
    _file << separator << name;
    separator = ", ";
  }
  _file << '\n';
}

void qenPerfRecorder::endFrame() {
  if (_file.is_open()) {
    if (FrameEventLogger::sm_uSecondsDivisor == 0) FrameEventLogger::init();
    const auto frequency = static_cast<double>(FrameEventLogger::sm_uSecondsDivisor);
    const char* separator = "";
    for (const auto& [name, ticks] : _accumulators) {
      // Without a known counter frequency the time is written as 0.
      const float ms = frequency > 0.0 ? static_cast<float>(static_cast<double>(ticks) * 1000.0 / frequency) : 0.0f;
      _file << separator << ms;
      separator = ", ";
    }
    _file << '\n';
  }
  for (auto& entry : _accumulators) entry.second = 0;
}

}  // namespace Zez::Qen
