// The appearance descriptor: its wire form byte for byte (untagged and tagged) and read back,
// the older and unknown versions, reading without applying, transparency and glow, access by
// slot, equality and cloning, and the default appearance file names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/character/appearance/qenAvatarMesh.h"
#include "NetBase/transport/PackedData.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace avatarDescTest {

igSmartPointer<qenAvatarDesc> makeDesc(const char* database = "Male") {
  igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
  const int16_t pieces[] = {3, -1};
  const int16_t textures[] = {7, 2};
  const uint32_t primaries[] = {0xFF102030u, 0u};
  const uint32_t secondaries[] = {1u, 0xFFFFFFFFu};
  desc->init(database, pieces, textures, primaries, secondaries, 2);
  desc->setTransparency(0.25f);
  desc->setGlow(true);
  return desc;
}

std::string bytesOf(const CPackedData& packet) { return std::string(packet.data(), packet.size()); }

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace avatarDescTest

using namespace avatarDescTest;

TEST(AvatarDesc, PacksVersionNameTransparencyAndChoicesByteForByte) {
  libGameModel_arkRegister();
  igSmartPointer<qenAvatarDesc> desc = makeDesc();
  desc->setGender(qenEnums::FEMALE);

  CPackedData plain;
  desc->pack(&plain);
  EXPECT_EQ(hex(bytesOf(plain)),
            "00 "                                   // header: no tags
            "02 00 "                                // version 2
            "04 00 4D 61 6C 65 "                    // "Male"
            "99 "                                   // glow bit + 25 percent
            "02 00 "                                // two choices
            "03 00 07 00 30 20 10 FF 01 00 00 00 "  // piece 3, texture 7, two colours
            "FF FF 02 00 00 00 00 00 FF FF FF FF");

  CPackedData tagged;
  tagged.setDebug(true);
  desc->pack(&tagged);
  EXPECT_EQ(hex(bytesOf(tagged)),
            "01 "
            "64 02 00 "
            "69 04 00 4D 61 6C 65 "
            "62 99 "
            "64 02 00 "
            "64 03 00 64 07 00 65 30 20 10 FF 65 01 00 00 00 "
            "64 FF FF 64 02 00 65 00 00 00 00 65 FF FF FF FF");

  // Read back, both forms: equal to what was packed but for the gender, which never travels.
  for (const CPackedData* packet : {&plain, &tagged}) {
    CPackedData reader(packet->data(), static_cast<int>(packet->size()));
    igSmartPointer<qenAvatarDesc> back = qenAvatarDesc::_instantiateRef();
    back->unpack(&reader, true);
    EXPECT_EQ(reader.GetGetIndex(), packet->size());
    EXPECT_FALSE(reader.getReadErrorFlag());
    EXPECT_NE(*back, *desc);
    back->setGender(qenEnums::FEMALE);
    EXPECT_EQ(*back, *desc);
    EXPECT_NE(back->getChoices()->get(0), desc->getChoices()->get(0));
  }
}

TEST(AvatarDesc, AMissingNameTravelsAsAnEmptyString) {
  igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
  desc->setDatabaseName(nullptr);
  CPackedData packet;
  desc->pack(&packet);
  EXPECT_EQ(hex(bytesOf(packet)), "00 02 00 00 00 00 00 00");
}

TEST(AvatarDesc, ReadsTheOlderVersionAndStopsAtAnUnknownOne) {
  LogCapture log;
  // Version 1 carries no transparency byte: the reader's own byte stays.
  CPackedData v1;
  v1.PutUint16(1);
  v1.PutString("Female");
  v1.PutUint16(1);
  v1.PutInt16(4);
  v1.PutInt16(5);
  v1.PutUint32(6);
  v1.PutUint32(7);
  v1.PutString("after");
  {
    CPackedData reader(v1.data(), static_cast<int>(v1.size()));
    igSmartPointer<qenAvatarDesc> desc = makeDesc();
    desc->unpack(&reader, true);
    EXPECT_STREQ(desc->getDatabaseName(), "Female");
    EXPECT_EQ(desc->getTransparencyByte(), 0x99);
    ASSERT_EQ(desc->getChoices()->getCount(), 1);
    EXPECT_EQ(desc->getPiece(0), 4);
    EXPECT_EQ(desc->getTexture(0), 5);
    EXPECT_EQ(desc->getPrimary(0), 6u);
    EXPECT_EQ(desc->getSecondary(0), 7u);
    EXPECT_EQ(reader.GetString(), "after");
  }

  for (const uint16_t version : {uint16_t{0}, uint16_t{3}, uint16_t{0xFFFF}}) {
    SCOPED_TRACE(version);
    LogCapture::lines().clear();
    CPackedData packet;
    packet.PutUint16(version);
    packet.PutString("Male");
    CPackedData reader(packet.data(), static_cast<int>(packet.size()));
    igSmartPointer<qenAvatarDesc> desc = makeDesc("Kept");
    igSmartPointer<qenAvatarDesc> before = makeDesc("Kept");
    desc->unpack(&reader, true);
    EXPECT_EQ(*desc, *before);
    EXPECT_TRUE(LogCapture::contains("qenAvatarDesc did not unpack the correct version number!"));
    // Nothing past the version was taken: the caller's next read finds the name.
    EXPECT_EQ(reader.GetString(), "Male");
  }
}

