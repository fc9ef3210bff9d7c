#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BaseKit/logging/qenPerfRecorder.h"
#include "NetBase/util/PerfCounter.h"
#include "TempDir.h"

using namespace Zez::Qen;

namespace perfRecorderTest {

int64_t perfRecorderTestFrequency() { return 2000; }  // ticks per second: 2 ticks per ms

std::string readPerfRecorderFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PerfRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { setPerfTimeSources(nullptr, &perfRecorderTestFrequency, nullptr); }
  void TearDown() override { setPerfTimeSources(nullptr, nullptr, nullptr); }
  TempDir dir;
};

TEST_F(PerfRecorderTest, WritesOneLineOfMillisecondsPerFrameInNameOrder) {
  {
    qenPerfRecorder recorder;
    uint32_t& b = recorder.getAccumulator("b");
    uint32_t& a = recorder.getAccumulator("a");
    recorder.getAccumulator("zero");
    ASSERT_TRUE(recorder.startWritingToFile(dir.file("metrics.csv")));
    a += 3;
    b += 4000;
    recorder.endFrame();
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 0u);
    // A name asked for after the header goes to the spare accumulator: never written, never reset.
    uint32_t& late = recorder.getAccumulator("late");
    EXPECT_NE(&late, &a);
    late += 10;
    EXPECT_EQ(&recorder.getAccumulator("b"), &b);
    a += 1;
    recorder.endFrame();
    EXPECT_EQ(late, 10u);
  }  // the file is complete once the recorder is gone
  EXPECT_EQ(readPerfRecorderFile(dir.file("metrics.csv")), "a, b, zero\n1.5, 2000, 0\n0.5, 0, 0\n");
}

TEST_F(PerfRecorderTest, WithoutAFileFramesOnlyClearAndAnUnopenableFileKeepsCollecting) {
  qenPerfRecorder recorder;
  uint32_t& a = recorder.getAccumulator("a");
  a = 5;
  recorder.endFrame();
  EXPECT_EQ(a, 0u);
  EXPECT_FALSE(recorder.startWritingToFile(dir.file("missing/folder/metrics.csv")));
  EXPECT_EQ(&recorder.getAccumulator("new"), &recorder.getAccumulator("new"));
  EXPECT_NE(&recorder.getAccumulator("new"), &a);
}

}  // namespace perfRecorderTest
