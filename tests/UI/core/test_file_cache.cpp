// The downloaded-file cache in a temporary output folder: start-up listing and limits, eviction
// of the oldest entry, expiry by file time, files that vanish, and names that are refused.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "NetBase/util/GamePaths.h"
#include "UI/UILibrary.h"
#include "UI/core/qenUCCache.h"
#include "platform/os/FileTimes.h"
#include "platform/os/Path.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {
namespace fileCacheTest {

constexpr uint64_t kHour = 36000000000ull;

uint64_t g_now = 0;
uint64_t fixedClock() { return g_now; }

// A cache manager with the output folder in a temporary folder and the clock fixed at "now".
class FileCache : public ::testing::Test {
 protected:
  void SetUp() override {
    uilib_arkRegister();
    g_now = qplat::fileTimeValue(qplat::localFileTimeNow());
    qenUCCacheManager::setClock(&fixedClock);
    cache = qenUCCacheManager::_instantiateRef();
    std::filesystem::create_directories(folder());
  }
  void TearDown() override { qenUCCacheManager::setClock(nullptr); }

  std::string folder() const { return dir.path() + "/featuredCache"; }
  std::string file(const std::string& name) const { return folder() + "/" + name + ".dds"; }
  bool exists(const std::string& name) const {
    qplat::invalidatePathCache();
    return std::filesystem::exists(file(name));
  }
  // A cached file last read `secondsAgo` before now.
  void place(const std::string& name, int64_t secondsAgo) {
    dir.write("featuredCache/" + name + ".dds", "old " + name);
    const std::time_t at = std::time(nullptr) - secondsAgo;
    const struct timespec times[2] = {{at, 0}, {at, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file(name).c_str(), times, 0), 0);
    qplat::invalidatePathCache();
  }
  void start(int32_t maxFiles, int32_t maxHours) {
    cache->getConfig()->setMaxFiles(maxFiles);
    cache->getConfig()->setMaxHours(maxHours);
    cache->init(nullptr, "FeaturedItemCache", "featuredCache\\", ".dds");
  }
  qenUCCacheEntry* add(const char* name, const std::string& bytes) {
    return cache->add(name, bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (int32_t i = 0; i < cache->getEntries()->getCount(); ++i)
      out.emplace_back(cache->getEntries()->get(i)->getFilename());
    return out;
  }

  LogCapture log;
  TempDir dir;
  GamePathScope game{dir.path()};
  igSmartPointer<qenUCCacheManager> cache;
};

// Start-up keeps files up to the limit in listing order and deletes the rest; with no limit
// every file goes.
TEST_F(FileCache, StartUpKeepsUpToTheFileLimit) {
  for (const char* name : {"a", "b", "c"}) place(name, 60);
  dir.write("featuredCache/other.png", "x");
  start(2, 24);
  EXPECT_EQ(names(), (std::vector<std::string>{"featuredCache\\a", "featuredCache\\b"}));
  EXPECT_FALSE(exists("c"));
  EXPECT_TRUE(std::filesystem::exists(folder() + "/other.png"));

  igSmartPointer<qenUCCacheManager> empty = qenUCCacheManager::_instantiateRef();
  cache = empty;
  start(0, 24);
  EXPECT_TRUE(names().empty());
  EXPECT_FALSE(exists("a"));
  EXPECT_FALSE(exists("b"));
  // With no room every add first empties the cache.
  ASSERT_NE(add("featuredCache\\d", "d"), nullptr);
  ASSERT_NE(add("featuredCache\\e", "e"), nullptr);
  EXPECT_EQ(names(), std::vector<std::string>{"featuredCache\\e"});
  EXPECT_FALSE(exists("d"));
}

// A full cache drops the first of its oldest entries, with its file, before writing the new one;
// a name already cached comes back as it is, in any case.
TEST_F(FileCache, AddEvictsTheOldestAndReusesCachedNames) {
  start(3, 24);
  qenUCCacheEntry* a = add("featuredCache\\a", "a");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(add("featuredCache\\b", "b"), nullptr);
  ASSERT_NE(add("featuredCache\\c", "c"), nullptr);
  cache->getEntries()->get(0)->setTime(g_now - 1 * kHour);
  cache->getEntries()->get(1)->setTime(g_now - 2 * kHour);
  cache->getEntries()->get(2)->setTime(g_now - 2 * kHour);
  EXPECT_EQ(cache->find("FEATUREDCACHE\\A"), 0);

  ASSERT_NE(add("featuredCache\\d", "d"), nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"featuredCache\\a", "featuredCache\\c", "featuredCache\\d"}));
  EXPECT_FALSE(exists("b"));
  EXPECT_EQ(readFileText(file("d")), "d");

