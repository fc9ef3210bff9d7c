#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/frame/qenObjectResolver.h"
#include "tests/support/LogCapture.h"
#include "MetaMapScope.h"
#include "TempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// The example of the file layout: a string and an int list.
class Harbour : public igObject {
  IG_DECLARE_CLASS(Harbour, igObject)
 public:
  IG_FIELD(igStringRef, title);
  IG_FIELD(igSmartPointer<igIntList>, values);
};
IG_IMPLEMENT_CLASS(Harbour, BaseKitTests, IG_CONCRETE)
void Harbour::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(title).def("");
  IG_F(values);
}

class qenTestXmlPart : public igObject {
  IG_DECLARE_CLASS(qenTestXmlPart, igObject)
 public:
  IG_FIELD(int32_t, size);
};
IG_IMPLEMENT_CLASS(qenTestXmlPart, BaseKitTests, IG_CONCRETE)
void qenTestXmlPart::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(size).def(1);
}

class qenTestXmlPartList : public igTObjectList<qenTestXmlPart> {
  IG_DECLARE_CLASS(qenTestXmlPartList, igTObjectList<qenTestXmlPart>)
};
IG_IMPLEMENT_CLASS(qenTestXmlPartList, BaseKitTests, IG_CONCRETE | IG_ELEMENT(qenTestXmlPart))
IG_NO_FIELDS(qenTestXmlPartList)

class qenTestXmlAbstract : public igObject {
  IG_DECLARE_CLASS(qenTestXmlAbstract, igObject)
};
IG_IMPLEMENT_CLASS(qenTestXmlAbstract, BaseKitTests, IG_ABSTRACT)
IG_NO_FIELDS(qenTestXmlAbstract)

// One field of every kind the files carry.
class qenTestXmlCargo : public igObject {
  IG_DECLARE_CLASS(qenTestXmlCargo, igObject)
 public:
  IG_FIELD(bool, sealed);
  IG_FIELD(int8_t, tier);
  IG_FIELD(uint8_t, mark);
  IG_FIELD(int16_t, crates);
  IG_FIELD(uint16_t, barrels);
  IG_FIELD(int32_t, weight);
  IG_FIELD(uint32_t, serial);
  IG_FIELD(int64_t, value);
  IG_FIELD(uint64_t, ledger);
  IG_FIELD(float, ratio);
  IG_FIELD(double, price);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(igStringRef, label);
  IG_FIELD(igVec3f, position);
  IG_FIELD_ARRAY(int32_t, counts, 3);
  IG_FIELD(igSmartPointer<qenTestXmlPart>, part);
  IG_FIELD(igSmartPointer<qenTestXmlPartList>, parts);
  IG_FIELD(igSmartPointer<igStringRefList>, names);
  IG_FIELD(igSmartPointer<igFloatList>, floats);
  IG_FIELD(igSmartPointer<igBoolList>, flags);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, ids);
  IG_FIELD(igSmartPointer<igUnsignedLongList>, bigIds);
  IG_FIELD(int32_t, scratch);  // transient
  IG_FIELD_RAW(void*, handle);
};
IG_IMPLEMENT_CLASS(qenTestXmlCargo, BaseKitTests, IG_CONCRETE)
void qenTestXmlCargo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sealed).def(false);
  IG_F(tier).def(0);
  IG_F(mark).def(0);
  IG_F(crates).def(0);
  IG_F(barrels).def(0);
  IG_F(weight).def(10);
  IG_F(serial).def(0u);
  IG_F(value).def(0);
  IG_F(ledger).def(0u);
  IG_F(ratio).def(0.5f);
  IG_F(price).def(0.0);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(label).def("");
  IG_F(position).def(igVec3f{});
  IG_F(counts);
  IG_F(part);
  IG_F(parts);
  IG_F(names);
  IG_F(floats);
  IG_F(flags);
  IG_F(ids);
  IG_F(bigIds);
  IG_F(scratch).def(7).transient();
  IG_F(handle);
}

