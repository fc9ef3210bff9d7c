#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "coreSample.h"
#include "igTestTempDir.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/system/igReport.h"

using namespace coretest;

namespace igbFileTest {

// Collects engine reports for the test's lifetime, then puts the previous handler back.
class ArchiveReportCollector {
 public:
  ArchiveReportCollector() {
    _previous = igReportHandler::setReportHandlerFunction(&collect);
    texts().clear();
  }
  ~ArchiveReportCollector() { igReportHandler::setReportHandlerFunction(_previous); }
  static std::vector<std::string>& texts() {
    static std::vector<std::string> all;
    return all;
  }
  static bool has(const std::string& part) {
    for (const auto& t : texts())
      if (t.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  static int collect(int, const char* text) {
    texts().push_back(text);
    return 0;
  }
  igReportHandler::Fn _previous;
};

struct ArchiveGraph {
  igSmartPointer<igObjectList> roots = igObjectList::_instantiateRef();
  igSmartPointer<SampleBase> base = SampleBase::_instantiateRef();
  igSmartPointer<SamplePart> shared = SamplePart::_instantiateRef();

  ArchiveGraph() {
    libCoreTest_arkRegister();
    base->setTitle("Harbour");
    base->_level = 5;
    base->_colour = COLOUR_RED;
    base->_speed = 1.25f;
    base->_position = igVec3f{4, 5, 6};
    for (int i = 0; i < 4; ++i) base->_tally[i] = 10 * i - 3;
    base->_scratch = 99;  // transient: never stored
    shared->_size = 11;
    base->_part = shared;
    base->_target = shared;  // borrowed, so the stored index points at the same object

    igSmartPointer<SamplePartList> parts = SamplePartList::_instantiateRef();
    parts->append(shared);
    igSmartPointer<SamplePart> other = SamplePart::_instantiateRef();
    other->_size = 12;
    parts->append(other);
    igSmartPointer<igIntList> ints = igIntList::_instantiateRef();
    for (int v : {3, 7, -1}) ints->append(v);
    igSmartPointer<igStringRefList> strings = igStringRefList::_instantiateRef();
    strings->append("north");
    strings->append("");
    roots->append(base);
    roots->append(parts);
    roots->append(ints);
    roots->append(strings);
  }
};

TEST(igIGBFile, GraphRoundTripsWithSharedReferencesListsAndDefaultsForTransientFields) {
  ArchiveGraph g;
  igTestTempDir dir;
  const std::string path = dir / "cache.igb";
  ASSERT_EQ(igIGBFile::write(path.c_str(), g.roots), 6);  // base, part, part list, other, two lists

  igSmartPointer<igObjectList> back = igIGBFile::read(path.c_str());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->getCount(), 4);
  auto* base = SampleBase::dynamicCast(back->get(0));
  ASSERT_NE(base, nullptr);
  EXPECT_NE(base, g.base.get());
  EXPECT_STREQ(base->getTitle(), "Harbour");
  EXPECT_EQ(base->_level, 5);
  EXPECT_EQ(base->_colour, COLOUR_RED);
  EXPECT_EQ(base->_speed, 1.25f);
  EXPECT_EQ(base->_position.z, 6.0f);
  EXPECT_EQ(base->_tally[3], 27);
  EXPECT_EQ(base->_scratch, 42);
  ASSERT_NE(base->_part.get(), nullptr);
  EXPECT_EQ(base->_part->_size, 11);
  EXPECT_EQ(base->_target, base->_part.get());

  auto* parts = SamplePartList::dynamicCast(back->get(1));
  ASSERT_NE(parts, nullptr);
  ASSERT_EQ(parts->getCount(), 2);
  EXPECT_EQ(parts->get(0), base->_part.get());
  EXPECT_EQ(parts->get(1)->_size, 12);

  auto* ints = igIntList::dynamicCast(back->get(2));
  ASSERT_NE(ints, nullptr);
  ASSERT_EQ(ints->getCount(), 3);
  EXPECT_EQ(ints->get(1), 7);
  EXPECT_EQ(ints->get(2), -1);
  auto* strings = igStringRefList::dynamicCast(back->get(3));
  ASSERT_NE(strings, nullptr);
  ASSERT_EQ(strings->getCount(), 2);
  EXPECT_STREQ(strings->get(0), "north");
  EXPECT_STREQ(strings->get(1), "");

  // Writing what was read gives the same bytes.
  EXPECT_EQ(igIGBFile::writeToMemory(back), igIGBFile::writeToMemory(g.roots));
}

TEST(igIGBFile, UnknownClassesAndFieldsAreReportedAndSkipped) {
  ArchiveGraph g;
  std::string bytes = igIGBFile::writeToMemory(g.roots);
  // Rename the class and one field in the string table (same lengths keep the layout).
  const auto rename = [&](const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
  };
  rename("_level", "_lavel");
  rename("SamplePartList", "SampleGoneList");
  ArchiveReportCollector reports;
  igSmartPointer<igObjectList> back = igIGBFile::readFromMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(back);
  auto* base = SampleBase::dynamicCast(back->get(0));
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->_level, -1) << "the default stays";
  EXPECT_STREQ(base->getTitle(), "Harbour");
  EXPECT_EQ(back->get(1), nullptr);
  EXPECT_TRUE(ArchiveReportCollector::has("unknown class SampleGoneList"));
  EXPECT_TRUE(ArchiveReportCollector::has("field _lavel of SampleBase skipped"));
}

TEST(igIGBFile, DamagedArchivesGiveNothing) {
  ArchiveGraph g;
  const std::string good = igIGBFile::writeToMemory(g.roots);
  ArchiveReportCollector reports;
  const std::string cases[] = {
      "",
      "QIGX" + good.substr(4),
      good.substr(0, 4) + std::string("\x02\0\0\0", 4) + good.substr(8),  // another version
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 1),
      good.substr(0, 12) + std::string("\xFF\xFF\xFF\x7F", 4) + good.substr(16),  // huge count
  };
  for (const std::string& c : cases) EXPECT_FALSE(igIGBFile::readFromMemory(c.data(), c.size())) << c.size();
  igTestTempDir dir;
  EXPECT_FALSE(igIGBFile::read((dir / "missing.igb").c_str()));
  EXPECT_EQ(igIGBFile::write((dir / "no/such/folder/x.igb").c_str(), g.roots), 0);
}