TEST(AvatarDesc, ReadingWithoutApplyConsumesTheSameBytesAndChangesNothing) {
  igSmartPointer<qenAvatarDesc> source = makeDesc("Other");
  for (const bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    for (const uint16_t version : {uint16_t{1}, uint16_t{2}}) {
      CPackedData packet;
      packet.setDebug(tagged);
      if (version == 2) {
        source->pack(&packet);
      } else {
        packet.PutUint16(1);
        packet.PutString("Other");
        source->getChoices()->pack(&packet);
      }
      packet.PutInt32(1234);
      CPackedData applied(packet.data(), static_cast<int>(packet.size()));
      CPackedData skipped(packet.data(), static_cast<int>(packet.size()));
      igSmartPointer<qenAvatarDesc> a = qenAvatarDesc::_instantiateRef();
      igSmartPointer<qenAvatarDesc> b = qenAvatarDesc::_instantiateRef();
      a->unpack(&applied, true);
      b->unpack(&skipped, false);
      EXPECT_EQ(applied.GetGetIndex(), skipped.GetGetIndex());
      EXPECT_EQ(skipped.GetInt32(), 1234);
      EXPECT_STREQ(b->getDatabaseName(), "");
      EXPECT_EQ(b->getChoices()->getCount(), 0);
      EXPECT_EQ(b->getTransparencyByte(), 0);
      EXPECT_EQ(a->getChoices()->getCount(), 2);
    }
  }
}

TEST(AvatarDesc, TransparencyRoundsToPercentAndAlwaysSwitchesGlowOff) {
  struct Case {
    float transparency;
    bool glowBefore;
    uint8_t byte;
  };
  const Case cases[] = {
      {0.5f, false, 50},
      {0.5f, true, 50},
      {0.0f, true, 0},
      {1.0f, false, 100},
      {0.004f, false, 0},
      {0.016f, false, 2},
      {0.126f, true, 13},
      {1.27f, false, 127},
      // Low eight bits of the rounded percentage, then bit 7 cleared.
      {2.0f, false, 200 & 0x7F},
      {-0.5f, false, (256 - 50) & 0x7F},
      {1e30f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transparency);
    igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
    desc->setGlow(c.glowBefore);
    desc->setTransparency(c.transparency);
    EXPECT_EQ(desc->getTransparencyByte(), c.byte);
    EXPECT_FALSE(desc->hasGlow());
    EXPECT_EQ(desc->hasGlowOrTransparency(), c.byte != 0);
  }

  igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
  desc->setTransparency(0.5f);
  desc->setGlow(true);
  EXPECT_EQ(desc->getTransparencyByte(), 178);
  EXPECT_TRUE(desc->hasGlow());
  EXPECT_FLOAT_EQ(desc->getTransparency(), 0.5f);
  desc->setGlow(false);
  EXPECT_EQ(desc->getTransparencyByte(), 50);
  desc->setTransparency(0.0f);
  desc->setGlow(true);
  EXPECT_TRUE(desc->hasGlowOrTransparency());
  EXPECT_FLOAT_EQ(desc->getTransparency(), 0.0f);
}

