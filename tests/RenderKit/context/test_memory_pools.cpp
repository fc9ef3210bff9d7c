#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RenderKit/context/qenMemoryPoolConfig.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/platform/engine/io/igTestTempDir.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace memoryPoolsTest {

constexpr std::array<int32_t, 8> kPoolIds = {0, 6, 24, 23, 30, 43, 42, 21};
const char* const kSlots[] = {"Bootstrap", "Default", "Image", "Vertex", "Audio", "Room", "UI", "Anim"};

// The engine's pools are process-wide: each test puts back what it changed.
class MemoryPoolsTest : public ::testing::Test {
 protected:
  struct Saved {
    igMemoryPool* own;
    std::string name;
    uint32_t increment;
    uint64_t preSize;
    uint32_t flags;
  };
  void SetUp() override {
    _callback = igMemoryPool::getAllocationFailureCallback();
    for (size_t i = 0; i < kPoolIds.size(); ++i) {
      igMemoryPool* own = igMemoryPool::getOwnPool(kPoolIds[i]);
      _saved[i] = own ? Saved{own, own->getName(), own->getMinimumGrowthIncrement(), own->getPreSize(), own->getFlags()}
                      : Saved{nullptr, "", 0, 0, 0};
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < kPoolIds.size(); ++i) {
      const Saved& s = _saved[i];
      if (!s.own) {
        // Pools are never freed: one made here stays reachable after it leaves its slot.
        if (igMemoryPool* made = igMemoryPool::getOwnPool(kPoolIds[i])) {
          made->addRef();
          retired().push_back(made);
        }
        igMemoryPool::setPool(kPoolIds[i], igMemoryPool::getDefaultPool());
        continue;
      }
      igMemoryPool::setPool(kPoolIds[i], s.own);
      s.own->setName(s.name.c_str());
      s.own->setMinimumGrowthIncrement(s.increment);
      s.own->setPreSize(s.preSize);
      s.own->setFlags(s.flags);
    }
    igMemoryPool::setAllocationFailureCallback(_callback);
  }

  // Kept to the end of the process, like the slot table itself.
  static std::vector<igMemoryPool*>& retired() {
    static auto* pools = new std::vector<igMemoryPool*>;
    return *pools;
  }

  // A "MemoryPools" section with every key (sizes i + 1 and increments i + 10 MiB), less one.
  igSmartPointer<igRegistry> registry(const std::string& extra, const std::string& leaveOut = "") {
    std::string text = "[MemoryPools]\n";
    for (int i = 0; i < 8; ++i) {
      const std::string size = std::string("preSize_") + kSlots[i];
      const std::string increment = std::string("minimumIncrement_") + kSlots[i];
      if (size != leaveOut) text += size + "=" + std::to_string(i + 1) + "\n";
      if (increment != leaveOut) text += increment + "=" + std::to_string(i + 10) + "\n";
    }
    text += extra;
    _dir.write("corsa.ini", text);
    igSmartPointer<igRegistry> result = igRegistry::_instantiateRef();
    EXPECT_TRUE(result->load((_dir / "corsa.ini").c_str()));
    return result;
  }

 private:
  igMemoryPool::AllocationFailureCallback _callback = nullptr;
  std::array<Saved, 8> _saved{};
  igTestTempDir _dir;
};