// Names parts "North", writes parts without their tags and replaces every label.
class qenTestXmlResolver : public qenObjectResolver {
  IG_DECLARE_CLASS(qenTestXmlResolver, qenObjectResolver)
 public:
  igSmartPointer<qenTestXmlPart> north = qenTestXmlPart::_instantiateRef();
  igSmartPointer<igObject> resolve(const char* name) override {
    return std::string(name) == "North" ? igSmartPointer<igObject>(north.get()) : nullptr;
  }
  igStringRef getValue(igSmartPointer<igObject>, igSmartPointer<igMetaField> field) override {
    return std::string(field->getName()) == "_label" ? igStringRef("from resolver") : igStringRef();
  }
  bool ShouldOutputTags(igObject* object) override { return !qenTestXmlPart::dynamicCast(object); }
};
IG_IMPLEMENT_CLASS(qenTestXmlResolver, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestXmlResolver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace xmlObjectFileTest {

std::string xmlFileReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

igSmartPointer<qenTestXmlCargo> xmlFullCargo() {
  igSmartPointer<qenTestXmlCargo> c = qenTestXmlCargo::_instantiateRef();
  c->_sealed = true;
  c->_tier = -3;
  c->_mark = 200;
  c->_crates = -300;
  c->_barrels = 60000;
  c->_weight = -70000;
  c->_serial = 4000000000u;
  c->_value = -9000000000LL;
  c->_ledger = 18000000000000000000ULL;
  c->_ratio = 0.25f;
  c->_price = 12.5;
  c->_nation = qenEnums::PLAYER_NATION_LAST;
  c->_label = "a <b> & 'c' \"d\"";
  c->_position = igVec3f{1.5f, -2.0f, 0.0f};
  c->_counts[0] = 4;
  c->_counts[2] = -6;
  c->_part = qenTestXmlPart::_instantiateRef();
  c->_part->_size = 9;
  c->_parts = qenTestXmlPartList::_instantiateRef();
  for (int32_t size : {2, 3}) {
    igSmartPointer<qenTestXmlPart> p = qenTestXmlPart::_instantiateRef();
    p->_size = size;
    c->_parts->append(p);
  }
  c->_names = igStringRefList::_instantiateRef();
  c->_names->append("x&y");
  c->_names->append("plain");
  c->_floats = igFloatList::_instantiateRef();
  c->_floats->append(1.5f);
  c->_flags = igBoolList::_instantiateRef();
  c->_flags->append(true);
  c->_flags->append(false);
  c->_ids = igUnsignedIntList::_instantiateRef();
  c->_ids->append(4294967295u);
  c->_bigIds = igUnsignedLongList::_instantiateRef();
  c->_bigIds->append(18446744073709551615ULL);
  c->_scratch = 99;
  return c;
}

const char* const kXmlFullCargoText =
    "<qenTestXmlCargo>\n"
    "\t<sealed>true</sealed>\n"
    "\t<tier>-3</tier>\n"
    "\t<mark>200</mark>\n"
    "\t<crates>-300</crates>\n"
    "\t<barrels>60000</barrels>\n"
    "\t<weight>-70000</weight>\n"
    "\t<serial>4000000000</serial>\n"
    "\t<value>-9000000000</value>\n"
    "\t<ledger>18000000000000000000</ledger>\n"
    "\t<ratio>0.25</ratio>\n"
    "\t<price>12.5</price>\n"
    "\t<nation>PIRATE</nation>\n"
    "\t<label>a &lt;b&gt; &amp; &apos;c&apos; &quot;d&quot;</label>\n"
    "\t<position>1.5 -2 0</position>\n"
    "\t<counts>4 0 -6 </counts>\n"
    "\t<part>\n"
    "\t\t<qenTestXmlPart>\n"
    "\t\t\t<size>9</size>\n"
    "\t\t</qenTestXmlPart>\n"
    "\t</part>\n"
    "\t<parts>\n"
    "\t\t<qenTestXmlPartList>\n"
    "\t\t\t<qenTestXmlPart>\n"
    "\t\t\t\t<size>2</size>\n"
    "\t\t\t</qenTestXmlPart>\n"
    "\t\t\t<qenTestXmlPart>\n"
    "\t\t\t\t<size>3</size>\n"
    "\t\t\t</qenTestXmlPart>\n"
    "\t\t</qenTestXmlPartList>\n"
    "\t</parts>\n"
    "\t<names>\n"
    "\t\t<igStringRefList>\n"
    "\t\t\t<e>x&amp;y</e>\n"
    "\t\t\t<e>plain</e>\n"
    "\t\t</igStringRefList>\n"
    "\t</names>\n"
    "\t<floats>\n"
    "\t\t<igFloatList>\n"
    "\t\t\t<e>1.500000</e>\n"
    "\t\t</igFloatList>\n"
    "\t</floats>\n"
    "\t<flags>\n"
    "\t\t<igBoolList>\n"
    "\t\t\t<e>true</e>\n"
    "\t\t\t<e>false</e>\n"
    "\t\t</igBoolList>\n"
    "\t</flags>\n"
    "\t<ids>\n"
    "\t\t<igUnsignedIntList>\n"
    "\t\t\t<e>4294967295</e>\n"
    "\t\t</igUnsignedIntList>\n"
    "\t</ids>\n"
    "\t<bigIds>\n"
    "\t\t<igUnsignedLongList>\n"
    "\t\t\t<e>18446744073709551615</e>\n"
    "\t\t</igUnsignedLongList>\n"
    "\t</bigIds>\n"
    "</qenTestXmlCargo>\n";

// Writes `xml` to a file and reads it back.
igSmartPointer<igObject> xmlFileReadText(const TempDir& dir, const std::string& xml) {
  MetaMapScope classes;
  const std::string path = dir.write("in.xml", xml);
  return readObjectFromXML(path.c_str(), false);
}

TEST(XmlObjectFile, WritesTheDocumentedLayout) {
  TempDir dir;
  igSmartPointer<Harbour> h = Harbour::_instantiateRef();
  h->_title = "North";
  h->_values = igIntList::_instantiateRef();
  h->_values->append(3);
  h->_values->append(7);
  const std::string path = dir.file("harbour.xml");
  ASSERT_TRUE(writeObjectToXML(h, path.c_str()));
  EXPECT_EQ(xmlFileReadAll(path),
            "<Harbour>\n\t<title>North</title>\n\t<values>\n\t\t<igIntList>\n\t\t\t<e>3</e>\n"
            "\t\t\t<e>7</e>\n\t\t</igIntList>\n\t</values>\n</Harbour>\n");
}

TEST(XmlObjectFile, EveryFieldKindWritesExactlyAndReadsBackEqual) {
  TempDir dir;
  MetaMapScope classes;
  igSmartPointer<qenTestXmlCargo> cargo = xmlFullCargo();
  const std::string path = dir.file("cargo.xml");
  ASSERT_TRUE(writeObjectToXML(cargo, path.c_str()));
  EXPECT_EQ(xmlFileReadAll(path), kXmlFullCargoText);

  LogCapture log;
  igSmartPointer<igObject> back = readObjectFromXML(path.c_str(), false);
  ASSERT_TRUE(back) << LogCapture::dump();
  auto* c = qenTestXmlCargo::dynamicCast(back.get());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->_sealed);
  EXPECT_EQ(c->_tier, -3);
  EXPECT_EQ(c->_mark, 200);
  EXPECT_EQ(c->_crates, -300);
  EXPECT_EQ(c->_barrels, 60000);
  EXPECT_EQ(c->_weight, -70000);
  EXPECT_EQ(c->_serial, 4000000000u);
  EXPECT_EQ(c->_value, -9000000000LL);
  EXPECT_EQ(c->_ledger, 18000000000000000000ULL);
  EXPECT_EQ(c->_ratio, 0.25f);
  EXPECT_EQ(c->_price, 12.5);
  EXPECT_EQ(c->_nation, qenEnums::PIRATE);
  EXPECT_STREQ(c->_label.c_str(), "a <b> & 'c' \"d\"");
  EXPECT_EQ(c->_position.x, 1.5f);
  EXPECT_EQ(c->_counts[2], -6);
  ASSERT_TRUE(c->_part);
  EXPECT_EQ(c->_part->_size, 9);
  ASSERT_TRUE(c->_parts);
  ASSERT_EQ(c->_parts->getCount(), 2);
  EXPECT_EQ(c->_parts->get(1)->_size, 3);
  EXPECT_STREQ(c->_names->get(0), "x&y");
  EXPECT_EQ(c->_floats->get(0), 1.5f);
  EXPECT_TRUE(c->_flags->get(0));
  EXPECT_FALSE(c->_flags->get(1));
  EXPECT_EQ(c->_ids->get(0), 4294967295u);
  EXPECT_EQ(c->_bigIds->get(0), 18446744073709551615ULL);
  EXPECT_EQ(c->_scratch, 7) << "transient fields are not written";

  // What was read writes the same text.
  const std::string again = dir.file("again.xml");
  ASSERT_TRUE(writeObjectToXML(c, again.c_str()));
  EXPECT_EQ(xmlFileReadAll(again), kXmlFullCargoText);
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST(XmlObjectFile, DefaultsAndEmptyListsAreLeftOut) {
  TempDir dir;
  MetaMapScope classes;
  igSmartPointer<qenTestXmlCargo> c = qenTestXmlCargo::_instantiateRef();
  c->_names = igStringRefList::_instantiateRef();  // empty: not written
  const std::string path = dir.file("default.xml");
  ASSERT_TRUE(writeObjectToXML(c, path.c_str()));
  EXPECT_EQ(xmlFileReadAll(path), "<qenTestXmlCargo>\n\t<counts>0 0 0 </counts>\n</qenTestXmlCargo>\n");
  igSmartPointer<igObject> back = readObjectFromXML(path.c_str(), false);
  auto* b = qenTestXmlCargo::dynamicCast(back.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->_weight, 10);
  EXPECT_EQ(b->_ratio, 0.5f);
  EXPECT_FALSE(b->_names);

  igSmartPointer<Harbour> h = Harbour::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(h, path.c_str()));
  EXPECT_EQ(xmlFileReadAll(path), "<Harbour>\n</Harbour>\n");
}

// A file that already holds the bytes to write stays the very same file (no temporary left,
// nothing renamed over it); any difference, even at the same size, replaces it.
TEST(XmlObjectFile, WritingTheBytesAFileHoldsLeavesItInPlace) {
  TempDir dir;
  MetaMapScope classes;
  const std::string path = dir.file("prefs.xml");
  const auto inode = [&path] {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
  };
  igSmartPointer<Harbour> h = Harbour::_instantiateRef();
  h->_title = "Tortuga";
  ASSERT_TRUE(writeObjectToXML(h, path.c_str()));
  const ino_t first = inode();
  ASSERT_NE(first, ino_t{0});
  struct Case {
    const char* title;
    bool sameFile;
  } cases[] = {{"Tortuga", true}, {"Tortugb", false}, {"Tortugb", true}, {"Nassau", false}};
  ino_t before = first;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    h->_title = c.title;
    ASSERT_TRUE(writeObjectToXML(h, path.c_str()));
    EXPECT_EQ(xmlFileReadAll(path), std::string("<Harbour>\n\t<title>") + c.title + "</title>\n</Harbour>\n");
    EXPECT_EQ(inode() == before, c.sameFile);
    before = inode();
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator{}), 1);
}

