#include <gtest/gtest.h>

#include "BaseKit/text/qenIndexByName.h"

using namespace Zez::Qen;
using Zez::Core::igSmartPointer;

namespace indexByNameTest {

igSmartPointer<qenIndexByName> indexOfNames(std::initializer_list<const char*> names, const char* ignored = nullptr) {
  auto index = igSmartPointer<qenIndexByName>::adopt(qenIndexByName::_instantiate());
  if (ignored) index->addIgnoredPrefix(ignored);
  index->startBatch(static_cast<unsigned>(names.size()));
  unsigned n = 0;
  for (const char* name : names) index->batchEntry(name, name, n++);
  index->endBatch();
  return index;
}

TEST(IndexByName, FindsExactNamesInByteOrderAfterTheBatch) {
  auto index = indexOfNames({"sky", "Ship", "sea", "ship"});
  EXPECT_STREQ(index->getName(0), "Ship") << "byte order puts capitals first";
  const void* data = nullptr;
  unsigned size = 99;
  ASSERT_TRUE(index->findEntry("ship", &data, &size));
  EXPECT_STREQ(static_cast<const char*>(data), "ship");
  EXPECT_EQ(size, 3u);
  EXPECT_TRUE(index->findEntry("sky", nullptr, nullptr));
  size = 99;
  EXPECT_FALSE(index->findEntry("shi", &data, &size));
  EXPECT_EQ(size, 99u) << "outputs untouched";
  auto empty = indexOfNames({});
  EXPECT_FALSE(empty->findEntry("ship", nullptr, nullptr));
  EXPECT_FALSE(empty->findFirstPrefixMatch("", nullptr, nullptr));
}

TEST(IndexByName, PrefixSearchCountsConsecutiveMatches) {
  auto index = indexOfNames({"sky", "shore", "sea", "ship"});
  struct Case {
    const char* prefix;
    bool found;
    int first;
    int count;
  } cases[] = {
      {"sh", true, 1, 2}, {"s", true, 0, 4}, {"x", false, -1, -1}, {"shore", true, 2, 1}, {"shores", false, -1, -1}};
  for (const Case& c : cases) {
    int first = -1, count = -1;
    EXPECT_EQ(index->findFirstPrefixMatch(c.prefix, &first, &count), c.found) << c.prefix;
    EXPECT_EQ(first, c.first) << c.prefix;
    EXPECT_EQ(count, c.count) << c.prefix;
  }
}

TEST(IndexByName, IgnoredPrefixIsRemovedFromNamesAndSearches) {
  auto index = indexOfNames({"the_ship", "ship", "sea", "the_shore", "sky"}, "the_");
  const void* data = nullptr;
  ASSERT_TRUE(index->findEntry("the_ship", &data, nullptr));
  EXPECT_STREQ(static_cast<const char*>(data) + (static_cast<const char*>(data)[0] == 't' ? 4 : 0), "ship");
  EXPECT_TRUE(index->findEntry("ship", nullptr, nullptr));
  int first = 0, count = 0, first2 = 0, count2 = 0;
  ASSERT_TRUE(index->findFirstPrefixMatch("the_sh", &first, &count));
  ASSERT_TRUE(index->findFirstPrefixMatch("sh", &first2, &count2));
  EXPECT_EQ(first, first2);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(count, count2);
}

}  // namespace indexByNameTest
