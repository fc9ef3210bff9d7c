#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/MemoryMap.h"
#include "logger/LoggerTestSupport.h"

namespace memoryMapTest {

using n1test::TempFolder;
using Zez::Qen::MemoryMap;
using namespace std::string_literals;

std::vector<std::string> g_memoryMapLines;
void captureMemoryMap(LogItemSeverityLevel, int32_t, const char* message, int32_t, const char*) {
  g_memoryMapLines.push_back(message);
}

class MemoryMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logger.setLogLocationMask(kLogLocationConsole);
    logger.setConsoleLogFunction(captureMemoryMap);
    theLogger = &logger;
    g_memoryMapLines.clear();
  }
  void TearDown() override { theLogger = nullptr; }

  TempFolder folder;
  Logger logger{"Test", "log"};
};

TEST_F(MemoryMapTest, MapsTheWholeFileFoundWithoutRegardToCase) {
  const std::string content = "packed bytes\0with a zero"s;
  n1test::writeFile(folder / "Data.BIN", content);
  MemoryMap map((folder / "data.bin").c_str());
  ASSERT_NE(map.GetBuffer(), nullptr);
  EXPECT_EQ(map.GetSize(), static_cast<int64_t>(content.size()));
  EXPECT_EQ(std::memcmp(map.GetBuffer(), content.data(), content.size()), 0);
  EXPECT_TRUE(g_memoryMapLines.empty());
}

TEST_F(MemoryMapTest, FailuresLeaveNoViewAndSayWhy) {
  n1test::writeFile(folder / "empty", "");
  const struct {
    std::string path;
    const char* line;
  } cases[] = {
      {folder / "empty", "ERROR : MemoryMap: Cannot create file mapping on 0-byte file"},
      {folder / "missing", "ERROR : MemoryMap: Unable to open file: No such file or directory"},
      {folder.path(), "ERROR : MemoryMap: Unable to create file mapping: No such device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    g_memoryMapLines.clear();
    MemoryMap map(c.path.c_str());
    EXPECT_EQ(map.GetBuffer(), nullptr);
    EXPECT_EQ(map.GetSize(), 0);
    ASSERT_EQ(g_memoryMapLines.size(), 1u);
    EXPECT_EQ(g_memoryMapLines[0], c.line);
  }
}

}  // namespace memoryMapTest