TEST(AvatarDesc, SlotAccessOutsideTheChoicesReadsDefaultsAndWritesNothing) {
  igSmartPointer<qenAvatarDesc> desc = makeDesc();
  desc->getChoices()->append(igSmartPointer<qenAvatarChoice>(qenAvatarChoice::_instantiateRef()).get());
  ASSERT_EQ(desc->getChoices()->getCount(), 3);
  for (const int32_t slot : {-1, 3, 5}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(desc->getPiece(slot), -1);
    EXPECT_EQ(desc->getTexture(slot), -1);
    EXPECT_EQ(desc->getPrimary(slot), 0u);
    EXPECT_EQ(desc->getSecondary(slot), 0u);
    desc->setPiece(slot, 7);
    desc->setTexture(slot, 7);
    desc->setPrimary(slot, 7);
    desc->setSecondary(slot, 7);
    desc->setColor(slot, igVec3f{1, 1, 1}, true);
  }
  EXPECT_EQ(desc->getChoices()->getCount(), 3);
  igSmartPointer<qenAvatarDesc> same = makeDesc();
  same->getChoices()->append(igSmartPointer<qenAvatarChoice>(qenAvatarChoice::_instantiateRef()).get());
  EXPECT_EQ(*desc, *same);

  desc->setPiece(1, 11);
  desc->setTexture(1, 12);
  EXPECT_EQ(desc->getPiece(1), 11);
  EXPECT_EQ(desc->getTexture(1), 12);
}

TEST(AvatarDesc, ColoursRoundTripThroughTheSharedPacking) {
  igSmartPointer<qenAvatarDesc> desc = makeDesc();
  const igVec3f colours[] = {{0, 0, 0}, {1, 1, 1}, {0.2f, 0.4f, 0.6f}, {0.999f, 0.001f, 0.5f}};
  for (const igVec3f& colour : colours) {
    desc->setColor(0, colour, true);
    desc->setColor(0, colour * 0.5f, false);
    const igVec3f primary = desc->getColor(0, true);
    const igVec3f secondary = desc->getColor(0, false);
    EXPECT_NEAR(primary.x, colour.x, 1.0 / 255);
    EXPECT_NEAR(primary.y, colour.y, 1.0 / 255);
    EXPECT_NEAR(primary.z, colour.z, 1.0 / 255);
    EXPECT_NEAR(secondary.y, colour.y * 0.5f, 1.0 / 255);
    EXPECT_EQ(desc->getPrimary(0), qenAvatarTexture::getPackedColor(colour));
  }
}

