#include "platform/engine/io/igRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/igTestTempDir.h"
#include "platform/engine/system/igReport.h"

using namespace Zez;

namespace registryTest {

igSmartPointer<igRegistry> newRegistry(bool caseInsensitive) {
  auto r = igSmartPointer<igRegistry>::adopt(igRegistry::_instantiate());
  r->setCaseInsensitive(caseInsensitive);
  return r;
}

std::string value(const igRegistry& r, const char* section, const char* key) {
  const char* out = nullptr;
  return r.getValue(r.findSection(section), key, out, "<missing>") ? out : "<missing>";
}

// Captures reports while alive.
struct ReportCapture {
  static inline std::vector<std::string>* s_lines = nullptr;
  std::vector<std::string> lines;
  igReportHandler::Fn previous;
  ReportCapture() {
    s_lines = &lines;
    previous = igReportHandler::setReportHandlerFunction([](int type, const char* text) {
      s_lines->push_back(std::to_string(type) + " " + text);
      return 0;
    });
  }
  ~ReportCapture() {
    igReportHandler::setReportHandlerFunction(previous);
    s_lines = nullptr;
  }
};

TEST(igRegistry, LoadsAWindowsFileWithBomAndCrlfThroughTheCaseInsensitivePath) {
  igTestTempDir dir;
  dir.write("data/shared/corsa.ini",
            "\xEF\xBB\xBF[Server]\r\n"
            "host = \"shard one\"\r\n"
            "port = 2106\r\n"
            "rate = 0.5\r\n"
            "secure = Yes\r\n"
            "\r\n"
            "; comment\r\n"
            "[Client]\r\n"
            "name=Vexil\r\n");

  auto r = newRegistry(false);
  const std::string asWritten = dir.path() + "/Data\\Shared\\CORSA.ini";
  ASSERT_TRUE(r->load(asWritten.c_str(), "."));
  ASSERT_EQ(r->getSectionCount(), 2);
  EXPECT_STREQ(r->getSectionName(0), "Server");  // no BOM bytes in the first name
  EXPECT_STREQ(r->getSectionName(1), "Client");
  ASSERT_EQ(r->getKeyCount(0), 4);
  EXPECT_STREQ(r->getKeyName(0, 3), "secure");
  EXPECT_EQ(value(*r, "Server", "host"), "shard one");
  EXPECT_EQ(value(*r, "Client", "name"), "Vexil");  // no '\r' left on the value

  const int server = r->findSection("Server");
  int32_t port = 0;
  float rate = 0.0f;
  bool secure = false;
  EXPECT_TRUE(r->getValue(server, "port", port, -1));
  EXPECT_EQ(port, 2106);
  EXPECT_TRUE(r->getValue(server, "rate", rate, 1.0f));
  EXPECT_EQ(rate, 0.5f);
  EXPECT_TRUE(r->getValue(server, "secure", secure, false));
  EXPECT_TRUE(secure);

  // Missing keys and text that is not of the asked type give the default and false.
  EXPECT_FALSE(r->getValue(server, "missing", port, 7));
  EXPECT_EQ(port, 7);
  EXPECT_FALSE(r->getValue(server, "host", port, 8));
  EXPECT_EQ(port, 8);
  EXPECT_FALSE(r->getValue(-1, "port", port, 9));
  EXPECT_EQ(port, 9);
  const char* text = "x";
  EXPECT_FALSE(r->getValue(r->findSection("Nowhere"), "host", text, nullptr));
  EXPECT_EQ(text, nullptr);

  ASSERT_NE(r->getRegistryFile(), nullptr);
  EXPECT_STREQ(r->getRegistryFile()->getFileName(), asWritten.c_str());
  EXPECT_FALSE(r->getRegistryFile()->isOpen());
}

TEST(igRegistry, LocalFileOverridesKeyByKey) {
  igTestTempDir dir;
  dir.write("corsa.ini",
            "[Logger]\nDefault = info\nNetwork = warning\n"
            "[Game]\nspeed = 1\nsize = 2\n");
  dir.write("corsa_local.ini", "[logger]\nnetwork = detail\n[Debug]\nverbose = true\n");

  auto r = newRegistry(true);
  ASSERT_TRUE(r->load((dir / "corsa.ini").c_str()));
  EXPECT_TRUE(r->merge((dir / "corsa_local.ini").c_str(), true));

  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Logger", "Network", "detail"},                                                       // from the local file
      {"Logger", "Default", "info"},                                                         // untouched
      {"Game", "speed", "1"},          {"Game", "size", "2"}, {"Debug", "verbose", "true"},  // only in the local file
  };
  for (const auto& c : cases) EXPECT_EQ(value(*r, c.section, c.key), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(r->getSectionCount(), 3);
  EXPECT_EQ(r->getKeyCount(r->findSection("Logger")), 2);  // set in place, not added twice
  // The registry still names the main file.
  EXPECT_STREQ(r->getRegistryFile()->getFileName(), (dir / "corsa.ini").c_str());

  // A missing local file changes nothing.
  EXPECT_FALSE(r->merge((dir / "absent_local.ini").c_str(), true));
  EXPECT_EQ(r->getSectionCount(), 3);
  EXPECT_EQ(value(*r, "Logger", "Network"), "detail");

  // A missing main file fails and leaves what was loaded.
  EXPECT_FALSE(r->load((dir / "absent.ini").c_str()));
  EXPECT_EQ(r->getSectionCount(), 3);
}

TEST(igRegistry, CaseRuleAppliesToLookupsAndSectionsOfOtherCaseStayApart) {
  igTestTempDir dir;
  dir.write("classes.ini", "[Frigate]\nSpeed = 10\n[frigate]\nspeed = 12\n");
  for (bool insensitive : {false, true}) {
    auto r = newRegistry(insensitive);
    ASSERT_TRUE(r->load((dir / "classes.ini").c_str()));
    EXPECT_EQ(r->getSectionCount(), 2);
    EXPECT_EQ(r->findSection("Frigate"), 0);
    EXPECT_EQ(r->findSection("FRIGATE"), insensitive ? 0 : -1);
    EXPECT_EQ(r->findSection("frigate"), insensitive ? 0 : 1);
    EXPECT_EQ(value(*r, "Frigate", "SPEED"), insensitive ? "10" : "<missing>");
    int32_t speed = 0;
    EXPECT_TRUE(r->getValue(1, insensitive ? "SPEED" : "speed", speed, 0));
    EXPECT_EQ(speed, 12);
  }
}

TEST(igRegistry, LoadWithADirectoryAndReportsOfUnplacedLines) {
  igTestTempDir dir;
  dir.write("cfg/app.ini", "stray = 1\n[A]\nnot a key line\nk = v\n");
  ReportCapture reports;
  auto r = newRegistry(true);
  ASSERT_TRUE(r->load("app.ini", (dir / "cfg").c_str()));
  EXPECT_EQ(value(*r, "A", "k"), "v");
  ASSERT_EQ(reports.lines.size(), 2u);
  EXPECT_EQ(reports.lines[0].rfind("2 ", 0), 0u) << reports.lines[0];  // warnings
  EXPECT_NE(reports.lines[0].find("app.ini(1)"), std::string::npos) << reports.lines[0];
  EXPECT_NE(reports.lines[1].find("app.ini(3)"), std::string::npos) << reports.lines[1];
}

TEST(igRegistry, ShallowCopyCarriesTheSections) {
  igTestTempDir dir;
  dir.write("a.ini", "[S]\nk = v\n");
  auto r = newRegistry(true);
  ASSERT_TRUE(r->load((dir / "a.ini").c_str()));
  igSmartPointer<igObject> copy = r->copyShallow();
  auto* c = igRegistry::dynamicCast(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(value(*c, "s", "K"), "v");
}

}  // namespace registryTest