TEST(XmlObjectFile, ReadingSkipsCommentsAndBlankTextAndFollowsItemRules) {
  TempDir dir;
  LogCapture log;
  igSmartPointer<igObject> o = xmlFileReadText(
      dir,
      "<!-- before the root -->\n<qenTestXmlCargo>\n  <!-- a note -->\n  <weight> 12</weight>\n"
      "  <nation>PLAYER_NATION_FIRST</nation>\n"
      "  <flags><igBoolList><e>TRUE</e><e>1</e><!-- x --><e>true</e><other>true</other></igBoolList></flags>\n"
      "  <ids><igUnsignedIntList><e>4294967295</e><e>  17abc</e><e>xyz</e></igUnsignedIntList></ids>\n"
      "</qenTestXmlCargo>\n");
  auto* c = qenTestXmlCargo::dynamicCast(o.get());
  ASSERT_NE(c, nullptr) << LogCapture::dump();
  EXPECT_EQ(c->_weight, 12);
  EXPECT_EQ(c->_nation, qenEnums::ENGLAND);
  ASSERT_EQ(c->_flags->getCount(), 3);
  EXPECT_TRUE(c->_flags->get(0));
  EXPECT_FALSE(c->_flags->get(1));
  EXPECT_TRUE(c->_flags->get(2));
  ASSERT_EQ(c->_ids->getCount(), 3);
  EXPECT_EQ(c->_ids->get(0), 4294967295u);
  EXPECT_EQ(c->_ids->get(1), 17u);
  EXPECT_EQ(c->_ids->get(2), 0u);
}