TEST(igIGBFile, ACycleOfCountedReferencesIsCutOnReading) {
  igSmartPointer<igObjectList> outer = igObjectList::_instantiateRef();
  igSmartPointer<igObjectList> inner = igObjectList::_instantiateRef();
  outer->append(inner);
  inner->append(outer);
  igSmartPointer<igObjectList> roots = igObjectList::_instantiateRef();
  roots->append(outer);
  const std::string bytes = igIGBFile::writeToMemory(roots);
  inner->removeAll();  // the graph in memory must not keep itself alive either

  ArchiveReportCollector reports;
  igSmartPointer<igObjectList> back = igIGBFile::readFromMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(back);
  auto* outerBack = igObjectList::dynamicCast(back->get(0));
  ASSERT_NE(outerBack, nullptr);
  auto* innerBack = igObjectList::dynamicCast(outerBack->get(0));
  ASSERT_NE(innerBack, nullptr);
  EXPECT_EQ(innerBack->get(0), nullptr);
  EXPECT_TRUE(ArchiveReportCollector::has("reference cycle"));
}

std::string le32Bytes(uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  return std::string(b, 4);
}

// Offset of the object index stored for the reference field `field` (its first occurrence).
size_t referenceAt(const std::string& bytes, const std::string& field) {
  size_t at = 8;
  const auto u32 = [&](size_t p) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[p])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[p + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[p + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[p + 3])) << 24;
  };
  const uint32_t count = u32(at);
  at += 4;
  uint32_t index = igIGBFile::kNone;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t length = u32(at);
    at += 4;
    if (bytes.compare(at, length, field) == 0) index = i;
    at += length;
  }
  const std::string pattern = le32Bytes(index) + static_cast<char>(igFieldKind::ObjectRef) + le32Bytes(4);
  const size_t found = bytes.find(pattern, at);
  return found == std::string::npos ? found : found + pattern.size();
}