TEST(AvatarDesc, EqualityIgnoresOnlyTheCaseOfTheDatabaseName) {
  igSmartPointer<qenAvatarDesc> a = makeDesc("Male");
  EXPECT_EQ(*a, *makeDesc("MALE"));
  EXPECT_NE(*a, *makeDesc("Male2"));

  struct Change {
    const char* what;
    void (*apply)(qenAvatarDesc*);
  };
  const Change changes[] = {
      {"gender", [](qenAvatarDesc* d) { d->setGender(qenEnums::FEMALE); }},
      {"transparency", [](qenAvatarDesc* d) { d->setGlow(false); }},
      {"piece", [](qenAvatarDesc* d) { d->setPiece(1, 0); }},
      {"texture", [](qenAvatarDesc* d) { d->setTexture(0, 8); }},
      {"primary", [](qenAvatarDesc* d) { d->setPrimary(1, 1); }},
      {"secondary", [](qenAvatarDesc* d) { d->setSecondary(0, 2); }},
      {"count", [](qenAvatarDesc* d) { d->getChoices()->remove(1); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    igSmartPointer<qenAvatarDesc> b = makeDesc("male");
    change.apply(b.get());
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(*a == *b);
  }
}

TEST(AvatarDesc, CloneCopiesChoicesAndNeverOverwritesAValidDescriptorWithAnInvalidOne) {
  LogCapture log;
  igSmartPointer<qenAvatarDesc> source = makeDesc("Female");
  source->setGender(qenEnums::FEMALE);
  igSmartPointer<qenAvatarDesc> target = qenAvatarDesc::_instantiateRef();
  EXPECT_FALSE(target->isValid());
  target->clone(source.get());
  EXPECT_TRUE(target->isValid());
  EXPECT_EQ(*target, *source);
  for (int32_t i = 0; i < 2; ++i) EXPECT_NE(target->getChoices()->get(i), source->getChoices()->get(i));
  source->setPiece(0, 42);
  EXPECT_EQ(target->getPiece(0), 3);

  igSmartPointer<qenAvatarDesc> empty = qenAvatarDesc::_instantiateRef();
  empty->setDatabaseName("Nothing");
  target->clone(empty.get());
  EXPECT_STREQ(target->getDatabaseName(), "Female");
  EXPECT_EQ(target->getChoices()->getCount(), 2);
  EXPECT_TRUE(LogCapture::contains("Tried to overwrite valid qenAvatarDesc Female with an invalid one."));

  // An invalid descriptor takes an invalid one; cloning itself keeps everything.
  igSmartPointer<qenAvatarDesc> blank = qenAvatarDesc::_instantiateRef();
  blank->clone(empty.get());
  EXPECT_STREQ(blank->getDatabaseName(), "Nothing");
  target->clone(target.get());
  EXPECT_EQ(target->getChoices()->getCount(), 2);
}

TEST(AvatarDesc, MoreThan65535ChoicesAreCutWithAnAssertLine) {
  LogCapture log;
  igSmartPointer<qenAvatarChoiceList> list = qenAvatarChoiceList::_instantiateRef();
  for (int32_t i = 0; i < 65537; ++i) {
    igSmartPointer<qenAvatarChoice> choice = qenAvatarChoice::_instantiateRef();
    choice->init(static_cast<int16_t>(i), 0, 0, 0);
    list->append(choice.get());
  }
  CPackedData packet;
  list->pack(&packet);
  EXPECT_TRUE(LogCapture::contains("Too many choices in qenAvatarChoiceList; will be truncated"));
  EXPECT_EQ(packet.size(), 1u + 2u + 65535u * 12u);
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenAvatarChoiceList> back = qenAvatarChoiceList::_instantiateRef();
  back->unpack(&reader, true);
  ASSERT_EQ(back->getCount(), 65535);
  EXPECT_EQ(back->get(65534)->getPiece(), static_cast<int16_t>(65534));
}

TEST(AvatarDesc, DefaultFileNamesCorrectTheirArgumentsInPlace) {
  struct Case {
    int32_t nation, gender, career;
    int32_t nationAfter, genderAfter, careerAfter;
    const char* file;
  };
  const Case cases[] = {
      {3, 0, 3, 3, 0, 3, "PIRATE_MALE_CAREER_CUTTHROAT.ade"},
      {9, 7, 12, 0, 1, 2, "ENGLAND_FEMALE_CAREER_PRIVATEER.ade"},
      {-1, -1, -2, 0, 1, 2, "ENGLAND_FEMALE_CAREER_PRIVATEER.ade"},
      {3, 1, 5, 3, 1, 3, "PIRATE_FEMALE_CAREER_CUTTHROAT.ade"},
      {4, 0, 0, 0, 0, 0, "ENGLAND_MALE_CAREER_NAVY.ade"},
      {2, 2, 4, 2, 1, 4, "FRANCE_FEMALE_CAREER_BUCCANEER.ade"},
      {1, 0, 1, 1, 0, 1, "SPAIN_MALE_CAREER_FREETRADER.ade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto nation = static_cast<qenEnums::Nation>(c.nation);
    auto gender = static_cast<qenEnums::GENDER>(c.gender);
    auto career = static_cast<qenEnums::CAREER>(c.career);
    const char* name = qenAvatarDesc::getDefaultAppearanceFileName(nation, gender, career);
    EXPECT_EQ(std::string(name), std::string("data\\avatar\\appearances\\default\\") + c.file);
    EXPECT_EQ(nation, c.nationAfter);
    EXPECT_EQ(gender, c.genderAfter);
    EXPECT_EQ(career, c.careerAfter);
  }
  // The one-argument form always names an English privateer, in the same static buffer.
  const char* first = qenAvatarDesc::getDefaultAppearanceFileName(qenEnums::MALE);
  EXPECT_STREQ(first, "data\\avatar\\appearances\\default\\ENGLAND_MALE_CAREER_PRIVATEER.ade");
  const char* second = qenAvatarDesc::getDefaultAppearanceFileName(qenEnums::GENDER_UNKNOWN);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "data\\avatar\\appearances\\default\\ENGLAND_FEMALE_CAREER_PRIVATEER.ade");
}

TEST(AvatarDesc, AShortMessageAnnouncingManyChoicesKeepsOnlyThoseItHolds) {
  for (const bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    CPackedData packet;
    packet.setDebug(tagged);
    packet.PutUint16(2);
    packet.PutString("Male");
    packet.PutUint8(0);
    packet.PutUint16(60000);
    packet.PutInt16(5);
    packet.PutInt16(6);
    packet.PutUint32(7);
    packet.PutUint32(8);
    const uint32_t firstChoice = packet.size();
    for (const bool apply : {true, false}) {
      CPackedData reader(packet.data(), static_cast<int>(packet.size()));
      igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
      desc->unpack(&reader, apply);
      EXPECT_EQ(desc->getChoices()->getCount(), apply ? 1 : 0);
      // The position is where reading every announced choice would have left it.
      EXPECT_EQ(reader.GetGetIndex(), firstChoice + 59999u * (tagged ? 16u : 12u));
    }
  }
}
