#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/data/qenPackedObject.h"
#include "tests/support/LogCapture.h"
#include "PackedBytes.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// One field of each form the packer distinguishes.
class qenTestPkRecord : public igObject {
  IG_DECLARE_CLASS(qenTestPkRecord, igObject)
 public:
  IG_FIELD(bool, flag);
  IG_FIELD(int16_t, small);
  IG_FIELD(int32_t, number);
  IG_FIELD(int32_t, scratch);  // run-time only
  IG_FIELD(igStringRef, name);
  IG_FIELD(igSmartPointer<igStringRefList>, tags);
  IG_FIELD(igSmartPointer<qenStringRefList>, subclassTags);  // not exactly igStringRefList
  IG_FIELD(igSmartPointer<igIntList>, other);                // references never travel
  IG_FIELD_ARRAY(igStringRef, labels, 2);
  IG_FIELD(float, ratio);
};
IG_IMPLEMENT_CLASS(qenTestPkRecord, BaseKitTests, IG_CONCRETE)
void qenTestPkRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flag).def(false);
  IG_F(small).def(0);
  IG_F(number).def(0);
  IG_F(scratch).def(0).transient();
  IG_F(name).def("");
  IG_F(tags);
  IG_F(subclassTags).construct();
  IG_F(other).construct();
  IG_F(labels);
  IG_F(ratio).def(0.0f);
}

class qenTestPkDerived : public qenTestPkRecord {
  IG_DECLARE_CLASS(qenTestPkDerived, qenTestPkRecord)
 public:
  IG_FIELD(int32_t, extra);
};
IG_IMPLEMENT_CLASS(qenTestPkDerived, BaseKitTests, IG_CONCRETE)
void qenTestPkDerived::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(extra).def(0);
}

class qenTestPkNothing : public igObject {
  IG_DECLARE_CLASS(qenTestPkNothing, igObject)
 public:
  IG_FIELD(int32_t, state);
};
IG_IMPLEMENT_CLASS(qenTestPkNothing, BaseKitTests, IG_CONCRETE)
void qenTestPkNothing::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(7).transient();
}

class qenTestPkConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenTestPkConfig, qenConfiguration)
 public:
  IG_FIELD(int32_t, ships);
};
IG_IMPLEMENT_CLASS(qenTestPkConfig, BaseKitTests, IG_CONCRETE)
void qenTestPkConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ships).def(3);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace packedObjectTest {

igSmartPointer<qenTestPkRecord> filledRecord() {
  igSmartPointer<qenTestPkRecord> r = qenTestPkRecord::_instantiateRef();
  r->_flag = true;
  r->_small = -2;
  r->_number = 0x01020304;
  r->_scratch = 99;
  r->_name = "ab";
  r->_tags = igStringRefList::_instantiateRef();
  r->_tags->append("x");
  r->_subclassTags->append("never");
  r->_other->append(5);
  r->_labels[0] = "p";
  r->_ratio = 1.0f;
  return r;
}

const PackedBytes kPkRecordPlain = {0x00,                          // header
                                    0x01,                          // flag
                                    0xFE, 0xFF,                    // small
                                    0x04, 0x03, 0x02, 0x01,        // number
                                    0x02, 0x00, 'a',  'b',         // name
                                    0x01, 0x00, 0x01, 0x00, 'x',   // tags
                                    0x01, 0x00, 'p',  0x00, 0x00,  // labels: "p" and the null string
                                    0x00, 0x00, 0x80, 0x3F};       // ratio

const PackedBytes kPkRecordDebug = {0x01, 'h',  0x01, 0x00, 0x00, 0x00, 0x01, 'h',  0x02, 0x00, 0x00, 0x00, 0xFE,
                                    0xFF, 'h',  0x04, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 'i',  0x02, 0x00,
                                    'a',  'b',  'd',  0x01, 0x00, 'i',  0x01, 0x00, 'x',  'i',  0x01, 0x00, 'p',
                                    'i',  0x00, 0x00, 'h',  0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F};

TEST(PackedObject, WritesEachFieldFormInFieldOrderInPlainAndTaggedBodies) {
  for (const bool debug : {false, true}) {
    CPackedData out;
    out.setDebug(debug);
    packOdlObject(filledRecord(), &out, nullptr);
    EXPECT_EQ(hexOf(bytesOf(out)), hexOf(debug ? kPkRecordDebug : kPkRecordPlain)) << debug;
  }
}

TEST(PackedObject, ReadsBackEveryPersistentFieldAndLeavesTheOthers) {
  for (const PackedBytes* image : {&kPkRecordPlain, &kPkRecordDebug}) {
    LogCapture log;
    igSmartPointer<qenTestPkRecord> r = qenTestPkRecord::_instantiateRef();
    r->_scratch = 42;
    CPackedData in = readerOf(*image);
    parseOdlObject(r, &in, nullptr);
    EXPECT_TRUE(r->_flag);
    EXPECT_EQ(r->_small, -2);
    EXPECT_EQ(r->_number, 0x01020304);
    EXPECT_EQ(r->_scratch, 42);
    EXPECT_STREQ(r->_name.c_str(), "ab");
    ASSERT_TRUE(r->_tags);  // the field held nothing: a list was made for it
    ASSERT_EQ(r->_tags->getCount(), 1);
    EXPECT_STREQ(r->_tags->get(0), "x");
    EXPECT_EQ(r->_subclassTags->getCount(), 0);
    EXPECT_EQ(r->_other->getCount(), 0);
    EXPECT_STREQ(r->_labels[0].c_str(), "p");
    EXPECT_STREQ(r->_labels[1].c_str(), "");
    EXPECT_EQ(r->_ratio, 1.0f);
    EXPECT_EQ(in.GetGetIndex(), in.size());
    EXPECT_FALSE(in.getReadErrorFlag()) << LogCapture::dump();
  }
}

TEST(PackedObject, AnObjectWithoutPersistentFieldsIsAnEmptySequence) {
  igSmartPointer<qenTestPkNothing> o = qenTestPkNothing::_instantiateRef();
  CPackedData out;
  packOdlObject(o, &out, nullptr);
  EXPECT_EQ(out.size(), 0u);
  o->_state = 1;
  CPackedData in;
  parseOdlObject(o, &in, nullptr);
  EXPECT_EQ(o->_state, 1);
}

TEST(PackedObject, NullStringAndEmptyListTravelAsZeroLengths) {
  igSmartPointer<qenTestPkRecord> r = qenTestPkRecord::_instantiateRef();
  r->_name = nullptr;
  CPackedData out;
  packOdlObject(r, &out, nullptr);
  const PackedBytes bytes = bytesOf(out);
  // name is bytes 8-9, the list count 10-11.
  EXPECT_EQ(hexOf(PackedBytes(bytes.begin() + 8, bytes.begin() + 12)), "00 00 00 00");
  CPackedData in = readerOf(bytes);
  igSmartPointer<qenTestPkRecord> back = qenTestPkRecord::_instantiateRef();
  back->_name = nullptr;
  parseOdlObject(back, &in, nullptr);
  EXPECT_FALSE(back->_name.isNull());
  EXPECT_STREQ(back->_name.c_str(), "");
}

TEST(PackedObject, StringListsAppendToWhatTheListHolds) {
  igSmartPointer<igStringRefList> source = igStringRefList::_instantiateRef();
  for (const char* s : {"a", "b", "c"}) source->append(s);
  CPackedData out;
  packOdlStringRefList(source, &out);
  igSmartPointer<igStringRefList> target = igStringRefList::_instantiateRef();
  target->append("y");
  target->append("z");
  CPackedData in = readerOf(bytesOf(out));
  parseOdlStringRefList(target, &in);
  ASSERT_EQ(target->getCount(), 5);
  EXPECT_STREQ(target->get(4), "c");
}

TEST(PackedObject, DataListsWriteTheCountAndOneBlock) {
  igSmartPointer<igIntList> none = igIntList::_instantiateRef();
  CPackedData empty;
  packDataList(none, &empty);
  EXPECT_EQ(hexOf(bytesOf(empty)), "00 00 00");

  igSmartPointer<igLongList> longs = igLongList::_instantiateRef();
  longs->append(-1);
  longs->append(2);
  CPackedData out;
  out.setDebug(true);
  packDataList(longs, &out);
  EXPECT_EQ(hexOf(bytesOf(out)), "01 64 02 00 68 10 00 00 00 FF FF FF FF FF FF FF FF 02 00 00 00 00 00 00 00");
  igSmartPointer<igLongList> back = igLongList::_instantiateRef();
  back->append(9);
  CPackedData in = readerOf(bytesOf(out));
  parseDataList(back, &in);
  ASSERT_EQ(back->getCount(), 2);
  EXPECT_EQ(back->get(0), -1);
  EXPECT_EQ(back->get(1), 2);
}

TEST(PackedObject, ADataListCutShortHoldsZerosForItsElements) {
  // Count 3 of 32-bit values, but only 4 bytes follow.
  const PackedBytes bytes = {0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00};
  igSmartPointer<igIntList> list = igIntList::_instantiateRef();
  for (int i = 0; i < 5; ++i) list->append(77);
  CPackedData in = readerOf(bytes);
  parseDataList(list, &in);
  ASSERT_EQ(list->getCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list->get(i), 0);
}

TEST(PackedObject, ListsOfMoreThan65535EntriesAreNotWritten) {
  struct Case {
    int32_t count;
    bool written;
  };
  for (const Case c : {Case{65535, true}, Case{65536, false}}) {
    LogCapture log;
    igSmartPointer<igStringRefList> strings = igStringRefList::_instantiateRef();
    strings->setCount(c.count);
    igSmartPointer<igIntList> ints = igIntList::_instantiateRef();
    ints->setCount(c.count);
    CPackedData a, b;
    packOdlStringRefList(strings, &a);
    packDataList(ints, &b);
    EXPECT_EQ(a.size(), c.written ? 3u + 2u * 65535u : 0u);
    EXPECT_EQ(b.size(), c.written ? 3u + 4u * 65535u : 0u);
    EXPECT_EQ(LogCapture::contains("Too many items in igStringRefList (have 65536, max 65535)"), !c.written);
    EXPECT_EQ(LogCapture::contains("Too many items in igDataList (have 65536, max 65535)"), !c.written);
  }
}

TEST(PackedObject, ParsingAFieldWithoutApplyOnlyConsumesIt) {
  CPackedData out;
  out.PutData("\x05\x00\x00\x00", 4);
  out.PutUint8(9);
  igSmartPointer<qenTestPkRecord> r = qenTestPkRecord::_instantiateRef();
  CPackedData in = readerOf(bytesOf(out));
  parseOdlField(r, qenTestPkRecord::k_number, 4, &in, false);
  EXPECT_EQ(r->_number, 0);
  EXPECT_EQ(in.GetUint8(), 9);
}

TEST(PackedObject, ABaseMetaObjectWritesAndReadsTheBaseFieldsOnly) {
  igSmartPointer<qenTestPkDerived> d = qenTestPkDerived::_instantiateRef();
  d->_number = 11;
  d->_extra = 12;
  CPackedData whole, base;
  packOdlObject(d, &whole, nullptr);
  packOdlObject(d, &base, qenTestPkRecord::getClassTypeSafe());
  EXPECT_EQ(whole.size(), base.size() + 4);
  igSmartPointer<qenTestPkDerived> back = qenTestPkDerived::_instantiateRef();
  back->_extra = 5;
  CPackedData in = readerOf(bytesOf(base));
  parseOdlObject(back, &in, qenTestPkRecord::getClassTypeSafe());
  EXPECT_EQ(back->_number, 11);
  EXPECT_EQ(back->_extra, 5);
}

TEST(PackedObject, ABodyThatEndsEarlyLeavesValueFieldsAsTheyWere) {
  igSmartPointer<qenTestPkRecord> r = qenTestPkRecord::_instantiateRef();
  r->_number = 3;
  r->_ratio = 2.5f;
  // flag and small only.
  const PackedBytes bytes = {0x00, 0x01, 0x07, 0x00};
  CPackedData in = readerOf(bytes);
  parseOdlObject(r, &in, nullptr);
  EXPECT_TRUE(r->_flag);
  EXPECT_EQ(r->_small, 7);
  EXPECT_EQ(r->_number, 3);
  EXPECT_EQ(r->_ratio, 2.5f);
}

TEST(PackedObject, AWrongTagIsReportedAndReadingGoesOn) {
  LogCapture log;
  const PackedBytes bytes = {0x01, 'e', 0x04, 0x00, 0x00, 0x00, 0x2A, 0x00, 0x00, 0x00};
  igSmartPointer<qenTestPkRecord> r = qenTestPkRecord::_instantiateRef();
  CPackedData in = readerOf(bytes);
  parseOdlField(r, qenTestPkRecord::k_number, 4, &in, true);
  EXPECT_EQ(r->_number, 42);
  EXPECT_TRUE(LogCapture::contains("Parse error reading packet at GetIndex=2 (Expected 68, got 65)"))
      << LogCapture::dump();
}

TEST(PackedObject, AStringStoredIntoAFieldOfAnotherKindIsConsumedAndReported) {
  LogCapture log;
  CPackedData out;
  out.PutString("hello");
  out.PutUint8(1);
  igSmartPointer<qenTestPkRecord> r = qenTestPkRecord::_instantiateRef();
  CPackedData in = readerOf(bytesOf(out));
  auto* notString = reinterpret_cast<igStringMetaField*>(qenTestPkRecord::k_number);
  parseOdlStringField(r, notString, &in, true);
  EXPECT_EQ(r->_number, 0);
  EXPECT_EQ(in.GetUint8(), 1);
  EXPECT_TRUE(LogCapture::contains("qenStringSharedMetaField is not actually a string meta field: _number"));
}

TEST(PackedObject, ConfigurationsTravelWithTheirNameAndFields) {
  igSmartPointer<qenTestPkConfig> c = qenTestPkConfig::_instantiateRef();
  c->_ships = 8;
  CPackedData out;
  c->pack(&out);
  igSmartPointer<qenTestPkConfig> back = qenTestPkConfig::_instantiateRef();
  back->setName("other");
  CPackedData in = readerOf(bytesOf(out));
  back->unpack(&in);
  EXPECT_STREQ(back->getName(), "qenTestPkConfig");
  EXPECT_EQ(back->_ships, 8);
}

}  // namespace packedObjectTest