// Object indexes are the graph's roots first (base 0, part list 1, ints 2, strings 3), then
// what the bodies name (the shared part 4, the other part 5).
TEST(igIGBFile, AReferenceToNoObjectOrTheWrongClassMakesTheArchiveDamaged) {
  ArchiveGraph g;
  const std::string good = igIGBFile::writeToMemory(g.roots);
  ASSERT_TRUE(igIGBFile::readFromMemory(good.data(), good.size()));
  const size_t part = referenceAt(good, "_part");
  const size_t target = referenceAt(good, "_target");
  const size_t items = good.find(std::string(1, '\3') + le32Bytes(2) + le32Bytes(4) + le32Bytes(5));
  ASSERT_NE(part, std::string::npos);
  ASSERT_NE(target, std::string::npos);
  ASSERT_NE(items, std::string::npos);
  const auto at = [](size_t offset, uint32_t value) {
    return [=](std::string& bytes) { bytes.replace(offset, 4, le32Bytes(value)); };
  };
  const struct {
    const char* damage;
    std::function<void(std::string&)> apply;
    const char* reported;
  } cases[] = {
      {"a field names an object past the table", at(part, 0xE0000004u), "object 3758096388 referenced"},
      {"a field its class fills names none", at(part, igIGBFile::kNone), "field _part of SampleBase holds no object"},
      {"a field names an object of another class", at(target, 2), "igIntList does not fit field _target"},
      {"a list names an object past the table", at(items + 5, 6), "object 6 referenced"},
      {"a list holds an object of another class", at(items + 5, 3), "igStringRefList in a list of SamplePart"},
      {"a root names an object past the table", at(good.size() - 4, 77), "object 77 referenced"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    std::string bytes = good;
    c.apply(bytes);
    ArchiveReportCollector reports;
    EXPECT_FALSE(igIGBFile::readFromMemory(bytes.data(), bytes.size()));
    EXPECT_TRUE(ArchiveReportCollector::has("object archive (memory) is damaged: ")) << bytes.size();
    EXPECT_TRUE(ArchiveReportCollector::has(c.reported));
  }

  // Damage met after a cycle closed: the cycle is still cut, so the dropped objects are freed
  // (the leak check at exit sees the rest).
  {
    igSmartPointer<igObjectList> outer = igObjectList::_instantiateRef();
    igSmartPointer<igObjectList> inner = igObjectList::_instantiateRef();
    outer->append(inner);
    inner->append(outer);
    igSmartPointer<igObjectList> other = igObjectList::_instantiateRef();
    inner->append(other);
    igSmartPointer<igObjectList> roots = igObjectList::_instantiateRef();
    roots->append(outer);
    std::string cyclic = igIGBFile::writeToMemory(roots);
    inner->removeAll();
    const size_t innerItems = cyclic.find(std::string(1, '\3') + le32Bytes(2) + le32Bytes(0) + le32Bytes(2));
    ASSERT_NE(innerItems, std::string::npos);
    at(innerItems + 9, 77)(cyclic);
    ArchiveReportCollector reports;
    EXPECT_FALSE(igIGBFile::readFromMemory(cyclic.data(), cyclic.size()));
    EXPECT_TRUE(ArchiveReportCollector::has("object 77 referenced"));
  }

  // Read from a file, the report names it.
  std::string bytes = good;
  at(part, 0x00E00004u)(bytes);
  igTestTempDir dir;
  const std::string path = dir / "cache.igb";
  { std::ofstream(path, std::ios::binary) << bytes; }
  ArchiveReportCollector reports;
  EXPECT_FALSE(igIGBFile::read(path.c_str()));
  EXPECT_TRUE(ArchiveReportCollector::has("object archive " + path + " is damaged")) << path;
}

}  // namespace igbFileTest