TEST_F(MemoryPoolsTest, EverySlotSizesItsEnginePool) {
  igMemoryPool::setPool(30, igMemoryPool::getDefaultPool());  // the audio pool does not exist yet
  initMemoryContext(registry("AssertOnPreSize=true\n").get());
  for (size_t i = 0; i < kPoolIds.size(); ++i) {
    igMemoryPool* pool = igMemoryPool::getOwnPool(kPoolIds[i]);
    ASSERT_NE(pool, nullptr) << kPoolIds[i];
    EXPECT_EQ(pool->getPreSize(), (i + 1) * (uint64_t(1) << 20)) << kSlots[i];
    EXPECT_EQ(pool->getMinimumGrowthIncrement(), (i + 10) * (uint64_t(1) << 20)) << kSlots[i];
    EXPECT_TRUE(pool->getFlags() & igMemoryPool::kFlagReportPreSize) << kSlots[i];
  }
  // Only a pool made here gets the "Main." name; the engine's own keep theirs.
  EXPECT_STREQ(igMemoryPool::getOwnPool(30)->getName(), "Main.Audio");
  EXPECT_GE(igMemoryPool::getOwnPool(30)->getStatistics().spanningBytes, 5u << 20);  // the arena reserved it
  EXPECT_STREQ(igMemoryPool::getOwnPool(24)->getName(), "Image");
  EXPECT_STREQ(igMemoryPool::getOwnPool(0)->getName(), "Default");

  initMemoryContext(registry("").get());
  for (int32_t id : kPoolIds) EXPECT_FALSE(igMemoryPool::getOwnPool(id)->getFlags() & igMemoryPool::kFlagReportPreSize);
}

TEST_F(MemoryPoolsTest, DefaultSizesInMegabytes) {
  igSmartPointer<qenMemoryPoolConfig> config = qenMemoryPoolConfig::_instantiateRef();
  config->_preSize[qenMemoryPoolConfig::Default] = 64;
  config->_minimumIncrement[qenMemoryPoolConfig::Default] = 8;
  config->configurePool(6, qenMemoryPoolConfig::Default);
  igMemoryPool* pool = igMemoryPool::getOwnPool(6);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->getPreSize(), 67108864u);
  EXPECT_EQ(pool->getMinimumGrowthIncrement(), 8388608u);
  EXPECT_STREQ(pool->getName(), "Main.Default");

  igMetaEnum* meta = qenMemoryPoolConfig::getMemoryPoolMetaEnum();
  EXPECT_STREQ(meta->getName(), "MemoryPool");
  EXPECT_EQ(meta->getEnumCount(), 9);
  EXPECT_STREQ(meta->getEnumName(8), "MEMORY_POOL_MAX");
  EXPECT_EQ(meta, qenMemoryPoolConfig::getMemoryPoolMetaEnum());
}

TEST_F(MemoryPoolsTest, AMissingKeyOrSectionGivesNoConfigurationButTheFailureCallback) {
  LogCapture capture;
  EXPECT_FALSE(qenMemoryPoolConfig::createFromRegistry(registry("", "minimumIncrement_Anim").get(), "MemoryPools"));
  EXPECT_TRUE(LogCapture::contains("couldn't init qenMemoryPoolConfig from registry.")) << LogCapture::dump();
  EXPECT_NE(LogCapture::dump().find("minimumIncrement_Anim"), std::string::npos) << LogCapture::dump();

  LogCapture::clear();
  EXPECT_FALSE(qenMemoryPoolConfig::createFromRegistry(registry("", "preSize_Bootstrap").get(), "MemoryPools"));
  EXPECT_NE(LogCapture::dump().find("preSize_Bootstrap"), std::string::npos) << LogCapture::dump();

  LogCapture::clear();
  EXPECT_FALSE(qenMemoryPoolConfig::createFromRegistry(registry("").get(), "Elsewhere"));
  ASSERT_EQ(LogCapture::lines().size(), 1u);
  EXPECT_EQ(LogCapture::lines()[0].text, "qenMemoryPoolConfig failed to find the MemoryPools config section");
  EXPECT_EQ(LogCapture::lines()[0].severity, LogSevAssert);
  EXPECT_EQ(LogCapture::lines()[0].category, Log::Memory);

  // Nothing is configured from a missing configuration, but failures are still reported.
  igMemoryPool::setPool(30, igMemoryPool::getDefaultPool());
  igMemoryPool::setAllocationFailureCallback(nullptr);
  initMemoryContext(nullptr);
  EXPECT_EQ(igMemoryPool::getOwnPool(30), nullptr);
  EXPECT_NE(igMemoryPool::getAllocationFailureCallback(), nullptr);
}

}  // namespace memoryPoolsTest