  // Room is still made first, then the cached name is found and its file left alone.
  cache->getConfig()->setMaxFiles(4);
  EXPECT_EQ(add("featuredcache\\A", "new bytes"), a);
  EXPECT_EQ(readFileText(file("a")), "a");
}

// A file deleted behind the cache's back drops its entry; the next add writes it again.
TEST_F(FileCache, AVanishedFileDropsItsEntry) {
  start(5, 24);
  ASSERT_NE(add("featuredCache\\a", "a"), nullptr);
  std::filesystem::remove(file("a"));
  qplat::invalidatePathCache();
  EXPECT_EQ(cache->find("featuredCache\\a"), -1);
  EXPECT_TRUE(names().empty());
  ASSERT_NE(add("featuredCache\\a", "again"), nullptr);
  EXPECT_EQ(readFileText(file("a")), "again");
  EXPECT_TRUE(cache->remove("featuredCache\\a"));
  EXPECT_FALSE(exists("a"));
  EXPECT_FALSE(cache->remove("featuredCache\\a"));
}

// Age counts in whole hours from the file's last access: older than the limit goes, and so does
// a file dated in the future; a negative limit keeps everything.
TEST_F(FileCache, ExpiryCountsWholeHoursUnsigned) {
  struct Case {
    int32_t maxHours;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {0, {"featuredCache\\fresh"}},
      {1, {"featuredCache\\fresh", "featuredCache\\hourish"}},
      {-1, {"featuredCache\\fresh", "featuredCache\\future", "featuredCache\\hourish", "featuredCache\\old"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxHours);
    place("fresh", 30 * 60);
    place("hourish", 100 * 60);
    place("old", 3 * 3600);
    place("future", -3600);
    cache = qenUCCacheManager::_instantiateRef();
    start(10, c.maxHours);
    EXPECT_EQ(names(), c.kept);
    EXPECT_EQ(exists("old"), c.maxHours < 0);
  }
}

// Names from downloads that could reach outside the cache are refused and nothing is written.
TEST_F(FileCache, NamesThatCouldLeaveTheCacheAreRefused) {
  start(10, 24);
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"featuredCache\\item_42-b.v2", true},
      {"featuredCache/plain", true},
      {"top", true},
      {"..\\escape", false},
      {"featuredCache\\..", false},
      {"featuredCache\\..\\..\\escape", false},
      {"/tmp/escape", false},
      {"C:\\escape", false},
      {"a\\b\\c", false},
      {"featuredCache\\with space", false},
      {"featuredCache\\", false},
      {"", false},
      {nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    LogCapture::clear();
    EXPECT_EQ(add(c.name, "x") != nullptr, c.accepted);
    EXPECT_EQ(LogCapture::contains(std::string("Refusing cached file name ") + (c.name ? c.name : "(null)")),
              !c.accepted);
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "escape.dds"));
  EXPECT_EQ(cache->getEntries()->getCount(), 3);
}

// A failed write is logged and gives no entry to the caller.
TEST_F(FileCache, AnEmptyWriteFails) {
  start(10, 24);
  EXPECT_EQ(cache->add("featuredCache\\empty", nullptr, 0), nullptr);
  EXPECT_TRUE(LogCapture::contains("Could not save file " + GetOutputPath("featuredCache\\empty") + ".dds"));
}

}  // namespace fileCacheTest
}  // namespace Zez::Qen
