#pragma once
// A frame-by-frame timing table: named accumulators of performance-counter ticks, written as one
// comma-separated line of milliseconds per frame and then reset. Main thread only.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace Zez::Qen {

class qenPerfRecorder {
 public:
  // The accumulator of that name, created with 0. Once writing has started, a new name gets the
  // spare accumulator instead, so the columns stay those of the header. Callers keep the
  // reference rather than look the name up every frame.
  uint32_t& getAccumulator(const std::string& name);
  // Opens (replacing) the file and writes the header line; false when it cannot be opened.
  bool startWritingToFile(const std::string& path);
  // Writes one line when writing, then resets every accumulator.
  void endFrame();

 private:
  void writeHeader();

  std::map<std::string, uint32_t> _accumulators;
  uint32_t _spare = 0;
  std::ofstream _file;
};

extern qenPerfRecorder g_perfRecorder;

}  // namespace Zez::Qen
