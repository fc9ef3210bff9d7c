// Interned strings: identity, null versus empty, lifetime, threads and shared libraries.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "helpers/coreTestLibs.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/core/igStringRefList.h"

namespace coretest {
namespace stringRefTest {

using namespace Zez::Core;

TEST(StringRef, EqualTextsShareOneEntry) {
  std::string built = "har";
  built += "bour";
  const igStringRef a("harbour");
  const igStringRef b(built.c_str());
  EXPECT_EQ(a.c_str(), b.c_str());
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == "harbour");
  EXPECT_FALSE(a == igStringRef("Harbour"));
  EXPECT_EQ(a.length(), 7u);
}

TEST(StringRef, NullAndEmptyAreDifferentValues) {
  const igStringRef null;
  const igStringRef fromNull(static_cast<const char*>(nullptr));
  const igStringRef empty("");
  EXPECT_TRUE(null.isNull());
  EXPECT_TRUE(fromNull.isNull());
  EXPECT_EQ(null.c_str(), nullptr);
  EXPECT_FALSE(empty.isNull());
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_FALSE(null == empty);
  EXPECT_TRUE(null.isEmpty() && empty.isEmpty());
  EXPECT_TRUE(null == static_cast<const char*>(nullptr));
  EXPECT_FALSE(empty == static_cast<const char*>(nullptr));
}

TEST(StringRef, EntryLivesWhileReferencedAndIsFreedAtZero) {
  const char* text = "entry-lifetime-probe";
  EXPECT_EQ(igStringPool::getRefCount(text), 0);
  const uint32_t entries = igStringPool::getStatistics().entryCount;
  {
    igStringRef a(text);
    igStringRef b = a;
    igStringRef c;
    c = b;
    const igStringRef& same = c;
    c = same;  // assigning a text to itself keeps it
    EXPECT_EQ(igStringPool::getRefCount(text), 3);
    EXPECT_EQ(igStringPool::getStatistics().entryCount, entries + 1);
    b = "something else";
    EXPECT_EQ(igStringPool::getRefCount(text), 2);
  }
  EXPECT_EQ(igStringPool::getRefCount(text), 0);
  EXPECT_EQ(igStringPool::getStatistics().entryCount, entries);
}

TEST(StringRef, ThreadsInterningTheSameTextsAgree) {
  constexpr int kThreads = 4;
  constexpr int kTexts = 200;
  std::vector<std::vector<const char*>> seen(kThreads);
  std::vector<igStringRef> keep;  // holds one reference per text so pointers stay comparable
  for (int i = 0; i < kTexts; ++i) keep.emplace_back(("t" + std::to_string(i)).c_str());
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < kTexts; ++i) {
          igStringRef r(("t" + std::to_string(i)).c_str());
          igStringRef copy = r;
          if (round == 0) seen[t].push_back(copy.c_str());
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kTexts; ++i) EXPECT_EQ(seen[t][i], keep[i].c_str());
  EXPECT_EQ(igStringPool::getRefCount("t0"), 1);
}

TEST(StringRef, TwoSharedLibrariesInternToTheSamePointer) {
  const char* fromA = internInLibraryA("shared across libraries");
  const char* fromB = internInLibraryB("shared across libraries");
  const igStringRef here("shared across libraries");
  EXPECT_EQ(fromA, fromB);
  EXPECT_EQ(fromA, here.c_str());
}

TEST(StringObj, TokenizeKeepsEmptyPiecesAndBlanks) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {" a ,,b,", {" a ", "", "b", ""}},
      {"", {""}},
      {"single", {"single"}},
  };
  igSmartPointer<igStringObj> s = igStringObj::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    s->setString(c.text);
    igSmartPointer<igStringRefList> list = s->tokenize(',');
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCount(), static_cast<int32_t>(c.pieces.size()));
    for (int32_t i = 0; i < list->getCount(); ++i) {
      EXPECT_EQ(list->get(i), c.pieces[static_cast<size_t>(i)]);
      EXPECT_EQ(list->get(i), igStringRef(c.pieces[static_cast<size_t>(i)].c_str()).c_str());
    }
  }
}

}  // namespace stringRefTest
}  // namespace coretest