TEST(XmlObjectFile, FailuresLogTheirLinesAndGiveNull) {
  TempDir dir;
  struct Case {
    const char* xml;
    std::vector<std::string> lines;  // each must be logged
  } cases[] = {
      {"<?xml version=\"1.0\"?>\n<Harbour></Harbour>\n",
       {"Unable to parse class xml", "Error parsing children in document " + dir.file("in.xml")}},
      {"<Harbour><Title>x</Title></Harbour>",
       {"Unable to find field _Title on class Harbour while reading",
        "Error parsing children in document " + dir.file("in.xml")}},
      {"<NoSuchClass/>", {"Unable to parse class NoSuchClass"}},
      {"<qenTestXmlAbstract/>", {"Unable to create instance of class qenTestXmlAbstract.  Is it abstract?"}},
      {"<Harbour><title>x</title>", {"*** --- *** XML parsing error line 1 in file " + dir.file("in.xml")}},
      {"<!-- only a comment -->", {"Reason: The document has no root element."}},
      {"<qenTestXmlPartList><Harbour/></qenTestXmlPartList>",
       {"Child objects of entity qenTestXmlPartList must be of type qenTestXmlPart not type Harbour"}},
      {"<qenTestXmlPartList><junk>1</junk></qenTestXmlPartList>", {"Unable to read child object for entity junk"}},
      {"<qenTestXmlCargo><part><e>Someone</e></part></qenTestXmlCargo>", {"Unable to resolve child e from Someone"}},
      {"<qenTestXmlCargo><part><Harbour/></part></qenTestXmlCargo>",
       {"Ignoring object of type Harbour in field _part on qenTestXmlCargo: expected type qenTestXmlPart"}},
      {"<qenTestXmlCargo><handle>1</handle></qenTestXmlCargo>",
       {"non-object ref fields are ignored by the XML parser: _handle on qenTestXmlCargo"}},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(xmlFileReadText(dir, c.xml)) << c.xml;
    for (const std::string& line : c.lines)
      EXPECT_TRUE(LogCapture::contains(line)) << line << "\n" << LogCapture::dump();
  }
}

