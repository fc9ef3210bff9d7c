#include "platform/engine/io/igIniTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zez;

namespace iniTableTest {

// "section: key=value, key=value" per section, in stored order.
std::vector<std::string> dump(const igIniTable& t) {
  std::vector<std::string> out;
  for (int s = 0; s < t.getSectionCount(); ++s) {
    std::string line = std::string(t.getSectionName(s)) + ":";
    for (int k = 0; k < t.getKeyCount(s); ++k)
      line += std::string(k ? ", " : " ") + t.getKeyName(s, k) + "=" + t.getKeyValue(s, k);
    out.push_back(line);
  }
  return out;
}

igIniTable parsed(std::string_view text, std::vector<int>* problemLines = nullptr) {
  igIniTable t;
  t.parse(text, [&](int line, std::string_view, const char*) {
    if (problemLines) problemLines->push_back(line);
  });
  return t;
}

TEST(igIniTable, ReadsSectionsAndKeysInFileOrder) {
  std::vector<int> problems;
  const igIniTable t = parsed(
      "\xEF\xBB\xBF; leading comment\r\n"
      "[ Server ]\r\n"
      "  host = example.test  \r\n"
      "port=2106\r\n"
      "# another comment\r\n"
      "\r\n"
      "motd = \"  spaced, = kept  \"\r\n"
      "empty =\r\n"
      "half = \"open\r\n"
      "port = 2107\r\n"
      "[Client] trailing text\n"
      "path = data\\shared\\classes.ini\n"
      "list = 1 2 3\n",
      &problems);
  EXPECT_EQ(dump(t), (std::vector<std::string>{
                         "Server: host=example.test, port=2107, motd=  spaced, = kept  , empty=, half=\"open",
                         "Client: path=data\\shared\\classes.ini, list=1 2 3",
                     }));
  EXPECT_TRUE(problems.empty());
}

TEST(igIniTable, ReportsAndSkipsLinesItCannotPlace) {
  std::vector<int> problems;
  const igIniTable t = parsed(
      "orphan = 1\n"      // 1: before any section
      "[A]\n"             // 2
      "no equals sign\n"  // 3
      " = value\n"        // 4: empty key
      "a = 1\n"           // 5
      "[Broken\n"         // 6: header without ']'
      "lost = 1\n"        // 7: belongs to no section
      "[B]\n"             // 8
      "b = 2",            // 9: no final line end
      &problems);
  EXPECT_EQ(dump(t), (std::vector<std::string>{"A: a=1", "B: b=2"}));
  EXPECT_EQ(problems, (std::vector<int>{1, 3, 4, 6, 7}));
}

TEST(igIniTable, SectionsDifferingInCaseStayTwoAndLookupsFollowTheCaseRule) {
  igIniTable t = parsed("[Ships]\nSpeed = 1\n[ships]\nspeed = 2\nOther = 3\n[Ships]\nspeed = 4\n");
  ASSERT_EQ(t.getSectionCount(), 3);

  EXPECT_EQ(t.findSection("Ships"), 0);
  EXPECT_EQ(t.findSection("ships"), 1);
  EXPECT_EQ(t.findSection("SHIPS"), -1);
  EXPECT_EQ(t.findValue(0, "speed"), nullptr);
  EXPECT_STREQ(t.findValue(0, "Speed"), "1");

  t.setCaseInsensitive(true);
  EXPECT_EQ(t.findSection("SHIPS"), 0);  // the first in file order
  EXPECT_STREQ(t.getSectionName(1), "ships");
  EXPECT_STREQ(t.findValue(0, "SPEED"), "1");
  EXPECT_STREQ(t.findValue(1, "other"), "3");

  EXPECT_EQ(t.getSectionName(3), nullptr);
  EXPECT_EQ(t.getSectionName(-1), nullptr);
  EXPECT_EQ(t.getKeyCount(7), 0);
  EXPECT_EQ(t.getKeyName(0, 1), nullptr);
  EXPECT_EQ(t.findValue(-1, "Speed"), nullptr);
}

TEST(igIniTable, MergeOfALocalTableWinsKeyByKey) {
  const char* main = "[Logger]\nDefault = info\nNetwork = warning\n[Game]\nspeed = 1\n";
  struct Case {
    const char* local;
    bool caseInsensitive;
    bool overwrite;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"[Logger]\nNetwork = detail\n", true, true, {"Logger: Default=info, Network=detail", "Game: speed=1"}},
      {"[logger]\nnetwork = detail\nNew = x\n",
       true,
       true,
       {"Logger: Default=info, Network=detail, New=x", "Game: speed=1"}},
      // Without the case-insensitive rule a differently spelled section is a new one.
      {"[logger]\nNetwork = detail\n",
       false,
       true,
       {"Logger: Default=info, Network=warning", "Game: speed=1", "logger: Network=detail"}},
      {"[Local]\na = 1\n[Local]\nb = 2\n",
       true,
       true,
       {"Logger: Default=info, Network=warning", "Game: speed=1", "Local: a=1", "Local: b=2"}},
      // Without overwrite only missing keys arrive.
      {"[Game]\nspeed = 9\nsize = 2\n",
       true,
       false,
       {"Logger: Default=info, Network=warning", "Game: speed=1, size=2"}},
      {"", true, true, {"Logger: Default=info, Network=warning", "Game: speed=1"}},
  };
  for (const auto& c : cases) {
    igIniTable t = parsed(main);
    t.setCaseInsensitive(c.caseInsensitive);
    igIniTable local = parsed(c.local);
    t.merge(local, c.overwrite);
    EXPECT_EQ(dump(t), c.expected) << c.local;
  }
}

TEST(igIniTable, TypedConversionsAcceptOnlyWholeValues) {
  int32_t i = -1;
  EXPECT_TRUE(igIniParseInt(" 42 ", i));
  EXPECT_EQ(i, 42);
  EXPECT_TRUE(igIniParseInt("-2147483648", i));
  EXPECT_EQ(i, INT32_MIN);
  EXPECT_TRUE(igIniParseInt("+7", i));
  EXPECT_EQ(i, 7);
  for (const char* bad : {"", "12abc", "2147483648", "1.5", "abc", "+-1"}) {
    i = 5;
    EXPECT_FALSE(igIniParseInt(bad, i)) << bad;
    EXPECT_EQ(i, 5) << bad;
  }

  float f = 0.0f;
  EXPECT_TRUE(igIniParseFloat("2.5", f));
  EXPECT_EQ(f, 2.5f);
  EXPECT_TRUE(igIniParseFloat("-1e3", f));
  EXPECT_EQ(f, -1000.0f);
  EXPECT_TRUE(igIniParseFloat(".25", f));
  EXPECT_EQ(f, 0.25f);
  for (const char* bad : {"", "2,5", "1.5x", "x"}) {
    f = 9.0f;
    EXPECT_FALSE(igIniParseFloat(bad, f)) << bad;
    EXPECT_EQ(f, 9.0f) << bad;
  }

  const struct {
    const char* text;
    bool ok;
    bool value;
  } bools[] = {{"true", true, true}, {"TRUE", true, true}, {"Yes", true, true},     {"on", true, true},
               {"1", true, true},    {"-3", true, true},   {"false", true, false},  {"No", true, false},
               {"off", true, false}, {"0", true, false},   {"maybe", false, false}, {"", false, false}};
  for (const auto& c : bools) {
    bool b = !c.value;
    EXPECT_EQ(igIniParseBool(c.text, b), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(b, c.value) << c.text;
    }
  }
}

}  // namespace iniTableTest
