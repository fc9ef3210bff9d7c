#include <gtest/gtest.h>

#include <string>

#include "NetBase/transport/FifoBuffer.h"
#include "transport/ConnectionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace fifoBufferTest {

using n2test::pattern;

// Every pending byte, front to back, taken off the queue one bundle at a time.
std::string drain(CFifoBuffer& q, std::vector<int>* pieces = nullptr) {
  std::string out;
  for (;;) {
    const char* data = nullptr;
    int length = 0;
    q.getFirstBundle(&data, &length);
    if (!data) break;
    if (pieces) pieces->push_back(length);
    out.append(data, static_cast<size_t>(length));
    q.clearBytes(length);
  }
  return out;
}

TEST(FifoBuffer, AppendFillsFixedBundlesInOrder) {
  CFifoBuffer q;
  q.setBundleSize(10000);
  const std::string bytes = pattern(25000);
  q.append(bytes.data(), 25000);
  EXPECT_EQ(q.getBundleCount(), 3);
  EXPECT_EQ(q.getByteCount(), 25000);
  std::vector<int> pieces;
  EXPECT_TRUE(drain(q, &pieces) == bytes);
  EXPECT_EQ(pieces, (std::vector<int>{10000, 10000, 5000}));
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(q.getByteCount(), 0);

  const char* data = reinterpret_cast<const char*>(1);
  int length = 7;
  q.getFirstBundle(&data, &length);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(length, 0);
}

TEST(FifoBuffer, AppendAfterAPartialSendGoesBehindTheHeadsWritePosition) {
  CFifoBuffer q;
  q.setBundleSize(10000);
  const std::string first = pattern(10000, 1), second = pattern(7000, 2);
  q.append(first.data(), 10000);
  q.clearBytes(4000);  // read offset 4000, 6000 pending
  q.append(second.data(), 7000);
  EXPECT_EQ(q.getBundleCount(), 2);
  std::vector<int> pieces;
  EXPECT_TRUE(drain(q, &pieces) == first.substr(4000) + second);
  EXPECT_EQ(pieces, (std::vector<int>{6000, 7000}));
}

TEST(FifoBuffer, ClearBytesAcrossBundlesKeepsTheRestInOrder) {
  struct Case {
    int append, clear, bundlesLeft;
  };
  const Case cases[] = {
      {10000, 10000, 0},  // exactly the only bundle: empty
      {15000, 10000, 1},  // exactly the head: the next head starts at offset 0
      {25000, 12000, 2},  // into the second bundle
      {25000, 20000, 1},  // two whole bundles
  };
  for (const Case& c : cases) {
    CFifoBuffer q;
    q.setBundleSize(10000);
    const std::string bytes = pattern(static_cast<size_t>(c.append));
    q.append(bytes.data(), c.append);
    q.clearBytes(c.clear);
    EXPECT_EQ(q.getBundleCount(), c.bundlesLeft) << c.append << "/" << c.clear;
    EXPECT_EQ(q.getByteCount(), c.append - c.clear);
    EXPECT_TRUE(drain(q) == bytes.substr(static_cast<size_t>(c.clear))) << c.append << "/" << c.clear;
    // The queue keeps working after being emptied this way.
    q.append("xy", 2);
    EXPECT_EQ(drain(q), "xy");
  }
}

TEST(FifoBuffer, BundlesComeFromThePoolAndGoBackToIt) {
  CBundleManager::clear();
  const int total = CBundleManager::getTotalBundleCount();
  {
    CFifoBuffer q;
    q.setBundleSize(1000);
    const std::string bytes = pattern(3500);
    q.append(bytes.data(), 3500);
    EXPECT_EQ(CBundleManager::getTotalBundleCount(), total + 4);
    drain(q);
    EXPECT_EQ(CBundleManager::getFreeBundleCount(), 4);
    q.append(bytes.data(), 3500);  // a steady stream allocates nothing new
    EXPECT_EQ(CBundleManager::getTotalBundleCount(), total + 4);
    EXPECT_EQ(CBundleManager::getFreeBundleCount(), 0);
  }
  EXPECT_EQ(CBundleManager::getFreeBundleCount(), 4);
  CBundleManager::clear();
  EXPECT_EQ(CBundleManager::getTotalBundleCount(), total);
}

TEST(FifoBuffer, PooledBundlesTooSmallForALargerBundleSizeAreNotReused) {
  CBundleManager::clear();
  {
    CFifoBuffer small;
    small.setBundleSize(100);
    const std::string a = pattern(300);
    small.append(a.data(), 300);
  }
  EXPECT_EQ(CBundleManager::getFreeBundleCount(), 3);
  CFifoBuffer large;
  large.setBundleSize(5000);
  const std::string b = pattern(12000, 3);
  large.append(b.data(), 12000);  // would overrun a 100-byte block if one were handed out
  EXPECT_EQ(large.getBundleCount(), 3);
  EXPECT_EQ(CBundleManager::getFreeBundleCount(), 0);
  EXPECT_TRUE(drain(large) == b);

  // A larger pooled bundle may serve a smaller request.
  CFifoBuffer smallAgain;
  smallAgain.setBundleSize(100);
  smallAgain.append(b.data(), 250);
  EXPECT_EQ(smallAgain.getBundleCount(), 3);
  EXPECT_TRUE(drain(smallAgain) == b.substr(0, 250));
  CBundleManager::clear();
}

TEST(ConnFifoBuffer, WarnsAsTheQueueGrowsAndOnceWhenItEmpties) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  n2test::TestConnection conn;
  conn.SetRemoteAddress(n2test::kLoopback, 4000);
  const std::string chunk = pattern(10000);
  std::vector<std::pair<int, std::string>> warnings;
  for (int bundles = 1; bundles <= 40; ++bundles) {
    log.clear();
    conn.outbound().append(chunk.data(), 10000);
    const std::string line = log.find("Outbound queue capacity");
    if (!line.empty()) warnings.emplace_back(bundles, line);
  }
  const std::vector<std::pair<int, std::string>> expected = {
      {8, "Outbound queue capacity increased to 80000 bytes on Unhandled to 127.0.0.1:4000"},
      {16, "Outbound queue capacity increased to 160000 bytes on Unhandled to 127.0.0.1:4000"},
      {32, "Outbound queue capacity increased to 320000 bytes on Unhandled to 127.0.0.1:4000"},
  };
  EXPECT_EQ(warnings, expected);
  log.clear();
  conn.takeQueued();
  EXPECT_EQ(log.count("Outbound queue capacity emptied on Unhandled to 127.0.0.1:4000"), 1);
}

}  // namespace fifoBufferTest