TEST(XmlObjectFile, MissingFilesAndTextsAndUnwritablePaths) {
  TempDir dir;
  MetaMapScope classes;
  {
    LogCapture log;
    EXPECT_FALSE(readObjectFromXML(dir.file("none.xml").c_str(), true));
    EXPECT_TRUE(LogCapture::lines().empty());
    EXPECT_FALSE(readObjectFromXML(dir.file("none.xml").c_str(), false));
    EXPECT_TRUE(LogCapture::contains("Unable to open XML file " + dir.file("none.xml") + " for reading"));
  }
  {
    LogCapture log;
    EXPECT_FALSE(readObjectFromXMLString(nullptr));
    EXPECT_FALSE(readObjectFromXMLString(""));
    EXPECT_TRUE(LogCapture::lines().empty());
    EXPECT_FALSE(readObjectFromXMLString("<Harbour>"));
    EXPECT_TRUE(LogCapture::contains("*** --- *** XML parsing error line 1 in xml string"));
    EXPECT_FALSE(readObjectFromXMLString("<Nope/>"));
    EXPECT_TRUE(LogCapture::contains("Error parsing children in document"));
    igSmartPointer<igObject> h = readObjectFromXMLString(
        "<Harbour><title>S\xC3\xBC"
        "d</title></Harbour>");
    ASSERT_TRUE(Harbour::dynamicCast(h.get()));
    EXPECT_STREQ(Harbour::dynamicCast(h.get())->_title.c_str(),
                 "S\xC3\xBC"
                 "d");
  }
  {
    LogCapture log;
    igSmartPointer<Harbour> h = Harbour::_instantiateRef();
    const std::string bad = dir.file("no/such/dir/h.xml");
    EXPECT_FALSE(writeObjectToXML(h, bad.c_str()));
    EXPECT_TRUE(LogCapture::contains("Unable to open XML file " + bad + " for writing"));
    const std::string empty = dir.file("null.xml");
    EXPECT_FALSE(writeObjectToXML(nullptr, empty.c_str()));
    EXPECT_EQ(xmlFileReadAll(empty), "");
  }
}

