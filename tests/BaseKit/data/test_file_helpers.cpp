#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenObjectHelpers.h"
#include "tests/support/LogCapture.h"
#include "MetaMapScope.h"
#include "NetBase/util/GamePaths.h"
#include "TempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenTestChartPin : public igObject {
  IG_DECLARE_CLASS(qenTestChartPin, igObject)
 public:
  IG_FIELD(int32_t, depth);
};
IG_IMPLEMENT_CLASS(qenTestChartPin, BaseKitTests, IG_CONCRETE)
void qenTestChartPin::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(depth).def(0);
}

class qenTestChart : public igInfo {
  IG_DECLARE_CLASS(qenTestChart, igInfo)
 public:
  IG_FIELD(igStringRef, path);
  IG_FIELD(float, scale);
  IG_FIELD(int32_t, level);
  IG_FIELD_ARRAY(float, corners, 2);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(igSmartPointer<qenTestChartPin>, pin);
  IG_FIELD(igSmartPointer<igObjectList>, pins);
};
IG_IMPLEMENT_CLASS(qenTestChart, BaseKitTests, IG_CONCRETE)
void qenTestChart::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(path).def("");
  IG_F(scale).def(1.0f);
  IG_F(level).def(0);
  IG_F(corners);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(pin);
  IG_F(pins);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace fileHelpersTest {

std::string fileHelpersReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string fileHelpersJoined(const igStringRefList* list) {
  if (list == nullptr) return "(null)";
  std::string all;
  for (int32_t i = 0; i < list->getCount(); ++i) all += std::string(i ? "|" : "") + list->get(i);
  return all;
}

// Points the temporary folder at a test folder, and back afterwards.
class TempFolderOverride {
 public:
  explicit TempFolderOverride(const std::string& path) {
    if (const char* old = std::getenv("TMPDIR")) _old = old, _had = true;
    setenv("TMPDIR", path.c_str(), 1);
  }
  ~TempFolderOverride() {
    if (_had)
      setenv("TMPDIR", _old.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

 private:
  std::string _old;
  bool _had = false;
};

igSmartPointer<qenTestChart> makeChart() {
  libBaseKit_arkRegister();
  igSmartPointer<qenTestChart> chart = qenTestChart::_instantiateRef();
  chart->setName("west");
  chart->_path = "maps\\west.dat";
  chart->_scale = 2.5f;
  chart->_level = 3;
  chart->_corners[1] = 7.0f;
  chart->_nation = qenEnums::SPAIN;
  chart->_pin = qenTestChartPin::_instantiateRef();
  chart->_pin->_depth = 40;
  chart->_pins = igObjectList::_instantiateRef();
  chart->_pins->append(chart->_pin);
  return chart;
}

TEST(FileHelpers, HasExtensionComparesTheLastExtensionIgnoringCase) {
  EXPECT_TRUE(hasExtension("a.b.PIG", "pig"));
  EXPECT_FALSE(hasExtension("pig", "pig"));
  EXPECT_FALSE(hasExtension("a.pig.b", "pig"));
  EXPECT_FALSE(hasExtension(nullptr, "pig"));
  EXPECT_FALSE(hasExtension("a.pig", nullptr));
}

TEST(FileHelpers, ReadFileOfStringsTrimsAndSkipsCommentsAndBlankLines) {
  TempDir dir;
  const std::string path = dir.write("list.txt", "  one \r\n;comment\n\n two\t\n\t\n;\nthree");
  EXPECT_EQ(fileHelpersJoined(readFileOfStrings(path.c_str())), "one|two|three");
  EXPECT_EQ(fileHelpersJoined(readFileOfStrings(dir.write("empty.txt", "\n;x\n").c_str())), "");
  EXPECT_FALSE(readFileOfStrings(dir.file("missing.txt").c_str()));
}

TEST(FileHelpers, FolderListingsThroughTheEngineFolder) {
  TempDir dir;
  dir.write("Alpha.xml", "");
  dir.write("beta.xml", "");
  dir.write("ALPINE.txt", "");
  std::filesystem::create_directories(dir.file("sub/deeper"));
  dir.write("sub/inner.txt", "");
  dir.write("sub/deeper/deep.txt", "");
  EXPECT_EQ(fileHelpersJoined(getFileList(dir.path().c_str(), "al")), "Alpha.xml|ALPINE.txt");
  EXPECT_EQ(fileHelpersJoined(getFileList(dir.path().c_str(), "")), "Alpha.xml|ALPINE.txt|beta.xml");
  EXPECT_FALSE(getFileList(dir.path().c_str(), "zz"));
  EXPECT_FALSE(getFileList(dir.file("none").c_str(), ""));
  EXPECT_EQ(fileHelpersJoined(getFolderList(dir.path().c_str())), ".|..|sub");
  EXPECT_EQ(fileHelpersJoined(getDirectoryTreeFiles(dir.path().c_str())),
            "Alpha.xml|ALPINE.txt|beta.xml|inner.txt|deep.txt");
}

TEST(FileHelpers, CStyleFileInterface) {
  TempDir dir;
  const std::string path = dir.file("c.bin");
  void* h = qenFileOpen(path.c_str(), "wb");
  ASSERT_NE(h, nullptr);
  char text[] = "0123456789";
  EXPECT_EQ(qenFileWrite(h, 10, text), 10);
  EXPECT_TRUE(qenFileClose(h));
  h = qenFileOpen(path.c_str(), "rb");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(qenFileSeek(h, 4, 0), 4);
  char buffer[8] = {};
  EXPECT_EQ(qenFileRead(h, 3, buffer), 3);
  EXPECT_STREQ(buffer, "456");
  EXPECT_EQ(qenFileSeek(h, -2, 2), 8);
  EXPECT_TRUE(qenFileClose(h));
  EXPECT_EQ(qenFileOpen(dir.file("none/x").c_str(), "rb"), nullptr);
  EXPECT_EQ(qenFileSeek(nullptr, 0, 0), -1);
  EXPECT_EQ(qenFileRead(nullptr, 3, buffer), 0);
  EXPECT_EQ(qenFileWrite(nullptr, 3, buffer), 0);
  EXPECT_TRUE(qenFileClose(nullptr));
  EXPECT_EQ(getOpenFileName("Maps", "xml"), "");
  EXPECT_EQ(getSaveFileName("Maps", "xml"), "");
}

TEST(FileHelpers, CopyDeepViaFileGivesAnEqualGraphAndLeavesNoFile) {
  TempDir dir;
  TempFolderOverride temp(dir.path());
  MetaMapScope classes;
  igSmartPointer<qenTestChart> chart = makeChart();
  igSmartPointer<igObject> copy = copyDeepViaFile(chart);
  auto* c = qenTestChart::dynamicCast(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, chart.get());
  EXPECT_STREQ(c->getName(), "west");
  EXPECT_STREQ(c->_path.c_str(), "maps\\west.dat");
  EXPECT_EQ(c->_scale, 2.5f);
  EXPECT_EQ(c->_corners[1], 7.0f);
  EXPECT_EQ(c->_nation, qenEnums::SPAIN);
  ASSERT_TRUE(c->_pin);
  EXPECT_NE(c->_pin.get(), chart->_pin.get());
  EXPECT_EQ(c->_pin->_depth, 40);
  ASSERT_EQ(c->_pins->getCount(), 1);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(FileHelpers, InfoArchivesSaveAndLoad) {
  TempDir dir;
  igSmartPointer<qenTestChart> chart = makeChart();
  const std::string path = dir.file("chart.igb");
  ASSERT_TRUE(saveToIgb(chart, path.c_str()));
  igSmartPointer<igInfo> info = loadInfoFromFile(path.c_str(), nullptr);
  auto* back = qenTestChart::dynamicCast(info.get());
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->getName(), "west");
  EXPECT_EQ(back->_pins->get(0), back->_pin.get()) << "shared references stay shared";
  EXPECT_FALSE(loadInfoFromFile(dir.file("missing.igb").c_str(), nullptr));
  EXPECT_FALSE(saveToIgb(nullptr, path.c_str()));
}

TEST(FileHelpers, DumpTextPrintsTheFields) {
  TempDir dir;
  igSmartPointer<qenTestChart> chart = makeChart();
  const std::string path = dir.file("dump.txt");
  ASSERT_TRUE(dumpText(chart, path.c_str()));
  const std::string text = fileHelpersReadAll(path);
  EXPECT_EQ(text.rfind("qenTestChart(0x", 0), 0u) << text;
  for (const char* line :
       {"\n_name: west\n", "\n_path: maps\\west.dat\n", "\n_scale: 2.5\n", "\n_nation: SPAIN\n", "\n_corners: 0 7\n",
        "\n\t_depth: 40\n", "\n_pins: igObjectList(0x", "\n\t\t[0]: qenTestChartPin(0x", "\n\t\t\t_depth: 40\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("_refCount"), std::string::npos);

  ASSERT_TRUE(dumpText(nullptr, path.c_str()));
  EXPECT_EQ(fileHelpersReadAll(path), "NULL\n");
  LogCapture log;
  EXPECT_FALSE(dumpText(chart, dir.file("no/dir/x.txt").c_str()));
  EXPECT_TRUE(LogCapture::contains("Can't open " + dir.file("no/dir/x.txt") + " to dump text version of object"));
}

TEST(FileHelpers, StringListsAndGlobalPaths) {
  igSmartPointer<igStringRefList> a = igStringRefList::_instantiateRef();
  igSmartPointer<igStringRefList> b = igStringRefList::_instantiateRef();
  for (const char* s : {"x", "y"}) a->append(s);
  for (const char* s : {"y", "z", "", "#keep"}) b->append(s);
  appendStringsToListUnique(a, b);
  EXPECT_EQ(fileHelpersJoined(a), "x|y|z||#keep");
  prefixStringsInList("data\\", a, '#');
  EXPECT_EQ(fileHelpersJoined(a), "data\\x|data\\y|data\\z||#keep");
  prefixStringsInList("p", a, 0);
  EXPECT_EQ(fileHelpersJoined(a), "pdata\\x|pdata\\y|pdata\\z||p#keep");
  prefixStringsInList("", a, 0);
  EXPECT_EQ(fileHelpersJoined(a), "pdata\\x|pdata\\y|pdata\\z||p#keep");

  igSmartPointer<qenTestChart> chart = makeChart();
  MakeGlobalPath(chart, qenTestChart::getk_path());
  EXPECT_EQ(std::string(chart->_path.c_str()), GetFullPath("maps\\west.dat"));
}

TEST(ObjectHelpers, FieldLookupSettingAndInterpolation) {
  igSmartPointer<qenTestChart> chart = makeChart();
  EXPECT_EQ(findMetaFieldNoCase(chart, "_SCALE"), qenTestChart::getk_scale());
  EXPECT_EQ(findMetaFieldNoCase(chart, "scale"), nullptr);
  EXPECT_EQ(findMetaObjectMetaFieldNoCase(qenTestChart::getClassMetaSafe(), "_NAME"),
            igNamedObject::getClassMetaSafe()->getMetaField("_name"));
  igMetaEnum* const nation = qenEnums::getNationMetaEnum();  // made on first use
  EXPECT_EQ(findMetaEnum("nATION"), nation);
  EXPECT_EQ(findMetaEnum("NoSuchEnum"), nullptr);
  EXPECT_TRUE(isDerivedFromClass(qenTestChart::getClassMetaSafe(), igInfo::getClassMetaSafe()));
  EXPECT_TRUE(isDerivedFromClass(igInfo::getClassMetaSafe(), igInfo::getClassMetaSafe()));
  EXPECT_FALSE(isDerivedFromClass(igInfo::getClassMetaSafe(), qenTestChart::getClassMetaSafe()));

  EXPECT_TRUE(setObjectField(chart, "level", "12"));    // "_" + name
  EXPECT_TRUE(setObjectField(chart, "_scale", "0.5"));  // exact name
  EXPECT_FALSE(setObjectField(chart, "nothing", "1"));
  EXPECT_FALSE(setObjectField(nullptr, "level", "1"));
  EXPECT_EQ(chart->_level, 12);
  EXPECT_EQ(chart->_scale, 0.5f);

  igSmartPointer<qenTestChart> a = makeChart();
  igSmartPointer<qenTestChart> b = makeChart();
  igSmartPointer<qenTestChart> out = makeChart();
  a->_scale = 1.0f;
  b->_scale = 3.0f;
  a->_level = 2;
  b->_level = 5;
  a->_corners[0] = 0.0f;
  b->_corners[0] = 10.0f;
  EXPECT_TRUE(lerpFields(a, b, out, qenTestChart::getk_scale(), 0.25f));
  EXPECT_TRUE(lerpFields(a, b, out, qenTestChart::getk_level(), 0.5f));
  EXPECT_TRUE(lerpFields(a, b, out, qenTestChart::getk_corners(), 0.5f));
  EXPECT_EQ(out->_scale, 1.5f);
  EXPECT_EQ(out->_level, 3);
  EXPECT_EQ(out->_corners[0], 5.0f);
  LogCapture log;
  EXPECT_FALSE(lerpFields(a, b, out, qenTestChart::getk_path(), 0.5f));
  EXPECT_TRUE(LogCapture::contains("trying to lerp non number field"));
}

TEST(ObjectHelpers, ComparatorsAndSize) {
  igStringRef x("apple"), y("APPLE"), z("pear");
  EXPECT_EQ(compareStringRefsNoCase(&x, &y, nullptr), 0);
  EXPECT_LT(compareStringRefsNoCase(&x, &z, nullptr), 0);
  igSmartPointer<igStringObj> s1 = igStringObj::_instantiateRef();
  igSmartPointer<igStringObj> s2 = igStringObj::_instantiateRef();
  s1->setString("Rum");
  s2->setString("rum");
  igObject* p1 = s1.get();
  igObject* p2 = s2.get();
  igObject* none = nullptr;
  EXPECT_EQ(compareStringObjsNoCase(&p1, &p2, nullptr), 0);
  EXPECT_NE(compareStringObjs(&p1, &p2, nullptr), 0);
  EXPECT_GT(compareStringObjs(&p1, &none, nullptr), 0);
  igSmartPointer<qenTestChart> c1 = makeChart();
  igSmartPointer<qenTestChart> c2 = makeChart();
  c2->setName("WEST");
  igObject* n1 = c1.get();
  igObject* n2 = c2.get();
  EXPECT_EQ(compareNamedObjectsNoCase(&n1, &n2, nullptr), 0);

  LogCapture log;
  const int size = calcObjectSize(c1);
  // The chart, its pin (met twice, counted once), its list and their texts.
  EXPECT_GT(size, static_cast<int>(qenTestChart::getClassMetaSafe()->getInstanceSize() +
                                   qenTestChartPin::getClassMetaSafe()->getInstanceSize()));
  EXPECT_EQ(LogCapture::lines().size(), 3u) << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("I am a qenTestChart and I am " + std::to_string(size) + " bytes big"));
}

TEST(ObjectHelpers, AllocationFailureCallbackAnswers) {
  LogCapture log;
  igMemoryPool* pool = igMemoryPool::getDefaultPool();
  EXPECT_TRUE(memAllocFailed(pool, 64, IG_ALLOCATION_FAILURE_PRESIZE_REACHED, 1));
  EXPECT_TRUE(LogCapture::contains(std::string("preSize reached for pool ") + pool->getName()));
  const uint32_t increment = pool->getMinimumGrowthIncrement();
  pool->setMinimumGrowthIncrement(4096);
  EXPECT_TRUE(memAllocFailed(pool, 64, IG_ALLOCATION_FAILURE_OUT_OF_MEMORY, 1));
  EXPECT_EQ(pool->getMinimumGrowthIncrement(), 0u);
  pool->setMinimumGrowthIncrement(increment);
  EXPECT_TRUE(LogCapture::contains(std::string("memory allocation failed for pool ") + pool->getName() +
                                   ", request size 64, reason 1.  Removing minimum increment. (try #1)"));
}

TEST(ObjectHelpers, MemoryReportsLogPoolsAndClassesLargestFirst) {
  igSmartPointer<qenTestChart> keep = makeChart();
  LogCapture log;
  dumpMemoryStats(false);
  EXPECT_TRUE(
      LogCapture::contains(std::string("igStringPool reporting ") + std::to_string(igStringPool::getReportedBytes())));
  bool sawPool = false, sawTotal = false;
  for (const auto& l : LogCapture::lines()) {
    sawPool |= l.text.rfind("Pool ", 0) == 0 && l.text.find(" using ") != std::string::npos;
    sawTotal |= l.text.rfind("igMemory is reporting ", 0) == 0;
  }
  EXPECT_TRUE(sawPool && sawTotal) << LogCapture::dump();

  LogCapture::lines().clear();
  dumpMemoryUsageSort();
  long last = -1;
  bool sawChart = false;
  for (const auto& l : LogCapture::lines()) {
    ASSERT_EQ(l.severity, LogSevWarning);
    const long k = std::stol(l.text);
    if (last >= 0) {
      EXPECT_LE(k, last) << l.text;
    }
    last = k;
    sawChart |= l.text.find("is being used by qenTestChart ") != std::string::npos;
  }
  EXPECT_TRUE(sawChart);
}

}  // namespace fileHelpersTest