TEST(XmlObjectFile, ReadsAWholeDirectoryIntoOneList) {
  TempDir dir;
  dir.write("a.xml",
            "<qenTestXmlPartList><qenTestXmlPart><size>5</size></qenTestXmlPart>"
            "<qenTestXmlPart/></qenTestXmlPartList>");
  dir.write("b.xml", "<qenTestXmlPart><size>6</size></qenTestXmlPart>");
  dir.write("c.xml", "<Harbour/>");
  dir.write("d.xml", "not xml");
  igSmartPointer<qenTestXmlPartList> list = qenTestXmlPartList::_instantiateRef();
  MetaMapScope classes;
  LogCapture log;
  EXPECT_EQ(readAllXMLFromDirectory(dir.path().c_str(), qenTestXmlPart::getClassMetaSafe(), list), 0);
  ASSERT_EQ(list->getCount(), 3);
  EXPECT_EQ(list->get(0)->_size, 5);
  EXPECT_EQ(list->get(1)->_size, 1);
  EXPECT_EQ(list->get(2)->_size, 6);
  EXPECT_TRUE(LogCapture::contains("Reading XML file " + dir.path() + "\\a.xml (2 objects in list)"));
  EXPECT_TRUE(LogCapture::contains("Reading XML file " + dir.path() + "\\b.xml (single object)"));
  EXPECT_TRUE(
      LogCapture::contains("XML file " + dir.path() +
                           "\\c.xml contained object of type Harbour (not qenTestXmlPart) which is being ignored"));
  EXPECT_TRUE(LogCapture::contains("Unable to read XML file " + dir.path() + "\\d.xml for class qenTestXmlPart"));
  EXPECT_EQ(readAllXMLFromDirectory(dir.file("missing").c_str(), qenTestXmlPart::getClassMetaSafe(), list), -1);
  EXPECT_TRUE(LogCapture::contains("Unable to load any XML files from from " + dir.file("missing")));
}

TEST(XmlObjectFile, AnInstalledResolverNamesWritesAndResolvesObjects) {
  TempDir dir;
  MetaMapScope classes;
  igSmartPointer<qenObjectResolver> previous = qenObjectResolver::s_pInstance;
  igSmartPointer<qenTestXmlResolver> resolver = qenTestXmlResolver::_instantiateRef();
  qenObjectResolver::s_pInstance = resolver;

  igSmartPointer<qenTestXmlCargo> c = qenTestXmlCargo::_instantiateRef();
  c->_label = "own";
  c->_part = qenTestXmlPart::_instantiateRef();
  c->_part->_size = 9;
  const std::string path = dir.file("resolved.xml");
  EXPECT_TRUE(writeObjectToXML(c, path.c_str()));
  const std::string written = xmlFileReadAll(path);

  igSmartPointer<igObject> byElement =
      xmlFileReadText(dir, "<qenTestXmlCargo><part><e>North</e></part></qenTestXmlCargo>");
  igSmartPointer<igObject> byText = xmlFileReadText(dir, "<qenTestXmlCargo><part>North</part></qenTestXmlCargo>");
  qenObjectResolver::s_pInstance = previous;

  EXPECT_EQ(written,
            "<qenTestXmlCargo>\n\t<label>from resolver</label>\n\t<counts>0 0 0 </counts>\n"
            "\t<part>\t\t\t<size>9</size>\n</part>\n</qenTestXmlCargo>\n");
  ASSERT_TRUE(qenTestXmlCargo::dynamicCast(byElement.get()));
  EXPECT_EQ(qenTestXmlCargo::dynamicCast(byElement.get())->_part.get(), resolver->north.get());
  ASSERT_TRUE(qenTestXmlCargo::dynamicCast(byText.get()));
  EXPECT_EQ(qenTestXmlCargo::dynamicCast(byText.get())->_part.get(), resolver->north.get());
}

}  // namespace xmlObjectFileTest
